// The rock by the waterfall: its slot takes the lever, which stops the
// waterfall for good; the lever can then be pulled out again.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr int kCanalCascada = 2;

void E122PALANCA(SceneBuilder& s) {
    auto* palanca = s.prop("Graficos/e122cetro.png", {151, 126}, TopLeft{189, -19.25f}, Start::Faded,  // lever
                           Pivot{1, 1});
    auto* ranura = s.zone({224, 259}, TopLeft{206, 0});                                               // slot zone
    Message* roca = s.message("Esta roca tiene una ranura, parece que algo pudiera colocarse en ella", kGreen, 3500,
                              {.backdrop = 0.6f});
    s.back("E121CAVERNA");  // the waterfall is heard on
    s.sounds({"Audio/ColocarMetal.wav", "Audio/DeslizarPiedra.wav", "Audio/SItem.wav"});

    s.lock(ranura,
           {.item = kPalanca, .flag = "palancac", .sound = "Audio/ColocarMetal.wav", .shows = {palanca}, .fade = 200,
            .then =
                [&s, palanca] {
                    s.stopAmbience(kCanalCascada);  // the waterfall falls silent
                    s.play("Audio/DeslizarPiedra.wav");
                    s.tween(palanca, {.rotation = -55}, {.time = 1200, .delay = 200});
                    s.set("cascadad");
                    cerrarinventario();
                },
            .solved = [palanca] { palanca->rotation = -50; }},
           {.message = roca});
    // Taken back out of the slot, the waterfall stays stopped.
    s.pickUp(palanca, "palancabt", kPalancaSuelta, nullptr);
}

const bool registrado = registrarEscena("E122PALANCA", &E122PALANCA);

}  // namespace
}  // namespace area1
