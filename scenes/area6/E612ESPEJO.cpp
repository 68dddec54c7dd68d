// The dusty mirror of the right hall: it reflects something on the wall in
// front that cannot be seen there; rubbed clean, the reflection shows a clue.

#include <memory>
#include <sstream>

#include "engine/log.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

// Each move of a rubbing finger clears a two-hundredth of the dust. The moves
// are counted as a whole number, so the clue comes on the same move on every
// machine: the one that takes the reflection past half (the 101st).
constexpr int kLimpio = 200;  // moves to full opacity
constexpr int kMitad = 100;   // moves to opacity 0.5

void E612ESPEJO(SceneBuilder& s) {
    auto* reflejo = s.prop("Graficos/e612clave.jpg", {283, 217}, Centre{257.37f, 142.75f}, Start::Faded);  // reflection
    s.touchable(reflejo);
    Message* polvo = s.message(
        "Este espejo refleja algo sobre la pared de enfrente que no puede verse en ella a simple vista, pero esta "
        "polvoso y no puedo verlo",
        kGreen, 4000, {.size = 17});
    s.back("E612DERECHA");

    // Never saved: every visit starts with the dust on.
    auto frotado = std::make_shared<int>(0);
    s.onTouch(reflejo, [&s, reflejo, polvo, frotado](const engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Moved && *frotado < kLimpio) {
            reflejo->alpha = static_cast<float>(++*frotado) / kLimpio;
            if (*frotado > kMitad) s.noteClue("pista8b");
            std::ostringstream opacidad;
            opacidad << *frotado / static_cast<double>(kLimpio);
            engine::consoleLine(opacidad.str());
        } else if (e.phase == engine::Phase::Ended && *frotado < kMitad) {
            polvo->show();
        }
        return true;
    });
}

const bool registrado = registrarEscena("E612ESPEJO", &E612ESPEJO);

}  // namespace
}  // namespace area6
