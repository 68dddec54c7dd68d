// Out on the branch: an emerald swings on a rope, too far to grab; cut, the
// rope lets it fall far below.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr float kCaido = 420;  // the pendant's top once fallen, below the picture

void E208RAMA(SceneBuilder& s) {
    auto* colgante = s.prop("Graficos/e208colgante.png", {90, 171}, TopLeft{202, 92.5f}, Start::Shown,  // pendant
                            Pivot::topCentre());
    Message* gema = s.message("No me atrevo a tomar la gema, podria caerme!", kGreen, 3500);
    Message* cae = s.message("Al cortar la cuerda la esmeralda cae antes de que puedas tomarla", kGreen, 5100,
                             {.delay = 1600});
    s.back("E207BARBOL2", {.effect = "moveFromLeft"});
    s.sounds({"Audio/SItem.wav"});

    s.restore("egemav", [&s, colgante] { s.swing(colgante, 2, -1, 2500, 50, 50); },
              [&s, colgante] { s.hide(colgante); });
    s.lock(colgante, {.item = kCuchillo, .flag = "egemav", .sound = "Audio/CortarCuerda.wav", .fade = 0,
                      .then = [&s, colgante, cae] {
                          cae->show();
                          s.play("Audio/SItem.wav");
                          s.stopMotion(colgante);  // the swing ends
                          s.tween(colgante, {.rotation = 0}, {.time = 500, .delay = 500});
                          s.tween(colgante, {.y = kCaido}, {.time = 1500, .delay = 1500});
                      }},
           {.message = gema});
}

const bool registrado = registrarEscena("E208RAMA", &E208RAMA);

}  // namespace
}  // namespace area2
