// The hint level list and the five hint pages with their covers.
#include <map>
#include <string>

#include "engine/widgets.h"
#include "scenes/notebook/pistas.h"
#include "tests/notebook/fixture.h"

namespace notebook::testing {
namespace {

// Checks the hint table, then plays the hint pages: tapping covers, dragging, leaving and coming
// back. pista() finds a hint's cover, text and label in the page on show, and esperaTapada() and
// esperaDestapada() compare them with the two resting states, so a test must first wait out a
// slide. The pointers belong to the page entered last and have to be fetched again after entrar().
// The final test walks from the level list to each page.
TEST(HintTable, FiftyFiveHintsInOrderEveryOneWithItsText) {
    int siguiente = 1;
    for (const PaginaDePistas& p : kPaginasDePistas) {
        SCOPED_TRACE(p.escena);
        // Each page must begin right after the last hint of the one before, so a gap or an overlap
        // between pages fails; ending at 56 means 55 hints in all.
        EXPECT_EQ(p.primera, siguiente);
        EXPECT_GE(p.ultima, p.primera);
        EXPECT_LE(kPrimeraPistaY + kEntrePistas * static_cast<float>(p.ultima - p.primera), p.altoContenido)
            << "the last hint lies inside the content";
        siguiente = p.ultima + 1;
        EXPECT_TRUE(shell::detail::esClaveDelJuego(p.nivel));
        for (int n = p.primera; n <= p.ultima; ++n)
            EXPECT_TRUE(shell::detail::esClaveDelJuego("pista" + std::to_string(n))) << n;
    }
    EXPECT_EQ(siguiente, 56);
}

class Pistas : public Libreta {
protected:
    // Inside the fixture this name means the three objects that make up one hint on the screen.
    struct Pista {
        engine::Image* tapa;
        engine::Text* rotulo;
        engine::Text* texto;
    };
    // The i-th hint of the page shown (from 1), found by its cover's name.
    Pista pista(int n) {
        // All three pointers start as null and stay so when no cover, or more than one, bears the
        // name.
        Pista p{};
        auto tapas = todos<engine::Image>(pagina(), [n](engine::Image& i) { return i.name == "pista" + std::to_string(n); });
        if (tapas.size() != 1) return p;
        p.tapa = tapas.front();
        engine::Group& columna = *p.tapa->parent();
        // The three are neighbours in their group, in the order text, cover, label, so the cover's
        // place gives the other two. Inserting an object between them would break this lookup.
        const int i = columna.indexOf(p.tapa);
        p.texto = dynamic_cast<engine::Text*>(columna.child(i - 1));
        p.rotulo = dynamic_cast<engine::Text*>(columna.child(i + 1));
        return p;
    }
    // Needs a page that has a scroll view: front() of an empty list is undefined.
    engine::ScrollView& vista() { return *todos<engine::ScrollView>(pagina()).front(); }

    void esperaTapada(const Pista& p) {
        EXPECT_EQ(p.tapa->x, kTapaCerrada);
        EXPECT_EQ(p.tapa->xScale, 1);
        EXPECT_EQ(p.rotulo->x, kRotuloCerrado);
        EXPECT_FLOAT_EQ(p.texto->alpha, 0.3f);
    }
    void esperaDestapada(const Pista& p) {
        EXPECT_EQ(p.tapa->x, kTapaAbierta);
        // The scale of -1 mirrors the cover, which leaves its tab within reach at the left edge to
        // close it again.
        EXPECT_EQ(p.tapa->xScale, -1);
        EXPECT_EQ(p.rotulo->x, kRotuloAbierto);
        EXPECT_EQ(p.texto->alpha, 1);
    }
};

// A few hints as the text table words them in Spanish, the fixture's language.
const std::map<int, std::string> kTextos = {
    {1, "Toca la mesita de la parte de abajo del salón y recoge la llave de oro. No insistas con las puertas grandes: "
        "no se abren con ninguna llave."},
    {12, "El paso de arriba de la cueva de la cascada lleva al bosque. Desde el lago, el camino de abajo a la derecha "
         "lleva a la aldea."},
    {55, "Tras el espejo reparado hay cuatro pasillos de puertas: elige la tercera, luego la primera, después la "
         "segunda y por último la cuarta. Las demás te devuelven a otros lugares."},
};

TEST_F(Pistas, EveryPageHoldsItsHintsCoveredOneUnderAnother) {
    for (const PaginaDePistas& pg : kPaginasDePistas) {
        SCOPED_TRACE(pg.escena);
        entrar(std::string(pg.escena));
        EXPECT_FALSE(hudVisible());
        // The lowest offset is the view's height of 320 less the content's height: content 1000
        // high could scroll to -680.
        EXPECT_EQ(vista().minOffset().y, 320 - pg.altoContenido);
        EXPECT_EQ(vista().minOffset().x, 0) << "hint pages scroll only up and down";
        for (int n = pg.primera; n <= pg.ultima; ++n) {
            SCOPED_TRACE(n);
            const Pista p = pista(n);
            ASSERT_TRUE(p.tapa && p.texto && p.rotulo);
            esperaTapada(p);
            EXPECT_EQ(p.tapa->y, kPrimeraPistaY + kEntrePistas * static_cast<float>(n - pg.primera));
            EXPECT_EQ(p.texto->text(), shell::texto(shell::Clave::calculada("pista" + std::to_string(n))));
            EXPECT_EQ(p.rotulo->text(), "Ver pista " + std::to_string(n));
            if (const auto it = kTextos.find(n); it != kTextos.end()) {
                EXPECT_EQ(p.texto->text(), it->second);
            }
        }
        // Counting the covers by picture finds extra ones that the lookup by number would miss:
        // hints 1 to 10 call for 10 - 1 + 1 = 10.
        EXPECT_EQ(todos<engine::Image>(pagina(), [](engine::Image& i) { return i.path() == "Graficos/e00cpista.png"; }).size(),
                  static_cast<std::size_t>(pg.ultima - pg.primera + 1));
    }
}

TEST_F(Pistas, ATapUncoversAndTheMirroredTabCoversAgain) {
    entrar("EPISTAS02");
    const Pista p = pista(12), otra = pista(11);
    const float y = p.tapa->y;
    // The second round proves that a hint covered again is back in its starting state and can be
    // opened once more.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        tocar(240, y);
        esperar(600);
        esperaDestapada(p);
        // The neighbouring hint must stay as it was, so a touch acts on one cover alone.
        esperaTapada(otra);
        tocar(30, y);  // the end of the mirrored cover, at the screen's left edge
        esperar(600);
        esperaTapada(p);
    }
}

TEST_F(Pistas, TapsWhileTheCoverSlidesAreIgnored) {
    entrar("EPISTAS01");
    const Pista p = pista(1);
    tocar(240, 50);
    // Stops in the middle of the slide, as the two checks on the position confirm.
    esperar(200);
    EXPECT_NE(p.tapa->x, kTapaCerrada);
    EXPECT_NE(p.tapa->x, kTapaAbierta);
    EXPECT_EQ(p.tapa->xScale, 1) << "it turns over only once it has arrived";
    // Touches the cover where it is at this moment. Were the touch accepted, the cover would turn
    // back and not end up open.
    tocar(p.tapa->x, 50);
    esperar(400);
    esperaDestapada(p);
    tocar(30, 50);
    esperar(200);
    tocar(p.tapa->x, 50);
    esperar(400);
    esperaTapada(p);
}

TEST_F(Pistas, ADragOfMoreThanFiveUnitsScrollsAndLeavesTheHint) {
    struct Case {
        const char* what;
        float dx, dy;
        bool tap;
    };
    // Five units is the largest movement that still counts as a tap, measured on each axis by
    // itself: 5 left and 5 up is about 7.1 in a straight line and is still a tap.
    const Case cases[] = {
        {"5 down", 0, 5, true},
        {"5 right", 5, 0, true},
        {"5 left and 5 up", -5, -5, true},
        {"6 up", 0, -6, false},
        {"6 right", 6, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entrar("EPISTAS03");
        const Pista p = pista(23);
        const float y = p.tapa->y;
        abajo(240, y);
        mover(240 + c.dx, y + c.dy);
        // The first move passes the limit and this one carries on 40 further up, so that the page
        // has a distance to scroll that can be measured.
        if (!c.tap) mover(240 + c.dx, y + c.dy - 40);  // on with the drag
        arriba(240 + c.dx, y + c.dy - (c.tap ? 0 : 40));
        esperar(3000);
        if (c.tap) {
            esperaDestapada(p);
            EXPECT_EQ(vista().contentOffset().y, 0);
        } else {
            esperaTapada(p);
            // The finger ends 46 up in one case and 40 up in the other, so an offset below -30
            // fits both.
            EXPECT_LT(vista().contentOffset().y, -30) << "the page follows the finger";
        }
        // Leaving the page makes the next case start with covered hints and the page at the top.
        entrar("E000INDICE");
    }
}

TEST_F(Pistas, ADragBetweenTheHintsScrollsThePage) {
    entrar("EPISTAS04");
    // Hint 1 is touched at y 50 and hint 2 at 170, so 110 is halfway and the drag begins on
    // neither cover.
    abajo(240, 110);  // between hints 1 and 2
    // Ten steps of 20 move the finger 200 up, to -90; the check below leaves room for a page that
    // follows a little less.
    for (int i = 1; i <= 10; ++i) mover(240, 110.0f - 20 * i);
    arriba(240, -90);
    EXPECT_LT(vista().contentOffset().y, -150);
}

TEST_F(Pistas, ComingBackShowsEveryHintCoveredAndThePageAtTheTop) {
    entrar("EPISTAS01");
    tocar(240, 50);
    // Two hints are opened without a wait between them, so one cover sliding must not block
    // another.
    tocar(240, 170);
    esperar(600);
    esperaDestapada(pista(2));
    tocarYEsperar(459, 29);
    ASSERT_EQ(escena(), "E000INDICE");
    EXPECT_FALSE(hudVisible());
    EXPECT_FALSE(shell::barraAbierta());
    entrar("EPISTAS01");
    // The objects are looked up anew, since the page has been entered again since the last lookup.
    for (int n = 1; n <= 10; ++n) esperaTapada(pista(n));
    EXPECT_EQ(vista().contentOffset().y, 0);
}

// Leaving while a cover slides: its turn-over and the text's fade belong to
// the page and end with it, leaving as much running as leaving a page at rest.
TEST_F(Pistas, LeavingWhileACoverSlidesLeavesNothingRunning) {
    entrar("EPISTAS05");
    tocar(459, 29);
    ASSERT_EQ(escena(), "E000INDICE");
    esperar(600);  // the page's tweens draw it until the transition has ended
    // These counts come from leaving a page at rest and are the measure for the second visit,
    // which differs by one touched cover.
    const std::size_t tweens = motor->tweens().count(), timers = motor->timers().count();
    entrar("EPISTAS05");
    tocar(240, 50);
    // The slide is still under way at this point, so its end falls after the page has been left.
    esperar(100);
    tocar(459, 29);
    ASSERT_EQ(escena(), "E000INDICE");
    esperar(600);
    EXPECT_EQ(motor->tweens().count(), tweens);
    EXPECT_EQ(motor->timers().count(), timers);
    // Lets whatever both visits leave running finish, after which nothing may be left at all.
    esperar(1500);
    EXPECT_EQ(motor->tweens().count(), 0u);
    EXPECT_EQ(motor->timers().count(), 0u);
}

TEST_F(Pistas, TheLevelListOpensEachLevelAndGoesBackToTheIndex) {
    // The levels lie 60 apart from y 40 down, in the order of kPaginasDePistas, so the fifth is
    // touched at 280. Reordering the table without the list would fail here.
    float y = 40;
    for (const PaginaDePistas& pg : kPaginasDePistas) {
        SCOPED_TRACE(pg.escena);
        entrar("EGPISTAS");
        EXPECT_FALSE(hudVisible());
        tocarYEsperar(240, y);
        EXPECT_EQ(escena(), pg.escena);
        y += 60;
    }
    entrar("EGPISTAS");
    tocarYEsperar(455, 40);
    EXPECT_EQ(escena(), "E000INDICE") << "also when the list was opened from the main menu";
}

}  // namespace
}  // namespace notebook::testing
