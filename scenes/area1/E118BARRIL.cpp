// The barrel hooked out of the river: its lid is sealed, and the metal bar
// pries it open on a shard of the broken mirror.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E118BARRIL(SceneBuilder& s) {
    auto* abierto = s.prop("Graficos/e118babierto.png", {214, 111}, Centre{266.12f, 93.5f}, Start::Faded);  // open barrel
    auto* trozo = s.prop("Graficos/e118espejo4.png", {132, 139}, Centre{265.75f, 95.25f}, Start::Faded);    // shard 4
    auto* tapa = s.zone({215, 110}, Centre{266, 94});                                                     // lid zone
    Message* sellado = s.message("El barril esta sellado!", kGreen, 2500);
    Message* encontrado = s.message("Encontre un trozo de espejo", kGreen, 2500);
    s.sounds({"Audio/SItem.wav", "Audio/DepegarTabla.wav"});

    // The bar stays in the bag, selected, with the bar open.
    s.lock(tapa, {.item = kBarraDeMetal, .flag = "barrila", .sound = "Audio/DepegarTabla.wav",
                  .shows = {abierto, trozo}, .tool = Tool::Kept},
           {.message = sellado});
    s.pickUp(trozo, "espejo4t", kTrozo4, encontrado);
    s.back("E118SENDERO");
}

const bool registrado = registrarEscena("E118BARRIL", &E118BARRIL);

}  // namespace
}  // namespace area1
