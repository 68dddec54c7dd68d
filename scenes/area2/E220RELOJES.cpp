// The room of five clocks: a blower left on a shelf, five clocks that each
// lead to their close-up, a sheet of notes, and a compartment above the notes
// that opens on the first mirror shard once all five clocks are set.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr const char* kRelojes[] = {"reloj1a", "reloj2a", "reloj3a", "reloj4a", "reloj5a"};

void E220RELOJES(SceneBuilder& s) {
    auto* soplador = s.prop("Graficos/e220soplador.png", {46, 22}, Centre{442.37f, 217.75f});                 // blower
    auto* trozo = s.prop("Graficos/e220espejo.png", {98, 126}, Centre{237.87f, 80}, Start::Faded);            // mirror shard
    auto* abierto = s.prop("Graficos/e220cespejo.jpg", {104, 140}, Centre{238.12f, 77}, Start::Faded);        // open compartment
    Message* encontre = s.message("Encontre un trozo de espejo", kWhite, 2500);
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.exit({68, 164}, TopLeft{19, 0}, "E221RELOJ1");
    s.exit({59, 83}, TopLeft{98, 25}, "E222RELOJ2");
    s.exit({109, 64}, TopLeft{194, 42}, "E223RELOJ3");
    s.exit({67, 92}, TopLeft{314, 0}, "E224RELOJ4");
    s.exit({81, 173}, TopLeft{399, -32}, "E225RELOJ5");
    s.exit({99, 59}, TopLeft{256, 141}, "E220NOTAS");
    s.back("E217INTERIOR");
    s.sounds({"Audio/AbrirCloset.wav"});

    s.pickUp(soplador, "sopladort", kSoplador, util);
    // With every clock set the compartment stands open on each entry until the
    // shard is taken, and the shard slides out from under it again.
    bool todos = true;
    for (const char* reloj : kRelojes) todos = todos && s.flag(reloj);
    if (todos && !s.flag("espejo1t")) {
        s.play("Audio/SItem.wav");
        s.play("Audio/AbrirCloset.wav");
        abierto->alpha = 1;
        s.fadeIn(trozo, 300, 300);
        s.tween(trozo, {.y = 211.75f}, {.time = 1000, .delay = 300});
    }
    s.pickUp(trozo, "espejo1t", kTrozo1, encontre);
}

const bool registrado = registrarEscena("E220RELOJES", &E220RELOJES);

}  // namespace
}  // namespace area2
