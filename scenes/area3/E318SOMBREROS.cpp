// The hat shelf behind the workshop's cabinet: twelve hats in three rows of
// four, swapped two at a time until the black hats fill the top row and the
// metal hats the bottom one.

#include <array>
#include <memory>
#include <string>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

constexpr float kColumnas[] = {127.75f, 210, 292, 372};
constexpr float kFilas[] = {51.87f, 133.62f, 213.87f};
constexpr double kMovimiento = 200;

enum class Tipo { Negro, Morado, Metal };

struct Sombrero {
    Tipo tipo;
    int numero;  // 1 to 4
    int fila, columna;  // where it stands at the start
};
// In drawing order: black 1 to 4, purple 1 to 4, metal 1 to 4.
constexpr Sombrero kSombreros[] = {
    {Tipo::Negro, 1, 1, 2},  {Tipo::Negro, 2, 2, 0},  {Tipo::Negro, 3, 2, 3},  {Tipo::Negro, 4, 0, 2},
    {Tipo::Morado, 1, 0, 1}, {Tipo::Morado, 2, 2, 1}, {Tipo::Morado, 3, 1, 0}, {Tipo::Morado, 4, 0, 3},
    {Tipo::Metal, 1, 0, 0},  {Tipo::Metal, 2, 1, 1},  {Tipo::Metal, 3, 2, 2},  {Tipo::Metal, 4, 1, 3},
};
constexpr int kTotal = 12;

std::string imagen(const Sombrero& h) {
    const char* color = h.tipo == Tipo::Negro ? "negro" : h.tipo == Tipo::Morado ? "morado" : "metal";
    return std::string("Graficos/e318s") + color + std::to_string(h.numero) + ".png";
}

struct Estante {
    std::array<engine::DisplayObject*, kTotal> hats{};
    engine::DisplayObject* primero = nullptr;  // the hat picked first, if any

    // Black hats high on the shelf, metal hats low; the purple ones are what is left.
    bool ordenado() const {
        for (int i = 0; i < kTotal; ++i) {
            if (kSombreros[i].tipo == Tipo::Negro && !(hats[i]->y < 60)) return false;
            if (kSombreros[i].tipo == Tipo::Metal && !(hats[i]->y > 210)) return false;
        }
        return true;
    }
};

void E318SOMBREROS(SceneBuilder& s) {
    auto estante = std::make_shared<Estante>();
    for (int i = 0; i < kTotal; ++i) {
        const Sombrero& h = kSombreros[i];
        estante->hats[i] = s.prop(imagen(h), {79, 77}, Centre{kColumnas[h.columna], kFilas[h.fila]}, Start::Shown,
                                  Pivot::centre());
    }
    s.back("E317TALLER");
    s.sounds({"Audio/Slibro.wav", "Audio/DeslizarLibros.wav", "Audio/SItem.wav"});

    for (engine::DisplayObject* hat : estante->hats) {
        s.on(hat, [&s, estante, hat] {
            Estante& e = *estante;
            if (!e.primero) {
                e.primero = hat;
                hat->xScale = hat->yScale = 1.1f;
                s.play("Audio/Slibro.wav");
                return true;
            }
            // Both go where the other is now, also when that is half way through a move.
            engine::DisplayObject* primero = e.primero;
            e.primero = nullptr;
            for (engine::DisplayObject* h : e.hats) h->xScale = h->yScale = 1;
            s.play("Audio/DeslizarLibros.wav");
            const float px = primero->x, py = primero->y, sx = hat->x, sy = hat->y;
            s.tween(primero, {.x = sx, .y = sy}, {.time = kMovimiento});
            // The solution test as the second hat's move ends.
            s.tween(hat, {.x = px, .y = py},
                    {.time = kMovimiento,
                     .records = [&s, estante] { if (estante->ordenado()) s.set("psresuelto"); },
                     .then = [&s, estante] { if (estante->ordenado()) s.play("Audio/SItem.wav"); }});
            return true;
        });
    }
}

const bool registrado = registrarEscena("E318SOMBREROS", &E318SOMBREROS);

}  // namespace
}  // namespace area3
