// The palace's right hall: a dusty mirror, a note about it, and a door to the
// chest room.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E612DERECHA(SceneBuilder& s) {
    s.background("Graficos/E612D.jpg");
    auto* abierta = s.prop("Graficos/e612puerta.png", {77, 135}, Centre{347, 218.75f}, Start::Faded);  // open door
    Message* nota = s.message("pespejo", kGreen, 5000);
    auto* puerta = s.zone({80, 140}, Centre{345, 215});                                                 // door zone
    s.exit({130, 100}, TopLeft{80, 100}, "E612ESPEJO");                                                 // mirror zone
    s.zone({70, 70}, Centre{266, 190.5f}, [nota] { nota->show(); });                                    // note zone
    s.back("E611PALACIO");

    s.door(puerta, abierta, "E615COFRE");
}

const bool registrado = registrarEscena("E612DERECHA", &E612DERECHA);

}  // namespace
}  // namespace area6
