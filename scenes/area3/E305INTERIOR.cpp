// The rabbit's living room: a fire burns in the fireplace with a ruby glinting
// in it, a door leads to the kitchen and the left of the room to the bedroom;
// the rabbit's pocket watch lies stopped at 6:40.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E305INTERIOR(SceneBuilder& s) {
    auto* rubi = s.prop("Graficos/e305ruby.png", {26, 22}, TopLeft{227.5f, 161.25f});           // ruby glint
    rubi->alpha = 0.7f;
    auto* cocina = s.prop("Graficos/e305puerta.png", {74, 138}, TopLeft{368, 76.25f});           // kitchen door
    s.effects();                                                                                  // the hearth fire, out once egroja is 1
    Message* reloj = s.message(
        "Que raro el conejo blanco nunca hubiera salido de su casa sin su reloj de mano, se detuvo en 6:40 P.M.",
        kGreen, 4500, {.delay = 500});
    auto* pista = s.zone({90, 75}, TopLeft{95, 180});                                            // the pocket watch
    s.exit({139, 232}, TopLeft{-44, -32}, "E307CUARTO", {.sound = "Audio/PasosMadera.wav"});    // bedroom
    s.exit({139, 98}, TopLeft{187, 116}, "E305CHIMENEA");                                        // fireplace
    s.back("E303ENTRADA");

    s.exit(cocina, "E306COCINA");
    s.restore("gemart", {}, [&s, rubi] { s.hide(rubi); });
    // The clue is noted at the first contact, wherever the finger is lifted;
    // the remark shows on a lift over the watch.
    s.clueTouch(pista, "pista3b", reloj);
}

const bool registrado = registrarEscena("E305INTERIOR", &E305INTERIOR);

}  // namespace
}  // namespace area3
