// The right lookout: a telescope pointed at a far tower, and a gear fallen
// from its mechanism.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E212MIRADORD(SceneBuilder& s) {
    auto* engranaje = s.prop("Graficos/engranaje.png", {51, 33}, Centre{320.87f, 291.87f});  // gear
    s.effects();                                                                             // mist
    Message* hallado = s.message("Este engranaje debe haber caido del mecanismo de ese telescopio", kWhite, 4500);
    s.exit({111, 170}, TopLeft{221, 75}, "E212VENTANA");                                     // telescope zone
    s.back("E210COPA");
    s.pickUp(engranaje, "engranajet", kEngranaje, hallado);
}

const bool registrado = registrarEscena("E212MIRADORD", &E212MIRADORD);

}  // namespace
}  // namespace area2
