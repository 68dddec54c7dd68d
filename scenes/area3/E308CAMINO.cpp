// The fork beyond the village: the lions stand to the left, the burrow door
// lies straight ahead.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E308CAMINO(SceneBuilder& s) {
    s.exit({150, 352}, TopLeft{147, -32}, "E309MADRIGUERA");  // burrow
    s.exit({147, 180}, TopLeft{0, 0}, "E308LEONES");          // lions
    s.back("E301VILLA");
}

const bool registrado = registrarEscena("E308CAMINO", &E308CAMINO);

}  // namespace
}  // namespace area3
