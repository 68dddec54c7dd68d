// The cabin's entrance: a door without a handle, which leads to its close-up
// until the handle is fitted and then opens onto the cabin.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E216ENTRADAC(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e216pabierta.png", {60, 139}, TopLeft{202.25f, 132.25f}, Start::Faded);  // open door
    auto* puerta = s.zone({105, 185}, TopLeft{178, 95});                                                     // door zone
    s.back("E215CABANA");
    s.door(puerta, abierta, "E217INTERIOR", {.gate = "manecillac", .lockScene = "E216PUERTA"});
}

const bool registrado = registrarEscena("E216ENTRADAC", &E216ENTRADAC);

}  // namespace
}  // namespace area2
