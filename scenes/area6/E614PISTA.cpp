// The note beside the throne: marks whose meaning the first look notes in the
// notebook.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E614PISTA(SceneBuilder& s) {
    Message* marcas = s.message("Una nota con unas marcas, me pregunto que significan?", kGreen, 4500);
    s.clueCloseUp("pista9a", marcas, "E614TRONO");
}

const bool registrado = registrarEscena("E614PISTA", &E614PISTA);

}  // namespace
}  // namespace area6
