// The path from the village towards the hatter's house, where an empty
// watering can lies in the grass.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E311SENDERO(SceneBuilder& s) {
    auto* regadera = s.prop("Graficos/e311regadera.png", {79, 62}, TopLeft{81.5f, 127.5f});  // watering can
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.exit({218, 236}, TopLeft{262, 0}, "E312SENDERO2");                                    // way on
    s.back("E301VILLA");

    s.pickUp(regadera, "regaderat", kRegaderaVacia, util, {.passes = true});
}

const bool registrado = registrarEscena("E311SENDERO", &E311SENDERO);

}  // namespace
}  // namespace area3
