// The tower top where the flying machine of the lookouts lands: the machine
// floats beside the stairs down to the court, and flies back to the lookout.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

constexpr float kVuelo = 300;  // how far the flight lifts the machine

void E601TORRE(SceneBuilder& s) {
    auto* maquina = s.prop("Graficos/e601maquina.png", {244, 245}, Centre{316, 100});  // flying machine
    s.effects();                                                                      // mist
    auto* patio = s.zone({172, 242}, TopLeft{0, 39});                                 // court zone
    s.sounds({"Audio/mvoladora.wav", "Audio/PasosMetal.wav"});

    const engine::ListenerId backAndForth = s.bob({maquina}, 4);
    s.exit(patio, "E602ENTRADA",
           {.sound = "Audio/PasosMetal.wav", .first = [&s, backAndForth] { s.stopEveryFrame(backAndForth); }});
    // One flight, one change of scene: once the machine lifts off, nothing of
    // the tower takes a touch.
    s.on(maquina, [&s, maquina, patio, backAndForth] {
        s.untouchable(patio);
        s.untouchable(maquina);
        s.play("Audio/mvoladora.wav");
        s.stopEveryFrame(backAndForth);
        s.tween(maquina, {.y = maquina->y - kVuelo}, {.time = 1500, .then = [&s] { s.leave("E211MIRADORI"); }});
    });
}

const bool registrado = registrarEscena("E601TORRE", &E601TORRE);

}  // namespace
}  // namespace area6
