// The throne, uncovered: the royal key lies on its seat, and a note with
// marks beside it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E614TRONO(SceneBuilder& s) {
    auto* llave = s.prop("Graficos/e614llave.png", {47, 46}, Centre{315.75f, 235.12f});  // royal key
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.exit({80, 50}, Centre{190, 240}, "E614PISTA", {.sound = "Audio/PasarPagina.wav"});  // note zone
    s.back("E611PALACIO");

    s.pickUp(llave, "llavedt", kLlaveReal, util);
}

const bool registrado = registrarEscena("E614TRONO", &E614TRONO);

}  // namespace
}  // namespace area6
