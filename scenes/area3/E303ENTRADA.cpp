// The rabbit's front yard: the house door opens on a touch and leads into the
// living room; the well stands to the right.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E303ENTRADA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e303puerta.png", {53, 93}, TopLeft{194, 140.75f}, Start::Faded);  // open door
    auto* puerta = s.zone({90, 150}, TopLeft{178, 120});                                              // door zone
    s.exit({168, 140}, TopLeft{312, 90}, "E304POZO");                                                 // well
    s.back("E302CASA");
    s.door(puerta, abierta, "E305INTERIOR");
}

const bool registrado = registrarEscena("E303ENTRADA", &E303ENTRADA);

}  // namespace
}  // namespace area3
