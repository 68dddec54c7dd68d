// The last step of the climb is broken; a plank nailed over it becomes the way
// up to the tree top.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr const char* kCuerda = "Audio/SonidoCuerda.wav";

void E209TABLA(SceneBuilder& s) {
    auto* tabla = s.prop("Graficos/e209tabla.png", {152, 55}, TopLeft{176.75f, 79.25f}, Start::Faded);  // plank
    Message* roto = s.message("No puedo continuar, el ultimo tablon esta roto!", kGreen, 3000);
    auto* peldano = s.zone({225, 224}, TopLeft{137, -32});                                              // step zone
    s.exit({225, 134}, TopLeft{137, 218}, "E207BARBOL2", {.effect = "moveFromBottom", .sound = kCuerda});  // down zone

    // Once nailed the step zone has no handler: touches reach the plank, which climbs on.
    s.lock(peldano, {.item = kTablon, .flag = "tablac", .sound = "Audio/Clavar.wav", .shows = {tabla}},
           {.message = roto});
    s.exit(tabla, "E210COPA", {.effect = "moveFromTop", .sound = kCuerda});
}

const bool registrado = registrarEscena("E209TABLA", &E209TABLA);

}  // namespace
}  // namespace area2
