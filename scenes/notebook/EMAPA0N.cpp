// The six area maps: the map ground of the world's drawing, dragged in any
// direction, with a tile for every scene visited and a light where the player stands.
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "scenes/notebook/libreta.h"
#include "scenes/notebook/mapas.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/state.h"

namespace notebook {
namespace {

using shell::Centre;
using shell::TopLeft;

void mapaDeArea(const MapaDeArea& m, shell::SceneBuilder& s) {
    s.hide(s.picture());  // the map fills the screen: the page has no picture of its own
    auto* vista = vistaDeLibreta(s, {840, 690}, true);
    vista->name = "mapa";
    engine::Group& mapa = vista->content();
    imagenEn(mapa, "Graficos/fmapa.jpg", {840, 690}, TopLeft{0, 0});

    struct Tesela {
        engine::Image* imagen;
        std::string_view escena;
    };
    std::vector<Tesela> teselas;
    for (int fila = 1; fila <= kFilas; ++fila) {
        for (int columna = 1; columna <= kColumnas; ++columna) {
            const std::string_view escena = m.celdas[fila - 1][columna - 1];
            if (celdaVacia(escena)) continue;
            const engine::Point c = centroDeTesela(m.area, fila, columna);
            engine::Image* t = imagenEn(mapa, imagenDeTesela(m.area, numeroDeCelda(fila, columna)),
                                        tamanoDeTesela(m.area, fila), Centre{c.x, c.y});
            t->alpha = 0;
            teselas.push_back({t, escena});
        }
    }
    engine::Image* luz = imagenEn(mapa, "Graficos/e614luz1.png", {20, 20}, Centre{-20, -20});
    luz->xScale = luz->yScale = 1.5f;
    luz->rotation = -20;
    luz->alpha = 0.9f;

    vista->scrollTo(m.desplazamiento.x, m.desplazamiento.y);
    const std::string actual = shell::estado().text("escena");
    for (const Tesela& t : teselas)
        if (t.escena == actual) luz->placeCentre(t.imagen->x, t.imagen->y);
    for (const Tesela& t : teselas)
        if (s.flag(std::string(t.escena) + "V")) t.imagen->alpha = 1;

    salirA(s, "EMAPA", TopLeft{410, 30});
}

const bool registrados = [] {
    for (const MapaDeArea& m : kMapas) registrarPagina(m.pagina, [&m](shell::SceneBuilder& s) { mapaDeArea(m, s); });
    return true;
}();

}  // namespace
}  // namespace notebook
