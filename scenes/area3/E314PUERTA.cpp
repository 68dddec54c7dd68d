// The hatter's door: a strange bolt keeps it shut until its gears turn, and
// beside it a heap of rocks, moved not long ago, hides a stone rune.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E314PUERTA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e314pabierta.png", {132, 219}, TopLeft{167, 53}, Start::Faded);  // open door
    auto* agujero = s.prop("Graficos/e314agujero.png", {94, 71}, Centre{42.62f, 78.87f}, Start::Faded);  // hole
    auto* runa = s.prop("Graficos/e314runa.png", {44, 57}, Centre{44.37f, 82.12f}, Start::Faded);        // rune
    Message* rocas = s.message("Parece que estas rocas fueron movidas recientemente", kGreen, 2500);
    Message* encontrada = s.message("Encontre una vieja runa de piedra", kWhite, 2500);
    auto* puerta = s.zone({134, 234}, TopLeft{166, 43});                                                  // door zone
    auto* monton = s.zone({100, 80}, Centre{42, 79});                                                     // rocks zone
    s.back("E313SOMBRERERO");
    s.sounds({"Audio/SItem.wav", "Audio/AbrirPuerta.wav", "Audio/PicarPiedra.wav"});

    // Until the bolt is open the door leads to it; then it opens on a touch.
    s.door(puerta, abierta, "E316INTERIORS", {.gate = "cerrojoa", .lockScene = "E315CERROJO"});
    // The pickaxe stays in the bag, selected, with the bar open.
    s.lock(monton, {.item = kPico, .flag = "muror3a", .sound = "Audio/PicarPiedra.wav", .shows = {agujero, runa},
                    .tool = Tool::Kept},
           {.message = rocas});
    s.pickUp(runa, "runa3t", kRuna3, encontrada, {.passes = true});
}

const bool registrado = registrarEscena("E314PUERTA", &E314PUERTA);

}  // namespace
}  // namespace area3
