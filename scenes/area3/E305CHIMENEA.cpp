// The fireplace of the living room: the full watering can puts its fire out;
// behind the flames lie a ruby and a wrench, out of reach while it burns.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E305CHIMENEA(SceneBuilder& s) {
    auto* rubi = s.prop("Graficos/e305rubyg.png", {78, 70}, TopLeft{175.25f, 122.25f});        // ruby
    auto* llave = s.prop("Graficos/e305llave.png", {39, 76}, Centre{252.62f, 182.87f});       // wrench, over the ruby
    s.effects();                                                                               // the hearth fire, unless out
    auto* fuego = s.zone({219, 168}, TopLeft{139, 76});                                       // fire zone
    Message* brillante = s.message("Parece que hay algo brillante dentro de la chimenea", kGreen, 4500);
    Message* ruby = s.message("He encontrado un ruby!", kWhite);
    Message* vacia = s.message("Esta regadera esta vacia!", kWhite);
    Message* util = s.message("Esto puede ser util!", kWhite);
    s.back("E305INTERIOR");
    s.sounds({"Audio/SItem.wav", "Audio/sapagar.wav"});

    // While the fire burns it keeps every touch from what lies behind it.
    s.restore("egroja", [&s, fuego, brillante, vacia] {
        s.onTouch(fuego, [&s, fuego, brillante, vacia](const engine::TouchEvent& e) {
            if (e.phase != engine::Phase::Ended) return true;
            const int item = inventario::ItemSeleccionado();
            if (item == kRegaderaLlena) {
                s.untouchable(fuego);
                s.set("egroja");
                s.play("Audio/sapagar.wav");
                s.stopEmitter("Ellama");  // the flames in the air burn out
                inventario::removerItem();
            } else if (item == kRegaderaVacia) {
                vacia->show();
            } else {
                brillante->show();
            }
            return true;
        });
    }, {});  // out: no handler, touches reach the ruby and the wrench
    const auto apagado = [&s] { return s.flag("egroja") == 1; };
    s.pickUp(rubi, "gemart", kRubi, ruby, {.fade = 200, .when = apagado});
    s.pickUp(llave, "cizallat", kLlaveInglesa, util, {.when = apagado});
}

const bool registrado = registrarEscena("E305CHIMENEA", &E305CHIMENEA);

}  // namespace
}  // namespace area3
