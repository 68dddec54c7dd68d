// The rabbit's house seen from the lane, leaves falling over it; its front
// yard lies through the gate.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E302CASA(SceneBuilder& s) {
    s.effects();                                            // falling leaves
    s.exit({198, 167}, TopLeft{154, 69}, "E303ENTRADA");    // front yard
    s.back("E301VILLA");
}

const bool registrado = registrarEscena("E302CASA", &E302CASA);

}  // namespace
}  // namespace area3
