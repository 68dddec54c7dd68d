// The shaking cave: a diamond hangs high up until the device is shaken hard
// enough to bring it down; touching the stalactite shows how the cave
// trembles. A white emblem lies on the ground.

#include "engine/log.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr float kSuelo = 250;  // below this the fallen diamond can be taken

void E506TEMBLOR(SceneBuilder& s) {
    auto* diamante = s.prop("Graficos/e506diamante.png", {62, 50}, Centre{369, 36.62f});  // diamond
    auto* emblema = s.prop("Graficos/e506emblema.png", {73, 71}, Centre{211.37f, 239.5f});  // white emblem
    auto* estalactita = s.zone({116, 206}, TopLeft{234, 0});                               // stalactite zone
    Message* temblor = s.message(
        "Al tocar la estalatica toda la caverna vibra, quizas si logro hacerla temblar lo suficiente podria hacer "
        "caer ese diamante",
        kGreen, 6500);
    s.back("E505ESPEJOS");
    s.sounds({"Audio/SItem.wav", "Audio/stemblor.wav", "Audio/MoverPiedra.wav"});

    // A jolt of the whole picture, repeated every 75 ms.
    engine::Image* fondo = s.picture();
    auto sacudir = [&s, fondo](int veces) {
        s.every(
            75,
            [&s, fondo] {
                s.tween(fondo, {.x = 242}, {.time = 25});
                s.tween(fondo, {.x = 238}, {.time = 25, .delay = 25});
                s.tween(fondo, {.x = 240}, {.time = 25, .delay = 50});
            },
            veces);
    };

    s.on(estalactita, [&s, temblor, sacudir] {
        s.play("Audio/MoverPiedra.wav");
        s.play("Audio/stemblor.wav");
        temblor->show();
        sacudir(22);
    });
    // Every shake brings the diamond down (again), also once it lies or is taken.
    s.onShake([&s, diamante, sacudir] {
        engine::consoleLine("The device is being shaken!");
        s.play("Audio/SItem.wav");
        sacudir(11);
        s.tween(diamante, {.y = 260.25f}, {.time = 600, .delay = 600});
        s.tween(diamante, {.rotation = -50}, {.time = 300, .delay = 1200});
    });

    s.pickUp(diamante, "diamanteat", kDiamante, nullptr, {.when = [diamante] { return diamante->y > kSuelo; }});
    s.pickUp(emblema, "eblancot", kEmblemaBlanco);
}

const bool registrado = registrarEscena("E506TEMBLOR", &E506TEMBLOR);

}  // namespace
}  // namespace area5
