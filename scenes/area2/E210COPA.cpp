// The tree top, in the mist: lookouts to the left and right, and a loose panel
// that the metal bar pries off to show a riddle.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E210COPA(SceneBuilder& s) {
    auto* panel = s.zone({102, 72}, TopLeft{199, 165});                                                       // panel zone
    auto* acertijo = s.prop("Graficos/e210acertijo.jpg", {78, 50}, TopLeft{212.75f, 175.5f}, Start::Faded);  // riddle panel
    s.effects();                                                                                              // mist
    Message* suelta = s.message("Parece que esta pieza puede ser removida", kGreen, 2500);
    s.exit({220, 266}, TopLeft{-44, 0}, "E211MIRADORI");                                                      // left zone
    s.exit({170, 279}, TopLeft{354, 41}, "E212MIRADORD");                                                     // right zone
    s.exit({148, 86}, TopLeft{176, 266}, "E209TABLA", {.effect = "moveFromBottom"});                          // down zone

    // The riddle leads to the lock until the flying machine is free, then only shows.
    auto acertijoLleva = [&s, acertijo] { s.exit(acertijo, byFlag("maquina", "", "E211MADEROS")); };
    s.lock(panel, {.item = kBarraDeMetal, .flag = "panela", .sound = "Audio/DepegarTabla.wav", .shows = {acertijo},
                   .tool = Tool::KeptAndClose, .then = acertijoLleva, .solved = acertijoLleva},
           {.message = suelta});
}

const bool registrado = registrarEscena("E210COPA", &E210COPA);

}  // namespace
}  // namespace area2
