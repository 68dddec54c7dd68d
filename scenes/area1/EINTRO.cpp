// The heroine's room on a rainy afternoon: a story passage over the window and
// a note that jiggles on the desk until she picks it up.

#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/text_keys.h"

namespace area1 {
namespace {

using namespace shell;

void EINTRO(SceneBuilder& s) {
    s.background("Graficos/E000INTROA.jpg");
    s.prop("Graficos/e000lnotas.png", {163, 78}, Centre{129.75f, 177.12f});                    // notes picture
    auto* nota = s.prop("Graficos/e000papiro.png", {184, 49}, Centre{310.5f, 193.25f});          // jumping note
    Message* relato = s.message(kClaveIntroduccion, kWhite);                                     // story overlay

    // The story stays shown for as long as the screen is.
    if (relato->backdrop()->alpha == 0) {
        s.tween(relato->backdrop(), {.alpha = 0.7f}, {.time = 500});
        s.tween(relato->text(), {.alpha = 1}, {.time = 500});
    }
    s.ambience("Audio/SonidoEstanque.wav", 4);  // the rain at the window, until the fall
    // The note rests at 3 degrees, then swings to -3 and back, every 225 ms.
    s.every(225, [&s, nota] {
        s.tween(nota, {.rotation = 3}, {.time = 75});
        s.tween(nota, {.rotation = -3}, {.time = 75, .delay = 75});
        s.tween(nota, {.rotation = 3}, {.time = 75, .delay = 150});
    });
    s.exit(nota, "EINTROB", {.sound = "Audio/SoltarPagina.wav"});
}

const bool registrado = registrarEscena("EINTRO", &EINTRO);

}  // namespace
}  // namespace area1
