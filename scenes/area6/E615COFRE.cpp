// The chest room: a chest shut by a lock of three discs; once open it leads
// inside.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E615COFRE(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e615abierto.png", {126, 60}, Centre{244, 201}, Start::Faded);  // open chest
    s.exit({150, 90}, TopLeft{167, 200}, byFlag("crabierto", "E617INTERIOR", "E616CERROJO"));      // chest zone
    s.back("E612DERECHA");

    s.restore("crabierto", {}, [abierto] { abierto->alpha = 1; });
}

const bool registrado = registrarEscena("E615COFRE", &E615COFRE);

}  // namespace
}  // namespace area6
