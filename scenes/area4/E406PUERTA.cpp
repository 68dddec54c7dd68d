// The tower door's round recess up close: the round emblem fits it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E406PUERTA(SceneBuilder& s) {
    auto* emblema = s.prop("Graficos/e406emblema.png", {95, 96}, TopLeft{197, 110}, Start::Faded);  // the emblem
    Message* hueco = s.message("Parece que algo puede colocarse en este espacio", kGreen, 2500);
    auto* nicho = s.zone({168, 168}, TopLeft{156, 76});                                            // recess zone
    s.back("E405ETORRE");
    s.lock(nicho, {.item = kEmblemaRedondo, .flag = "emblemac", .sound = "Audio/ColocarMetal.wav", .shows = {emblema},
                   .fade = 200},
           {.message = hueco});
}

const bool registrado = registrarEscena("E406PUERTA", &E406PUERTA);

}  // namespace
}  // namespace area4
