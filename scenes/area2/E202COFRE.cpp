// The chest in the passage: locked until the metal key opens it on a round
// emblem.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E202COFRE(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e202abierto.jpg", {346, 191}, TopLeft{75.5f, -4.25f}, Start::Faded);  // open chest
    auto* emblema = s.prop("Graficos/e202emblema.png", {164, 85}, Centre{253.37f, 148.5f}, Start::Faded);  // emblem
    auto* cofre = s.zone({289, 239}, TopLeft{107, 58});                                                    // chest zone
    Message* cerrado = s.message("Esta cerrado con llave!", kGreen, 2500);
    s.back("E201PASAJE");

    // Once open the zone has no handler, so touches reach the emblem beneath it.
    s.lock(cofre, {.item = kLlaveDeMetal, .flag = "cofrepa", .sound = "Audio/AbrirCajaMadera.wav",
                   .shows = {abierto, emblema}},
           {.message = cerrado, .sound = "Audio/CajaCerrada.wav"});
    s.pickUp(emblema, "emblemat", kEmblemaRedondo);
}

const bool registrado = registrarEscena("E202COFRE", &E202COFRE);

}  // namespace
}  // namespace area2
