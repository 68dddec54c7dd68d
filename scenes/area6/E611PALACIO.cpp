// The palace hall: two side doors to the halls either side, and in the middle
// a panel with a space for a crown and one for a scepter; with both in place
// the panel rises and uncovers the throne.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

constexpr float kSube = 180;  // how far the panel and its two pieces rise

void E611PALACIO(SceneBuilder& s) {
    auto* izquierda = s.prop("Graficos/e611puerta.png", {94, 158}, Centre{53.37f, 137.87f}, Start::Faded);   // left open door
    auto* derecha = s.prop("Graficos/e611puerta.png", {94, 158}, Centre{426.62f, 137.87f}, Start::Faded);    // right open door
    derecha->xScale = -1;                                                                                     // mirrored
    auto* trono = s.prop("Graficos/e611trono.jpg", {122, 184}, Centre{240.25f, 123}, Start::Faded);          // throne
    auto* panel = s.prop("Graficos/e611panel.jpg", {121, 182}, Centre{240.25f, 123});                        // panel
    auto* corona = s.prop("Graficos/e611corona.png", {45, 36}, Centre{229.25f, 83}, Start::Faded);           // crown
    auto* cetro = s.prop("Graficos/e611cetro.png", {75, 70}, Centre{243.12f, 131.5f}, Start::Faded);         // scepter
    auto* hueco = s.zone({76, 69}, Centre{243, 135});                                                        // scepter slot
    auto* arriba = s.zone({50, 40}, Centre{229, 82});                                                        // crown slot
    Message* espacios = s.message("Parece que algo pudiera colocarse en estos espacios", kGreen, 2500);
    auto* puertaIzquierda = s.zone({100, 160}, Centre{53, 137});                                             // left door zone
    auto* puertaDerecha = s.zone({100, 160}, Centre{426, 137});                                              // right door zone
    s.back("E609PUERTA", {}, TopLeft{30, 210});
    s.sounds({"Audio/AbrirPuerta.wav", "Audio/ColocarMetal.wav", "Audio/MecanismoMadera.wav"});

    s.door(puertaIzquierda, izquierda, "E612IZQUIERDA");
    s.door(puertaDerecha, derecha, "E612DERECHA");
    // The throne leads on from the moment it shows, before the panel has moved.
    s.exit(trono, "E614TRONO");

    // With the second piece in place the throne shows and the panel rises with both.
    auto completo = [&s, trono, panel, corona, cetro] {
        if (!s.flag("coronac") || !s.flag("cetroc")) return;
        s.play("Audio/MecanismoMadera.wav");
        trono->alpha = 1;
        for (auto* o : {panel, corona, cetro}) s.tween(o, {.y = o->y - kSube}, {.time = 1400, .delay = 500});
    };
    s.lock(arriba, {.item = kCorona, .flag = "coronac", .sound = "Audio/ColocarMetal.wav", .shows = {corona},
                    .then = completo},
           {.message = espacios});
    s.lock(hueco, {.item = kCetro, .flag = "cetroc", .sound = "Audio/ColocarMetal.wav", .shows = {cetro},
                   .then = completo},
           {.message = espacios});
    if (s.flag("coronac") && s.flag("cetroc")) {
        panel->y -= kSube;
        trono->alpha = 1;
        corona->alpha = cetro->alpha = 0;
    }
}

const bool registrado = registrarEscena("E611PALACIO", &E611PALACIO);

}  // namespace
}  // namespace area6
