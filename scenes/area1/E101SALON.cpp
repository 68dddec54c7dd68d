// The hall of the house, the hub of the first area: the key table in front,
// the bookcase and the writing desk to either side, three big doors shut for
// good and a tiny door out into the garden.

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr const char* kCerradura = "Audio/PuertaCerradaB.wav";

void E101SALON(SceneBuilder& s) {
    auto* llave = s.prop("Graficos/E101llave.png", {59, 18}, TopLeft{211.75f, 258.5f});         // key on the table
    auto* abierta = s.prop("Graficos/E101salida.png", {45, 70}, TopLeft{256.5f, 169.75f},      // open tiny door
                           Start::Faded);
    s.effects();                                                                                // candle flames
    Message* cerrada = s.message("Esta puerta esta firmemente cerrada", kGreen, 2500);
    Message* pequena = s.message(
        "La puerta esta abierta pero es muy pequena y no puedo salir, al menos no con este tamano", kWhite, 5000);
    Message* noFunciona = s.message("No funciona", kWhite, 4500);
    s.sounds({kCerradura, "Audio/AbrirPuerta.wav"});

    auto* mesa = s.exit({168, 77}, TopLeft{157, 243}, "E102LLAVE");                             // key table zone
    // The big doors never open; the keys are told apart from anything else.
    auto puertaGrande = [&s, cerrada, noFunciona] {
        const int item = inventario::ItemSeleccionado();
        s.play(kCerradura);
        (item == kLlaveDeOro || item == kLlaveDePlata ? noFunciona : cerrada)->show();
    };
    s.zone({73, 151}, TopLeft{84, 93}, puertaGrande);                                           // big doors
    s.zone({88, 150}, TopLeft{157, 93}, puertaGrande);
    s.zone({84, 150}, TopLeft{311, 94}, puertaGrande);
    auto* puertita = s.zone({67, 87}, TopLeft{244, 156});                                       // tiny door zone
    s.exit({74, 185}, TopLeft{0, 76}, "E105LIBRERO");                                           // bookcase zone
    s.exit({69, 182}, TopLeft{411, 76}, "E103SECRETER");                                        // desk zone

    s.lock(puertita, {.item = kLlaveDeOro, .flag = "ppabierta", .sound = "Audio/AbrirPuerta.wav",
                      .shows = {abierta}, .fade = 600},
           {.message = cerrada, .sound = kCerradura});
    s.restore("llaveorot", {}, [&s, llave, mesa] {
        s.hide(llave);
        s.untouchable(mesa);
    });
    // Small enough from the moment the bottle was drunk, and for good.
    s.exit(abierta, byFlag("botellatomada", "E109ENTRADA", ""), {}, pequena);
}

const bool registrado = registrarEscena("E101SALON", &E101SALON);

}  // namespace
}  // namespace area1
