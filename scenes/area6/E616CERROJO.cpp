// The chest's lock: three stacked discs, each turned an eighth clockwise by a
// tap; with the outer at 45, the middle at 315 and the inner at 180 the
// centre dial turns and the chest opens.

#include <array>
#include <memory>
#include <string>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

constexpr Centre kCentro{240, 175.75f};
constexpr std::array<int, 3> kAbierto = {45, 315, 180};  // outer, middle, inner

void E616CERROJO(SceneBuilder& s) {
    auto* dial = s.prop("Graficos/e616dial.png", {58, 59}, kCentro);  // centre dial
    const std::array<engine::DisplayObject*, 3> discos = {
        s.prop("Graficos/e616disco1.png", {246, 246}, kCentro),  // outer disc
        s.prop("Graficos/e616disco2.png", {190, 190}, kCentro),  // middle disc
        s.prop("Graficos/e616disco3.png", {121, 121}, kCentro),  // inner disc
    };
    s.back("E615COFRE");
    s.sounds({"Audio/SItem.wav", "Audio/BotonPiedra.wav", "Audio/AbrirCajaMetal.wav"});

    // Never saved: every visit starts at 0. Each disc keeps every phase of its
    // touches, so a tap turns only the topmost disc under the finger. The lock
    // opens again each time the discs come back to the solution.
    auto angulos = std::make_shared<std::array<int, 3>>();
    for (std::size_t i = 0; i < discos.size(); ++i) {
        s.onTouch(discos[i], [&s, angulos, dial, disco = discos[i], i](const engine::TouchEvent& e) {
            if (e.phase != engine::Phase::Ended) return true;
            s.play("Audio/BotonPiedra.wav");
            int& a = (*angulos)[i];
            a = (a + 45) % 360;
            disco->rotation = static_cast<float>(a);
            if (*angulos == kAbierto) {
                s.play("Audio/SItem.wav");
                s.play("Audio/AbrirCajaMetal.wav");
                s.tween(dial, {.rotation = dial->rotation + 92}, {.time = 400});
                s.set("crabierto");
            }
            engine::consoleLine(std::to_string(a));
            return true;
        });
    }
}

const bool registrado = registrarEscena("E616CERROJO", &E616CERROJO);

}  // namespace
}  // namespace area6
