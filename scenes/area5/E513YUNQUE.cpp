// The anvil room: a heavy anvil, and a heap of loose rocks that the pickaxe
// breaks to uncover a stone rune. Faint flares drift.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E513YUNQUE(SceneBuilder& s) {
    auto* yunque = s.prop("Graficos/e513yunque.png", {153, 85}, Centre{210.25f, 198.12f});                // anvil
    auto* agujero = s.prop("Graficos/e512agujero.png", {74, 108}, Centre{367.15f, 117.25f}, Start::Faded);  // hole
    auto* runa = s.prop("Graficos/e512runa.png", {50, 56}, Centre{374.25f, 139}, Start::Faded);            // rune
    s.effects();                                                                                           // flares
    Message* rocas = s.message("Parece que estas rocas fueron movidas recientemente", kGreen, 2500);
    Message* runaM = s.message("Encontre una vieja runa de piedra", kWhite, 2500);
    Message* yunqueM = s.message("Encontre un pesado yunque, quizas en el se forjo la espada vorpica", kWhite, 4500);
    auto* monton = s.zone({117, 139}, TopLeft{307, 39});  // rocks zone
    s.back("E512CUARTO");
    s.sounds({"Audio/SItem.wav", "Audio/PicarPiedra.wav"});

    // The pickaxe stays in the bag, selected, with the bar open.
    s.lock(monton, {.item = kPico, .flag = "muror2a", .sound = "Audio/PicarPiedra.wav", .shows = {agujero, runa},
                    .tool = Tool::Kept},
           {.message = rocas});
    s.pickUp(runa, "runa2t", kRuna2, runaM);
    s.pickUp(yunque, "yunquet", kYunque, yunqueM);
}

const bool registrado = registrarEscena("E513YUNQUE", &E513YUNQUE);

}  // namespace
}  // namespace area5
