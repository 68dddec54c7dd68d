// The hatter's desk: a door handle lies on it; the drawers hold nothing.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E316ESCRITORIO(SceneBuilder& s) {
    auto* manecilla = s.prop("Graficos/e316manecilla.png", {170, 73}, Centre{242.12f, 204.5f});  // door handle
    Message* puerta = s.message("Parece ser la manecilla de una puerta", kWhite, 2500);
    Message* nada = s.message("No hay nada interesante en estos cajones", kWhite, 2500);
    s.zone({480, 170}, TopLeft{0, 0}, [nada] {                                                  // drawers
        nada->show();
        return false;
    });
    s.back("E316INTERIORS");

    s.pickUp(manecilla, "manecillat", kManecilla, puerta, {.passes = true});
}

const bool registrado = registrarEscena("E316ESCRITORIO", &E316ESCRITORIO);

}  // namespace
}  // namespace area3
