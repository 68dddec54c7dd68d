// The closet's panel: four buttons and a ring of eight lights; each right
// digit of the code lights one more light, a wrong one puts them all out.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

constexpr std::string_view kClave = "32414231";

struct Pieza {
    const char* imagen;
    engine::Size tamano;
    Centre en;
};
// clang-format off
constexpr Pieza kBotones[] = {
    {"Graficos/e614boton1.png", {71, 73}, {146.5f,  168.12f}},
    {"Graficos/e614boton2.png", {65, 74}, {210.75f, 169}},
    {"Graficos/e614boton3.png", {65, 74}, {272.75f, 169}},
    {"Graficos/e614boton4.png", {71, 73}, {337,     168.12f}},
};
// The ring, clockwise from the top.
constexpr Pieza kLuces[] = {
    {"Graficos/e614luz1.png", {31, 35}, {257.5f,  16.37f}},
    {"Graficos/e614luz2.png", {37, 31}, {272.12f, 34.87f}},
    {"Graficos/e614luz3.png", {36, 30}, {273.5f,  60.75f}},
    {"Graficos/e614luz4.png", {32, 34}, {257.37f, 78.87f}},
    {"Graficos/e614luz5.png", {31, 35}, {229.12f, 78}},
    {"Graficos/e614luz6.png", {35, 30}, {212.37f, 58.75f}},
    {"Graficos/e614luz7.png", {37, 31}, {211.75f, 32.5f}},
    {"Graficos/e614luz8.png", {32, 36}, {228.25f, 17.87f}},
};
// clang-format on

void E614PANEL(SceneBuilder& s) {
    engine::DisplayObject* botones[4];
    for (int i = 0; i < 4; ++i) botones[i] = s.prop(kBotones[i].imagen, kBotones[i].tamano, kBotones[i].en);
    std::array<engine::DisplayObject*, 8> luces{};
    for (int i = 0; i < 8; ++i) luces[i] = s.prop(kLuces[i].imagen, kLuces[i].tamano, kLuces[i].en, Start::Faded);
    s.back("E613SEGUNDO");
    s.sounds({"Audio/SItem.wav", "Audio/AbrirMecanismo.wav", "Audio/Incorrecto.wav"});

    // Never saved: every visit starts with the lights off and no digit. Presses
    // after the whole code only blink and sound.
    auto clave = std::make_shared<std::string>();
    for (int i = 0; i < 4; ++i) {
        s.on(botones[i], [&s, clave, luces, boton = botones[i], cifra = static_cast<char>('1' + i)] {
            s.play("Audio/AbrirMecanismo.wav");
            s.stopMotion(boton);
            s.fadeOut(boton, 300);
            s.fadeIn(boton, 300, 300);
            *clave += cifra;
            engine::consoleLine(*clave);
            const std::size_t n = clave->size();
            if (n > kClave.size()) return;
            if (kClave.starts_with(*clave)) {
                luces[n - 1]->alpha = 1;
                if (n < kClave.size()) return;
                s.play("Audio/SItem.wav");
                s.set("armariora");
            } else {
                clave->clear();
                for (auto* l : luces) l->alpha = 0;
                s.play("Audio/Incorrecto.wav");
            }
        });
    }
}

const bool registrado = registrarEscena("E614PANEL", &E614PANEL);

}  // namespace
}  // namespace area6
