// The rabbit hole: a touch starts the spinning fall that ends the
// introduction in the hall of the house.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr engine::Color kTierra{61, 33, 26};

void E003MADRIGUERA(SceneBuilder& s) {
    auto* fondo = s.picture();                                   // background, turns and scales about its centre
    s.pivot(fondo, Pivot::centre());
    s.effects();                                                 // rain
    auto* velo = s.group().addRect(568, 384, kTierra);           // veil: touchable while invisible, no action
    velo->placeCentre(240, 160);
    velo->alpha = 0;
    velo->isHitTestable = true;
    s.sounds({"Audio/MaquinaDelTiempo.wav"});

    // The fall: the hole darkens, the picture shrinks a little, then grows
    // and turns twice; when the turn ends the hall slides in from below. A
    // way out taken first drops the change.
    s.zone({320, 258}, TopLeft{98, 0}, [&s, fondo, velo] {       // hole zone
        s.play("Audio/MaquinaDelTiempo.wav");
        s.tween(velo, {.alpha = 0.8f}, {.time = 5000});
        s.tween(fondo, {.xScale = 0.9f, .yScale = 0.9f}, {.time = 800});
        s.tween(fondo, {.xScale = 2.5f, .yScale = 2.5f}, {.time = 5000, .delay = 800});
        s.tween(fondo, {.rotation = 720}, {.time = 2500, .delay = 2500, .then = [&s] {
                    s.leave("E101SALON", {.effect = "moveFromBottom", .stopAmbience = {4}});
                }});
    }, {.oneShot = true});
    s.back("E002ARBOL");
}

const bool registrado = registrarEscena("E003MADRIGUERA", &E003MADRIGUERA);

}  // namespace
}  // namespace area1
