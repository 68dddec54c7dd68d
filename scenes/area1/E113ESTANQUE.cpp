// The pond below the tree: water sweeps down over it, a little waterfall
// splashes, and the water is heard here and in the pond's close-ups. The log
// on the right holds the three coloured stones; once its wheels are solved,
// stepping stones cross the water to the mushroom on the far bank.

#include <memory>

#include "engine/canvas.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr int kCanalAgua = 5;
// The sweep's round window, measured from the water picture's top-left
// corner: centred across it, stretched tall, sliding down 4 a frame.
constexpr float kAguaAncho = 417, kAguaAlto = 217;
constexpr float kVentanaX = 208.5f;
constexpr float kVentanaDesde = -200, kVentanaHasta = 200, kVentanaPaso = 4;

void E113ESTANQUE(SceneBuilder& s) {
    auto* agua = s.prop("Graficos/e113agua.png", {kAguaAncho, kAguaAlto}, TopLeft{-44, 99.75f});                    // water
    auto* piedras = s.prop("Graficos/e113piedras.png", {212, 221}, TopLeft{89, 106.75f}, Start::Faded);            // stepping stones
    auto* amarilla = s.prop("Graficos/e113pamarilla.png", {34, 39}, Centre{429.12f, 128.37f}, Start::Faded);     // stones in the log
    auto* verde = s.prop("Graficos/e113pverde.png", {35, 44}, Centre{445.87f, 174.25f}, Start::Faded);
    auto* roja = s.prop("Graficos/e113projas.png", {30, 34}, Centre{389.87f, 168.75f}, Start::Faded);
    auto* tronco = s.zone({140, 148}, TopLeft{352, 76});                                                           // log zone
    auto* orilla = s.zone({197, 122}, TopLeft{30, 0});                                                             // far-bank zone
    s.effects();                                                                                                   // waterfall spray
    Message* seta = s.message(
        "Hay una seta amarilla al otro lado, pero con este tamano no puedo cruzar el agua me arrastraria", kGreen, 5000);
    // The engine measures a mask from the picture's centre.
    auto sweep = std::make_shared<float>(kVentanaDesde);
    auto mover = [agua, sweep] {
        agua->setMask(engine::Mask{.path = "Graficos/circlemask.png",
                                   .x = kVentanaX - kAguaAncho / 2,
                                   .y = *sweep - kAguaAlto / 2,
                                   .rotation = 10,
                                   .yScale = 2});
    };
    auto paso = [mover, sweep] {
        *sweep += kVentanaPaso;
        if (*sweep >= kVentanaHasta) *sweep = kVentanaDesde;
        mover();
    };
    paso();  // the first step at once
    const engine::ListenerId barrido = s.everyFrame(paso);
    // Every way out stops the sweep as it is taken.
    const auto parar = [&s, barrido] { s.stopEveryFrame(barrido); };
    s.back("E112ARBOL", {.stopAmbience = {kCanalAgua}, .first = parar});
    s.ambience("Audio/SonidoAgua.wav", kCanalAgua);

    s.restore("acolocado", {}, [amarilla] { amarilla->alpha = 1; });
    s.restore("vcolocado", {}, [verde] { verde->alpha = 1; });
    s.restore("rcolocado", {}, [roja] { roja->alpha = 1; });
    s.restore("prresuelto", {}, [piedras] { piedras->alpha = 1; });
    s.exit(tronco, "E117TRONCO", {.first = parar, .until = "prresuelto"});
    // Across the water only over the stepping stones.
    s.exit(orilla, byFlag("prresuelto", "E114HONGO", ""), {.first = parar}, seta);
    s.exit(piedras, byFlag("prresuelto", "E114HONGO", ""), {.first = parar}, seta);
}

const bool registrado = registrarEscena("E113ESTANQUE", &E113ESTANQUE);

}  // namespace
}  // namespace area1
