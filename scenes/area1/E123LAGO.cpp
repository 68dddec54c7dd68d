// The lake: a rocking boat that lacks an oar, the castle out of reach on the
// far shore, a path to the village and the way back to the frozen river.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E123LAGO(SceneBuilder& s) {
    auto* bote = s.prop("Graficos/e123barco.png", {218, 129}, TopLeft{93, 114.5f}, Start::Shown,  // boat
                        Pivot::centre());
    auto* remo = s.prop("Graficos/e123remo.png", {218, 129}, TopLeft{93, 114.5f}, Start::Faded,   // its oar
                        Pivot::centre());
    auto* zonaBote = s.zone({211, 119}, TopLeft{94, 125});                                       // boat zone
    s.swing(bote, 2, -1, 2000, 50, 100, {remo});
    Message* falta = s.message("Podria cruzar en este bote pero falta uno de los remos", kGreen, 2500);
    Message* lagrimas = s.message(
        "Lo que una vez fueron mis lagrimas hoy forman este rio que me impide llegar hasta el castillo del otro lado",
        kGreen, 3500);
    s.zone({150, 120}, TopLeft{235, 0}, [lagrimas] { lagrimas->show(); });                         // far shore
    s.sounds({"Audio/SItem.wav", "Audio/BoteRemos.wav"});

    auto cruzar = [&s, bote] { s.exit(bote, "E401HCASTILLO", {.sound = "Audio/BoteRemos.wav"}); };
    s.lock(zonaBote,
           {.item = kRemo, .flag = "remousado", .sound = "Audio/SItem.wav", .shows = {remo}, .fade = 0,
            .then = cruzar,
            .solved = [&s, zonaBote, cruzar] {
                s.untouchable(zonaBote);
                cruzar();
            }},
           {.message = falta});
    s.exit({138, 297}, TopLeft{-44, -32}, "E119RIO");                                             // river zones
    s.exit({150, 108}, TopLeft{80, 244}, "E119RIO");
    s.exit({204, 192}, TopLeft{320, 160}, "E301VILLA");                                            // village zone
}

const bool registrado = registrarEscena("E123LAGO", &E123LAGO);

}  // namespace
}  // namespace area1
