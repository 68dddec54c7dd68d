#pragma once
// Two forms the first area's scenes share that the scene kit does not have:
// a text drawn in the scene, and the tip balloon of the house's close-ups.

#include <string>

#include "shell/game.h"
#include "shell/kit.h"
#include "shell/texts.h"

namespace area1 {

// A text of the text table in the current language, centred at a point, at
// opacity 0 (it takes touches once faded in).
inline engine::Text* textoEnEscena(shell::SceneBuilder& s, shell::Clave clave, engine::Color color, float ancho,
                                   float tamano, shell::Centre en, const std::string& fuente = shell::fuente) {
    engine::Text* t = s.group().addText(shell::texto(clave), fuente, tamano, color, ancho);
    t->name = std::string(clave.texto().substr(0, 24));
    t->placeCentre(en.x, en.y);
    t->alpha = 0;
    return t;
}

// The tip balloon: a bubble with a short tip, shown once with a first-time
// event and left until the scene is left. It takes no touch.
struct Globo {
    engine::Image* globo = nullptr;
    engine::Text* consejo = nullptr;
};

// The balloon centred at `en`, stretched vertically by `estirar`, and its tip
// 5 right of and 5 above its centre; both at opacity 0.
inline Globo globoConsejo(shell::SceneBuilder& s, shell::Centre en, float estirar, shell::Clave clave, float tamano) {
    Globo g;
    g.globo = s.prop("Graficos/e000globo.png", {117, 128}, en, shell::Start::Faded, shell::Pivot::centre());
    g.globo->yScale = estirar;
    g.consejo = textoEnEscena(s, clave, shell::kWhite, 100, tamano, shell::Centre{en.x + 5, en.y - 5},
                              shell::fuenteCondensada);
    return g;
}

// Fades the balloon and its tip in together.
inline void mostrarGlobo(shell::SceneBuilder& s, const Globo& g, double retraso, double tiempo) {
    s.fadeIn(g.globo, tiempo, retraso);
    s.fadeIn(g.consejo, tiempo, retraso);
}

}  // namespace area1
