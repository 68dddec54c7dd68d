// The gong room: three gongs, small, medium and big, that ring high, middle
// and low; struck in the right tune they unlock the left hall's door.

#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

// Big, medium, small, medium, small, big.
constexpr std::string_view kTonada = "321213";

struct Gong {
    const char* imagen;
    engine::Size tamano;
    Centre en;
    char cifra;
    const char* tono;
};
// clang-format off
constexpr Gong kGongs[] = {
    {"Graficos/e612pequeno.png", { 57,  68}, {284.12f, 155.25f}, '1', "Audio/alto.wav"},   // small gong
    {"Graficos/e612mediano.png", { 73,  76}, {201.12f, 161.5f},  '2', "Audio/medio.wav"},  // medium gong
    {"Graficos/e612grande.png",  {114, 119}, {249.87f, 259.12f}, '3', "Audio/bajo.wav"},   // big gong
};
// clang-format on

void E612TONG(SceneBuilder& s) {
    engine::DisplayObject* gongs[3];
    for (int i = 0; i < 3; ++i) {
        gongs[i] = s.prop(kGongs[i].imagen, kGongs[i].tamano, kGongs[i].en, Start::Faded);
        s.touchable(gongs[i]);  // struck while unseen; they only flash
    }
    s.back("E612IZQUIERDA");
    s.sounds({"Audio/alto.wav", "Audio/medio.wav", "Audio/bajo.wav", "Audio/SItem.wav", "Audio/Incorrecto.wav",
              "Audio/AbrirCajaMetal.wav"});

    // Never saved: every visit starts a new tune. A wrong one is found out at
    // its sixth strike; strikes after the right one only ring.
    auto tonada = std::make_shared<std::string>();
    for (int i = 0; i < 3; ++i) {
        s.on(gongs[i], [&s, tonada, gong = gongs[i], &g = kGongs[i]] {
            s.stopMotion(gong);
            gong->alpha = 1;
            s.fadeOut(gong, 2000);
            s.play(g.tono);
            *tonada += g.cifra;
            engine::consoleLine(*tonada);
            if (tonada->size() != kTonada.size()) return;
            if (*tonada == kTonada) {
                s.play("Audio/SItem.wav");
                s.play("Audio/AbrirCajaMetal.wav");
                s.set("pra");
            } else {
                tonada->clear();
                s.play("Audio/Incorrecto.wav");
            }
        });
    }
}

const bool registrado = registrarEscena("E612TONG", &E612TONG);

}  // namespace
}  // namespace area6
