// The pool: something glints in deep water until the fishing rod brings up a
// crown; the stone doors lie beyond, and the lever set in their rock shows
// from afar.

#include <cmath>
#include <memory>
#include <numbers>

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E510AGUA(SceneBuilder& s) {
    auto* f1 = s.prop("Graficos/e510frame2.jpg", {523, 168}, Centre{217.25f, 237.25f}, Start::Faded);  // water frames
    auto* f2 = s.prop("Graficos/e510frame3.jpg", {523, 168}, Centre{217.25f, 237.25f}, Start::Faded);
    auto* f3 = s.prop("Graficos/e510frame4.jpg", {523, 168}, Centre{217.25f, 237.25f}, Start::Faded);
    auto* palanca = s.prop("Graficos/e122cetro.png", {151, 126}, TopLeft{176 - 151, 116 - 126}, Start::Faded,  // distant lever,
                           Pivot{1, 1});                                                                      // about its bottom-right corner
    palanca->xScale = palanca->yScale = 0.2f;
    palanca->rotation = 20;
    auto* corona = s.prop("Graficos/e510corona.png", {44, 43}, Centre{314.25f, 198.75f}, Start::Faded);   // crown
    auto* parche = s.prop("Graficos/e510ccorona.jpg", {44, 43}, Centre{314.25f, 198.75f}, Start::Faded);  // water patch
    auto* brillo = s.prop("Graficos/flare.png", {128, 128}, Centre{320, 200});                            // glint
    brillo->xScale = brillo->yScale = 0.35f;
    brillo->alpha = 0.6f;
    auto* cana = s.prop("Graficos/e510cana.png", {229, 105}, Centre{183.37f, 151.12f}, Start::Faded);     // rod
    s.effects();                                                                                         // spray
    Message* hondo = s.message(
        "Algo brilla en esta area, pero el agua es muy progunda no puedo sacarlo solo con mis manos", kGreen, 4500);
    s.exit({156, 189}, TopLeft{67, 0}, "E511PUERTAS");  // passage zone
    s.back("E508HUBAGUA");
    s.sounds({"Audio/SItem.wav", "Audio/SonidoCana.wav"});

    s.frameCycle(f1, f2, f3, 250);
    s.restore("palancacc", {}, [palanca] { palanca->alpha = 1; });

    // The glint swings back and forth once every 360 frames.
    auto n = std::make_shared<int>(0);
    s.everyFrame([brillo, n] {
        const double d = -std::cos(2 * std::numbers::pi * ++*n / 360.0) / 2;
        brillo->rotation = static_cast<float>(std::fmod(brillo->rotation + d, 360.0));
    });

    // The rod brings the crown up out of the water, the glint fading away.
    auto subir = [&s, parche, corona, cana, brillo] {
        parche->alpha = corona->alpha = 1;
        s.play("Audio/SonidoCana.wav");
        s.fadeIn(cana, 500);
        s.tween(corona, {.y = corona->y - 60}, {.time = 2000, .delay = 500});
        s.fadeOut(brillo, 1000);
        s.fadeOut(parche, 1000, 500);
    };
    // Until the crown is taken every visit replays the raise; the glint keeps
    // its remark while it fades.
    s.lock(brillo, {.item = kCanaDePescar, .flag = "canau", .fade = 0, .then = subir,
                    .solved = [&s, subir, brillo] {
                        if (s.flag("coronat")) brillo->alpha = 0;
                        else subir();
                    },
                    .keepsListening = true},
           {.message = hondo});
    s.pickUp(corona, "coronat", kCorona, nullptr, {.fade = 200, .then = [&s, cana] { s.fadeOut(cana, 200, 200); }});
}

const bool registrado = registrarEscena("E510AGUA", &E510AGUA);

}  // namespace
}  // namespace area5
