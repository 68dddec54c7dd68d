// The sword room: a pedestal with an empty slot for the vorpal sword, which
// raises the pedestal and brings mirror shard 7 up from beneath it; a rock
// with a hook in it lies loose beside.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kPedestalArriba = 232.5f, kEspadaArriba = 78.12f, kTrozoArriba = 268.75f;  // raised

void E421ESPADA(SceneBuilder& s) {
    auto* pedestal = s.prop("Graficos/e421pedestal.png", {166, 192}, Centre{240.87f, 335.25f});          // pedestal
    auto* espada = s.prop("Graficos/e421espada.png", {67, 144}, Centre{243.12f, 180.87f}, Start::Faded);  // sword
    auto* trozo = s.prop("Graficos/e421espejo.png", {96, 95}, Centre{243.62f, 371.5f});                   // shard
    s.prop("Graficos/e421cpedestal.png", {172, 58}, Centre{240.37f, 323.15f});                            // floor cover
    auto* roca = s.prop("Graficos/e308roca.png", {83, 65}, Centre{394.75f, 240.25f});                     // rock
    Message* ranura = s.message("Este pedestal tiene una ranura vacia", kGreen, 2500);
    Message* espejo = s.message("Encontre un trozo de espejo", kWhite, 2500);
    Message* gancho = s.message("Que raro esta roca tiene un gancho incustrado!", kWhite, 2500);
    auto* hueco = s.zone({188, 131}, TopLeft{150, 189});                                                  // slot zone
    s.back("E420PASAJE");
    s.sounds({"Audio/SItem.wav", "Audio/ColocarEspada.wav", "Audio/DeslizarPiedra.wav"});

    // Sunk, the shard lies below the screen, where a tall window's margin
    // shows it: it is taken only once the pedestal has brought it up.
    auto tomarTrozo = [&s, trozo, espejo] { s.pickUp(trozo, "espejo7t", kTrozo7, espejo); };
    s.lock(hueco,
           {.item = kEspadaVorpica, .flag = "espadac", .sound = "Audio/ColocarEspada.wav", .shows = {espada},
            .then =
                [&s, pedestal, espada, trozo, tomarTrozo] {
                    s.play("Audio/DeslizarPiedra.wav");
                    s.tween(pedestal, {.y = kPedestalArriba}, {.time = 1300, .delay = 300});
                    s.tween(espada, {.y = kEspadaArriba}, {.time = 1300, .delay = 300});
                    s.tween(trozo, {.y = kTrozoArriba}, {.time = 1300, .delay = 300});
                    tomarTrozo();
                },
            .solved =
                [pedestal, espada, trozo] {
                    pedestal->y = kPedestalArriba;
                    espada->y = kEspadaArriba;
                    trozo->y = kTrozoArriba;
                }},
           {.message = ranura});
    if (s.flag("espadac") || s.flag("espejo7t")) tomarTrozo();  // taken already: not drawn
    s.pickUp(roca, "rocat", kRoca, gancho);
}

const bool registrado = registrarEscena("E421ESPADA", &E421ESPADA);

}  // namespace
}  // namespace area4
