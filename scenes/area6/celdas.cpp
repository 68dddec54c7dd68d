// The nine cells of the labyrinth, three rows (A nearest the entrance, C
// deepest) of three columns, all on the same picture. Each offers a way
// forward, left and right; a way off the grid ends at a pedestal. Going deeper
// zooms the picture in, coming back shrinks it, sideways slides.

#include <string>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

// A way out of a cell: the scene, its transition, and the zoom of the
// picture as the change runs (0 none).
struct Camino {
    const char* escena;
    const char* efecto;
    float zoom;
};
struct Celda {
    const char* nombre;
    Camino adelante, izquierda, derecha;
    Camino atras;  // none where escena is null
    float atrasY;  // the back button's top
};

constexpr const char* kFundido = "crossfade";
constexpr Camino kNinguno{nullptr, nullptr, 0};

// clang-format off
constexpr Celda kCeldas[] = {
    // cell      forward                          left                               right                               back                                      back's top
    {"E610A1", {"E610B1",   kFundido, 2}, {"E610PA1",  kFundido, 0},       {"E610A2",   "moveFromRight", 0}, kNinguno,                                   265},
    {"E610A2", {"E610B2",   kFundido, 2}, {"E610A1",   "moveFromLeft", 0}, {"E610A3",   "moveFromRight", 0}, {"E610LABERINTO", kFundido, 0},             265},
    {"E610A3", {"E610B3",   kFundido, 2}, {"E610A2",   "moveFromLeft", 0}, {"E610PA3",  kFundido, 0},        kNinguno,                                   265},
    {"E610B1", {"E610C1",   kFundido, 2}, {"E610PB1",  kFundido, 0},       {"E610B2",   "moveFromRight", 0}, {"E610A1", kFundido, 0.7f},                 265},
    {"E610B2", {"E610C2",   kFundido, 2}, {"E610B1",   "moveFromLeft", 0}, {"E610B3",   "moveFromRight", 0}, {"E610A2", kFundido, 0.7f},                 260},
    {"E610B3", {"E610C3",   kFundido, 2}, {"E610B2",   "moveFromLeft", 0}, {"E610PB3",  kFundido, 0},        {"E610A3", kFundido, 0.7f},                 265},
    {"E610C1", {"E610PC1A", kFundido, 0}, {"E610PC1B", kFundido, 0},       {"E610C2",   "moveFromRight", 0}, {"E610B1", kFundido, 0.7f},                 265},
    {"E610C2", {"E610PC2",  kFundido, 0}, {"E610C1",   "moveFromLeft", 0}, {"E610C3",   "moveFromRight", 0}, {"E610B2", kFundido, 0.7f},                 265},
    {"E610C3", {"E610PC3A", kFundido, 0}, {"E610C2",   "moveFromLeft", 0}, {"E610PC3B", kFundido, 0},        {"E610B3", kFundido, 0.7f},                 265},
};
// clang-format on

Leave por(const Camino& c) { return {.effect = c.efecto, .zoom = c.zoom}; }

void celda(const Celda& c, SceneBuilder& s) {
    s.background("Graficos/E610FLABERINTO.jpg");
    s.exit({114, 178}, TopLeft{183, 34}, c.adelante.escena, por(c.adelante));  // forward zone
    s.exit({114, 251}, TopLeft{0, 0}, c.izquierda.escena, por(c.izquierda));   // left zone
    s.exit({114, 251}, TopLeft{366, 0}, c.derecha.escena, por(c.derecha));     // right zone
    if (c.atras.escena) s.back(c.atras.escena, por(c.atras), TopLeft{210, c.atrasY});
}

const bool registrados = [] {
    for (const Celda& c : kCeldas)
        registrarEscena(c.nombre, kitScene(c.nombre, [&c](SceneBuilder& s) { celda(c, s); }));
    return true;
}();

}  // namespace
}  // namespace area6
