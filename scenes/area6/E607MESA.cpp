// The table at the end of the garden path: a chest that the royal key opens,
// with dynamite inside.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E607MESA(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e607cabierta.png", {253, 140}, Centre{251.12f, 37}, Start::Faded);     // open chest
    auto* dinamita = s.prop("Graficos/e607dinamita.png", {161, 61}, Centre{245.25f, 81.25f}, Start::Faded);  // dynamite
    auto* cofre = s.zone({230, 130}, TopLeft{130, 40});                                                       // chest zone
    Message* cerrado = s.message("Esta cerrado con llave!", kGreen, 2500);
    s.back("E606SENDERO");
    s.sounds({"Audio/SItem.wav", "Audio/AbrirCajaMadera.wav", "Audio/CajaCerrada.wav"});

    // Once open the zone has no handler, so touches reach the dynamite beneath it.
    s.lock(cofre, {.item = kLlaveReal, .flag = "cofrela", .sound = "Audio/AbrirCajaMadera.wav",
                   .shows = {abierto, dinamita}},
           {.message = cerrado, .sound = "Audio/CajaCerrada.wav"});
    s.pickUp(dinamita, "dinamitat", kDinamita);
}

const bool registrado = registrarEscena("E607MESA", &E607MESA);

}  // namespace
}  // namespace area6
