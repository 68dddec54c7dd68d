// The map overview and the six area maps.
#include <map>
#include <set>
#include <string>

#include "engine/widgets.h"
#include "scenes/notebook/mapas.h"
#include "tests/notebook/fixture.h"

namespace notebook::testing {
namespace {

// Checks the map tables on their own, then the pages that draw them: which tiles show, where the
// marker sits, how a map scrolls, and when the overview lets an area open. teselas() turns the
// grids of kMapas into a lookup from scene name to Celda, and the table and map tests take their
// expectations from it. A Celda points into kMapas itself, so comparing addresses tells whether
// two tiles share a map, even between separate calls of teselas(). Its row and column count from
// 1.
struct Celda {
    const MapaDeArea* mapa;
    int fila, columna;
};

// Every tile of the six maps by its scene.
std::map<std::string, Celda> teselas() {
    // Rows and columns run from 1 while the grid is indexed from 0, hence the - 1 on both. Empty
    // cells are left out.
    std::map<std::string, Celda> out;
    for (const MapaDeArea& m : kMapas)
        for (int f = 1; f <= kFilas; ++f)
            for (int c = 1; c <= kColumnas; ++c)
                if (const std::string_view e = m.celdas[f - 1][c - 1]; !celdaVacia(e)) {
                    // emplace() keeps the first tile of a scene and reports false for a second
                    // one, so a scene placed twice fails in each test that calls teselas().
                    EXPECT_TRUE(out.emplace(std::string(e), Celda{&m, f, c}).second) << e << " has two tiles";
                }
    return out;
}

TEST(MapTables, TheTilesAreExactlyTheScenesWhoseVisitedFlagIsSaved) {
    std::set<std::string> conTesela, conBandera;
    for (const auto& [escena, celda] : teselas()) conTesela.insert(escena);
    for (const shell::Field& f : shell::kFields) {
        if (f.kind != shell::FieldKind::Visited) continue;
        ASSERT_EQ(f.name.back(), 'V') << f.name;
        // The flag is the scene name with a V behind it: E101SALONV stands for the tile E101SALON.
        conBandera.insert(std::string(f.name.substr(0, f.name.size() - 1)));
    }
    EXPECT_EQ(conTesela, conBandera);
}

TEST(MapTables, EachTileLiesOnTheMapOfItsOwnArea) {
    // The digit after the E is the area: E101SALON gives '1' - '0' = 1.
    for (const auto& [escena, celda] : teselas())
        EXPECT_EQ(escena[1] - '0', celda.mapa->area) << escena << " on " << celda.mapa->pagina;
}

TEST(MapTables, EachAreaButtonOpensItsMapOnceItsFirstSceneIsVisited) {
    const auto todas = teselas();
    // The loop pairs button i with map i, so unequal lengths would read past the end of kMapas;
    // the assertion stops the test first.
    ASSERT_EQ(std::size(kBotonesDeArea), std::size(kMapas));
    for (std::size_t i = 0; i < std::size(kBotonesDeArea); ++i) {
        const BotonDeArea& b = kBotonesDeArea[i];
        SCOPED_TRACE(b.mapa);
        EXPECT_EQ(b.mapa, kMapas[i].pagina);
        EXPECT_EQ(b.area, kMapas[i].area);
        ASSERT_EQ(b.puerta.back(), 'V');
        // Cutting the V off the gate flag gives the scene to look up, so the gate must belong to a
        // scene with a tile, and that tile must lie on the map the button opens.
        const auto it = todas.find(std::string(b.puerta.substr(0, b.puerta.size() - 1)));
        ASSERT_NE(it, todas.end()) << "the gate is no tile's flag";
        EXPECT_EQ(it->second.mapa, &kMapas[i]);
        EXPECT_TRUE(shell::State::field(b.puerta)) << "the state file does not keep the gate flag";
    }
}

TEST(MapTables, TilePicturesAndPlaces) {
    struct Case {
        int area, fila, columna;
        const char* imagen;
        engine::Point centro;
        engine::Size tamano;
    };
    // Cells are numbered along the rows, six to a row: row 6, column 4 is 5 * 6 + 4 = 34, which
    // gives m134.jpg. Areas 4 and 6 put an underscore before the number. Columns are 140 apart, so
    // column 4 is centred at 70 + 3 * 140 = 490. The row centres are not evenly spaced, and the
    // heights of 98 and 99 vary, so several rows and areas are sampled.
    const Case cases[] = {
        {1, 6, 4, "Graficos/m134.jpg", {490, 542}, {140, 98}},
        {1, 2, 1, "Graficos/m107.jpg", {70, 158}, {140, 98}},
        {2, 4, 6, "Graficos/m224.jpg", {770, 350}, {140, 99}},
        {3, 5, 1, "Graficos/m325.jpg", {70, 444}, {140, 98}},
        {4, 7, 4, "Graficos/m4_40.jpg", {490, 641}, {140, 98}},
        {6, 1, 1, "Graficos/m6_01.jpg", {70, 50}, {140, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imagen);
        EXPECT_EQ(imagenDeTesela(c.area, numeroDeCelda(c.fila, c.columna)), c.imagen);
        const engine::Point p = centroDeTesela(c.area, c.fila, c.columna);
        EXPECT_EQ(p.x, c.centro.x);
        EXPECT_EQ(p.y, c.centro.y);
        const engine::Size s = tamanoDeTesela(c.area, c.fila);
        EXPECT_EQ(s.w, c.tamano.w);
        EXPECT_EQ(s.h, c.tamano.h);
    }
}

class Mapas : public Libreta {
protected:
    engine::Image* luz() { return unaImagen(pagina(), "Graficos/e614luz1.png"); }
    engine::ScrollView* vista() {
        // Gives null unless the page holds exactly one scroll view, so a missing or doubled one
        // fails the caller's assertion.
        auto v = todos<engine::ScrollView>(pagina());
        return v.size() == 1 ? v.front() : nullptr;
    }
};

TEST_F(Mapas, EveryVisitedSceneShowsItsTileAndNoOtherTileShows) {
    for (const auto& [visitada, celda] : teselas()) {
        // Clears the flag of the previous round, whose tile would otherwise still show.
        shell::estado().setFresh("es");
        shell::estado().set(visitada + "V", "1");  // as a loaded file holds it
        entrar(std::string(celda.mapa->pagina));
        SCOPED_TRACE(visitada);
        for (const auto& [escena, otra] : teselas()) {
            // A page holds the tiles of its own map, so those of other maps cannot be looked up in
            // it.
            if (otra.mapa != celda.mapa) continue;
            engine::Image* t = unaImagen(pagina(), imagenDeTesela(otra.mapa->area, numeroDeCelda(otra.fila, otra.columna)));
            ASSERT_TRUE(t);
            // Hidden tiles exist with alpha 0 rather than being absent, which is why each one is
            // asserted before its alpha is read.
            EXPECT_EQ(t->alpha, escena == visitada ? 1 : 0) << escena;
        }
    }
}

TEST_F(Mapas, TheMarkerSitsOnTheTileOfTheCurrentSceneOnlyOnItsOwnMap) {
    for (const auto& [actual, celda] : teselas()) {
        shell::estado().set("escena", actual);
        for (const MapaDeArea& m : kMapas) {
            entrar(std::string(m.pagina));
            SCOPED_TRACE(actual + " on " + std::string(m.pagina));
            engine::Image* l = luz();
            ASSERT_TRUE(l);
            // On the five other maps the marker is still there but parked at -20, -20, outside the
            // map's corner.
            const engine::Point donde = celda.mapa == &m ? centroDeTesela(m.area, celda.fila, celda.columna)
                                                         : engine::Point{-20, -20};
            EXPECT_EQ(l->x, donde.x);
            EXPECT_EQ(l->y, donde.y);
        }
    }
}

TEST_F(Mapas, ScenesWithoutATileLeaveTheMarkerOffTheMap) {
    // These names have no cell in any grid, though some carry an area digit: E214ICARRETA must not
    // put the marker on the map of area 2.
    for (const char* actual : {"EINTRO", "E214ICARRETA", "E610A1", "E701PASAJEA", "E000MENU", ""}) {
        shell::estado().set("escena", actual);
        for (const MapaDeArea& m : kMapas) {
            entrar(std::string(m.pagina));
            SCOPED_TRACE(std::string(actual) + " on " + std::string(m.pagina));
            ASSERT_TRUE(luz());
            EXPECT_EQ(luz()->x, -20);
            EXPECT_EQ(luz()->y, -20);
        }
    }
}

TEST_F(Mapas, AMapOpensAtItsOwnOffsetWhereverItWasLeft) {
    for (const MapaDeArea& m : kMapas) {
        SCOPED_TRACE(m.pagina);
        entrar(std::string(m.pagina));
        ASSERT_TRUE(vista());
        EXPECT_EQ(vista()->contentOffset().x, m.desplazamiento.x);
        EXPECT_EQ(vista()->contentOffset().y, m.desplazamiento.y);
        abajo(200, 200);
        // Five steps of 20 right and 15 down take the finger from 200, 200 to 300, 275, where it
        // is lifted.
        for (int i = 1; i <= 5; ++i) mover(200.0f + 20 * i, 200.0f + 15 * i);
        arriba(300, 275);
        // Gives the scrolling time to settle after the release, so that the offset compared is a
        // resting one.
        esperar(2000);
        EXPECT_NE(vista()->contentOffset().x, m.desplazamiento.x) << "a drag on a tile scrolls the map";
        // The map has to be left and entered again, since the starting offset is expected on
        // entry.
        entrar("EMAPA");
        entrar(std::string(m.pagina));
        EXPECT_EQ(vista()->contentOffset().x, m.desplazamiento.x);
        EXPECT_EQ(vista()->contentOffset().y, m.desplazamiento.y);
    }
}

TEST_F(Mapas, TheBackButtonLeadsToTheOverviewWithNothingOfTheMapLeft) {
    // The gate flag of area 1 must be set, or the touch below would show the message and stay on
    // the overview.
    shell::estado().set("E101SALONV", 1);
    entrar("EMAPA");
    tocarYEsperar(215 + 44, 215 + 35);
    ASSERT_EQ(escena(), "EMAPA01");
    tocarYEsperar(439, 59);
    EXPECT_EQ(escena(), "EMAPA");
    EXPECT_FALSE(hudVisible());
    EXPECT_FALSE(shell::barraAbierta());
    // Searches the view of all scenes and not just the current page, so a scroll view left behind
    // by the map is found too.
    EXPECT_TRUE(todos<engine::ScrollView>(motor->scenes().view()).empty());
}

class Resumen : public Libreta {
protected:
    engine::Text* aviso() {
        // Found by its Spanish wording, so these tests need the state's language to be Spanish; in
        // another language this gives null.
        auto t = todos<engine::Text>(pagina(),
                                     [](engine::Text& x) { return x.text() == "Todavía no has estado en esta zona."; });
        return t.size() == 1 ? t.front() : nullptr;
    }
    engine::RectShape* banda() {
        // The band is recognised by its width of 600, so a second rectangle of that width on the
        // page would make this give null.
        auto r = todos<engine::RectShape>(pagina(), [](engine::RectShape& x) { return x.width() == 600; });
        return r.size() == 1 ? r.front() : nullptr;
    }
};

TEST_F(Resumen, AnAreaButtonOpensItsMapOnlyOnceTheGateFlagIsSet) {
    for (const BotonDeArea& b : kBotonesDeArea) {
        SCOPED_TRACE(b.mapa);
        // Half the size added to the corner gives the middle of the button.
        const float x = b.esquina.x + b.tamano.w / 2, y = b.esquina.y + b.tamano.h / 2;
        // Both values are texts, as a loaded file holds them, so the closed case also shows that
        // "0" is not taken for a set flag.
        for (const char* valor : {"0", "1"}) {
            shell::estado().setFresh("es");
            shell::estado().set(b.puerta, valor);
            entrar("EMAPA");
            ASSERT_TRUE(aviso());
            tocarYEsperar(x, y);
            if (std::string(valor) == "1") {
                EXPECT_EQ(escena(), b.mapa);
            } else {
                EXPECT_EQ(escena(), "EMAPA");
                EXPECT_EQ(aviso()->alpha, 1);
                EXPECT_FLOAT_EQ(banda()->alpha, 0.7f);
            }
        }
    }
}

TEST_F(Resumen, TheMessageIsNotRestartedWhileItShows) {
    entrar("EMAPA");
    tocar(259, 250);
    esperar(2000);
    tocar(259, 250);  // shown since 2 s: this touch changes nothing
    // This is 3500 ms after the first touch but 1500 ms after the second. The message was still up
    // at 2000 ms, so one restarted by the second touch would still be showing now.
    esperar(1000 + 500);
    EXPECT_EQ(aviso()->alpha, 0);
    EXPECT_EQ(banda()->alpha, 0);
    tocar(259, 250);
    esperar(300);
    EXPECT_EQ(aviso()->alpha, 1) << "once faded out it shows again";
}

// The message's fades belong to the page: leaving it mid-message leaves as
// much running as leaving it without one (the HUD's own slides).
TEST_F(Resumen, LeavingWhileTheMessageShowsLeavesNothingRunning) {
    // This first visit shows no message and serves as the measure: the counts after it are what
    // leaving the page costs by itself. The second visit must use the same waits to be comparable.
    entrar("EMAPA");
    tocar(456, 29);
    ASSERT_EQ(escena(), "E000INDICE");
    esperar(600);  // the page's tweens draw it until the transition has ended
    const std::size_t tweens = motor->tweens().count(), timers = motor->timers().count();
    entrar("EMAPA");
    tocar(259, 250);
    // Long enough for the message to be up, so that its fade-out is still pending when the page is
    // left.
    esperar(300);
    tocar(456, 29);
    ASSERT_EQ(escena(), "E000INDICE");
    esperar(600);
    EXPECT_EQ(motor->tweens().count(), tweens) << "the message's fade-out outlived its page";
    EXPECT_EQ(motor->timers().count(), timers);
    // By now the work common to both visits has ended too, so anything still counted would be a
    // leftover.
    esperar(4000);
    EXPECT_EQ(motor->tweens().count(), 0u);
    EXPECT_EQ(motor->timers().count(), 0u);
}

}  // namespace
}  // namespace notebook::testing
