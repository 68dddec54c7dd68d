// The rabbit's bedroom: a magic chest of four drawers gives up the metal key
// when its drawers are opened in the right order, one at a time; the
// rabbit's note on the bed hints at it.

#include <memory>
#include <string>

#include "engine/log.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

// The order the note hints at: drawers 2, 4, 3 and 1, the key lying in the last.
constexpr std::string_view kOrden = "2431";

struct Gaveta {
    engine::Size abierta;
    TopLeft en;      // the drawer pulled out
    TopLeft asa;     // its handle's zone
};
constexpr Gaveta kGavetas[] = {
    {{186, 124}, {256, 70.25f}, {343, 76}},
    {{184, 124}, {256, 116}, {343, 121}},
    {{184, 124}, {256, 160.25f}, {343, 166}},
    {{184, 124}, {254, 203}, {343, 211}},
};

// What a visit keeps, never saved: the digits entered, whether a drawer is
// out, and whether the key shows.
struct Cajonera {
    std::string clave;
    bool abierta = false;
    bool llaveVista = false;
};

void E307CUARTO(SceneBuilder& s) {
    engine::DisplayObject* abiertas[4];
    for (int k = 0; k < 4; ++k)
        abiertas[k] = s.prop("Graficos/e307gaveta.png", kGavetas[k].abierta, kGavetas[k].en, Start::Faded);
    auto* llave = s.prop("Graficos/e307llave.png", {54, 55}, TopLeft{346, 79.5f}, Start::Faded);  // key, in drawer 1
    Message* encontrada = s.message("He encontrado una llave pequena", kWhite);
    Message* nota = s.message(
        "Una nota que dice \"He dejado una llave dentro del gavetero magico, recuerda para abrir un gavetero magico "
        "debes saber darle la orden\"",
        kGreen, 5000);
    engine::DisplayObject* asas[4];
    for (int k = 0; k < 4; ++k) asas[k] = s.zone({100, 45}, kGavetas[k].asa);   // drawer handles
    auto* papel = s.zone({100, 100}, TopLeft{90, 90});                            // the rabbit's note
    const Leave pasos{.sound = "Audio/PasosMadera.wav"};
    s.exit({230, 80}, TopLeft{30, 250}, "E305INTERIOR", pasos);                   // floor
    s.back("E305INTERIOR", pasos);
    s.sounds({"Audio/SItem.wav", "Audio/Incorrecto.wav", "Audio/AbrirCloset.wav", "Audio/PasarPagina.wav"});

    auto visita = std::make_shared<Cajonera>();
    // A handle pulls its drawer out while none is; the touch goes on beneath,
    // to an open drawer (which closes) or the key.
    for (int k = 0; k < 4; ++k) {
        s.on(asas[k], [&s, visita, abiertas, llave, k] {
            if (visita->abierta) return false;
            abiertas[k]->alpha = 1;
            visita->abierta = true;
            s.play("Audio/AbrirCloset.wav");
            visita->clave += static_cast<char>('1' + k);
            engine::consoleLine(visita->clave);
            if (visita->clave.size() < kOrden.size()) return false;
            if (visita->clave == kOrden) {
                llave->alpha = 1;  // a key taken before stays hidden
                s.play("Audio/SItem.wav");
                visita->llaveVista = true;
                engine::consoleLine(std::to_string(s.flag("llavepct")));
            } else {
                visita->clave.clear();
                s.play("Audio/Incorrecto.wav");
            }
            return false;
        });
    }
    // An open drawer closes on a touch, until the key shows in drawer 1.
    for (auto* abierta : abiertas) {
        s.on(abierta, [&s, visita, abiertas] {
            if (visita->llaveVista) return true;
            s.play("Audio/AbrirCloset.wav");
            visita->abierta = false;
            for (auto* o : abiertas) o->alpha = 0;
            return true;
        });
    }
    s.pickUp(llave, "llavepct", kLlaveDeMetal, encontrada);
    s.on(papel, [&s, nota] {
        s.play("Audio/PasarPagina.wav");
        nota->show();
    });
}

const bool registrado = registrarEscena("E307CUARTO", &E307CUARTO);

}  // namespace
}  // namespace area3
