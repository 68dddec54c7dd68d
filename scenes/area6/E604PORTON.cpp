// The gear gate between the entrance court and the palace gardens: three
// planks bar it, each worked by a gear beside it. While a finger holds a gear
// its plank slides aside one unit a frame; let go, it slides back to the
// middle. With every plank aside at once the gate opens for good. On Android
// the gate has two planks and two gears.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

struct Tablon {
    Centre inicio;  // the plank's start
    float parada;   // its stop, the x it slides to under a cover
    float paso;     // its move a frame while held: -1 left, +1 right
    float marca;    // the gate opens with the plank past this x
    Centre rueda;   // its gear
    float giro;     // the gear's turn a frame: 1 clockwise, -1 counter-clockwise
};

// clang-format off
constexpr std::array<Tablon, 3> kTablones = {{
    // start                 stop  step  mark  gear                    turn
    {{266, 185.12f},         80,   -1,   85,   {166.25f, 185.12f},     1},
    {{267, 241.37f},         450,  1,    445,  {366.75f, 241.37f},     -1},
    {{266, 295.12f},         80,   -1,   85,   {166.25f, 295.12f},     1},
}};
// clang-format on
constexpr float kMedio = 266;      // where a let-go plank slides back to
constexpr double kVuelta = 2000;   // ms of that slide, whatever the distance
constexpr int kPrimerCanal = 10;   // gear k's sound plays on channel 9 + k

struct Rueda {
    engine::DisplayObject* tablon = nullptr;
    engine::DisplayObject* imagen = nullptr;
    long long cuenta = 0;             // frames held, this visit
    int dedo = 0;                     // the finger holding it, 0 none
    engine::ListenerId paso = 0;      // its frame step while held
};
struct Porton {
    std::array<Rueda, 3> ruedas;
    int tablones = 3;                 // 2 on Android
    engine::DisplayObject* abierto = nullptr;
};

bool enParada(const Tablon& t, float x) { return t.paso < 0 ? x <= t.parada : x >= t.parada; }
bool pasado(const Tablon& t, float x) { return t.paso < 0 ? x < t.marca : x > t.marca; }

// Every plank of the gate past its mark, as the frame's steps so far left them.
bool abre(const Porton& p) {
    for (int k = 0; k < p.tablones; ++k)
        if (!pasado(kTablones[k], p.ruedas[k].tablon->x)) return false;
    return true;
}

void abrir(SceneBuilder& s, Porton& p) {
    s.play("Audio/SItem.wav");
    s.set("portonma");
    s.fadeIn(p.abierto, 1000);
    for (Rueda& r : p.ruedas) r.tablon->alpha = 0;
}

// One frame of a held gear: it turns and its plank moves a unit towards its
// stop. A plank on its stop, or past it (a slide back mixed with a hold can
// leave it at a fraction), stays there and the gear stands still.
void paso(SceneBuilder& s, Porton& p, int k) {
    const Tablon& t = kTablones[k];
    Rueda& r = p.ruedas[k];
    ++r.cuenta;
    if (enParada(t, r.tablon->x)) {
        r.tablon->x = t.parada;
        return;
    }
    r.imagen->rotation = t.giro * static_cast<float>(std::fmod(static_cast<double>(r.cuenta), 360.0));
    r.tablon->x = t.paso < 0 ? std::max(t.parada, r.tablon->x - 1) : std::min(t.parada, r.tablon->x + 1);
    // Whichever plank moved last, the gate opens once, as soon as all are aside.
    if (!s.flag("portonma") && abre(p)) abrir(s, p);
}

// A lift or a cancel lets the gear go: its sound stops, its plank slides back
// from where it stands, and its finger is free.
void soltar(SceneBuilder& s, Rueda& r, int k) {
    s.stopAmbience(kPrimerCanal + k);
    s.stopEveryFrame(r.paso);
    r.paso = 0;
    s.stopMotion(r.tablon);
    s.tween(r.tablon, {.x = kMedio}, {.time = kVuelta});
    s.focus(r.dedo, nullptr);
    r.dedo = 0;
}

void E604PORTON(SceneBuilder& s) {
    auto p = std::make_shared<Porton>();
    p->abierto = s.prop("Graficos/e604abierto.png", {210, 209}, Centre{275.12f, 224.37f}, Start::Faded);  // open gate
    for (std::size_t k = 0; k < kTablones.size(); ++k)                                                   // planks
        p->ruedas[k].tablon = s.prop("Graficos/e604tablon.png", {221, 29}, kTablones[k].inicio);
    s.prop("Graficos/e604cubrei.jpg", {190, 159}, Centre{59.75f, 240.5f});                               // left cover
    s.prop("Graficos/e604cubred.jpg", {147, 185}, TopLeft{377, 167});                                    // right cover
    for (std::size_t k = 0; k < kTablones.size(); ++k)                                                   // gears
        p->ruedas[k].imagen = s.prop("Graficos/e604gear.png", {52, 52}, kTablones[k].rueda);
    s.back("E602ENTRADA");
    s.sounds({"Audio/MecanismoMetal.wav", "Audio/SItem.wav"});

    if (s.platform() == "Android") {
        p->tablones = 2;
        p->ruedas[2].tablon->alpha = 0;
        p->ruedas[2].imagen->alpha = 0;
    }
    s.exit(p->abierto, "E605JARDINES");  // takes touches once it fades in
    s.restore(
        "portonma",
        [&s, p] {
            for (int k = 0; k < p->tablones; ++k) {
                s.onTouch(p->ruedas[k].imagen, [&s, p, k](const engine::TouchEvent& e) {
                    Rueda& r = p->ruedas[k];
                    if (e.phase == engine::Phase::Began && r.dedo == 0) {
                        s.play("Audio/MecanismoMetal.wav", kPrimerCanal + k);
                        r.dedo = e.id;
                        s.focus(e.id, r.imagen);
                        r.paso = s.everyFrame([&s, p, k] { paso(s, *p, k); });
                    } else if ((e.phase == engine::Phase::Ended || e.phase == engine::Phase::Cancelled) &&
                               e.id == r.dedo) {
                        soltar(s, r, k);
                    }
                    return true;
                });
            }
        },
        [p] {
            p->abierto->alpha = 1;
            for (std::size_t k = 0; k < kTablones.size(); ++k) p->ruedas[k].tablon->x = kTablones[k].parada;
        });
}

const bool registrado = registrarEscena("E604PORTON", &E604PORTON);

}  // namespace
}  // namespace area6
