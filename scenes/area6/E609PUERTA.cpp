// The palace door, with a heart on its lock, and beside it loose rocks, moved
// not long ago, that hide a stone rune.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E609PUERTA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e609abierta.png", {78, 123}, Centre{237.75f, 210.12f}, Start::Faded);  // open door
    auto* agujero = s.prop("Graficos/e609agujero.png", {53, 42}, Centre{131.5f, 204.87f}, Start::Faded);    // hole
    auto* runa = s.prop("Graficos/e609runa.png", {40, 42}, Centre{137.25f, 207.12f}, Start::Faded);          // rune
    Message* rocas = s.message("Parece que estas rocas fueron movidas recientemente", kGreen, 2500);
    Message* encontrada = s.message("Encontre una vieja runa de piedra", kWhite, 2500);
    Message* cerradura = s.message("Hay un simbolo con forma de corazon en esta cerradura", kGreen, 2500);
    auto* puerta = s.zone({120, 150}, TopLeft{175, 130});                                                     // door zone
    auto* monton = s.zone({60, 60}, Centre{131, 205});                                                        // rocks zone
    s.back("E608FRENTE");
    s.sounds({"Audio/SItem.wav", "Audio/PuertaCerradaB.wav", "Audio/AbrirPuerta.wav", "Audio/PicarPiedra.wav"});

    // The door stays open once the heart key has turned in it; the open door
    // takes touches as soon as it shows.
    s.lock(puerta, {.item = kLlaveDeCorazones, .flag = "puertaca", .sound = "Audio/AbrirPuerta.wav", .shows = {abierta}},
           {.message = cerradura, .sound = "Audio/PuertaCerradaB.wav"});
    s.exit(abierta, "E611PALACIO");
    // The pickaxe stays in the bag, selected, with the bar open.
    s.lock(monton, {.item = kPico, .flag = "muror4a", .sound = "Audio/PicarPiedra.wav", .shows = {agujero, runa},
                    .tool = Tool::Kept},
           {.message = rocas});
    s.pickUp(runa, "runa4t", kRuna4, encontrada);
}

const bool registrado = registrarEscena("E609PUERTA", &E609PUERTA);

}  // namespace
}  // namespace area6
