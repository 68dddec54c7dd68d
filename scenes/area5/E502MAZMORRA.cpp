// The dungeon: four rune slots, two on each side of a metal door. With a
// stone rune in every slot the door opens onto the beast's room; it is shut
// again on every visit and opens at a touch.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr const char* kRunas[] = {"runa1c", "runa2c", "runa3c", "runa4c"};
constexpr float kPuertaX = 173.5f;  // where the shut door rests (its left edge)

void E502MAZMORRA(SceneBuilder& s) {
    auto* runa1 = s.prop("Graficos/e502runa1.png", {42, 56}, TopLeft{121.25f, 117.25f}, Start::Faded);  // rune 1
    auto* runa2 = s.prop("Graficos/e502runa2.png", {31, 51}, TopLeft{126.75f, 184}, Start::Faded);      // rune 2
    auto* runa3 = s.prop("Graficos/e502runa3.png", {37, 54}, TopLeft{305.25f, 119.75f}, Start::Faded);  // rune 3
    auto* runa4 = s.prop("Graficos/e502runa4.png", {34, 49}, TopLeft{306.75f, 185.75f}, Start::Faded);  // rune 4
    auto* puerta = s.prop("Graficos/e502puerta.png", {117, 166}, TopLeft{kPuertaX, 94.25f}, Start::Shown,  // metal door
                          Pivot::topLeft());
    s.effects();                                                                                        // dust
    Message* espacios = s.message("Parece que algo pudiera colocarse en estos espacios", kGreen, 2500);
    auto* hueco1 = s.zone({66, 66}, TopLeft{109, 110});  // slot zones
    auto* hueco2 = s.zone({66, 66}, TopLeft{109, 181});
    auto* hueco3 = s.zone({66, 66}, TopLeft{296, 111});
    auto* hueco4 = s.zone({66, 66}, TopLeft{296, 181});
    s.back("E501ENTRADA");
    s.sounds({"Audio/ColocarMetal.wav", "Audio/AbrirCajaMetal.wav", "Audio/PuertaMetal.wav",
              "Audio/PuertaMetalCerrada.wav"});

    // After each rune: with all four set the door is unlocked.
    auto todas = [&s] {
        for (const char* f : kRunas)
            if (!s.flag(f)) return;
        s.play("Audio/AbrirCajaMetal.wav");
        s.set("puertaja");
    };
    struct Hueco {
        engine::DisplayObject* zona;
        int runa;
        engine::DisplayObject* muestra;
    };
    const Hueco huecos[] = {{hueco1, kRuna2, runa1}, {hueco2, kRuna4, runa2}, {hueco3, kRuna1, runa3},
                            {hueco4, kRuna3, runa4}};
    for (int i = 0; i < 4; ++i)
        s.lock(huecos[i].zona,
               {.item = huecos[i].runa, .flag = kRunas[i], .sound = "Audio/ColocarMetal.wav",
                .shows = {huecos[i].muestra}, .then = todas},
               {.message = espacios});

    // The door reads `puertaja` at the touch: the fourth rune opens it in the same visit.
    s.on(puerta, [&s, puerta] {
        if (s.flag("puertaja")) {
            s.play("Audio/PuertaMetal.wav");
            s.fadeOut(puerta, 800, 200);
            s.untouchable(puerta);
            // The way through, above everything; touchable while the door still fades.
            s.exit({117, 166}, TopLeft{174, 95}, "E503JABBER");
        } else {
            s.play("Audio/PuertaMetalCerrada.wav");
            s.tween(puerta, {.x = kPuertaX - 1}, {.time = 50});
            s.tween(puerta, {.x = kPuertaX + 1}, {.time = 50, .delay = 50});
            s.tween(puerta, {.x = kPuertaX}, {.time = 50, .delay = 100});
        }
    });
}

const bool registrado = registrarEscena("E502MAZMORRA", &E502MAZMORRA);

}  // namespace
}  // namespace area5
