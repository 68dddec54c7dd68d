// The painting close-ups: unsolved they lead to their tile puzzle and hide
// the code panel; solved they show the painting, slide the covers apart on
// every entry and let the panel note its clue as a finger lands on it.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr Point kCuadro{240, 140};  // the puzzle zone, over the painting
constexpr Point kPanel{241, 224};
constexpr const char* kRevelada = "Al resolver el acertijo una secuencia de baldosas es revelada en el panel inferior";
constexpr const char* kIzquierda = "Graficos/e413izquierda.png";
constexpr const char* kDerecha = "Graficos/e413derecha.png";

struct Cuadro {
    const char* scene;
    const char* flag;
    const char* clue;
    const char* puzzle;
    const char* hall;
    const char* painting;
    const char* panel;
};
const Cuadro kCuadros[] = {
    {"E413CUADROI", "parbolr", "pista6a", "E414PB", "E412IZQUIERDA", "Graficos/e413resuelto.jpg",
     "Graficos/e413codigo.jpg"},
    {"E416CUADROD", "pfloresr", "pista6b", "E414PA", "E415DERECHA", "Graficos/e416resuelto.jpg",
     "Graficos/e415codigo.jpg"},
};

class Cuadros : public Dentro {
protected:
    float x(const char* name) {
        DisplayObject* o = find(name);
        return o ? o->x : -1;
    }
};

TEST_F(Cuadros, UnsolvedThePaintingLeadsToItsPuzzleAndThePanelTakesNoTouch) {
    for (const Cuadro& c : kCuadros) {
        SCOPED_TRACE(c.scene);
        fresh({}, c.scene);
        EXPECT_EQ(flag(std::string(c.scene) + "V"), 1);
        for (const char* o : {c.painting, c.panel, kIzquierda, kDerecha}) EXPECT_FLOAT_EQ(alphaOf(o), 0) << o;
        audio().clearEvents();
        tapAndWait(kPanel);
        EXPECT_EQ(flag(c.clue), 0);
        EXPECT_FALSE(showing(kRevelada));
        EXPECT_EQ(scene(), c.scene);
        tapAndWait(kCuadro);
        EXPECT_EQ(scene(), c.puzzle);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), c.scene);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), c.hall);
    }
}

TEST_F(Cuadros, SolvedThePaintingShowsAndTheCoversSlideApartOnEveryEntry) {
    for (const Cuadro& c : kCuadros) {
        SCOPED_TRACE(c.scene);
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(visit);
            estado().set(c.flag, 1);
            arrive(c.scene, 34);
            for (const char* o : {c.painting, c.panel, kIzquierda, kDerecha}) EXPECT_FLOAT_EQ(alphaOf(o), 1) << o;
            EXPECT_GT(x(kIzquierda), 220);  // just starting to slide
            EXPECT_LT(x(kDerecha), 262);
            wait(1000);
            EXPECT_FLOAT_EQ(x(kIzquierda), 197.87f);
            EXPECT_FLOAT_EQ(x(kDerecha), 284.5f);
            expectStays(c.scene, kCuadro);  // no way to the puzzle any more
            tapAndWait(kAtras);
            EXPECT_EQ(scene(), c.hall);
        }
    }
}

TEST_F(Cuadros, ThePanelNotesItsClueAsAFingerLandsAndShowsItsMessageOnlyOnLifting) {
    for (const Cuadro& c : kCuadros) {
        SCOPED_TRACE(c.scene);
        fresh({c.flag}, c.scene);
        audio().clearEvents();
        e().touch(engine::Phase::Began, 1, kPanel.x, kPanel.y);
        e().step();
        EXPECT_EQ(flag(c.clue), 1);
        EXPECT_EQ(plays(kDibujar), 1);
        EXPECT_FALSE(showing(kRevelada));
        e().touch(engine::Phase::Moved, 1, 400, 100);
        e().step();
        e().touch(engine::Phase::Ended, 1, 400, 100);  // lifted away from the panel
        wait(300);
        EXPECT_FALSE(showing(kRevelada));
        // A later touch shows the message; the clue is noted once.
        tap(kPanel);
        wait(300);
        EXPECT_TRUE(showing(kRevelada));
        EXPECT_EQ(plays(kDibujar), 1);
        EXPECT_EQ(scene(), c.scene);
    }
}

TEST_F(Cuadros, EachPanelNotesOnlyItsOwnClue) {
    fresh({"parbolr", "pfloresr"}, "E413CUADROI");
    tap(kPanel);
    EXPECT_EQ(flag("pista6a"), 1);
    EXPECT_EQ(flag("pista6b"), 0);
    fresh({"parbolr", "pfloresr"}, "E416CUADROD");
    tap(kPanel);
    EXPECT_EQ(flag("pista6a"), 0);
    EXPECT_EQ(flag("pista6b"), 1);
}

}  // namespace
}  // namespace area4_test
