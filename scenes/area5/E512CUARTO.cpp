// The inner rooms' hub behind the stone doors: a picture of planets, the anvil
// room and the heavy stone wall. The way back to the doors brings back the
// sound of the water halls.

#include "scenes/area5/agua.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E512CUARTO(SceneBuilder& s) {
    s.exit({80, 110}, TopLeft{410, 22}, "E512PLANETAS");                                      // planets zone
    s.exit({151, 298}, TopLeft{78, 22}, "E513YUNQUE");                                        // anvil-room zone
    s.exit({175, 285}, TopLeft{234, -20}, "E514MURO", {.sound = "Audio/PasosMadera.wav"});    // wall zone
    s.back("E511PUERTAS", {.startAmbience = kSonidoAgua, .startChannel = kCanalAgua});
}

const bool registrado = registrarEscena("E512CUARTO", &E512CUARTO);

}  // namespace
}  // namespace area5
