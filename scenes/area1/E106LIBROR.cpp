// The red book, opened: a bottle that tastes of everything good; drinking it
// shrinks the heroine, small enough for the hall's tiny door.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

// The size change: the picture's upper copy fades out as it scales to the factor.
constexpr float kEncoger = 0.8f;
constexpr double kCambioDeTamano = 4000;

void E106LIBROR(SceneBuilder& s) {
    auto* copia = s.prop("Graficos/E106LIBROR.jpg", {568, 384}, Centre{240, 160}, Start::Shown,  // upper copy
                         Pivot::centre());
    auto* botella = s.prop("Graficos/e106botella.png", {102, 178}, TopLeft{341.5f, 59.5f});     // bottle
    Message* trago = s.message(
        "Sabe a Tarta de cerezas, almibar, pina, pavo asado, caramelo y tostadas calientes con mantequilla!", kWhite,
        6000, {.backdrop = 0.6f});
    Message* primero = s.message("No volvere a cometer ese error! primero debo tomar la llave de oro sobre la mesa.",
                                 kWhite, 3500, {.backdrop = 0.6f});
    s.back("E105LIBRERO");
    s.sounds({"Audio/SItem.wav", "Audio/SonidoTragar.wav"});

    auto beber = [&s, copia, botella, trago, primero] {
        if (s.flag("botellatomada")) return;  // a second touch while it fades
        if (!s.flag("llaveorot")) {
            primero->show();
            return;
        }
        s.play("Audio/SItem.wav");
        s.play("Audio/SonidoTragar.wav");
        trago->show();
        s.fadeOut(botella, 200);
        s.tween(copia, {.alpha = 0, .xScale = kEncoger, .yScale = kEncoger}, {.time = kCambioDeTamano});
        s.set("botellatomada");
    };
    s.restore("botellatomada", [&s, botella, beber] { s.on(botella, beber); }, [&s, botella] { s.hide(botella); });
}

const bool registrado = registrarEscena("E106LIBROR", &E106LIBROR);

}  // namespace
}  // namespace area1
