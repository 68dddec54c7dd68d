// The way into the labyrinth beside the palace: its opening leads to the
// middle cell of the first row.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E610LABERINTO(SceneBuilder& s) {
    s.exit({202, 240}, TopLeft{190, 40}, "E610A2");  // entrance zone
    s.back("E608FRENTE");
}

const bool registrado = registrarEscena("E610LABERINTO", &E610LABERINTO);

}  // namespace
}  // namespace area6
