// The fountain: a gold ingot lies on its edge, and an old clock under the
// water shows a time worth noting.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E509FUENTE(SceneBuilder& s) {
    auto* lingote = s.prop("Graficos/e509lingote.png", {97, 53}, Centre{104, 50.75f});                    // gold ingot
    auto* f1 = s.prop("Graficos/e509frame1.jpg", {233, 89}, Centre{268.75f, 188.75f}, Start::Faded);      // water frames
    auto* f2 = s.prop("Graficos/e509frame2.jpg", {233, 89}, Centre{268.75f, 188.75f}, Start::Faded);
    auto* f3 = s.prop("Graficos/e509frame3.jpg", {233, 89}, Centre{268.75f, 188.75f}, Start::Faded);
    Message* reloj = s.message("Hay un viejo reloj debajo del agua , parece marcar las 3:45 P.M.", kGreen, 3500,
                               {.delay = 500});
    Message* encontrado = s.message("Encontre un lingote de oro!", kWhite, 2500);
    auto* relojZona = s.zone({200, 100}, TopLeft{180, 115});  // clock zone
    s.back("E508HUBAGUA");

    s.frameCycle(f1, f2, f3, 250);
    s.on(relojZona, [&s, reloj] {
        s.noteClue("pista3d");
        reloj->show();
    });
    s.pickUp(lingote, "lingotet", kLingote, encontrado);
}

const bool registrado = registrarEscena("E509FUENTE", &E509FUENTE);

}  // namespace
}  // namespace area5
