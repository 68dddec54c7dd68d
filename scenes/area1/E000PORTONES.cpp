// The gates in the rain: footprints lead up to a pair of gates that swing
// open; a touch on them walks on at any moment.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr const char* kPaso = "Graficos/e000pasos.png";
constexpr const char* kPorton = "Graficos/e000portoni.png";

void E000PORTONES(SceneBuilder& s) {
    s.background("Graficos/E000PORTON.jpg");
    auto* paso1 = s.prop(kPaso, {46, 51}, Centre{276, 270}, Start::Faded);            // footprint 1
    auto* paso2 = s.prop(kPaso, {46, 51}, Centre{232.12f, 232}, Start::Faded);        // footprint 2, mirrored
    paso2->xScale = -1;
    auto* paso3 = s.prop(kPaso, {46, 51}, Centre{255.75f, 188}, Start::Faded);        // footprint 3, smaller
    paso3->xScale = paso3->yScale = 0.75f;
    auto* paso4 = s.prop(kPaso, {46, 51}, Centre{241.62f, 152.75f}, Start::Faded);    // footprint 4, both
    paso4->xScale = -0.5f;
    paso4->yScale = 0.5f;
    // The left gate, centred, hinges on its top-left corner; the right one,
    // mirrored, on the middle of its left edge at x 283, so it reaches to the left.
    auto* izquierda = s.prop(kPorton, {51, 95}, Centre{222.75f, 90.25f}, Start::Shown, Pivot::topLeft());
    auto* derecha = s.prop(kPorton, {51, 95}, TopLeft{283, 90.25f - 95 / 2.0f}, Start::Shown, Pivot{0, 0.5f});
    derecha->xScale = -1;
    s.effects();                                                                      // rain
    s.exit({320, 220}, TopLeft{70, 30}, "E001ENTRADA");                                // gate zone

    s.play("Audio/sintro.wav");
    int k = 0;
    for (auto* paso : {paso1, paso2, paso3, paso4}) s.fadeIn(paso, 600, 600.0 * k++);
    s.tween(izquierda, {.xScale = 0.1f}, {.time = 1300, .delay = 2400});
    s.tween(derecha, {.xScale = 0.1f}, {.time = 1300, .delay = 2400});
}

const bool registrado = registrarEscena("E000PORTONES", &E000PORTONES);

}  // namespace
}  // namespace area1
