// The tea table beside the hatter's house: one cup left on it, and a paper
// with numbers.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E320TE(SceneBuilder& s) {
    auto* mesa = s.zone({373, 133}, TopLeft{70, 73});                                 // table zone
    auto* taza = s.prop("Graficos/e320taza.png", {48, 38}, TopLeft{257, 201.75f});   // tea cup
    Message* encontrada = s.message("Taza para Te", kWhite, 2500);
    Message* vacia = s.message("mesa vacia", kWhite, 3500);
    s.exit({70, 60}, TopLeft{165, 205}, "E320PISTA", {.sound = "Audio/PasarPagina.wav"});  // paper zone
    s.back("E313SOMBRERERO");

    // Below the cup, which claims its touch: a tap on the cup takes it and says nothing of the table.
    s.on(mesa, [vacia] {
        vacia->show();
        return false;
    });
    s.pickUp(taza, "tazat", kTaza, encontrada);
}

const bool registrado = registrarEscena("E320TE", &E320TE);

}  // namespace
}  // namespace area3
