// The writing desk on the right of the hall: a locked drawer with the
// spatula, the letter lying on the desk and the map glued to the wall.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E103SECRETER(SceneBuilder& s) {
    auto* codigo = s.prop("Graficos/e103codigo.png", {162, 118}, TopLeft{-44, 35.5f}, Start::Faded);   // code on the wall
    auto* gaveta = s.prop("Graficos/e103gaveta.png", {125, 121}, TopLeft{335.25f, 171.25f},            // open drawer
                          Start::Faded);
    auto* espatula = s.prop("Graficos/e103espatula.png", {57, 39}, TopLeft{386, 187.25f}, Start::Faded);  // spatula
    auto* cajon = s.zone({88, 91}, TopLeft{380, 158});                                                   // drawer zone
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    Message* conLlave = s.message("Esta cerrado con llave!", kGreen, 2500);
    Message* nada = s.message("No hay nada interesante en estos cajones", kWhite, 2500);
    s.zone({76, 145}, TopLeft{250, 55}, [nada] { nada->show(); });                                        // other drawers
    s.zone({88, 62}, TopLeft{392, 60}, [nada] { nada->show(); });
    s.exit({98, 245}, TopLeft{152, -32}, "E101SALON");                                                    // to the hall
    s.exit({184, 181}, TopLeft{-44, 0}, "E104MAPA");                                                      // to the map
    s.exit({65, 55}, TopLeft{326, 84}, "E103CARTA", {.sound = "Audio/PasarPagina.wav"});                  // to the letter
    s.sounds({"Audio/SItem.wav", "Audio/PasarPagina.wav", "Audio/AbrirCloset.wav", "Audio/CajaCerrada.wav"});

    s.restore("mapatomado", {}, [codigo] { codigo->alpha = 1; });  // the torn map seen from here
    s.lock(cajon, {.item = kLlaveDePlata, .flag = "cajonabierto", .sound = "Audio/AbrirCloset.wav",
                   .shows = {gaveta, espatula}},
           {.message = conLlave, .sound = "Audio/CajaCerrada.wav"});
    // Armed while still unseen: it takes touches once the drawer has faded it in.
    s.pickUp(espatula, "espatulat", kEspatula, util, {.then = [] { abrirmanual(); }});
}

const bool registrado = registrarEscena("E103SECRETER", &E103SECRETER);

}  // namespace
}  // namespace area1
