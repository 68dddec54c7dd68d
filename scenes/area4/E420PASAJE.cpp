// The passage beyond the chamber: a heap of rocks, moved not long ago, that
// the pickaxe breaks open on a stone rune; the way on leads to the sword.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E420PASAJE(SceneBuilder& s) {
    auto* agujero = s.prop("Graficos/e420agujero.png", {91, 88}, Centre{137.62f, 141.62f}, Start::Faded);  // hole
    auto* runa = s.prop("Graficos/e420runa.png", {54, 70}, Centre{142.25f, 142.5f}, Start::Faded);         // rune
    Message* rocas = s.message("Parece que estas rocas fueron movidas recientemente", kGreen, 2500);
    Message* encontrada = s.message("Encontre una vieja runa de piedra", kWhite, 2500);
    auto* monton = s.zone({101, 101}, TopLeft{91, 93});                                                    // rocks zone
    s.exit({218, 247}, TopLeft{228, 20}, "E421ESPADA");                                                    // way on
    s.back("E419CAMARA");
    s.sounds({"Audio/SItem.wav", "Audio/PicarPiedra.wav"});

    // The pickaxe stays in the bag, selected, with the bar open.
    s.lock(monton, {.item = kPico, .flag = "muror1a", .sound = "Audio/PicarPiedra.wav", .shows = {agujero, runa},
                    .tool = Tool::Kept},
           {.message = rocas});
    s.pickUp(runa, "runa1t", kRuna1, encontrada);
}

const bool registrado = registrarEscena("E420PASAJE", &E420PASAJE);

}  // namespace
}  // namespace area4
