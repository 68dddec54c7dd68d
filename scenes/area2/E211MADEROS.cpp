// Behind the riddle panel: four wooden pieces that each slide through four
// stops. Set right, once the far tower's hooks are freed, they release the
// flying machine and the game goes on to the left lookout.

#include <array>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

// The heights of a piece's top edge at its four stops.
constexpr std::array<float, 4> kParadas = {43.25f, 96, 148.75f, 201.5f};
constexpr float kFuera = 400;  // the pieces' tops once slid away

struct Pieza {
    const char* imagen;
    float x;
    int solucion;  // the stop (0 to 3) it stands at in the solution
};
constexpr Pieza kPiezas[] = {
    {"Graficos/p1.png", 83.75f, 0},
    {"Graficos/p2.png", 169, 3},
    {"Graficos/p3.png", 254, 1},
    {"Graficos/p4.png", 339.25f, 2},
};

// The stop a piece stands at exactly, or -1 while it slides.
int parada(const engine::DisplayObject* p) {
    for (std::size_t i = 0; i < kParadas.size(); ++i)
        if (p->y == kParadas[i]) return static_cast<int>(i);
    return -1;
}

void E211MADEROS(SceneBuilder& s) {
    std::array<engine::DisplayObject*, 4> piezas{};
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        piezas[i] = s.prop(kPiezas[i].imagen, {73, 210}, TopLeft{kPiezas[i].x, kParadas[0]}, Start::Shown,
                           Pivot::topLeft());
        piezas[i]->y = kParadas[0];  // exactly at stop 1: the stops are compared exactly
    }
    s.prop("Graficos/e211cmadera.png", {408, 139}, TopLeft{36, 212.75f});  // frame: no handler, touches pass
    s.back("E210COPA");
    s.sounds({"Audio/GiroMecanico.wav", "Audio/SItem.wav"});

    // The solution test, after every slide: the pieces set right, and the tower's hooks freed.
    auto abierto = [&s, piezas] {
        for (std::size_t i = 0; i < piezas.size(); ++i)
            if (parada(piezas[i]) != kPiezas[i].solucion) return false;
        return s.flag("ventanar") == 1;
    };
    // Opened: the pieces slide away and the machine is free at the left lookout.
    auto liberar = [&s, piezas, abierto] {
        if (!abierto()) return;
        s.play("Audio/SItem.wav");
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            Motion slide{.time = 1000, .delay = 200};
            if (i + 1 == piezas.size()) slide.then = [&s] { s.leave("E211MIRADORI"); };
            s.tween(piezas[i], {.y = kFuera}, slide);
        }
    };
    for (engine::DisplayObject* pieza : piezas)
        s.on(pieza, [&s, pieza, abierto, liberar] {
            const int en = parada(pieza);
            if (en < 0) return true;  // sliding: the touch does nothing
            s.play("Audio/GiroMecanico.wav");
            const float siguiente = kParadas[(static_cast<std::size_t>(en) + 1) % kParadas.size()];
            s.tween(pieza, {.y = siguiente},
                    {.time = 200, .records = [&s, abierto] { if (abierto()) s.set("maquina"); }, .then = liberar});
            return true;
        });
}

const bool registrado = registrarEscena("E211MADEROS", &E211MADEROS);

}  // namespace
}  // namespace area2
