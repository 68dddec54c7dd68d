// The tower from outside: its door has a round recess. Until the emblem sits
// in it the door leads to the recess; then a touch opens it into the tower.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E405ETORRE(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e405pabierta.png", {90, 141}, TopLeft{197.5f, 143}, Start::Faded);   // open door
    auto* emblema = s.prop("Graficos/e406emblema.png", {95, 96}, Centre{241.12f, 183.75f}, Start::Faded);  // small emblem
    emblema->xScale = emblema->yScale = 0.3f;
    if (s.flag("emblemac")) emblema->alpha = 1;
    auto* puerta = s.zone({144, 275}, TopLeft{168, 45});                                                   // door zone
    s.back("E404CARRUAJE");
    // The emblem goes with the door as it swings open.
    s.door(puerta, abierta, "E407ITORRE", {.gate = "emblemac", .lockScene = "E406PUERTA", .hides = {emblema}});
}

const bool registrado = registrarEscena("E405ETORRE", &E405ETORRE);

}  // namespace
}  // namespace area4
