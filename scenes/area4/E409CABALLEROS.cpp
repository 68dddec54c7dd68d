// The two knights before the castle door, their swords crossed over the way.
// Each has an empty space for an emblem, black on the left, white on the
// right; set in place, an emblem swings its knight's sword up.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kNegraArriba = -45;   // the black sword raised
constexpr float kBlancaArriba = 45;   // the white sword raised

void E409CABALLEROS(SceneBuilder& s) {
    auto* negra = s.prop("Graficos/e409enegra.png", {166, 59}, Centre{219.62f, 119.37f}, Start::Shown,   // black sword
                         Pivot::topLeft());
    auto* blanca = s.prop("Graficos/e409eblanca.png", {168, 54}, Centre{256.62f, 118.87f}, Start::Shown,  // white sword
                          Pivot::topRight());
    auto* embNegro = s.prop("Graficos/e409embn.png", {58, 59}, TopLeft{61.5f, 147.5f}, Start::Faded);     // black emblem
    auto* embBlanco = s.prop("Graficos/e409embb.png", {58, 59}, TopLeft{361.75f, 147.5f}, Start::Faded);  // white emblem
    Message* espacios = s.message("Parece que algo pudiera colocarse en estos espacios", kGreen, 2500);
    Message* espadas = s.message("No puedo pasar las espadas bloquean el paso", kGreen, 2500);
    auto* derecho = s.zone({100, 217}, TopLeft{332, 0});                                                  // right knight
    auto* izquierdo = s.zone({100, 217}, TopLeft{48, 0});                                                 // left knight
    auto* paso = s.zone({184, 265}, TopLeft{148, 0});                                                     // passage
    s.back("E408ECASTILLO");
    s.sounds({"Audio/DeslizarPiedra.wav"});

    // The white emblem and its sword wait 200 ms; the black ones move at once.
    s.lock(derecho,
           {.item = kEmblemaBlanco, .flag = "eblancoc", .sound = "Audio/ColocarMetal.wav",
            .then = [&s, embBlanco, blanca] {
                s.play("Audio/DeslizarPiedra.wav");
                s.fadeIn(embBlanco, 200, 200);
                s.tween(blanca, {.rotation = kBlancaArriba}, {.time = 1200, .delay = 200});
            },
            .solved = [embBlanco, blanca] {
                embBlanco->alpha = 1;
                blanca->rotation = kBlancaArriba;
            }},
           {.message = espacios});
    s.lock(izquierdo,
           {.item = kEmblemaNegro, .flag = "enegroc", .sound = "Audio/ColocarMetal.wav", .shows = {embNegro},
            .fade = 200,
            .then = [&s, negra] {
                s.play("Audio/DeslizarPiedra.wav");
                s.tween(negra, {.rotation = kNegraArriba}, {.time = 1200});
            },
            .solved = [negra] { negra->rotation = kNegraArriba; }},
           {.message = espacios});
    // Only both swords at rest, raised, let the player by.
    s.exit(paso, Target([negra, blanca] {
               return negra->rotation == kNegraArriba && blanca->rotation == kBlancaArriba ? "E410PUERTA" : "";
           }),
           {}, espadas);
}

const bool registrado = registrarEscena("E409CABALLEROS", &E409CABALLEROS);

}  // namespace
}  // namespace area4
