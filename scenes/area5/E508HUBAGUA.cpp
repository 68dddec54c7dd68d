// The water halls' hub: a small waterfall, the pool on the left and, taken to
// the sound of a rope, the fountain on the right. Running water is heard
// throughout the halls.

#include "scenes/area5/agua.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E508HUBAGUA(SceneBuilder& s) {
    auto* f1 = s.prop("Graficos/e508frame1.jpg", {182, 102}, Centre{218.9f, 196.8f}, Start::Faded);  // water frames
    auto* f2 = s.prop("Graficos/e508frame2.jpg", {182, 102}, Centre{218.9f, 196.8f}, Start::Faded);
    auto* f3 = s.prop("Graficos/e508frame3.jpg", {182, 102}, Centre{218.9f, 196.8f}, Start::Faded);
    s.effects();                                                                                      // spray
    s.exit({191, 250}, TopLeft{95, 0}, "E510AGUA");                                                   // pool zone
    s.exit({179, 282}, TopLeft{286, -32}, "E509FUENTE", {.sound = "Audio/SonidoCuerda.wav"});         // rope zone
    s.back("E501ENTRADA", {.stopAmbience = {kCanalAgua}});

    s.frameCycle(f1, f2, f3, 250);
    s.ambience(kSonidoAgua, kCanalAgua);
}

const bool registrado = registrarEscena("E508HUBAGUA", &E508HUBAGUA);

}  // namespace
}  // namespace area5
