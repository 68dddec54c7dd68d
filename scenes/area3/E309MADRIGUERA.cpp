// The burrow door: a padlock of three dials holds it shut; once the padlock
// is open the door opens on a touch and leads down into the burrow.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E309MADRIGUERA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e309puerta.png", {114, 201}, TopLeft{181.25f, 73.25f}, Start::Faded);  // open door
    s.restore("mabierta",
              [&s] { s.exit({198, 232}, TopLeft{141, 44}, "E309CANDADO"); },  // the padlock
              [&s, abierta] {
                  auto* puerta = s.zone({105, 185}, TopLeft{178, 95});      // the unlocked door
                  s.door(puerta, abierta, "E310IMADRIGUERA", {.fade = 400});
              });
    s.back("E308CAMINO");
}

const bool registrado = registrarEscena("E309MADRIGUERA", &E309MADRIGUERA);

}  // namespace
}  // namespace area3
