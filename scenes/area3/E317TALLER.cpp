// The hatter's workshop: a heater with a key inside it, a locked cabinet that
// hides the hat shelf, and a panel that slides away from an oar once the hats
// are sorted.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E317TALLER(SceneBuilder& s) {
    auto* calentador = s.prop("Graficos/e317cllave.png", {71, 41}, TopLeft{110.75f, 167}, Start::Faded);  // open heater
    auto* llave = s.prop("Graficos/e317llave.png", {60, 15}, TopLeft{115.5f, 186.5f}, Start::Faded);     // bronze key
    auto* sinResolver = s.prop("Graficos/e317noresuelto.jpg", {158, 167}, Centre{371.75f, 155.87f},       // cabinet, unsolved
                               Start::Faded);
    auto* resuelto = s.prop("Graficos/e317resuelto.jpg", {158, 167}, Centre{371.75f, 155.87f},           // cabinet, solved
                            Start::Faded);
    auto* remo = s.prop("Graficos/e317remo.png", {153, 19}, Centre{373.75f, 228.62f}, Start::Faded);      // oar
    auto* panel = s.prop("Graficos/e317panel.jpg", {155, 35}, Centre{372.87f, 220.87f}, Start::Faded);    // panel
    auto* caja = s.prop("Graficos/e317cpanel.jpg", {163, 50}, Centre{372.87f, 264.25f});                 // panel housing
    Message* cerrado = s.message("Esta cerrado con llave!", kGreen, 2500);
    Message* dentro = s.message(
        "Hay una llave dentro del calentador, tengo que encontrar la manera de sarla de alli", kGreen, 4000);
    auto* estufa = s.zone({117, 140}, TopLeft{81, 119});   // heater zone
    auto* armario = s.zone({175, 216}, TopLeft{285, 20});  // cabinet zone
    s.back("E316INTERIORS");
    s.sounds({"Audio/SItem.wav", "Audio/AbrirCloset.wav", "Audio/PuertaCerradaB.wav", "Audio/DeslizarMecanismo.wav",
              "Audio/SonidoAlicate.wav"});

    // Opened in this visit, the cabinet sounds like a back button on the way in.
    s.lock(armario,
           {.item = kLlaveDeBronce, .flag = "armarioa", .sound = "Audio/AbrirCloset.wav", .shows = {sinResolver},
            .then = [&s, sinResolver] { s.exit(sinResolver, "E318SOMBREROS", {.button = true}); },
            .solved = [&s, sinResolver] { s.exit(sinResolver, "E318SOMBREROS"); }},
           {.message = cerrado, .sound = "Audio/PuertaCerradaB.wav"});
    s.lock(estufa,
           {.item = kAlicate, .flag = "calentadora", .sound = "Audio/SonidoAlicate.wav", .fade = 0,
            .then =
                [&s, calentador, llave] {
                    s.fadeIn(calentador, 1000, 500);
                    s.fadeIn(llave, 500, 100);
                },
            .solved =
                [calentador, llave] {
                    calentador->alpha = 1;
                    llave->alpha = 1;
                }},
           {.message = dentro});
    // The shelf sorted: the cabinet shows it and leads nowhere; the panel
    // slides down behind its housing on every visit until the oar is taken.
    s.restore("psresuelto", {}, [&s, sinResolver, resuelto, remo, panel, caja] {
        sinResolver->alpha = 0;
        resuelto->alpha = 1;
        if (s.flag("remot")) return;
        remo->alpha = panel->alpha = caja->alpha = 1;
        s.play("Audio/DeslizarMecanismo.wav");
        s.tween(panel, {.y = 260}, {.time = 1000});
    });
    s.pickUp(llave, "llaveat", kLlaveDeBronce, nullptr, {.fade = 0, .passes = true});
    s.pickUp(remo, "remot", kRemo, nullptr, {.passes = true});
    s.restore("remot", {}, [&s, panel] { s.hide(panel); });
}

const bool registrado = registrarEscena("E317TALLER", &E317TALLER);

}  // namespace
}  // namespace area3
