// The village by the lake: leaves drift down over the houses; the rabbit's
// house, the path to the lions and the burrow, and the road to the hatter's.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E301VILLA(SceneBuilder& s) {
    s.effects();                                            // falling leaves
    s.exit({82, 180}, TopLeft{126, -32}, "E302CASA");       // house
    s.exit({110, 148}, TopLeft{276, 0}, "E308CAMINO");      // path
    s.exit({226, 150}, TopLeft{298, 170}, "E311SENDERO");   // road
    s.back("E123LAGO");
}

const bool registrado = registrarEscena("E301VILLA", &E301VILLA);

}  // namespace
}  // namespace area3
