// The fork of the path beyond the woods, leaves falling: to the left the old
// cart, ahead the cabin.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E213DCABANA(SceneBuilder& s) {
    s.effects();                                               // falling leaves
    s.exit({101, 162}, TopLeft{0, 0}, "E214CARRETA");          // the cart
    s.exit({121, 149}, TopLeft{286, -3}, "E215CABANA");        // the cabin
    s.back("E203BOSQUES");
}

const bool registrado = registrarEscena("E213DCABANA", &E213DCABANA);

}  // namespace
}  // namespace area2
