// The throne salon: the white queen's empty throne, and a table with a board
// game. Once the game is solved the throne slides aside, once, and uncovers an
// opening into the chamber behind it.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kTronoApartado = 141.25f;  // the throne's x once slid aside

void E418SALON(SceneBuilder& s) {
    auto* trono = s.prop("Graficos/e418trono.png", {149, 141}, Centre{240.25f, 136.87f});                   // throne
    auto* abierto = s.prop("Graficos/e418abierto.png", {58, 107}, Centre{239.5f, 112.25f}, Start::Faded);     // opening
    auto* abiertor = s.prop("Graficos/e418abiertor.png", {58, 107}, Centre{239.5f, 112.25f}, Start::Faded);   // opening, passage open
    Message* vacio = s.message("El trono de la reina blanca esta vacio tambien", kWhite, 2500);
    s.exit({292, 121}, TopLeft{87, 199}, "E418JUEGO", {.until = "tronor"});                                  // board zone
    s.back("E411INTERIOR");                                                                                  // over the board zone's left edge
    s.sounds({"Audio/Arrastrar.wav"});

    // Either opening leads on, each only while it shows: during the slide, as
    // soon as its fade-in has begun.
    s.exit(abierto, "E419CAMARA");
    s.exit(abiertor, "E419CAMARA");
    // Once the passage is open the chamber's opening shows it.
    auto* vista = s.flag("pasajer") ? abiertor : abierto;
    s.restore("tronor", [&s, trono, vacio] { s.on(trono, [vacio] { vacio->show(); }); },
              [&s, trono, vista] {
                  s.playOnce(
                      "animart",
                      [&s, trono, vista] {
                          s.play("Audio/Arrastrar.wav");
                          s.tween(trono, {.x = kTronoApartado}, {.time = 1000});
                          s.fadeIn(vista, 500, 1000);
                      },
                      [trono, vista] {
                          trono->x = kTronoApartado;
                          vista->alpha = 1;
                      });
              });
}

const bool registrado = registrarEscena("E418SALON", &E418SALON);

}  // namespace
}  // namespace area4
