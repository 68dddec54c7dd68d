// The chamber behind the throne, with the mural of stone buttons. Once the
// mural is solved a passage rises out of the floor, once, while the picture
// jolts; the passage leads on.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kPasajeArriba = 189.37f;  // the passage's y once risen

// One jolt of the picture: right, left, and back where it stands.
void sacudida(SceneBuilder& s) {
    engine::DisplayObject* fondo = s.picture();
    s.tween(fondo, {.x = 242}, {.time = 25, .then = [&s, fondo] {
                                   s.tween(fondo, {.x = 238}, {.time = 25, .then = [&s, fondo] {
                                                                  s.tween(fondo, {.x = 240}, {.time = 25});
                                                              }});
                               }});
}

void E419CAMARA(SceneBuilder& s) {
    s.background("Graficos/E419CENTRO.jpg");
    auto* pasaje = s.prop("Graficos/e419pasaje.png", {236, 246}, Centre{240, 405.37f});  // passage
    s.prop("Graficos/e419cpasaje.jpg", {568, 47}, Centre{241.12f, 328.75f});              // floor strip over its foot
    s.restore("pasajer", [&s] { s.exit({114, 112}, TopLeft{186, 105}, "E417PMURAL"); }, {});  // mural zone
    s.back("E418SALON");
    s.sounds({"Audio/DeslizarPiedra.wav"});

    // Sunk, the passage's top still shows above the floor: it leads on only
    // once the mural has raised it, so the mural stays the one way on.
    if (!s.flag("pasajer")) return;
    s.exit(pasaje, "E420PASAJE");
    s.playOnce(
        "animarp",
        [&s, pasaje] {
            s.play("Audio/DeslizarPiedra.wav");
            s.tween(pasaje, {.y = kPasajeArriba}, {.time = 2000});
            s.every(75, [&s] { sacudida(s); }, 22);
        },
        [pasaje] { pasaje->y = kPasajeArriba; });
}

const bool registrado = registrarEscena("E419CAMARA", &E419CAMARA);

}  // namespace
}  // namespace area4
