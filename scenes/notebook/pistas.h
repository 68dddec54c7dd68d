#pragma once
// The help section: the five levels of the hint level list and the hint pages
// they open, each a scrolling page of covered hints.

#include <string_view>

namespace notebook {

struct PaginaDePistas {
    std::string_view escena;
    std::string_view nivel;  // text key of the level
    int primera, ultima;     // the hints `pista<n>` it holds
    float altoContenido;     // height of the scrolled content
};

// clang-format off
inline constexpr PaginaDePistas kPaginasDePistas[] = {
    // page         level     hints     content height
    {"EPISTAS01", "nivel1",  1, 10, 7600},
    {"EPISTAS02", "nivel2", 11, 21, 7600},
    {"EPISTAS03", "nivel3", 22, 32, 7600},
    {"EPISTAS04", "nivel4", 33, 45, 7600},
    {"EPISTAS05", "nivel5", 46, 55, 1600},
};
// clang-format on

// Where the hints lie in the scrolled content: the first at y 50, then every 120.
inline constexpr float kPrimeraPistaY = 50;
inline constexpr float kEntrePistas = 120;

// The hint cover's positions: covered at x 240, slid 380 to the left when uncovered.
inline constexpr float kTapaCerrada = 240;
inline constexpr float kTapaAbierta = -140;
inline constexpr float kRotuloCerrado = 310;
inline constexpr float kRotuloAbierto = -70;
// A touch that moves further than this from where it began is a drag.
inline constexpr float kUmbralDeArrastre = 5;

}  // namespace notebook
