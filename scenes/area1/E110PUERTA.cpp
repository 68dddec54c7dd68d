// The garden door, the hub of the garden front: a door with a purple lock
// that opens onto the river path, a high table with the purple key on it
// (out of reach while the heroine is small), and the way to the tree.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E110PUERTA(SceneBuilder& s) {
    auto* portal = s.prop("Graficos/e110portal.png", {88, 186}, TopLeft{335.75f, 78.5f}, Start::Faded);   // opened door
    auto* cerradura = s.zone({90, 190}, TopLeft{335.75f, 78.5f});                                         // lock zone
    auto* llave = s.prop("Graficos/e110llave.png", {44, 17}, TopLeft{227, 188.5f});                       // key on the table
    auto* contenedor = s.prop("Graficos/e112contenedorp.png", {40, 47}, TopLeft{116, 78}, Start::Faded,  // tree-top container
                              Pivot::topLeft());
    contenedor->xScale = contenedor->yScale = 0.7f;
    auto* mesa = s.zone({130, 168}, TopLeft{191, 152});                                                   // table zone
    s.effects();                                                                                         // light motes
    Message* cerrada = s.message(
        "Otra puerta cerrada, me pregunto porque se ocupan tanto en cerrarlas si de todas formas dejan las llaves "
        "tiradas por ahi",
        kGreen, 5000);
    Message* pequena = s.message(
        "Desde cierta distancia puedo observar algo sobre la mesa, pero no puedo alcanzarlo.. al menos no con este "
        "tamano.",
        kGreen, 5000);
    s.exit({168, 275}, TopLeft{0, 0}, "E112ARBOL");                                                       // tree zone
    s.back("E109ENTRADA");                                                                               // above the tree zone
    s.sounds({"Audio/AbrirPuerta.wav", "Audio/PuertaCerradaB.wav"});

    s.lock(cerradura, {.item = kLlaveMorada, .flag = "pmabierta", .sound = "Audio/AbrirPuerta.wav",
                       .shows = {portal}, .fade = 600},
           {.message = cerrada, .sound = "Audio/PuertaCerradaB.wav"});
    s.restore("llavemt", {}, [&s, llave, mesa] {
        s.hide(llave);
        s.untouchable(mesa);
    });
    s.restore("dagatomada", {}, [contenedor] { contenedor->alpha = 0.9f; });
    // The table is within reach only at normal size.
    s.exit(mesa, byFlag("hongotomado", "E111MESA", ""), {}, pequena);
    // Drawn only once opened: before that a touch there reaches the lock alone.
    s.exit(portal, "E118SENDERO");
}

const bool registrado = registrarEscena("E110PUERTA", &E110PUERTA);

}  // namespace
}  // namespace area1
