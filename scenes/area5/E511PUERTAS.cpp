// The stone doors beyond the pool: the lever set into the slot in the rock
// beside them pulls them open, and the passage between leads to the inner
// rooms. They are shut again on every visit.

#include <memory>

#include "scenes/area5/agua.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr float kPuertaCerrada = 89;  // the left door's x while shut

void E511PUERTAS(SceneBuilder& s) {
    auto* izquierda = s.prop("Graficos/e511puertai.png", {112, 325}, Centre{kPuertaCerrada, 179.75f});  // left door
    auto* derecha = s.prop("Graficos/e511puertad.png", {118, 322}, Centre{197.25f, 179.5f});            // right door
    s.prop("Graficos/e511cubrei.png", {304, 385}, Centre{107.75f, 160});                                // left cover
    s.prop("Graficos/e511cpuertad.jpg", {265, 384}, Centre{391.87f, 160});                              // right cover
    auto* palanca = s.prop("Graficos/e122cetro.png", {151, 126}, TopLeft{281 - 151, 171 - 126}, Start::Faded,  // lever,
                           Pivot{1, 1});                                                                      // about its bottom-right corner
    palanca->xScale = palanca->yScale = 0.6f;
    palanca->rotation = 20;
    auto* paso = s.zone({220, 350}, TopLeft{30, 20}, {.touchable = false});  // passage zone
    Message* ranura = s.message("Esta roca tiene una ranura, parece que algo pudiera colocarse en ella", kGreen, 2500);
    auto* hueco = s.zone({50, 150}, TopLeft{250, 80});  // slot zone
    s.back("E510AGUA");
    s.sounds({"Audio/ColocarMetal.wav", "Audio/MoverPiedra.wav", "Audio/PalancaMetal.wav"});

    s.lock(hueco, {.item = kPalancaSuelta, .flag = "palancacc", .sound = "Audio/ColocarMetal.wav", .shows = {palanca}},
           {.message = ranura});
    // The lever pulls only while the doors are shut; the passage is armed once.
    auto armado = std::make_shared<bool>(false);
    s.on(palanca, [&s, izquierda, derecha, palanca, paso, armado] {
        if (izquierda->x != kPuertaCerrada) return;
        s.play("Audio/MoverPiedra.wav");
        s.play("Audio/PalancaMetal.wav");
        s.tween(izquierda, {.x = izquierda->x - 120}, {.time = 2000, .delay = 500});
        s.tween(derecha, {.x = derecha->x + 120}, {.time = 2000, .delay = 500});
        s.tween(palanca, {.rotation = -90}, {.time = 500});
        s.tween(palanca, {.rotation = 20}, {.time = 300, .delay = 300});
        s.touchable(paso);
        if (*armado) return;
        *armado = true;
        s.exit(paso, "E512CUARTO", {.stopAmbience = {kCanalAgua}});
    });
}

const bool registrado = registrarEscena("E511PUERTAS", &E511PUERTAS);

}  // namespace
}  // namespace area5
