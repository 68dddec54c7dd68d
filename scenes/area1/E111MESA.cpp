// The top of the high table at the garden door, where the purple key lies.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E111MESA(SceneBuilder& s) {
    auto* llave = s.prop("Graficos/e111llavem.png", {158, 50}, TopLeft{176.75f, 157.5f});   // purple key
    Message* hallada = s.message("Pero que descuidados son con las llaves en este lugar!", kWhite, 5000,
                                 {.backdrop = 0.6f});
    s.back("E110PUERTA");
    s.pickUp(llave, "llavemt", kLlaveMorada, hallada, {.fade = 200});
}

const bool registrado = registrarEscena("E111MESA", &E111MESA);

}  // namespace
}  // namespace area1
