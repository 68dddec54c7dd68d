// The cavern: a running waterfall, heard all the way into the lever rock,
// fills the empty watering can; a passage above leads to the second area and,
// once the lever has stopped the water, the way behind it to the fifth.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr int kCanalCascada = 2;

void E121CAVERNA(SceneBuilder& s) {
    auto* cascada = s.prop("Graficos/e121ccascada.jpg", {186, 311}, TopLeft{-19.5f, -33});                // waterfall
    auto* palanca = s.prop("Graficos/e121palanca.png", {65, 25}, Centre{262.37f, 239.75f}, Start::Faded);  // lever in the slot
    auto* regadera = s.prop("Graficos/e311regadera.png", {79, 62}, Centre{176.75f, 218.75f}, Start::Faded);  // full can
    auto* agua = s.zone({188, 321}, TopLeft{-19.5f, -33});                                                // water zone
    auto* paso = s.zone({186, 311}, TopLeft{-19.5f, -33}, {.touchable = false});                          // passage zone
    Message* fresca = s.message("Una cascada con agua cristalina y fresca", kGreen, 2500);
    s.exit({145, 231}, TopLeft{188, -32}, "E201PASAJE", {.stopAmbience = {kCanalCascada}});               // upper passage
    s.exit({107, 108}, TopLeft{226, 199}, "E122PALANCA");                                                 // rock zone: heard on
    s.exit({134, 270}, TopLeft{390, 0}, "E119RIO", {.stopAmbience = {kCanalCascada}});                    // river zones
    s.exit({80, 68}, TopLeft{333, 270}, "E119RIO", {.stopAmbience = {kCanalCascada}});
    s.sounds({"Audio/SItem.wav", "Audio/ColocarMetal.wav"});

    s.restore("cascadad",
              [&s] {
                  s.effects();  // water sheet and spray, in the effects layer
                  s.ambience("Audio/cascada.wav", kCanalCascada);
              },
              [&s, cascada, palanca, paso] {
                  s.hide(cascada);
                  palanca->alpha = 1;
                  s.touchable(paso);
                  s.exit(paso, "E501ENTRADA");
              });
    s.restore("palancabt", {}, [&s, palanca] { s.hide(palanca); });
    // The water keeps every touch, and its remark, for the whole visit, also
    // once the can stands under it.
    s.restore("regaderac",
              [&s, agua, regadera, fresca] {
                  s.onTouch(agua, [&s, regadera, fresca](const engine::TouchEvent& e) {
                      if (e.phase != engine::Phase::Ended) return true;
                      if (inventario::ItemSeleccionado() == kRegaderaVacia && !s.flag("regaderac")) {
                          s.set("regaderac");
                          s.play("Audio/SItem.wav");
                          s.play("Audio/ColocarMetal.wav");
                          s.fadeIn(regadera, 300);
                          inventario::removerItem();
                      } else {
                          fresca->show();
                      }
                      return true;
                  });
              },
              [regadera] { regadera->alpha = 1; });
    s.pickUp(regadera, "regaderabt", kRegaderaLlena, nullptr);
}

const bool registrado = registrarEscena("E121CAVERNA", &E121CAVERNA);

}  // namespace
}  // namespace area1
