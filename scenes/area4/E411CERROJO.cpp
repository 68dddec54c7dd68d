// The castle door's bolt: four dials turning at four speeds. A tap stops a
// dial; once all four are stopped the bolt opens if each stands in its
// window, otherwise all four turn on again. The skip button opens it at once.

#include <array>
#include <memory>
#include <string>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

struct Dial {
    float x, y;    // top-left
    int paso;      // degrees a frame
    bool derecho;  // its window: upright (within 15 of 0) or turned (strictly between 165 and 195)
};

// clang-format off
constexpr Dial kDiales[] = {
    // top-left          step  upright
    {64,      -1.5f,     16,   true},
    {64,      123.5f,    4,    true},
    {298.25f, -1.5f,     2,    false},
    {298.25f, 123.5f,    8,    false},
};
// clang-format on

bool enVentana(const Dial& d, int angulo) {
    return d.derecho ? (angulo < 15 || angulo > 345) : (angulo > 165 && angulo < 195);
}

// The visit's dials: each one's counter (whole steps, never reduced), whether
// it turns (`d1girando` to `d4girando`), its per-frame callback, and the count
// of stopped dials.
struct Cerrojo {
    std::array<engine::DisplayObject*, 4> diales{};
    std::array<int, 4> contador{};
    std::array<bool, 4> girando{};
    std::array<engine::ListenerId, 4> giro{};
    int parados = 0;
};

int angulo(const Cerrojo& c, int i) { return c.contador[i] % 360; }

void girar(SceneBuilder& s, const std::shared_ptr<Cerrojo>& c, int i) {
    c->girando[i] = true;
    c->giro[i] = s.everyFrame([c, i] {
        c->contador[i] += kDiales[i].paso;
        c->diales[i]->rotation = static_cast<float>(angulo(*c, i));
    });
}

void probar(SceneBuilder& s, const std::shared_ptr<Cerrojo>& c) {
    bool abierto = true;
    for (int i = 0; i < 4; ++i) abierto = abierto && enVentana(kDiales[i], angulo(*c, i));
    if (abierto) {
        s.play("Audio/SItem.wav");
        s.set("pcbabierta");
        return;
    }
    c->parados = 0;
    s.play("Audio/Incorrecto.wav");
    for (int i = 0; i < 4; ++i) girar(s, c, i);  // on from where they stopped
}

void E411CERROJO(SceneBuilder& s) {
    auto c = std::make_shared<Cerrojo>();
    auto* saltar = s.prop("Graficos/Bsaltar.png", {58, 58}, TopLeft{210, 250});  // skip button
    for (int i = 0; i < 4; ++i)
        c->diales[i] = s.prop("Graficos/e411dial.png", {117, 117}, TopLeft{kDiales[i].x, kDiales[i].y}, Start::Shown,
                              Pivot::centre());
    s.back("E410PUERTA");
    s.sounds({"Audio/SItem.wav", "Audio/Incorrecto.wav"});

    // Every visit starts all four from 0, whatever the bolt's flag holds.
    for (int i = 0; i < 4; ++i) {
        girar(s, c, i);
        s.on(c->diales[i], [&s, c, i] {
            if (!c->girando[i]) return true;
            c->girando[i] = false;
            s.stopEveryFrame(c->giro[i]);
            engine::consoleLine(std::to_string(angulo(*c, i)));
            if (++c->parados == 4) probar(s, c);
            return true;
        });
    }
    s.exit(saltar, "E410PUERTA", {.sound = "Audio/SItem.wav", .first = [&s] { s.set("pcbabierta"); }});
}

const bool registrado = registrarEscena("E411CERROJO", &E411CERROJO);

}  // namespace
}  // namespace area4
