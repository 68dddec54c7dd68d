// The cabin door up close: there is no handle to open it, until one is fitted.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E216PUERTA(SceneBuilder& s) {
    auto* manecilla = s.prop("Graficos/e216manecilla.png", {184, 74}, Centre{178.37f, 104.62f}, Start::Faded,  // handle
                             Pivot::topLeft());
    auto* cerradura = s.zone({250, 174}, TopCentre{78, 10});                                                   // lock zone
    Message* sin = s.message("No puedo abrir esta puerta, no tiene manecilla", kGreen, 4000);
    s.back("E216ENTRADAC");

    // The fitted handle wobbles on its screw and comes to rest.
    s.lock(cerradura,
           {.item = kManecilla, .flag = "manecillac", .sound = "Audio/AbrirCajaMetal.wav", .shows = {manecilla},
            .fade = 100, .then = [&s, manecilla] {
                s.tween(manecilla, {.rotation = 10}, {.time = 200});
                s.tween(manecilla, {.rotation = -5}, {.time = 200, .delay = 200});
                s.tween(manecilla, {.rotation = 0}, {.time = 200, .delay = 400});
            }},
           {.message = sin});
}

const bool registrado = registrarEscena("E216PUERTA", &E216PUERTA);

}  // namespace
}  // namespace area2
