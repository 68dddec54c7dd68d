// The palace's upper floor: a closet locked by a panel of buttons, with the
// third mirror shard inside, and a strange clock with four hands.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E613SEGUNDO(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e613abierto.png", {137, 187}, Centre{241.5f, 190.62f}, Start::Faded);  // open closet
    auto* trozo = s.prop("Graficos/e613espejo.png", {128, 119}, Centre{246.62f, 225.62f}, Start::Faded);    // mirror shard
    auto* luz = s.prop("Graficos/e613activado.png", {34, 34}, Centre{241.25f, 190}, Start::Faded);          // panel light
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    auto* armario = s.zone({140, 190}, Centre{240, 190});                                                   // closet zone
    s.exit({80, 80}, Centre{353, 138}, "E614RELOJ");                                                        // clock zone
    s.back("E612IZQUIERDA");
    s.sounds({"Audio/AbrirCloset.wav"});

    s.restore("armariora", {}, [luz] { luz->alpha = 1; });
    // Locked, the closet leads to its panel; unlocked, it opens on its first
    // touch of every visit, and the shard beneath takes the touches from then on.
    s.on(armario, [&s, armario, abierto, trozo, luz] {
        if (!s.flag("armariora")) {
            s.leave("E614PANEL");
            return;
        }
        s.untouchable(armario);
        s.play("Audio/AbrirCloset.wav");
        s.fadeIn(abierto, 500);
        s.fadeIn(trozo, 500);  // a shard already taken stays hidden
        s.fadeOut(luz, 500);
    });
    s.pickUp(trozo, "espejo3t", kTrozo3, util);
}

const bool registrado = registrarEscena("E613SEGUNDO", &E613SEGUNDO);

}  // namespace
}  // namespace area6
