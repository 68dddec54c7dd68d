// The foot of the great tree in the woods: a rope climb up the trunk.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr const char* kCuerda = "Audio/SonidoCuerda.wav";

void E206BARBOL1(SceneBuilder& s) {
    s.exit({184, 252}, TopLeft{192, -32}, "E207BARBOL2", {.effect = "moveFromTop", .sound = kCuerda});  // climb zone
    s.back("E203BOSQUES");
}

const bool registrado = registrarEscena("E206BARBOL1", &E206BARBOL1);

}  // namespace
}  // namespace area2
