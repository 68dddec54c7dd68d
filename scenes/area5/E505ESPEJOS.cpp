// The mirrors room: a hand mirror set on the pedestal throws a ray to one of
// two turning reflectors, and each reflector, turned to the right angle, sends
// it on to a torch. With all four torches burning the stone before the far
// passage slides away.

#include <array>
#include <memory>

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr double kFundido = 300;
constexpr const char* kLlamas[] = {"Ellama", "Ellama2", "Ellama3", "Ellama4"};  // torches 1 to 4

// A picture drawn flipped left to right about its centre.
engine::Image* espejado(SceneBuilder& s, const char* path, engine::Size size, Centre at) {
    engine::Image* img = s.prop(path, size, at, Start::Faded);
    img->xScale = -1;
    return img;
}

// What one visit of the puzzle remembers: the mirror's facing, the two
// reflectors' angles (never brought back into 0..360: 360 is a stop of its
// own) and which torches burn.
struct Luz {
    bool derecha = true;
    int anguloD = 0, anguloI = 0;
    std::array<bool, 4> encendida{};
};

void E505ESPEJOS(SceneBuilder& s) {
    auto* pasaje = s.prop("Graficos/e505entrada.png", {113, 159}, Centre{54.75f, 166.75f}, Start::Faded);  // passage
    auto* piedra = s.prop("Graficos/e505piedra.png", {133, 170}, Centre{56.75f, 172.5f});                  // stone
    auto* soporteI = s.prop("Graficos/e505gancho.png", {65, 55}, Centre{243.87f, 205.62f}, Start::Faded);  // holder, left pose
    auto* soporteD = espejado(s, "Graficos/e505gancho.png", {65, 55}, Centre{209.62f, 205.62f});           // holder, right pose
    soporteD->alpha = 1;
    auto* espejoD = s.prop("Graficos/e505espejo.png", {115, 89}, Centre{205.75f, 211}, Start::Faded);      // mirror, right pose
    auto* espejoI = espejado(s, "Graficos/e505espejo.png", {115, 89}, Centre{251, 211});                   // mirror, left pose
    s.prop("Graficos/e505cpiedra.jpg", {48, 386}, Centre{-20.12f, 160});                                   // wall strip
    s.prop("Graficos/e505antorcha.png", {23, 114}, Centre{15.75f, 160.25f});                               // torch bracket
    auto* r1 = s.prop("Graficos/e505rayod1.png", {236, 188}, Centre{308, 113.12f}, Start::Faded);          // ray R1
    auto* r2 = s.prop("Graficos/e505rayod2.png", {73, 97}, Centre{434, 71.87f}, Start::Faded);             // ray R2
    auto* r3 = s.prop("Graficos/e505rayod3.png", {141, 48}, Centre{365.25f, 29}, Start::Faded);            // ray R3
    auto* l1 = espejado(s, "Graficos/e505rayod1.png", {236, 188}, Centre{158, 117.12f});                   // ray L1
    auto* l2 = espejado(s, "Graficos/e505rayod2.png", {73, 97}, Centre{31.12f, 76});                       // ray L2
    auto* l3 = espejado(s, "Graficos/e505rayod3.png", {141, 48}, Centre{115.25f, 33.37f});                 // ray L3
    auto* reflectorI = s.prop("Graficos/e505diamante.png", {49, 30}, Centre{52.87f, 31.5f});               // left reflector
    auto* reflectorD = s.prop("Graficos/e505diamante.png", {49, 30}, Centre{411.62f, 29.37f});             // right reflector
    s.effects();                                                                                           // flares, flames
    Message* pedestalM = s.message("Parece que algo puede colocarse en este pedestal", kGreen, 2500);
    Message* antorchasM = s.message("Estas antorchas estan apagadas", kGreen, 2500);
    auto* pedestal = s.zone({86, 80}, TopLeft{185, 159});                                                  // pedestal zone
    auto* controlD = s.zone({60, 60}, TopLeft{390, 150});                                                  // right control
    auto* controlI = s.zone({60, 60}, TopLeft{321, 150});                                                  // left control
    engine::DisplayObject* antorchas[] = {s.zone({28, 120}, TopLeft{0, 70}),                               // torch zones
                                          s.zone({44, 126}, TopLeft{160, 21}),
                                          s.zone({52, 126}, TopLeft{283, 3}),
                                          s.zone({62, 63}, TopLeft{418, 86})};
    s.back("E504HUB");
    s.sounds({"Audio/SItem.wav", "Audio/DeslizarPiedra.wav", "Audio/ColocarMetal.wav", "Audio/GiroMecanico.wav"});

    s.exit(pasaje, "E506TEMBLOR");
    for (engine::DisplayObject* a : antorchas)
        s.on(a, [&s, antorchasM] {
            if (s.flag("antorcha")) return false;  // solved: the touch goes on (to the passage)
            antorchasM->show();
            return true;
        });

    s.lock(pedestal, {.item = kEspejoDeMano, .flag = "espejoc", .sound = "Audio/ColocarMetal.wav",
                      .shows = {espejoD, r1}},
           {.message = pedestalM});
    if (s.flag("antorcha")) {
        // Solved: the passage open, the flames burning (started with the effects), nothing turns.
        pasaje->alpha = 1;
        s.hide(piedra);
        s.hide(r1);
        s.hide(l1);
        return;
    }

    auto luz = std::make_shared<Luz>();
    // A torch catches: its ray, its flame; with all four the stone slides away.
    auto encender = [&s, luz, pasaje, piedra](int antorcha, engine::DisplayObject* rayo) {
        s.fadeIn(rayo, kFundido);
        s.play("Audio/SItem.wav");
        luz->encendida[antorcha - 1] = true;
        s.startEmitter(kLlamas[antorcha - 1]);
        for (bool e : luz->encendida)
            if (!e) return;
        s.set("antorcha");
        pasaje->alpha = 1;
        s.tween(piedra, {.x = -80}, {.time = 2000});
        s.play("Audio/DeslizarPiedra.wav");
    };
    // One reflector a tap: `paso` is +30 on the right, -30 on the left; its
    // torches answer at 180 and 240 (or -180 and -240) while the mirror faces
    // its side.
    struct Lado {
        engine::DisplayObject* reflector;
        int Luz::*angulo;
        int paso;
        bool derecha;
        engine::DisplayObject *rayoA, *rayoB;
        int antorchaA, antorchaB;
    };
    auto girar = [&s, luz, encender](const Lado& l) {
        int& angulo = (*luz).*l.angulo;
        s.play("Audio/GiroMecanico.wav");
        if (angulo == 12 * l.paso) {
            angulo = l.paso;
            l.reflector->rotation = static_cast<float>(angulo);
            return;
        }
        angulo += l.paso;
        l.reflector->rotation = static_cast<float>(angulo);
        const bool alumbra = s.flag("espejoc") && luz->derecha == l.derecha;
        if (alumbra && angulo == 6 * l.paso) {
            encender(l.antorchaA, l.rayoA);
        } else if (alumbra && angulo == 8 * l.paso) {
            encender(l.antorchaB, l.rayoB);
        } else {
            s.fadeOut(l.rayoA, kFundido);
            s.fadeOut(l.rayoB, kFundido);
        }
    };
    const Lado derecho{reflectorD, &Luz::anguloD, 30, true, r2, r3, 4, 3};
    const Lado izquierdo{reflectorI, &Luz::anguloI, -30, false, l2, l3, 1, 2};
    s.on(controlD, [girar, derecho] { girar(derecho); });
    s.on(controlI, [girar, izquierdo] { girar(izquierdo); });

    // Turning the mirror takes the ray from one side to the other; the side it
    // leaves goes dark and its reflector back to 0.
    s.on(espejoD, [&s, luz, soporteD, espejoD, r1, r2, r3, reflectorD, espejoI, soporteI, l1] {
        s.play("Audio/GiroMecanico.wav");
        luz->derecha = false;
        for (engine::DisplayObject* o : {soporteD, espejoD, r1, r2, r3}) s.fadeOut(o, kFundido);
        luz->anguloD = 0;
        reflectorD->rotation = 0;
        for (engine::DisplayObject* o : {espejoI, soporteI, l1}) s.fadeIn(o, kFundido);
    });
    s.on(espejoI, [&s, luz, espejoD, soporteD, r1, soporteI, espejoI, l1, l2, l3, reflectorI] {
        s.play("Audio/GiroMecanico.wav");
        luz->derecha = true;
        for (engine::DisplayObject* o : {espejoD, soporteD, r1}) s.fadeIn(o, kFundido);
        for (engine::DisplayObject* o : {soporteI, espejoI, l1, l2, l3}) s.fadeOut(o, kFundido);
        luz->anguloI = 0;
        reflectorI->rotation = 0;
    });
}

const bool registrado = registrarEscena("E505ESPEJOS", &E505ESPEJOS);

}  // namespace
}  // namespace area5
