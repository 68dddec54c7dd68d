// The burrow's padlock: three dials, each turned a quarter at a tap; set
// right, the padlock springs open and the game returns to the door.

#include "shell/kit.h"
#include "shell/kit_dials.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E309CANDADO(SceneBuilder& s) {
    auto* d1 = s.prop("Graficos/e309dial.png", {63, 63}, TopLeft{157, 164.75f}, Start::Shown, Pivot::centre());
    auto* d2 = s.prop("Graficos/e309dial.png", {63, 63}, TopLeft{239, 150.5f}, Start::Shown, Pivot::centre());
    auto* d3 = s.prop("Graficos/e309dial.png", {63, 63}, TopLeft{208.75f, 215}, Start::Shown, Pivot::centre());
    s.back("E309MADRIGUERA");
    s.sounds({"Audio/SItem.wav"});
    // Three taps, two and one from the start; opened once a visit, so one return only.
    dials(s, {d1, d2, d3},
          {.step = 90, .sound = "Audio/GiroMecanico.wav", .solution = {270, 180, 90}, .solved = [&s] {
               s.play("Audio/SItem.wav");
               s.set("mabierta");
               s.after(500, [&s] { s.leave("E309MADRIGUERA"); });
           }});
}

const bool registrado = registrarEscena("E309CANDADO", &E309CANDADO);

}  // namespace
}  // namespace area3
