// The bedroom upstairs: a hand mirror left on the bed, and a bedside clock
// whose hour the notebook keeps for one of the cabin's clocks.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E226HABITACION(SceneBuilder& s) {
    auto* espejo = s.prop("Graficos/e226espejo.png", {49, 15}, TopLeft{291.5f, 199});   // hand mirror
    auto* reloj = s.zone({90, 75}, TopLeft{380, 100});                                   // bedside clock
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    Message* hora = s.message("Un reloj de noche, marca las 8:30 P.M.", kGreen, 3500, {.delay = 500});
    s.back("E217INTERIOR");

    s.pickUp(espejo, "espejot", kEspejoDeMano, util);
    s.clueTouch(reloj, "pista3c", hora);
}

const bool registrado = registrarEscena("E226HABITACION", &E226HABITACION);

}  // namespace
}  // namespace area2
