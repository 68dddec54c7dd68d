// The left lookout: a far castle tower, a shut hatch in the floor and, once the
// four-piece lock is solved, the flying machine that rises out of it and
// carries the player to that tower.

#include <memory>

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr float kReposo = 55.75f;   // the machine's top at rest
constexpr float kOculta = 300;      // its top in the hatch, before the rise
constexpr float kSubida = 60;       // its top when the rise ends
constexpr float kVuelo = 300;       // how far the flight lifts it

void E211MIRADORI(SceneBuilder& s) {
    auto* rama = s.prop("Graficos/e211rama.png", {209, 214}, TopLeft{315.25f, -49.75f}, Start::Shown,      // branch
                        Pivot::topRight());
    auto* compuerta = s.prop("Graficos/e211compuerta.png", {203, 45}, TopLeft{104.5f, 234.75f}, Start::Faded);  // open hatch
    auto* zonaCompuerta = s.zone({205, 50}, TopLeft{105, 235});                                          // hatch zone
    auto* torre = s.zone({100, 100}, TopLeft{60, 20});                                                   // tower zone
    s.prop("Graficos/e211cniebla.png", {568, 77}, TopLeft{-44, 172});                                    // mist band
    auto* maquina = s.prop("Graficos/e211maquina.png", {221, 222}, TopLeft{99, kReposo}, Start::Faded,   // machine
                           Pivot::topCentre());
    maquina->xScale = -1;  // drawn mirrored, about its own middle
    s.prop("Graficos/e211cubrem.png", {197, 79}, TopLeft{104.5f, 273});                                  // cover
    Message* cerrada = s.message("Esto parece ser una compuerta, esta cerrada", kGreen, 2500);
    Message* voladora = s.message("Esto parece una rara maquina voladora", kWhite, 2500);
    Message* lejos = s.message("A lo lejos se puede ver lo que parece ser la torre de un castillo", kWhite, 2500,
                               {.keeps = {voladora}});
    s.effects();  // mist, in the effects layer
    s.sounds({"Audio/AbrirCloset.wav", "Audio/mvoladora.wav"});

    s.swing(rama, 2, -1, 2000, 50, 300);
    const engine::ListenerId backAndForth = s.bob({maquina}, 3);
    s.back("E210COPA", {.first = [&s, backAndForth] { s.stopEveryFrame(backAndForth); }});
    s.on(zonaCompuerta, [cerrada] { cerrada->show(); });
    s.on(torre, [lejos] { lejos->show(); });

    if (s.flag("maquina"))
        s.playOnce("manimada",
                   [&s, zonaCompuerta, compuerta, maquina, voladora] {
                       s.untouchable(zonaCompuerta);
                       maquina->y = kOculta;
                       maquina->alpha = 1;
                       s.play("Audio/AbrirCloset.wav");
                       s.fadeIn(compuerta, 500);
                       s.tween(maquina, {.y = kSubida},
                               {.time = 2500, .delay = 700, .then = [voladora] { voladora->show(); }});
                   },
                   [&s, zonaCompuerta, compuerta, maquina] {
                       s.untouchable(zonaCompuerta);
                       compuerta->alpha = 1;
                       maquina->alpha = 1;
                   });

    // One flight a visit: the first touch takes off, later ones find it gone.
    auto despego = std::make_shared<bool>(false);
    s.onTouch(maquina, [&s, maquina, backAndForth, despego](const engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Ended || *despego) return true;
        *despego = true;
        s.play("Audio/mvoladora.wav");
        s.stopEveryFrame(backAndForth);
        s.stopMotion(maquina);  // a rise still running ends where it is
        s.tween(maquina, {.y = maquina->y - kVuelo}, {.time = 1500, .then = [&s] { s.leave("E601TORRE"); }});
        return true;
    });
}

const bool registrado = registrarEscena("E211MIRADORI", &E211MIRADORI);

}  // namespace
}  // namespace area2
