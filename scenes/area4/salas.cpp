// The two side halls of the castle, twins with one painting each: the left
// one's tree and the right one's flowers. A small picture of the painting
// complete hangs there once its tile puzzle is solved; the way back is a door.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

struct Sala {
    const char* resuelto;  // the painting solved
    engine::Size resueltoTam;
    Centre resueltoEn;
    const char* flag;      // its puzzle solved
    engine::Size cuadroTam;
    TopLeft cuadroEn;
    const char* cuadro;    // the painting's close-up
    engine::Size vueltaTam;
    TopLeft vueltaEn;
};
// clang-format off
constexpr Sala kSalas[] = {
    // solved picture                                            flag        painting zone                              way back
    {"Graficos/e412resuelto.png", {83, 68}, {49.87f, 119},  "parbolr",  {194, 225}, {-44, -32}, "E413CUADROI", {138, 279}, {342, -32}},  // E412IZQUIERDA
    {"Graficos/e415resuelto.png", {78, 66}, {433, 116.5f},  "pfloresr", {191, 224}, {333, -31}, "E416CUADROD", {125, 282}, {10, -32}},   // E415DERECHA
};
// clang-format on

template <int i>
void sala(SceneBuilder& s) {
    const Sala& h = kSalas[i];
    auto* resuelto = s.prop(h.resuelto, h.resueltoTam, h.resueltoEn, Start::Faded);  // painting solved
    if (s.flag(h.flag)) resuelto->alpha = 1;
    s.exit(h.cuadroTam, h.cuadroEn, h.cuadro);                                           // painting zone
    s.exit(h.vueltaTam, h.vueltaEn, "E411INTERIOR", {.sound = "Audio/AbrirPuerta.wav"});  // way back, no back button
}

const bool registrados[] = {registrarEscena("E412IZQUIERDA", &sala<0>), registrarEscena("E415DERECHA", &sala<1>)};

}  // namespace
}  // namespace area4
