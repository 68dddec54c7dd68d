// The chopping block before a brick wall: the axe on the block, a log to lay
// there and chop into firewood, and the mallet that breaks the wall open on
// the way to the mine.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E204TRONCO(SceneBuilder& s) {
    auto* muro = s.prop("Graficos/e204muro.png", {144, 124}, TopLeft{24, 55.5f});                        // wall
    auto* hacha = s.prop("Graficos/e204hacha.png", {167, 113}, TopLeft{116, 117.75f});                   // axe
    auto* tronco = s.prop("Graficos/e204tronco.png", {48, 101}, TopLeft{232, 135.75f}, Start::Faded);    // placed log
    auto* cortada = s.prop("Graficos/e204troncoc.png", {105, 56}, TopLeft{203, 185.5f}, Start::Faded);   // cut wood
    engine::DisplayObject* bloque = nullptr;                                                             // block zone
    if (!s.flag("mcolocada")) bloque = s.zone({210, 137}, TopLeft{157, 183});
    // The way into the mine opens once the wall has faded out completely. It never
    // takes the touch: the wall, or the axe lying beneath, gets it as well.
    auto* mina = s.exit({200, 140}, TopLeft{0, 40}, "E205MINA", {.passes = true});                      // mine zone
    if (!s.flag("muroabierto")) s.untouchable(mina);
    s.back("E203BOSQUES");
    Message* hallada = s.message("Esta hacha puede resultar util", kWhite, 2500, {.backdrop = 0.6f});
    Message* muroMsg = s.message("Me pregunto que habra detras de este muro de ladrillos", kGreen, 3000,
                                 {.backdrop = 0.6f});
    Message* primero = s.message("Tengo que quitar el hacha primero", kGreen, 2500, {.backdrop = 0.6f});
    s.effects();  // falling leaves, in the effects layer
    s.sounds({"Audio/AbrirCloset.wav"});

    s.pickUp(hacha, "hachatomada", kHacha, hallada);
    // The log goes on the block once the axe is off it; the zone lets the touch through to the axe.
    if (bloque)
        s.on(bloque, [&s, bloque, tronco, primero] {
            if (inventario::ItemSeleccionado() != kMadero || s.flag("mcolocada")) return false;
            if (!s.flag("hachatomada")) {
                primero->show();
                return false;
            }
            s.untouchable(bloque);
            s.set("mcolocada");
            s.play("Audio/AbrirCloset.wav");
            s.fadeIn(tronco, 200);
            inventario::removerItem();
            return false;
        });
    s.restore("mcolocada", {}, [tronco] { tronco->alpha = 1; });
    s.lock(tronco, {.item = kHacha, .flag = "mcortada", .sound = "Audio/CortarMadera.wav",
                    .then = [&s, tronco, cortada] {
                        s.fadeOut(tronco, 500);
                        s.fadeIn(cortada, 400, 300);
                    },
                    .solved = [tronco, cortada] {
                        tronco->alpha = 0;
                        cortada->alpha = 1;
                    }});
    s.pickUp(cortada, "maderact", kMaderaCortada);
    // The wall answers while it fades: with the mallet used up, a touch is a remark again.
    s.lock(muro, {.item = kMazo, .flag = "muroabierto", .sound = "Audio/PicarMuro.wav", .fade = 0,
                  .then = [&s, muro, mina] {
                      s.tween(muro, {.alpha = 0}, {.time = 1000, .then = [&s, mina] { s.touchable(mina); }});
                  },
                  .solved = [muro] { muro->alpha = 0; },
                  .keepsListening = true},
           {.message = muroMsg});
}

const bool registrado = registrarEscena("E204TRONCO", &E204TRONCO);

}  // namespace
}  // namespace area2
