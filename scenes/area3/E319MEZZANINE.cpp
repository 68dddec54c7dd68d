// The mezzanine of the hatter's house: a wardrobe floats above its shadow,
// locked; only a floating key opens it, and a mirror shard waits inside.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E319MEZZANINE(SceneBuilder& s) {
    auto* armario = s.prop("Graficos/e319armario.png", {152, 223}, TopLeft{70.5f, 34.75f});                 // wardrobe
    auto* abierto = s.prop("Graficos/e319abierto.png", {101, 156}, Centre{165.62f, 134.5f}, Start::Faded);  // open doors
    auto* trozo = s.prop("Graficos/e319espejo.png", {84, 66}, Centre{159.62f, 179.37f}, Start::Faded);      // shard
    auto* sombra = s.prop("Graficos/e319sombra.png", {185, 107}, TopLeft{65, 202.75f}, Start::Shown,        // shadow
                          Pivot::centre());
    Message* cerrado = s.message(
        "Un armario flotante!, esta cerrado supongo que para abrirlo voy a necesitar una llave flotante...", kGreen,
        3500);
    Message* encontrado = s.message("Encontre un trozo de espejo", kWhite, 2500);
    s.back("E316INTERIORS");
    s.sounds({"Audio/SItem.wav", "Audio/AbrirCloset.wav", "Audio/PuertaCerradaB.wav"});

    // The wardrobe floats up and down, its shadow growing as it sinks; what it holds floats with it.
    s.bob({armario, abierto, trozo}, 3, sombra);
    s.lock(armario, {.item = kLlaveFlotante, .flag = "armariofa", .sound = "Audio/AbrirCloset.wav",
                     .shows = {abierto, trozo}},
           {.message = cerrado, .sound = "Audio/PuertaCerradaB.wav"});
    s.pickUp(trozo, "espejo6t", kTrozo6, encontrado);
}

const bool registrado = registrarEscena("E319MEZZANINE", &E319MEZZANINE);

}  // namespace
}  // namespace area3
