// The old cannon up close, a heavy ball still lying by its mouth.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E403CANON(SceneBuilder& s) {
    auto* bala = s.prop("Graficos/e403bala.png", {54, 56}, TopLeft{236.25f, 74});   // cannonball
    Message* pesada = s.message("Una pesada bala de canon", kWhite, 2500);
    s.back("E402HCASTILLOB");
    s.pickUp(bala, "balat", kBala, pesada, {.fade = 200});
}

const bool registrado = registrarEscena("E403CANON", &E403CANON);

}  // namespace
}  // namespace area4
