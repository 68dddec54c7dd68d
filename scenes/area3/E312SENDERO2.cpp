// The fork: the way on to the hatter's house, with its bucket seen far off,
// and a board carrying a decree.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E312SENDERO2(SceneBuilder& s) {
    auto* cubo = s.prop("Graficos/e313cubo.png", {31, 45}, Centre{63.87f, 124.75f}, Start::Shown,  // bucket far off
                        Pivot::centre());
    cubo->xScale = cubo->yScale = 0.65f;
    s.exit({290, 228}, TopLeft{0, -32}, "E313SOMBRERERO");                                       // to the house
    s.exit({76, 94}, TopLeft{404, 0}, "E312DECRETO");                                            // to the decree
    s.back("E311SENDERO");

    s.restore("cubot", {}, [cubo] { cubo->alpha = 0; });
}

const bool registrado = registrarEscena("E312SENDERO2", &E312SENDERO2);

}  // namespace
}  // namespace area3
