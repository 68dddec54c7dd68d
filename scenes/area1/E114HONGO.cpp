// The mushroom across the pond: smoke rises where a blue friend should sit,
// and a bite of the mushroom gives the heroine her normal size again, the
// view growing around her.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E114HONGO(SceneBuilder& s) {
    auto* vista = s.prop("Graficos/E114HONGO.jpg", {568, 384}, Centre{240, 160}, Start::Shown, Pivot::centre());  // copy of the view
    auto* mordida = s.prop("Graficos/e114mordida.png", {41, 34}, TopLeft{272, 135.75f}, Start::Faded);         // bite mark
    auto* seta = s.zone({101, 134}, TopLeft{241, 66});                                                         // mushroom zone
    auto* amigo = s.zone({112, 134}, TopLeft{129, 37});                                                        // friend zone
    s.effects();                                                                                               // smoke, in its layer
    Message* tamano = s.message("He recuperado mi tamano normal!", kWhite, 3000);
    Message* azul = s.message("Aqui deberia de estar mi azul y sabio amigo, me pregunto donde estaran todos?", kWhite,
                              5500);
    s.back("E113ESTANQUE");
    s.sounds({"Audio/SItem.wav", "Audio/Morder.wav"});

    s.on(amigo, [azul] { azul->show(); });
    s.restore(
        "hongotomado",
        [&s, seta, tamano, mordida, vista] {
            s.on(seta, [&s, tamano, mordida, vista] {
                s.play("Audio/SItem.wav");
                s.play("Audio/Morder.wav");
                tamano->show();
                s.fadeIn(mordida, 200);
                // The size change: the old view grows and fades away.
                s.tween(vista, {.alpha = 0, .xScale = 1.3f, .yScale = 1.3f}, {.time = 4000});
                s.set("hongotomado");
            }, {.oneShot = true});
        },
        [mordida] { mordida->alpha = 1; });
}

const bool registrado = registrarEscena("E114HONGO", &E114HONGO);

}  // namespace
}  // namespace area1
