// The strange clock of the upper floor, with four hands: the first look notes
// it in the notebook.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E614RELOJ(SceneBuilder& s) {
    Message* raro = s.message("Que reloj tan raro, tiene 4 agujas", kGreen, 4000);
    s.clueCloseUp("pista9b", raro, "E613SEGUNDO");
}

const bool registrado = registrarEscena("E614RELOJ", &E614RELOJ);

}  // namespace
}  // namespace area6
