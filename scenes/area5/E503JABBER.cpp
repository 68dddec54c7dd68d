// The beast's room: the vorpal sword lies among the Jabberwock's remains,
// under faint drifting flares.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E503JABBER(SceneBuilder& s) {
    auto* espada = s.prop("Graficos/e503espada.png", {109, 147}, TopLeft{154.5f, 74.5f});  // sword
    s.effects();                                                                            // flares
    Message* tomada = s.message("Tomas la espada Vorpica de los restos del Jabberwocky", kWhite, 3500);
    s.back("E502MAZMORRA");

    s.pickUp(espada, "espadat", kEspadaVorpica, tomada);
}

const bool registrado = registrarEscena("E503JABBER", &E503JABBER);

}  // namespace
}  // namespace area5
