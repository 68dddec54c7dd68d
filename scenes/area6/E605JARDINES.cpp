// The palace gardens behind the gear gate: a clock that seems to show one in
// the afternoon, the way up to the palace front and a path to a table.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E605JARDINES(SceneBuilder& s) {
    s.effects();  // mist
    Message* hora = s.message("Que reloj tan particular, parece marcar la 1:00 P.M.", kGreen, 6000, {.delay = 500});
    s.exit({269, 153}, TopLeft{73, 0}, "E608FRENTE");       // front zone
    auto* reloj = s.zone({190, 90}, TopLeft{85, 155});      // clock zone
    s.exit({168, 278}, TopLeft{342, 0}, "E606SENDERO");     // path zone
    s.back("E604PORTON");

    // The clue as the finger lands, the remark once it lifts on the clock.
    s.clueTouch(reloj, "pista3e", hora);
}

const bool registrado = registrarEscena("E605JARDINES", &E605JARDINES);

}  // namespace
}  // namespace area6
