// The hall of the hatter's house: the desk with a door handle on it, the
// workshop, and the mezzanine where a wardrobe floats.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E316INTERIORS(SceneBuilder& s) {
    auto* manecilla = s.prop("Graficos/e316manecilla.png", {170, 73}, Centre{198, 143}, Start::Shown,  // handle far off
                             Pivot::centre());
    manecilla->xScale = manecilla->yScale = 0.2f;
    s.exit({200, 276}, TopLeft{324, 76}, "E319MEZZANINE");   // to the mezzanine
    s.exit({118, 140}, TopLeft{146, 90}, "E316ESCRITORIO");  // to the desk
    s.exit({113, 154}, TopLeft{23, 48}, "E317TALLER");       // to the workshop
    s.back("E314PUERTA");

    s.restore("manecillat", {}, [manecilla] { manecilla->alpha = 0; });
}

const bool registrado = registrarEscena("E316INTERIORS", &E316INTERIORS);

}  // namespace
}  // namespace area3
