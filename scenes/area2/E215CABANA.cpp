// The front of the cabin: the way to its door, and a sundial in the grass.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E215CABANA(SceneBuilder& s) {
    s.exit({150, 145}, TopLeft{150, 175}, "E216ENTRADAC");     // the door
    s.exit({167, 108}, TopLeft{330, 162}, "E215RELOJS");       // the sundial
    s.back("E213DCABANA");
}

const bool registrado = registrarEscena("E215CABANA", &E215CABANA);

}  // namespace
}  // namespace area2
