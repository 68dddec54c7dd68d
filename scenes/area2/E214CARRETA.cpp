// The old cart under the trees, leaves falling on it; its bed can be looked into.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E214CARRETA(SceneBuilder& s) {
    s.effects();                                               // falling leaves
    s.exit({204, 168}, TopLeft{92, 152}, "E214ICARRETA");      // the cart's bed
    s.back("E213DCABANA");
}

const bool registrado = registrarEscena("E214CARRETA", &E214CARRETA);

}  // namespace
}  // namespace area2
