// The sliding-block puzzle on the garden stone: nine rocks and a yellow block
// in a frame of six by six cells. A block slides only along its long side,
// following the finger until something stops it; the yellow block must leave
// through the gap in the bottom wall below its own column.

#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/physics.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;
namespace fisica = engine::physics;

enum class Eje { Horizontal, Vertical };

struct Bloque {
    const char* imagen;
    engine::Size tamano;
    Eje eje;
    TopLeft en;
};

// In drawing order; the first is the yellow block.
constexpr Bloque kBloques[] = {
    {"Graficos/e115amarilla.png", {44, 84}, Eje::Vertical,   {254, 8.75f}},      // yellow: column 4, rows 1-2
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {298.75f, 50.75f}}, // rock 1: row 2, columns 5-6
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {119.5f, 96}},      // rock 2: row 3, columns 1-2
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {208.75f, 96}},     // rock 3: row 3, columns 3-4
    {"Graficos/e115rocab.png",    {43, 88}, Eje::Vertical,   {343.75f, 96}},     // rock 4: column 6, rows 3-4
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {119.15f, 140.5f}}, // rock 5: row 4, columns 1-2
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {208.75f, 140.5f}}, // rock 6: row 4, columns 3-4
    {"Graficos/e115rocab.png",    {43, 88}, Eje::Vertical,   {164.5f, 185.25f}}, // rock 7: column 2, rows 5-6
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {208.75f, 185.25f}},// rock 8: row 5, columns 3-4
    {"Graficos/e115roca.png",     {88, 43}, Eje::Horizontal, {208.75f, 229.75f}},// rock 9: row 6, columns 3-4
};

struct Pieza {
    engine::Size tamano;
    TopLeft en;
};

constexpr Pieza kMarco[] = {
    {{40, 352}, {79, -32}},   // left wall
    {{40, 352}, {394, -32}},  // right wall
    {{275, 37}, {119, -32}},  // top wall
    {{130, 47}, {119, 274}},  // bottom wall, left piece
    {{89, 47}, {305, 274}},   // bottom wall, right piece
};
constexpr Pieza kSalida = {{58, 58}, {247, 285}};  // the exit area below the gap

constexpr float kVelocidad = 1500;  // units a second, 50 a frame
constexpr float kDensidad = 35, kFriccion = 0.2f, kFriccionMarco = 1;

// The board of one visit: the world, the blocks' bodies and their drag state.
struct Tablero {
    struct Ficha {
        engine::DisplayObject* imagen = nullptr;
        fisica::BodyId cuerpo = 0;
        Eje eje = Eje::Horizontal;
        bool sujeta = false;
    };
    fisica::World mundo;
    std::vector<Ficha> fichas;
    fisica::BodyId salida = 0;
    float origenx = 0;  // shared by every left-and-right block
    float origeny = 0;  // shared by every up-and-down block
    bool resuelto = false;
};

void E115PIEDRAZ(SceneBuilder& s) {
    auto t = std::make_shared<Tablero>();
    t->mundo.setGravity({0, 0});
    for (const Bloque& b : kBloques) {
        Tablero::Ficha f;
        f.imagen = s.prop(b.imagen, b.tamano, b.en);
        f.eje = b.eje;
        f.cuerpo = t->mundo.add({.x = b.en.x, .y = b.en.y, .w = b.tamano.w, .h = b.tamano.h,
                                 .type = fisica::BodyType::Kinematic, .density = kDensidad, .friction = kFriccion});
        t->fichas.push_back(f);
    }
    for (const Pieza& p : kMarco) {
        s.zone(p.tamano, p.en, {.touchable = false});
        t->mundo.add({.x = p.en.x, .y = p.en.y, .w = p.tamano.w, .h = p.tamano.h, .friction = kFriccionMarco});
    }
    s.zone(kSalida.tamano, kSalida.en, {.touchable = false});
    t->salida = t->mundo.add({.x = kSalida.en.x, .y = kSalida.en.y, .w = kSalida.tamano.w, .h = kSalida.tamano.h,
                              .sensor = true, .friction = kFriccionMarco});
    s.sounds({"Audio/ColocarMetal.wav", "Audio/SItem.wav"});

    for (std::size_t i = 0; i < t->fichas.size(); ++i) {
        s.onTouch(t->fichas[i].imagen, [&s, t, i](const engine::TouchEvent& e) {
            Tablero::Ficha& f = t->fichas[i];
            const bool horizontal = f.eje == Eje::Horizontal;
            const float donde = horizontal ? e.x : e.y;
            float& origen = horizontal ? t->origenx : t->origeny;
            switch (e.phase) {
            case engine::Phase::Began:
                s.focus(e.id, f.imagen);
                f.sujeta = true;
                t->mundo.setType(f.cuerpo, fisica::BodyType::Dynamic);
                origen = donde;
                break;
            case engine::Phase::Moved:
                if (f.sujeta) {
                    // Judged against where the touch began, not its last step.
                    const float v = donde > origen ? kVelocidad : -kVelocidad;
                    t->mundo.setLinearVelocity(f.cuerpo, horizontal ? fisica::Vec2{v, 0} : fisica::Vec2{0, v});
                    t->mundo.setAngularVelocity(f.cuerpo, 0);
                }
                break;
            case engine::Phase::Ended:
            case engine::Phase::Cancelled:
                if (f.sujeta) {
                    s.play("Audio/ColocarMetal.wav");
                    s.focus(e.id, nullptr);
                    f.sujeta = false;
                    t->mundo.setLinearVelocity(f.cuerpo, {0, 0});
                    t->mundo.setAngularVelocity(f.cuerpo, 0);
                    t->mundo.setType(f.cuerpo, fisica::BodyType::Kinematic);
                }
                break;
            }
            return true;  // nothing beneath a block reacts
        });
    }

    // Solved as the yellow block starts to overlap the exit area, finger down or not.
    // The world calls back only while its board lives: a plain pointer, no cycle.
    t->mundo.setContactListener([&s, t = t.get()](const fisica::Contact& c) {
        if (!c.began || c.sensor != t->salida || c.other != t->fichas.front().cuerpo || t->resuelto) return;
        t->resuelto = true;
        s.play("Audio/SItem.wav");
        engine::consoleLine("puzzle resuelto");
        s.set("presuelta");
        s.leave("E115PIEDRA");  // the scene change lets go of the finger
    });
    s.everyFrame([t] {
        t->mundo.step(static_cast<float>(engine::kFrameMs / 1000));
        for (const Tablero::Ficha& f : t->fichas) {
            const fisica::Vec2 p = t->mundo.position(f.cuerpo);
            f.imagen->placeTopLeft(p.x, p.y);
        }
    });
    s.back("E115PIEDRA");
}

const bool registrado = registrarEscena("E115PIEDRAZ", &E115PIEDRAZ);

}  // namespace
}  // namespace area1
