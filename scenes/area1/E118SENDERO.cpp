// The river path: moving water, a small waterfall and, out of reach on the
// current, a rocking barrel. The staff hooks the barrel and leads to it; the
// path goes on to the frozen river and back to the garden door.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E118SENDERO(SceneBuilder& s) {
    auto* agua1 = s.prop("Graficos/e118agua1.jpg", {230, 115.5f}, TopLeft{294, 74}, Start::Faded);   // water frames
    auto* agua2 = s.prop("Graficos/e118agua2.jpg", {230, 115.5f}, TopLeft{294, 74}, Start::Faded);
    auto* agua3 = s.prop("Graficos/e118agua3.jpg", {230, 115.5f}, TopLeft{294, 74}, Start::Faded);
    auto* barril = s.prop("Graficos/e118barril.png", {71, 64}, TopLeft{395, 103}, Start::Shown,       // barrel
                          Pivot::centre());
    auto* baston = s.prop("Graficos/e118baston.png", {90, 70}, Centre{399.62f, 137}, Start::Faded,    // staff hung on it
                          Pivot::topRight());
    auto* zonaBarril = s.zone({118, 191}, TopLeft{362, 32});                                         // barrel zone
    s.frameCycle(agua1, agua2, agua3, 500);
    // The staff hangs from the barrel: both turn together, each about its own pivot.
    s.swing(barril, 2, -2, 2000, 50, 100, {baston});
    s.effects();                                                                                     // waterfall spray
    Message* lejos = s.message("No puedo llegar hasta el barril, podria caer al agua", kGreen, 3500, {.backdrop = 0.6f});
    s.sounds({"Audio/SItem.wav", "Audio/BoteRemos.wav"});

    s.lock(zonaBarril, {.item = kBaston, .flag = "bastonusado", .sound = "Audio/BoteRemos.wav", .shows = {baston},
                        .fade = 200, .then = [&s] {
                            s.play("Audio/SItem.wav");
                            s.leave("E118BARRIL");  // at once: the staff fades in during the cross-fade
                        }},
           {.message = lejos});
    s.restore("bastonusado", {}, [&s, zonaBarril] { s.exit(zonaBarril, "E118BARRIL"); });
    s.exit({409, 232}, TopLeft{-47, -32}, "E119RIO");                                                // path zone
    s.back("E110PUERTA");
}

const bool registrado = registrarEscena("E118SENDERO", &E118SENDERO);

}  // namespace
}  // namespace area1
