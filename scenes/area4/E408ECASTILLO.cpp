// The castle courtyard: two knight statues guard the way to the door, and a
// bucket stands by the wall.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E408ECASTILLO(SceneBuilder& s) {
    auto* abiertos = s.prop("Graficos/e408cabiertos.png", {93, 128}, TopLeft{77, 35.75f}, Start::Faded);  // knights, swords up
    if (s.flag("enegroc") && s.flag("eblancoc")) abiertos->alpha = 1;
    s.exit({100, 130}, TopLeft{77, 35}, "E409CABALLEROS");                                              // the knights
    s.exit({80, 80}, Centre{248, 155}, "E408CUBETA");                                                   // the bucket
    s.back("E402HCASTILLOB");
}

const bool registrado = registrarEscena("E408ECASTILLO", &E408ECASTILLO);

}  // namespace
}  // namespace area4
