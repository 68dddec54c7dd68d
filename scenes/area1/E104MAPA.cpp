// The map glued to the wall beside the desk: the spatula tears it off and
// uncovers a number code on the paper left behind.

#include "scenes/area1/formas.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E104MAPA(SceneBuilder& s) {
    auto* codigo = s.prop("Graficos/e104codigo.jpg", {295, 217}, TopLeft{128.5f, 33.5f}, Start::Faded);  // number code
    auto* mapa = s.zone({282, 211}, TopLeft{135, 35});                                                   // map zone
    const Globo globo = globoConsejo(s, Centre{51.25f, 100}, 1.15f, "mapa", 18);                        // tip balloon
    Message* numeros =
        s.message("Al arrancar el mapa una serie de numeros se formo en los restos del papel", kWhite, 3500);
    Message* pegado = s.message("Este mapa podria ser util pero esta firmemente adherido a la pared.", kGreen, 4500);
    s.back("E103SECRETER");
    s.sounds({"Audio/Arrancar.wav"});

    // The tear reveals the code; the clue is noted when the reveal ends, or
    // as the player leaves if that comes first.
    auto arrancar = [&s, codigo, globo, pegado] {
        pegado->clear();
        const bool primeraVez = s.flag("pista1b") == 0;
        s.tween(codigo, {.alpha = 1}, {.time = 600, .delay = 300, .notes = "pista1b", .then = [&s, globo, primeraVez] {
                    if (primeraVez) mostrarGlobo(s, globo, 500, 500);
                }});
    };
    s.lock(mapa,
           {.item = kEspatula, .flag = "mapatomado", .sound = "Audio/Arrancar.wav", .then = arrancar,
            .solved = [codigo] { codigo->alpha = 1; }},
           {.message = pegado});
    s.on(codigo, [numeros] { numeros->show(); });  // the code, once seen
}

const bool registrado = registrarEscena("E104MAPA", &E104MAPA);

}  // namespace
}  // namespace area1
