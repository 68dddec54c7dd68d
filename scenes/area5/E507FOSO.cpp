// The bottomless pit of the west wing: the four tea things thrown in, one
// tally mark each, bring a floating key up out of it. Dust drifts down.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr const char* kLanzados[] = {"teteral", "tazal", "cucharal", "azucarl"};  // teapot, cup, spoon, sugar
constexpr float kLlaveArriba = 147.12f;

// A tea thing at the pit's mouth, scaled about its top-left corner.
engine::Image* cosa(SceneBuilder& s, const char* path, engine::Size size, float xScale) {
    engine::Image* img = s.prop(path, size, TopLeft{240, 50}, Start::Faded, Pivot::topLeft());
    img->xScale = xScale;
    img->yScale = 1.2f;
    return img;
}

void E507FOSO(SceneBuilder& s) {
    auto* tetera = cosa(s, "Graficos/e218tetera.png", {58, 88}, 1.2f);   // teapot
    auto* taza = cosa(s, "Graficos/e320taza.png", {48, 38}, 1.2f);       // cup
    auto* cuchara = cosa(s, "Graficos/cuchara.png", {50, 50}, -1.2f);    // spoon, mirrored
    auto* azucar = cosa(s, "Graficos/azucar.png", {50, 50}, 1.2f);       // sugar
    auto* llave = s.prop("Graficos/e507llave.png", {84, 88}, TopLeft{240, kLlaveArriba}, Start::Faded,  // floating key
                         Pivot::topLeft());
    s.prop("Graficos/e507cfoso.png", {246, 120}, Centre{267.87f, 292.12f});                           // pit rim
    engine::DisplayObject* marcas[] = {                                                                // tally marks
        s.prop("Graficos/e507marca.png", {21, 24}, Centre{82.62f, 86.37f}, Start::Faded),
        s.prop("Graficos/e507marca.png", {21, 24}, Centre{115.12f, 80.12f}, Start::Faded),
        s.prop("Graficos/e507marca.png", {21, 24}, Centre{150.37f, 73.62f}, Start::Faded),
        s.prop("Graficos/e507marca.png", {21, 24}, Centre{183.12f, 69.12f}, Start::Faded)};
    s.effects();                                                                                       // dust
    Message* fondo = s.message("Parece que este foso no tiene fondo..", kWhite, 2500);
    Message* encontrada = s.message("He encontrado una llave flotante", kWhite, 2500);
    auto* foso = s.zone({311, 174}, TopLeft{111, 120});  // pit zone
    s.exit({159, 120}, TopLeft{53, 0}, "E507ROTULO");    // sign zone
    s.back("E504HUB");
    s.sounds({"Audio/SItem.wav", "Audio/caida.wav"});

    s.bob({llave}, 5);  // on every visit, shown or not
    for (int i = 0; i < 4; ++i) s.restore(kLanzados[i], {}, [m = marcas[i]] { m->alpha = 1; });
    auto todos = [&s] {
        for (const char* f : kLanzados)
            if (!s.flag(f)) return false;
        return true;
    };
    if (todos()) {
        s.untouchable(foso);
        llave->alpha = 1;
    }

    struct Lanzable {
        int item;
        engine::DisplayObject* cosa;
    };
    const Lanzable lanzables[] = {{kTetera, tetera}, {kTaza, taza}, {kCuchara, cuchara}, {kAzucar, azucar}};
    s.on(foso, [&s, lanzables, marcas, todos, fondo, foso, llave] {
        const int item = inventario::ItemSeleccionado();
        for (int i = 0; i < 4; ++i) {
            if (item == 0 || lanzables[i].item != item) continue;
            engine::DisplayObject* c = lanzables[i].cosa;
            s.play("Audio/caida.wav");
            s.fadeIn(c, 100);
            s.tween(c, {.x = c->x + 10, .y = c->y + 250, .xScale = 0.5f, .yScale = 0.5f}, {.time = 1500});
            s.set(kLanzados[i]);
            s.fadeIn(marcas[i], 500, 1600);
            inventario::removerItem();
            if (todos()) {
                // The key rises out of the pit two seconds on, bobbing all the way.
                s.untouchable(foso);
                s.play("Audio/SItem.wav");
                llave->y = 247;
                s.fadeIn(llave, 300, 2000);
                s.tween(llave, {.y = 147}, {.time = 1500, .delay = 2000});
            }
            return;
        }
        fondo->show();
    });
    s.pickUp(llave, "llaveft", kLlaveFlotante, encontrada);
}

const bool registrado = registrarEscena("E507FOSO", &E507FOSO);

}  // namespace
}  // namespace area5
