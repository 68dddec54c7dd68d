// The castle's door, held by a bolt of four dials: until the bolt is open the
// door leads to it; then a touch opens the door into the entrance hall.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E410PUERTA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e410pabierta.jpg", {245, 268}, TopLeft{118.25f, 40.25f}, Start::Faded);  // open door
    auto* puerta = s.zone({230, 257}, TopLeft{125, 42});                                                      // door zone
    s.back("E409CABALLEROS");
    s.door(puerta, abierta, "E411INTERIOR", {.gate = "pcbabierta", .lockScene = "E411CERROJO"});
}

const bool registrado = registrarEscena("E410PUERTA", &E410PUERTA);

}  // namespace
}  // namespace area4
