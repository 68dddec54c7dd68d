// The garden entrance, where the tiny door of the hall lets the heroine out:
// three glows light up in turn, motes of light rise, and a red stone lies on
// the path. The path leads on to the garden door; there is no way back.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E109ENTRADA(SceneBuilder& s) {
    auto* verde = s.prop("Graficos/e109verde.png", {43, 51}, TopLeft{103.25f, 216.75f}, Start::Faded);    // green glow
    auto* morado = s.prop("Graficos/e109morado.png", {56, 76}, TopLeft{130, 223.75f}, Start::Faded);      // purple glow
    auto* piedra = s.prop("Graficos/e109piedra.png", {72, 90}, TopLeft{313.5f, 259});                     // red stone
    auto* marron = s.prop("Graficos/e109marron.png", {95, 94}, TopLeft{344.5f, 258.25f}, Start::Faded);   // brown glow
    s.effects();                                                                                         // light motes
    Message* hallada = s.message("He encontrado una rara piedra roja", kWhite, 2500, {.backdrop = 0.6f});
    s.exit({168, 168}, TopLeft{177, 91}, "E110PUERTA");                                                   // path zone

    // Each glow waits dark, lights up over 1250 ms, waits lit, and goes out again.
    s.glow(morado, 0, 0, 1250, 1250, 1250);
    s.glow(verde, 0, 2500, 1250, 3750, 1250);
    s.glow(marron, 0, 5000, 1250, 6250, 1250);
    s.pickUp(piedra, "prtomada", kPiedraRoja, hallada, {.fade = 200});
}

const bool registrado = registrarEscena("E109ENTRADA", &E109ENTRADA);

}  // namespace
}  // namespace area1
