// The last room behind the fourth corridor's right door: a touch below the
// middle of the picture hides the HUD and starts the epilogue. The HUD is
// left as the way in left it (shown on every way in).

#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace finale {
namespace {

using namespace shell;

void E705FINAL(SceneBuilder& s) {
    s.exit({200, 100}, Centre{240, 230}, "EEPILOGO", {.sound = "Audio/SoltarPagina.wav", .first = ocultarhud});
    s.back("E704PASAJED");  // beside the zone, not over it; the HUD stays shown
}

const bool registrado = registrarEscena("E705FINAL", &E705FINAL);

}  // namespace
}  // namespace finale
