// The hatter's house from outside: a bucket with a hole lies by the path, the
// door is ahead and the tea table stands beside the house.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E313SOMBRERERO(SceneBuilder& s) {
    auto* cubo = s.prop("Graficos/e313cubo.png", {31, 45}, Centre{101, 206});  // bucket
    Message* agujero = s.message("Este cubo tiene un agujero en el fondo, pero aun puede ser util", kWhite, 3000);
    s.exit({61, 94}, TopLeft{211, 98}, "E314PUERTA");                          // to the door
    s.exit({153, 176}, TopLeft{371, 0}, "E320TE");                             // to the tea table
    s.back("E312SENDERO2");

    s.pickUp(cubo, "cubot", kCubo, agujero, {.passes = true});
}

const bool registrado = registrarEscena("E313SOMBRERERO", &E313SOMBRERERO);

}  // namespace
}  // namespace area3
