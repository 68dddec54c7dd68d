// The woods, hub of the second area: a staff stuck in a rock that only a
// pickaxe breaks, and ways up the tree, to the chopping block and to the cabin.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr float kInclinado = 14;  // the staff's angle once the rock is broken

void E203BOSQUES(SceneBuilder& s) {
    auto* agujero = s.prop("Graficos/e203agujero.png", {34, 38}, Centre{89.62f, 214.87f}, Start::Faded);  // hole
    auto* baston = s.prop("Graficos/e203baston.png", {82, 58}, TopLeft{80, 170}, Start::Shown,            // staff
                          Pivot{0, 1});                                                                   // turns about (80, 228)
    auto* roca = s.zone({121, 133}, TopLeft{74, 152});                                                    // rock zone
    s.exit({122, 164}, TopLeft{0, -10}, "E204TRONCO");                                                    // to the block
    s.exit({168, 164}, TopLeft{156, -10}, "E206BARBOL1");                                                 // to the tree
    s.exit({124, 164}, TopLeft{368, -10}, "E213DCABANA");                                                 // to the cabin
    s.back("E201PASAJE", {}, TopLeft{25, 200});
    Message* atascado = s.message("Esto baston puede ser util pero no puedo sacarlo de esta roca", kGreen, 3500,
                                  {.backdrop = 0.6f});
    s.effects();  // falling leaves, in the effects layer

    auto tomar = [&s, baston] { s.pickUp(baston, "bastontomado", kBaston); };
    // The pickaxe stays held and selected; the staff can be taken once it has tilted.
    s.lock(roca,
           {.item = kPico, .flag = "rocapicada", .sound = "Audio/PicarPiedra.wav", .shows = {agujero}, .fade = 1000,
            .tool = Tool::Kept,
            .then = [&s, baston, tomar] {
                s.tween(baston, {.rotation = kInclinado}, {.time = 500, .delay = 500, .then = tomar});
            },
            .solved = [baston, tomar] {
                baston->rotation = kInclinado;
                tomar();
            }},
           {.message = atascado});
    s.restore("bastontomado", {}, [&s, baston] { s.hide(baston); });
}

const bool registrado = registrarEscena("E203BOSQUES", &E203BOSQUES);

}  // namespace
}  // namespace area2
