// Inside the cabin: the kitchen to the left, the room of clocks to the right,
// and the stairs up to the bedroom, whose wooden steps creak.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E217INTERIOR(SceneBuilder& s) {
    s.exit({117, 180}, TopLeft{0, 20}, "E218COCINA");                                            // kitchen
    s.exit({114, 217}, TopLeft{395, 30}, "E220RELOJES");                                         // room of clocks
    s.exit({240, 257}, TopLeft{133, 0}, "E226HABITACION", {.sound = "Audio/PasosMadera.wav"});   // bedroom
    s.back("E216ENTRADAC");
}

const bool registrado = registrarEscena("E217INTERIOR", &E217INTERIOR);

}  // namespace
}  // namespace area2
