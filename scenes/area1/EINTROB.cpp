// The White Rabbit's letter: it calls the heroine back to the old tree; its
// continue shows the HUD and leads to the gates.

#include "scenes/area1/formas.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/text_keys.h"

namespace area1 {
namespace {

using namespace shell;

constexpr engine::Color kMarron{120, 50, 0};

void EINTROB(SceneBuilder& s) {
    s.background("Graficos/E000INTROB.jpg");
    auto* carta = textoEnEscena(s, kClaveCarta, kMarron, 300, 20, Centre{250, 160});             // letter text
    auto* continuar = textoEnEscena(s, "continuar", kMarron, 370, 20, Centre{440, 270});       // continue text
    s.fadeIn(carta, 500);
    s.fadeIn(continuar, 500);
    s.exit(continuar, "E000PORTONES", {.sound = "Audio/SItem.wav", .first = [] { mostrarhud(); }});
}

const bool registrado = registrarEscena("EINTROB", &EINTROB);

}  // namespace
}  // namespace area1
