// The engraved stone of the entrance court: a row of symbols the notebook
// sketches on the first visit.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E603PIEDRA(SceneBuilder& s) {
    Message* simbolos = s.message("Una serie de simbolos franceses estan grabados sobre esta piedra", kWhite, 2500);
    s.clueCloseUp("pista8a", simbolos, "E602ENTRADA");  // a tap on the back button shows nothing
}

const bool registrado = registrarEscena("E603PIEDRA", &E603PIEDRA);

}  // namespace
}  // namespace area6
