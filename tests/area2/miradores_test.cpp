// The four-piece lock, the left lookout with its flying machine, the right
// lookout and the telescope's view: piece positions against the solution with
// the tower hooks free or not, the machine's rise played once and its one
// flight, and what each lookout shows from its flags.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/particles.h"
#include "tests/area2/bosque.h"

namespace area2_test {
namespace {

// ------------------------------------------------------------ four-piece lock

constexpr const char* kPiezas[] = {"Graficos/p1.png", "Graficos/p2.png", "Graficos/p3.png", "Graficos/p4.png"};
constexpr float kPiezaX[] = {120, 205, 290, 375};  // the middles of the four pieces
constexpr float kToqueY = 230;                     // on a piece at any stop, above the frame's middle
constexpr float kParadas[] = {43.25f, 96, 148.75f, 201.5f};

class Maderos : public Bosque {
protected:
    Point pieza(int i) { return {kPiezaX[i], kToqueY}; }
    float top(int i) { return find(kPiezas[i])->y; }
    // Slides each piece from stop 1 to the stop asked (1 to 4), one at a time.
    void setPieces(const std::array<int, 4>& stops) {
        for (int i = 0; i < 4; ++i)
            for (int n = 1; n < stops[i]; ++n) {
                tap(pieza(i));
                wait(250);
            }
    }
};

struct LockRow {
    const char* name;
    std::array<int, 4> stops;
    bool ventanar;
    bool opens;
};
const LockRow kLocks[] = {
    {"solution, hooks free", {1, 4, 2, 3}, true, true},
    {"solution, hooks still held", {1, 4, 2, 3}, false, false},
    {"last piece one short", {1, 4, 2, 2}, true, false},
    {"first piece moved", {2, 4, 2, 3}, true, false},
    {"middle pieces swapped", {1, 2, 4, 3}, true, false},
    {"all at the bottom", {4, 4, 4, 4}, true, false},
};

TEST_F(Maderos, OnlyTheSolutionWithTheHooksFreeReleasesTheMachine) {
    for (const LockRow& r : kLocks) {
        SCOPED_TRACE(r.name);
        if (r.ventanar) visit("E211MADEROS", {"panela", "ventanar"});
        else visit("E211MADEROS", {"panela"});
        EXPECT_EQ(flag("E211MADEROSV"), 1);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(top(i), kParadas[0]);
        audio().clearEvents();
        setPieces(r.stops);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(top(i), kParadas[r.stops[i] - 1]);
        EXPECT_EQ(flag("maquina"), r.opens ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), r.opens ? 1 : 0);
        wait(1300);
        EXPECT_EQ(scene(), r.opens ? "E211MIRADORI" : "E211MADEROS");
    }
}

TEST_F(Maderos, APieceStepsThroughItsFourStopsAndBackUpInOneSlide) {
    visit("E211MADEROS", {});
    for (int stop : {1, 2, 3, 0}) {
        SCOPED_TRACE(stop);
        audio().clearEvents();
        tap(pieza(2));
        EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 1);
        wait(100);  // half way
        EXPECT_GT(std::abs(top(2) - kParadas[stop]), 1);
        wait(150);
        EXPECT_FLOAT_EQ(top(2), kParadas[stop]);
    }
}

// Any piece can be the one that completes the solution: each row leaves one
// piece a stop short (the first one at stop 4, a slide from going back up)
// and slides it last.
TEST_F(Maderos, WhicheverPieceLandsLastOnTheSolutionOpensTheLock) {
    struct Ultima {
        int pieza;
        std::array<int, 4> antes;
    };
    const Ultima ultimas[] = {{0, {4, 4, 2, 3}}, {1, {1, 3, 2, 3}}, {2, {1, 4, 1, 3}}, {3, {1, 4, 2, 2}}};
    for (const Ultima& u : ultimas) {
        SCOPED_TRACE(u.pieza + 1);
        visit("E211MADEROS", {"panela", "ventanar"});
        setPieces(u.antes);
        ASSERT_EQ(flag("maquina"), 0);
        audio().clearEvents();
        tap(pieza(u.pieza));
        wait(250);
        EXPECT_EQ(flag("maquina"), 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        wait(1300);
        EXPECT_EQ(scene(), "E211MIRADORI");
    }
}

TEST_F(Maderos, ASlidingPieceIgnoresTouchesWhileTheOthersStillSlide) {
    visit("E211MADEROS", {});
    tap(pieza(0));
    audio().clearEvents();
    tap(pieza(0));  // still sliding: nothing
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 0);
    tap(pieza(1));  // another piece at rest starts at once
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 1);
    wait(250);
    EXPECT_FLOAT_EQ(top(0), kParadas[1]);
    EXPECT_FLOAT_EQ(top(1), kParadas[1]);
}

TEST_F(Maderos, TheLastOfOverlappingSlidesOpensTheLockWhenItEnds) {
    visit("E211MADEROS", {"ventanar"});
    setPieces({1, 3, 2, 2});
    tap(pieza(1));  // to stop 4
    tap(pieza(3));  // to stop 3, still sliding when piece 2 lands
    wait(100);
    EXPECT_EQ(flag("maquina"), 0);
    wait(150);
    EXPECT_EQ(flag("maquina"), 1);
    // The pieces slide away and take no touch meanwhile.
    audio().clearEvents();
    wait(300);
    tap(pieza(0));
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 0);
    wait(1000);
    EXPECT_EQ(scene(), "E211MIRADORI");
}

TEST_F(Maderos, TheBackButtonDuringTheSlideAwayKeepsThePlayerOnTheTreeTop) {
    visit("E211MADEROS", {"ventanar"});
    setPieces({1, 4, 2, 3});
    ASSERT_EQ(flag("maquina"), 1);
    wait(500);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E210COPA");
    wait(2000);
    EXPECT_EQ(scene(), "E210COPA");
    EXPECT_EQ(flag("E211MIRADORIV"), 0);  // the lookout was never built
}

// The test runs as the last slide ends; going back during it must not lose
// the solve: the tree top's riddle panel leads nowhere any more.
TEST_F(Maderos, GoingBackDuringTheLastSlideStillReleasesTheMachine) {
    for (double within : {0.0, 100.0}) {
        SCOPED_TRACE(within);
        visit("E211MADEROS", {"panela", "ventanar"});
        setPieces({1, 4, 2, 2});
        tap(pieza(3));  // to stop 3, the solution
        wait(within);
        ASSERT_EQ(flag("maquina"), 0);
        tapAndGo(kAtras);
        ASSERT_EQ(scene(), "E210COPA");
        EXPECT_EQ(flag("maquina"), 1);
        tapAndGo({251, 200});  // the riddle panel
        EXPECT_EQ(scene(), "E210COPA");
        wait(1500);
        EXPECT_EQ(flag("E211MIRADORIV"), 0);  // the way the player took wins
    }
}

TEST_F(Maderos, ASolvedLockEnteredAgainStartsAtStopOneAndSolvesAgain) {
    visit("E211MADEROS", {"ventanar", "maquina"});
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(top(i), kParadas[0]);
    setPieces({1, 4, 2, 3});
    wait(1300);
    EXPECT_EQ(scene(), "E211MIRADORI");
    EXPECT_EQ(flag("maquina"), 1);
}

TEST_F(Maderos, TheFrameLetsTouchesThroughToThePieces) {
    visit("E211MADEROS", {});
    tap({kPiezaX[3], 240});  // on the frame, over the fourth piece
    wait(250);
    EXPECT_FLOAT_EQ(top(3), kParadas[1]);
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E210COPA");
}

// ------------------------------------------------------------ left lookout

constexpr const char* kCerradaMsg = "Esto parece ser una compuerta, esta cerrada";
constexpr const char* kTorreMsg = "A lo lejos se puede ver lo que parece ser la torre de un castillo";
constexpr const char* kMaquinaMsg = "Esto parece una rara maquina voladora";
constexpr const char* kMaquina = "Graficos/e211maquina.png";
constexpr const char* kCompuerta = "Graficos/e211compuerta.png";
constexpr Point kZonaCompuerta{200, 282};  // the hatch zone below the machine
constexpr Point kTorre{80, 40};            // the tower zone beside the machine
constexpr Point kTorreBajoMaquina{130, 100};
constexpr Point kMaquinaEn{250, 150};
constexpr Point kMaquinaHundida{250, 310};  // the machine in the hatch before its rise, under the cover

struct MiradorRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool compuerta, maquina;
    float top;  // the machine's top as built
    bool rise;
    int manimada;  // after the build, checked where the row does not set it
};
const MiradorRow kMiradores[] = {
    {"lock not solved", {}, false, false, 55.75f, false, 0},
    {"lock not solved, rise flag stray", {"manimada"}, false, false, 55.75f, false, 1},
    {"just released", {"maquina"}, false, true, 300, true, 1},
    {"rise played", {"maquina", "manimada"}, true, true, 55.75f, false, 1},
};

TEST_F(Bosque, TheLeftLookoutIsBuiltFromTheMachinesFlags) {
    for (const MiradorRow& r : kMiradores) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        audio().clearEvents();
        ASSERT_TRUE(e().scenes().gotoScene("E211MIRADORI", "crossfade"));
        DisplayObject* maquina = find(kMaquina);
        EXPECT_FLOAT_EQ(maquina->y, r.top);  // as built, before the first frame
        EXPECT_FLOAT_EQ(maquina->xScale, -1);
        const bool puesto = std::any_of(r.set.begin(), r.set.end(),
                                        [](const char* f) { return std::string_view(f) == "manimada"; });
        if (!puesto) { EXPECT_EQ(flag("manimada"), r.manimada); }
        EXPECT_EQ(plays("Audio/AbrirCloset.wav"), r.rise ? 1 : 0);
        wait(600);
        EXPECT_EQ(flag("E211MIRADORIV"), 1);
        EXPECT_EQ(drawn(kCompuerta), r.compuerta || r.rise);
        EXPECT_EQ(drawn(kMaquina), r.maquina);
        EXPECT_NE(e().particles().emitterGroup("ENEBLINAC"), nullptr);
        tap(kZonaCompuerta);
        EXPECT_EQ(showing(kCerradaMsg), !r.maquina);
        wait(3100);
    }
}

TEST_F(Bosque, TheMachineRisesOnceAndItsMessageShowsWhenTheRiseEnds) {
    visit("E211MIRADORI", {"maquina"});  // 600 ms in
    DisplayObject* maquina = find(kMaquina);
    EXPECT_FLOAT_EQ(find(kCompuerta)->alpha, 1);
    wait(2500);  // 3100 ms: still rising
    EXPECT_GT(maquina->y, 61);
    EXPECT_FALSE(showing(kMaquinaMsg));
    wait(200);
    EXPECT_NEAR(maquina->y, 60, 1);
    EXPECT_TRUE(showing(kMaquinaMsg));
    // The tower's message leaves it showing; the machine's clears the tower's.
    tap(kTorre);
    wait(250);
    EXPECT_TRUE(showing(kTorreMsg));
    EXPECT_TRUE(showing(kMaquinaMsg));
    // Afterwards the machine floats: up and down about where the rise left it.
    float lo = 1000, hi = -1000;
    for (int n = 0; n < 360; ++n) {
        e().step();
        lo = std::min(lo, maquina->y);
        hi = std::max(hi, maquina->y);
    }
    EXPECT_GT(hi - lo, 30);
    EXPECT_LT(hi - lo, 45);
}

TEST_F(Bosque, LeavingDuringTheRiseShowsTheMachineAtRestOnReturn) {
    visit("E211MIRADORI", {"maquina"});
    wait(500);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E210COPA");
    audio().clearEvents();
    ASSERT_TRUE(e().scenes().gotoScene("E211MIRADORI", "crossfade"));
    EXPECT_FLOAT_EQ(find(kMaquina)->y, 55.75f);
    EXPECT_FLOAT_EQ(find(kCompuerta)->alpha, 1);
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 0);
    wait(3500);
    EXPECT_FALSE(showing(kMaquinaMsg));
}

TEST_F(Bosque, TheMachineFliesOnceToTheTowerWhateverTheTouchesAfter) {
    visit("E211MIRADORI", {"maquina", "manimada"});
    DisplayObject* maquina = find(kMaquina);
    audio().clearEvents();
    tap(kTorreBajoMaquina);  // the machine claims the touch over the tower zone
    EXPECT_FALSE(showing(kTorreMsg));
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 1);
    const float from = maquina->y;
    for (int n = 0; n < 5; ++n) tap(kMaquinaEn);  // later touches: no second flight
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 1);
    EXPECT_LT(maquina->y, from);
    wait(1300);
    ASSERT_EQ(scene(), "E601TORRE");
    // One change: the tower built once, and its machine there.
    engine::Group* tower = group();
    wait(2000);
    EXPECT_EQ(group(), tower);
    EXPECT_EQ(estado().text("escena"), "E601TORRE");
    EXPECT_TRUE(drawn("Graficos/e601maquina.png"));
}

TEST_F(Bosque, ATouchDuringTheRiseFliesFromWhereTheMachineIsThen) {
    fresh({"maquina"});
    ASSERT_TRUE(e().scenes().gotoScene("E211MIRADORI", "crossfade"));
    DisplayObject* maquina = find(kMaquina);
    // In the hatch: hit where it is, not where it rests.
    EXPECT_TRUE(covers(maquina, kMaquinaHundida));
    EXPECT_FALSE(covers(maquina, kMaquinaEn));
    wait(600);
    const float from = maquina->y;  // in the hatch still, floating a little
    EXPECT_NEAR(from, 300, 10);
    tap(kMaquinaHundida);
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 1);
    wait(1530);
    // 300 up from where it was touched: the rise, due to start meanwhile, never did.
    EXPECT_NEAR(maquina->y, from - 300, 0.5);
    EXPECT_FALSE(showing(kMaquinaMsg));
    wait(600);
    EXPECT_EQ(scene(), "E601TORRE");
}

TEST_F(Bosque, TheBranchSwingsAndTheLeftLookoutGoesBack) {
    visit("E211MIRADORI", {});
    DisplayObject* rama = find("Graficos/e211rama.png");
    float lo = 90, hi = -90;
    for (int n = 0; n < 150; ++n) {
        e().step();
        lo = std::min(lo, rama->rotation);
        hi = std::max(hi, rama->rotation);
    }
    EXPECT_NEAR(lo, -1, 0.01);
    EXPECT_NEAR(hi, 2, 0.01);
    tap(kTorre);
    EXPECT_TRUE(showing(kTorreMsg));
    tap(kZonaCompuerta);  // the hatch's remark clears the tower's
    EXPECT_TRUE(showing(kCerradaMsg));
    EXPECT_FALSE(showing(kTorreMsg));
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E210COPA");
}

// ------------------------------------------------------------ right lookout and telescope

constexpr const char* kEngranajeMsg = "Este engranaje debe haber caido del mecanismo de ese telescopio";
constexpr const char* kNadaMsg =
    "Desde el telescopio se puede observar la ventana de una torre, pero no hay nada que ver dentro de ella";

TEST_F(Bosque, TheRightLookoutGivesTheGearOnceAndLeadsToTheTelescope) {
    visit("E212MIRADORD", {});
    EXPECT_EQ(flag("E212MIRADORDV"), 1);
    EXPECT_NE(e().particles().emitterGroup("ENEBLINAB"), nullptr);
    tap({320, 291});
    tap({320, 291});
    EXPECT_EQ(held(23), 1);
    EXPECT_EQ(flag("engranajet"), 1);
    EXPECT_TRUE(showing(kEngranajeMsg));
    wait(4400);
    EXPECT_TRUE(showing(kEngranajeMsg));
    wait(700);
    EXPECT_FALSE(showing(kEngranajeMsg));
    tapAndGo({276, 150});
    ASSERT_EQ(scene(), "E212VENTANA");
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E212MIRADORD");
    EXPECT_FALSE(drawn("Graficos/engranaje.png"));
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E210COPA");
}

TEST_F(Bosque, TheTelescopeShowsTheCodeOnceTheTowerHooksAreFree) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free);
        if (free) visit("E212VENTANA", {"ventanar"});
        else visit("E212VENTANA", {});
        EXPECT_EQ(flag("E212VENTANAV"), 1);
        DisplayObject* clave = find("Graficos/e212clave.jpg");
        EXPECT_FLOAT_EQ(clave->alpha, free ? 1 : 0);
        tap({220, 150});
        EXPECT_EQ(showing(kNadaMsg), !free);
        if (!free) { EXPECT_EQ(flag("ventanar"), 0); }  // looking frees no hook
    }
}

}  // namespace
}  // namespace area2_test
