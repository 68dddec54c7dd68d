// The entrance in the rain, on the way to the old tree.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E001ENTRADA(SceneBuilder& s) {
    s.effects();                                            // rain
    s.exit({320, 220}, TopLeft{70, 30}, "E002ARBOL");       // entrance zone
}

const bool registrado = registrarEscena("E001ENTRADA", &E001ENTRADA);

}  // namespace
}  // namespace area1
