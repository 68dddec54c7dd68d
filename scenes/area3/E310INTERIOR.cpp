// Inside the opened chest: sugar lumps and an ice pick, lying one over the other.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E310INTERIOR(SceneBuilder& s) {
    s.background("Graficos/E214ICARRETA.jpg");  // the chest's inside looks like the cart's
    auto* azucar = s.prop("Graficos/e310azucar.png", {174, 177}, Centre{346.87f, 185.25f});   // sugar lumps
    auto* picahielo = s.prop("Graficos/e310picador.png", {207, 64}, Centre{174.87f, 152.87f});  // ice pick
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.back("E310IMADRIGUERA");

    // Neither claims the touch: where they overlap one tap takes both.
    s.pickUp(azucar, "terront", kAzucar, nullptr, {.passes = true});
    s.pickUp(picahielo, "picat", kPicahielo, util, {.passes = true});
}

const bool registrado = registrarEscena("E310INTERIOR", &E310INTERIOR);

}  // namespace
}  // namespace area3
