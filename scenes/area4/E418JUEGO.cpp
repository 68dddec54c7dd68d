// The board game on the throne salon's table: six columns, each with a black
// piece above and a white one below and a free place between them. A tap
// moves a piece into its column's middle, or back home; the right piece of
// each column in the middle solves it and frees the white queen's throne.

#include <array>
#include <memory>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kColumnas[] = {84, 152.5f, 220.75f, 289.25f, 357.5f, 426};
constexpr float kNegraY = 40.75f, kBlancaY = 177, kMedio = 110;  // homes, and the middle row
// Whether each column wants its black piece in the middle (else the white).
constexpr bool kNegraEnMedio[] = {true, false, true, false, false, true};

struct Pieza {
    engine::DisplayObject* imagen;
    int columna;
    float casa;  // its home y
};

void E418JUEGO(SceneBuilder& s) {
    s.background("Graficos/E418FICHAS.jpg");
    std::array<Pieza, 12> piezas{};
    for (int c = 0; c < 6; ++c)  // the white pieces first, the black ones over them
        piezas[c] = {s.prop("Graficos/e418blanca.png", {49, 77}, Centre{kColumnas[c], kBlancaY}), c, kBlancaY};
    for (int c = 0; c < 6; ++c)
        piezas[6 + c] = {s.prop("Graficos/e418negra.png", {49, 77}, Centre{kColumnas[c], kNegraY}), c, kNegraY};
    s.back("E418SALON", {}, TopLeft{30, 210});
    s.sounds({"Audio/SItem.wav", "Audio/GiroMecanico.wav"});

    // Each column's middle place, taken or free, within the visit.
    auto ocupada = std::make_shared<std::array<bool, 6>>();
    auto resuelto = [piezas] {
        for (int c = 0; c < 6; ++c)
            if (piezas[kNegraEnMedio[c] ? 6 + c : c].imagen->y != kMedio) return false;
        return true;
    };
    for (const Pieza& p : piezas) {
        s.on(p.imagen, [&s, p, ocupada, resuelto] {
            bool& medio = (*ocupada)[p.columna];
            if (!medio) {
                // Also a piece on its way home: it turns back from where it stands.
                s.play("Audio/GiroMecanico.wav");
                medio = true;
                s.stopMotion(p.imagen);
                // The test runs at the end of a move into the middle only.
                s.tween(p.imagen, {.y = kMedio},
                        {.time = 500,
                         .records = [&s, resuelto] { if (resuelto()) s.set("tronor"); },
                         .then = [&s, resuelto] { if (resuelto()) s.play("Audio/SItem.wav"); }});
            } else if (p.imagen->y == kMedio) {
                // The column is free at once, before the piece is home.
                s.play("Audio/GiroMecanico.wav");
                s.tween(p.imagen, {.y = p.casa}, {.time = 500});
                medio = false;
            }
        });
    }
}

const bool registrado = registrarEscena("E418JUEGO", &E418JUEGO);

}  // namespace
}  // namespace area4
