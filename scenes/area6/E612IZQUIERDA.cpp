// The palace's left hall: the gong room, and an iron door up to the upper
// floor that stays shut until the right tune has been struck on the gongs.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

constexpr const char* kAbrir = "Audio/AbrirPuerta.wav";
constexpr const char* kCerrada = "Audio/PuertaMetalCerrada.wav";

void E612IZQUIERDA(SceneBuilder& s) {
    s.background("Graficos/E612I.jpg");
    auto* abierta = s.prop("Graficos/e612puertab.png", {86, 133}, Centre{155, 218.75f}, Start::Faded);  // open door
    Message* cerrada = s.message("Esta puerta esta firmemente cerrada", kGreen, 2500);
    auto* puerta = s.zone({107, 175}, TopLeft{109, 145});                                                // door zone
    s.exit({118, 175}, TopLeft{228, 145}, "E612TONG");                                                   // gong zone
    s.back("E611PALACIO");
    s.sounds({kAbrir, kCerrada});

    // The tune is read at the touch; once struck the door opens like any
    // other, and is shut again on every visit.
    s.on(puerta, [&s, puerta, abierta, cerrada] {
        if (!s.flag("pra")) {
            s.play(kCerrada);
            cerrada->show();
            return;
        }
        s.untouchable(puerta);
        s.play(kAbrir);
        s.tween(abierta, {.alpha = 1}, {.time = 500, .delay = 100});
    });
    s.exit(abierta, "E613SEGUNDO");
}

const bool registrado = registrarEscena("E612IZQUIERDA", &E612IZQUIERDA);

}  // namespace
}  // namespace area6
