// The five hint pages: a column of numbered hints, each under a cover that a
// tap slides aside and a second tap brings back; a drag anywhere scrolls the page.
#include <cmath>
#include <string>

#include "engine/widgets.h"
#include "scenes/notebook/libreta.h"
#include "scenes/notebook/pistas.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/texts.h"

namespace notebook {
namespace {

using shell::Centre;
using shell::TopLeft;

constexpr double kDeslizarMs = 500;

// One hint: its text, the cover over it and the cover's label.
struct PistaTapada {
    engine::Text* texto;
    engine::Image* tapa;
    engine::Text* rotulo;
};

// Slides the cover aside (or back) and turns it over once it has arrived, so
// its end stays in view at the left edge as the tab for the second tap; the
// text comes to full strength (or goes back to faint) meanwhile.
void deslizar(shell::SceneBuilder& s, const PistaTapada& p, bool abrir) {
    shell::reproducir(shell::sonidos().SBoton);
    engine::Image* tapa = p.tapa;
    s.tween(p.rotulo, {.x = abrir ? kRotuloAbierto : kRotuloCerrado}, {.time = kDeslizarMs});
    s.tween(tapa, {.x = abrir ? kTapaAbierta : kTapaCerrada},
            {.time = kDeslizarMs, .then = [tapa, abrir] { tapa->xScale = abrir ? -1 : 1; }});
    s.tween(p.texto, {.alpha = abrir ? 1.0f : 0.3f}, {.time = kDeslizarMs});
}

// The cover takes every phase of its touches: a drag hands the finger to the
// page's scroll view, a tap opens or shuts the cover once it is at rest.
bool tocarTapa(shell::SceneBuilder& s, const PistaTapada& p, engine::ScrollView& vista, const engine::TouchEvent& t) {
    switch (t.phase) {
        case engine::Phase::Moved:
            if (std::abs(t.x - t.xStart) > kUmbralDeArrastre || std::abs(t.y - t.yStart) > kUmbralDeArrastre)
                vista.takeFocus(t);
            break;
        case engine::Phase::Ended:
            if (p.tapa->x == kTapaCerrada) deslizar(s, p, true);
            else if (p.tapa->x == kTapaAbierta) deslizar(s, p, false);
            break;
        default:
            break;
    }
    return true;
}

void paginaDePistas(const PaginaDePistas& pagina, shell::SceneBuilder& s) {
    s.background("Graficos/E000PISTAS.jpg");
    s.picture()->xScale = s.picture()->yScale = 1.3f;
    auto* vista = vistaDeLibreta(s, {480, pagina.altoContenido}, false);
    vista->name = "pistas";
    engine::Group& columna = vista->content();
    const std::string& mostrar = shell::texto("mostrar");
    for (int n = pagina.primera; n <= pagina.ultima; ++n) {
        const float y = kPrimeraPistaY + kEntrePistas * static_cast<float>(n - pagina.primera);
        const std::string clave = "pista" + std::to_string(n);
        PistaTapada p;
        p.texto = columna.addText(shell::texto(shell::Clave::calculada(clave)), shell::fuenteCondensada, 20,
                                  {0, 0, 0, 255}, 350);
        p.texto->placeCentre(240, y);
        p.texto->alpha = 0.3f;
        p.tapa = imagenEn(columna, "Graficos/e00cpista.png", {413, 113}, Centre{kTapaCerrada, y});
        p.tapa->name = clave;
        p.rotulo = columna.addText(mostrar + " " + std::to_string(n), shell::fuenteCondensada, 25, {0, 0, 0, 255}, 350);
        p.rotulo->placeCentre(kRotuloCerrado, y);
        s.onTouch(p.tapa, [&s, p, vista](const engine::TouchEvent& t) { return tocarTapa(s, p, *vista, t); });
    }
    salirA(s, "E000INDICE", TopLeft{430, 0});
}

const bool registradas = [] {
    for (const PaginaDePistas& p : kPaginasDePistas)
        registrarPagina(p.escena, [&p](shell::SceneBuilder& s) { paginaDePistas(p, s); });
    return true;
}();

}  // namespace
}  // namespace notebook
