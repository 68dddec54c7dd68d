// The purple book, opened: the silver key that unlocks the desk's drawer.

#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E108LIBROM(SceneBuilder& s) {
    auto* llave = s.prop("Graficos/e108llaveplata.png", {86, 138}, TopLeft{166.75f, 86});   // silver key
    Message* hallada = s.message("He econtrado una pequena llave de plata!", kWhite, 2500, {.backdrop = 0.6f});
    s.back("E105LIBRERO");
    s.pickUp(llave, "llavept", 2, hallada, {.then = [] { abrirmanual(); }});
}

const bool registrado = registrarEscena("E108LIBROM", &E108LIBROM);

}  // namespace
}  // namespace area1
