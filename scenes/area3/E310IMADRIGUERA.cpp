// Inside the rabbit's burrow: a metal bar lies beside a chest whose lid is
// locked by a row of picture tiles; once they are set, the chest stands open.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E310IMADRIGUERA(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e310babierto.png", {252, 151}, TopLeft{55.5f, 5.25f}, Start::Faded);  // open chest
    auto* barra = s.prop("Graficos/e310barra.png", {172, 90}, TopLeft{257, 199.75f});                       // metal bar
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    // The chest zone lets its touch go on: where it covers the bar, the bar is taken too.
    s.exit({222, 220}, TopLeft{82, 20}, byFlag("cmabierto", "E310INTERIOR", "E310COFRE"), {.passes = true});
    s.back("E309MADRIGUERA");

    s.restore("cmabierto", {}, [abierto] { abierto->alpha = 1; });
    s.pickUp(barra, "barrat", kBarraDeMetal, util);
}

const bool registrado = registrarEscena("E310IMADRIGUERA", &E310IMADRIGUERA);

}  // namespace
}  // namespace area3
