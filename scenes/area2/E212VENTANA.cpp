// Through the telescope: the window of a far tower, empty until the tower's
// hooks are freed, then showing a code.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E212VENTANA(SceneBuilder& s) {
    auto* clave = s.prop("Graficos/e212clave.jpg", {201, 173}, Centre{231, 166}, Start::Faded);  // code picture
    auto* ventana = s.zone({200, 200}, Centre{220, 150});                                       // window zone
    s.effects();                                                                                // mist
    Message* nada = s.message(
        "Desde el telescopio se puede observar la ventana de una torre, pero no hay nada que ver dentro de ella",
        kGreen, 3500);
    s.back("E212MIRADORD");
    s.restore("ventanar", [&s, ventana, nada] { s.on(ventana, [nada] { nada->show(); }); },
              [clave] { clave->alpha = 1; });
}

const bool registrado = registrarEscena("E212VENTANA", &E212VENTANA);

}  // namespace
}  // namespace area2
