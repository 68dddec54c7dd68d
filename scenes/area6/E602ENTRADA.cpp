// The entrance court below the tower: an engraved stone, and the barred gate to
// the palace gardens, seen open in the distance once its gears have moved the
// planks.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E602ENTRADA(SceneBuilder& s) {
    auto* abierta = s.prop("Graficos/e602abierta.png", {38, 34}, Centre{367, 228.37f}, Start::Faded);  // distant open gate
    s.effects();                                                                                      // mist
    auto* torre = s.zone({82, 196}, TopLeft{83, 102});                                               // tower zone
    s.exit({86, 84}, TopLeft{407, 176}, "E603PIEDRA");                                               // stone zone
    s.exit({242, 258}, TopLeft{165, 62}, "E604PORTON");                                              // gate zone, open or not
    s.sounds({"Audio/PasosMetal.wav"});

    if (s.flag("portonma")) abierta->alpha = 1;
    s.exit(torre, "E601TORRE", {.sound = "Audio/PasosMetal.wav"});
}

const bool registrado = registrarEscena("E602ENTRADA", &E602ENTRADA);

}  // namespace
}  // namespace area6
