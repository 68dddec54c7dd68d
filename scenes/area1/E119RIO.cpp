// The frozen river, hub of the river: something glints under the ice, which
// the ice pick breaks on a sapphire. Ways lead to the cavern, the lake and the
// broken mirror, and back along the river path.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E119RIO(SceneBuilder& s) {
    auto* brillo = s.prop("Graficos/e119cgema.png", {105, 78}, TopLeft{118.75f, 128.75f});                  // glint
    auto* agujero = s.prop("Graficos/e119agujero.png", {55, 38}, Centre{177.87f, 162.75f}, Start::Faded);   // hole
    auto* zafiro = s.prop("Graficos/e119gema.png", {71, 58}, Centre{181.87f, 164.5f}, Start::Faded);        // sapphire
    s.effects();                                                                                          // three sprays
    // Held at full for 250 ms, out over 500, back over 1000; it goes on under the hole.
    s.glow(brillo, 1, 0, 1000, 250, 500);
    Message* hielo = s.message(
        "Algo brilla debajo del hielo que se formo en el rio, que raro este sitio no solia ser tan frio...", kGreen,
        3500, {.backdrop = 0.6f});
    Message* encontrado = s.message("He encontrado un zafiro azul", kWhite, 2500, {.backdrop = 0.6f});
    s.sounds({"Audio/SItem.wav", "Audio/Cavar.wav"});

    s.lock(brillo, {.item = kPicahielo, .flag = "egazul", .sound = "Audio/Cavar.wav", .shows = {agujero, zafiro},
                    .fade = 500},
           {.message = hielo});
    s.pickUp(zafiro, "gemaat", kZafiro, encontrado, {.fade = 0});
    s.exit({149, 169}, TopLeft{-44, 31}, "E121CAVERNA");                                                  // cavern zones
    s.exit({97, 142}, TopLeft{88, 200}, "E121CAVERNA");
    s.exit({172, 258}, TopLeft{351, 31}, "E123LAGO");                                                     // lake zone
    s.exit({129, 258}, TopLeft{222, 31}, "E120ESPEJO");                                                   // mirror zone
    s.back("E118SENDERO");
}

const bool registrado = registrarEscena("E119RIO", &E119RIO);

}  // namespace
}  // namespace area1
