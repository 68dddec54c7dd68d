// Halfway up the trunk: on up, out along a branch, or back down; no back
// button, the rope is the only way.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr const char* kCuerda = "Audio/SonidoCuerda.wav";

void E207BARBOL2(SceneBuilder& s) {
    s.exit({175, 193}, TopLeft{163, -32}, "E209TABLA", {.effect = "moveFromTop", .sound = kCuerda});       // up zone
    s.exit({175, 125}, TopLeft{349, -32}, "E208RAMA", {.effect = "moveFromRight", .sound = kCuerda});      // branch zone
    s.exit({240, 181}, TopLeft{128, 171}, "E206BARBOL1", {.effect = "moveFromBottom", .sound = kCuerda});  // down zone
}

const bool registrado = registrarEscena("E207BARBOL2", &E207BARBOL2);

}  // namespace
}  // namespace area2
