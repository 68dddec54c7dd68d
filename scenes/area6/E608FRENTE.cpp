// The palace front, where the way forks to the palace door and to the
// labyrinth beside it.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E608FRENTE(SceneBuilder& s) {
    s.exit({168, 249}, TopLeft{156, 103}, "E609PUERTA");     // door zone
    s.exit({168, 249}, TopLeft{324, 103}, "E610LABERINTO");  // labyrinth zone
    s.back("E605JARDINES");
}

const bool registrado = registrarEscena("E608FRENTE", &E608FRENTE);

}  // namespace
}  // namespace area6
