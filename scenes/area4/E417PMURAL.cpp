// The mural of the chamber behind the throne: nine stone buttons in three rows
// of three, each pressed in or let out by a tap. Exactly the right four
// pressed open the passage in the chamber's floor.

#include <array>
#include <memory>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kSombraX[] = {166, 249.5f, 332};  // the pressed looks' centres, columns c1 to c3
constexpr float kZonaX[] = {166, 249.5f, 333};    // the zones': the third column lies a unit further right
constexpr float kFilaY[] = {61, 143, 225.5f};     // rows r1 to r3
// The buttons pressed in the solution, row by row.
constexpr std::array<bool, 9> kPatron = {false, true,  true,   // r1: c2, c3
                                         true,  false, false,  // r2: c1
                                         false, true,  false}; // r3: c2

void E417PMURAL(SceneBuilder& s) {
    std::array<engine::DisplayObject*, 9> sombras{};
    for (int b = 0; b < 9; ++b)
        sombras[b] = s.prop("Graficos/e417sombra.png", {82, 83}, Centre{kSombraX[b % 3], kFilaY[b / 3]}, Start::Faded);
    std::array<engine::DisplayObject*, 9> zonas{};
    for (int b = 0; b < 9; ++b) zonas[b] = s.zone({82, 83}, Centre{kZonaX[b % 3], kFilaY[b / 3]});
    s.back("E419CAMARA");
    s.sounds({"Audio/SItem.wav", "Audio/BotonPiedra.wav"});

    // Every entry starts with the nine buttons up.
    auto pulsados = std::make_shared<std::array<bool, 9>>();
    for (int b = 0; b < 9; ++b) {
        s.on(zonas[b], [&s, pulsados, sombra = sombras[b], b] {
            bool& pulsado = (*pulsados)[b];
            pulsado = !pulsado;
            // A second tap during the fade turns it round from where it stands.
            s.stopMotion(sombra);
            s.tween(sombra, {.alpha = pulsado ? 1.0f : 0.0f}, {.time = 500});
            s.play("Audio/BotonPiedra.wav");
            if (*pulsados != kPatron) return;
            s.play("Audio/SItem.wav");
            s.set("pasajer");
        });
    }
}

const bool registrado = registrarEscena("E417PMURAL", &E417PMURAL);

}  // namespace
}  // namespace area4
