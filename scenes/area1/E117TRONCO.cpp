// The log at the pond: three sockets take the three coloured stones of the
// garden, each shown as a stone wheel once set. Every touch turns a wheel by
// 45 degrees; with all three at their solved angles stepping stones rise
// across the pond and the game returns there.

#include <memory>
#include <string>

#include "engine/log.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

struct Hueco {
    const char* rueda;  // the wheel's picture
    TopLeft ruedaEn;
    TopLeft zonaEn;
    int item;           // the stone it takes
    const char* flag;
    int resuelto;       // the wheel's solved angle
};

// In drawing order of the wheels.
constexpr Hueco kHuecos[] = {
    {"Graficos/e117ramarillo.png", {208.75f, 27.5f}, {219, 40}, kPiedraAmarilla, "acolocado", 135},  // top: yellow
    {"Graficos/e117rverde.png",    {270, 133},       {287, 146}, kPiedraVerde, "vcolocado", 90},  // lower right: green
    {"Graficos/e117rrojo.png",     {147.5f, 131},    {163, 146}, kPiedraRoja, "rcolocado", 315}, // lower left: red
};
constexpr int kPaso = 45;

// What a visit keeps: the wheels' angles (never saved) and whether it was solved.
struct Ruedas {
    int angulo[3] = {0, 0, 0};
    bool resuelto = false;
};

void E117TRONCO(SceneBuilder& s) {
    engine::DisplayObject* ruedas[3];
    engine::DisplayObject* zonas[3];
    for (int i = 0; i < 3; ++i)
        ruedas[i] = s.prop(kHuecos[i].rueda, {114, 114}, kHuecos[i].ruedaEn, Start::Faded, Pivot::centre());
    for (int i = 0; i < 3; ++i) zonas[i] = s.zone({90, 90}, kHuecos[i].zonaEn);
    Message* espacios = s.message("Parece que algo pudiera colocarse en estos espacios", kGreen, 3500);
    s.sounds({"Audio/ColocarMetal.wav", "Audio/GiroMecanico.wav", "Audio/SItem.wav", "Audio/MoverPiedra.wav",
              "Audio/stemblor.wav"});

    for (int i : {0, 2, 1})  // top, lower left, lower right
        s.lock(zonas[i], {.item = kHuecos[i].item, .flag = kHuecos[i].flag, .sound = "Audio/ColocarMetal.wav",
                          .shows = {ruedas[i]}, .fade = 200},
               {.message = espacios});

    auto visita = std::make_shared<Ruedas>();
    for (int i = 0; i < 3; ++i) {
        engine::DisplayObject* rueda = ruedas[i];
        s.on(rueda, [&s, visita, rueda, i] {
            s.play("Audio/GiroMecanico.wav");
            int& a = visita->angulo[i];
            a = a < 360 ? a + kPaso : kPaso;  // 360 shows as 0 but stays 360 until the next turn
            rueda->rotation = static_cast<float>(a);
            engine::consoleLine(std::to_string(a));
            bool enSuSitio = true;
            for (int j = 0; j < 3; ++j) enSuSitio = enSuSitio && visita->angulo[j] == kHuecos[j].resuelto;
            if (enSuSitio && !visita->resuelto) {
                visita->resuelto = true;
                s.play("Audio/SItem.wav");
                s.play("Audio/MoverPiedra.wav");
                s.play("Audio/stemblor.wav");
                s.set("prresuelto");
                s.after(800, [&s] { s.leave("E113ESTANQUE"); });
            }
            return false;  // the wheel beneath turns too
        });
    }
    s.back("E113ESTANQUE");
}

const bool registrado = registrarEscena("E117TRONCO", &E117TRONCO);

}  // namespace
}  // namespace area1
