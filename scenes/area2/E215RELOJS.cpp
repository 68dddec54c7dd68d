// The sundial: the shadow tells an hour that the notebook keeps for one of the
// cabin's clocks.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E215RELOJS(SceneBuilder& s) {
    Message* hora = s.message("Un reloj de sol si no me equivoco marca las 3:00 P.M.", kGreen, 4000, {.delay = 500});
    s.clueTouch(s.picture(), "pista3a", hora);
    s.back("E215CABANA");
}

const bool registrado = registrarEscena("E215RELOJS", &E215RELOJS);

}  // namespace
}  // namespace area2
