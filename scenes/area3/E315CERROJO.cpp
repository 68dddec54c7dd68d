// The strange bolt of the hatter's door: a train of gears lacks its last
// gear; fitted, the train turns and slides the bolt's bar aside.

#include <memory>

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

constexpr float kBarraAbierta = 126.5f + 324 / 2.0f;  // the bar's centre once slid right

float grados(long long n) { return static_cast<float>(((n % 360) + 360) % 360); }

void E315CERROJO(SceneBuilder& s) {
    auto* rueda1 = s.prop("Graficos/e315gear1.png", {135, 135}, TopLeft{184.75f, -2}, Start::Shown, Pivot::centre());
    auto* rueda2 = s.prop("Graficos/e315gear2.png", {87, 87}, TopLeft{292.75f, -30.75f}, Start::Shown, Pivot::centre());
    auto* rueda3 = s.prop("Graficos/e315gear3.png", {112, 112}, TopLeft{360.5f, -4.5f}, Start::Faded,  // the missing gear
                          Pivot::centre());
    auto* eje = s.prop("Graficos/e315portag.png", {42, 42}, TopLeft{395.5f, 30.75f}, Start::Shown, Pivot::centre());
    auto* barra = s.prop("Graficos/e315barra.png", {324, 86}, TopLeft{14, 92});                // the bolt's bar
    s.prop("Graficos/e315pasadores.png", {174, 123}, TopLeft{9.25f, 62});                    // bolt pins
    Message* raro = s.message("Que raro mecanismo.. esta debe de ser la casa del sombrerero loco", kGreen, 2500);
    auto* ruedas = s.zone({343, 258}, TopLeft{118, 0});                                     // gear zone
    s.back("E314PUERTA");
    s.sounds({"Audio/ColocarMetal.wav", "Audio/GiroMecanismo.wav"});

    // One turn counter for both loops: once the train turns, everything turns twice as fast.
    auto vueltas = std::make_shared<long long>(0);
    s.everyFrame([eje, vueltas] { eje->rotation = grados(++*vueltas); });
    auto girar = [&s, rueda1, rueda2, rueda3, vueltas] {
        s.everyFrame([rueda1, rueda2, rueda3, vueltas] {
            const long long n = ++*vueltas;
            rueda1->rotation = rueda3->rotation = grados(n);
            rueda2->rotation = grados(-n);
        });
    };
    s.lock(ruedas,
           {.item = kEngranaje, .flag = "cerrojoa", .sound = "Audio/ColocarMetal.wav", .shows = {rueda3}, .fade = 200,
            .then =
                [&s, barra, girar] {
                    s.play("Audio/GiroMecanismo.wav");
                    s.tween(barra, {.x = kBarraAbierta}, {.time = 2000});
                    girar();
                },
            .solved =
                [barra, girar] {
                    barra->x = kBarraAbierta;
                    girar();
                }},
           {.message = raro});
}

const bool registrado = registrarEscena("E315CERROJO", &E315CERROJO);

}  // namespace
}  // namespace area3
