// The five clocks of the room of clocks, one close-up each: a button turns the
// hour hand back an hour, another the minute hand on five minutes. A clock
// takes its time only once the notebook holds the clue that tells it; the
// hands start at 12:00 on every visit until the clock is set.

#include <array>
#include <memory>
#include <string>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

struct Reloj {
    const char* flag;             // set once the clock shows its time
    const char* pista;            // the clue it needs
    int hora;                     // the hour hand's rotation at its time
    std::array<int, 2> minuto;    // the minute hand's rotation at its time (either)
    bool sePara;                  // the buttons stop once it is set
    float escala;                 // the hands' size
    bool consola;                 // each new rotation is written to the console
};

// clang-format off
constexpr Reloj kRelojes[] = {
    // flag       clue       hour   minute      stops  scale  console       time
    {"reloj1a", "pista3e", -330, {0, 360},    true,  1,     false},  // E221RELOJ1  1:00
    {"reloj2a", "pista3d", -60,  {150, 150},  false, 1.5f,  false},  // E222RELOJ2 10:25
    {"reloj3a", "pista3c", -120, {180, 180},  false, 1,     true},   // E223RELOJ3  8:30
    {"reloj4a", "pista3a", -270, {30, 30},    false, 1,     true},   // E224RELOJ4  3:05
    {"reloj5a", "pista3b", -180, {240, 240},  true,  1,     false},  // E225RELOJ5  6:40
};
// clang-format on

constexpr int kHora = -30;    // one hour back, counter-clockwise
constexpr int kMinuto = 30;   // five minutes on, clockwise
constexpr int kVuelta = 360;  // where each hand starts its round again

// The hands' rotations in this visit, in whole degrees, never reduced.
struct Agujas {
    int hora = 0, minuto = 0;
};

template <int N>
void reloj(SceneBuilder& s) {
    const Reloj& r = kRelojes[N];
    auto* horaria = s.prop("Graficos/agujah.png", {24, 54}, TopLeft{231.25f, 68.25f}, Start::Shown, Pivot{0.5f, 1});
    auto* minutero = s.prop("Graficos/agujam.png", {18, 67}, TopLeft{234.25f, 54.75f}, Start::Shown, Pivot{0.5f, 1});
    for (auto* aguja : {horaria, minutero}) aguja->xScale = aguja->yScale = r.escala;
    auto* botonHora = s.zone({80, 80}, TopLeft{290, 227});
    auto* botonMinuto = s.zone({80, 80}, TopLeft{119, 227});
    s.back("E220RELOJES");
    s.sounds({"Audio/GiroMecanico.wav", "Audio/SItem.wav"});

    s.restore(r.flag,
              [&s, &r, horaria, minutero, botonHora, botonMinuto] {
                  auto agujas = std::make_shared<Agujas>();
                  // After every tap: the clock is set by its time, once its clue is noted.
                  auto probar = [&s, &r, agujas, botonHora, botonMinuto] {
                      const bool enHora = agujas->hora == r.hora &&
                                          (agujas->minuto == r.minuto[0] || agujas->minuto == r.minuto[1]);
                      if (!s.flag(r.pista) || !enHora) return;
                      s.set(r.flag);
                      s.play("Audio/SItem.wav");
                      if (r.sePara) {
                          s.untouchable(botonHora);
                          s.untouchable(botonMinuto);
                      }
                  };
                  s.on(botonHora, [&s, &r, agujas, horaria, probar] {
                      s.play("Audio/GiroMecanico.wav");
                      if (agujas->hora == -kVuelta) agujas->hora = 0;
                      agujas->hora += kHora;
                      horaria->rotation = static_cast<float>(agujas->hora);
                      if (r.consola) engine::consoleLine(std::to_string(agujas->hora));
                      probar();
                  });
                  s.on(botonMinuto, [&s, &r, agujas, minutero, probar] {
                      s.play("Audio/GiroMecanico.wav");
                      if (agujas->minuto == kVuelta) agujas->minuto = 0;
                      agujas->minuto += kMinuto;
                      minutero->rotation = static_cast<float>(agujas->minuto);
                      if (r.consola) engine::consoleLine(std::to_string(agujas->minuto));
                      probar();
                  });
              },
              [&s, &r, horaria, minutero, botonHora, botonMinuto] {
                  horaria->rotation = static_cast<float>(r.hora);
                  minutero->rotation = static_cast<float>(r.minuto[0]);
                  s.untouchable(botonHora);
                  s.untouchable(botonMinuto);
              });
}

const bool registrados[] = {
    registrarEscena("E221RELOJ1", &reloj<0>), registrarEscena("E222RELOJ2", &reloj<1>),
    registrarEscena("E223RELOJ3", &reloj<2>), registrarEscena("E224RELOJ4", &reloj<3>),
    registrarEscena("E225RELOJ5", &reloj<4>),
};

}  // namespace
}  // namespace area2
