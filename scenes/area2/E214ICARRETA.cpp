// Inside the cart: empty, until the emerald cut down from the tree has fallen
// into it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E214ICARRETA(SceneBuilder& s) {
    auto* gema = s.prop("Graficos/e214gema.png", {162, 106}, Centre{246.25f, 135.37f}, Start::Faded);  // emerald
    Message* cayo = s.message("La esmeralda del arbol cayo en esta carreta", kWhite, 2500);
    Message* vacia = s.message("Al parecer esta carreta esta vacia", kWhite, 3000);
    s.back("E214CARRETA");

    // The emerald lies here only once the rope above was cut.
    s.on(s.picture(), [&s, vacia] {
        if (!s.flag("egemav")) vacia->show();
    });
    if (s.flag("egemav")) {
        gema->alpha = 1;
        s.pickUp(gema, "gemavt", kEsmeralda, cayo);
    }
}

const bool registrado = registrarEscena("E214ICARRETA", &E214ICARRETA);

}  // namespace
}  // namespace area2
