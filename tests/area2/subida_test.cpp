// The climb up the great tree: the slides and the rope sound of every way up,
// down and along the branch, the emerald's rope cut with the knife, the plank
// nailed over the broken step and the tree top's panel pried off.

#include <initializer_list>
#include <string>

#include "engine/particles.h"
#include "tests/area2/bosque.h"

namespace area2_test {
namespace {

constexpr const char* kCuerda = "Audio/SonidoCuerda.wav";

struct Climb {
    const char* from;
    Point at;
    const char* to;
    const char* effect;  // the slide the way takes, checked by where the new scene stands
    bool rope;
};
const Climb kClimbs[] = {
    {"E206BARBOL1", {280, 100}, "E207BARBOL2", "moveFromTop", true},
    {"E206BARBOL1", kAtras, "E203BOSQUES", "crossfade", false},
    {"E207BARBOL2", {250, 80}, "E209TABLA", "moveFromTop", true},
    {"E207BARBOL2", {420, 50}, "E208RAMA", "moveFromRight", true},
    {"E207BARBOL2", {250, 230}, "E206BARBOL1", "moveFromBottom", true},
    {"E208RAMA", kAtras, "E207BARBOL2", "moveFromLeft", false},
    {"E209TABLA", {250, 235}, "E207BARBOL2", "moveFromBottom", true},
    {"E210COPA", {80, 100}, "E211MIRADORI", "crossfade", false},
    {"E210COPA", {420, 150}, "E212MIRADORD", "crossfade", false},
    {"E210COPA", {250, 290}, "E209TABLA", "moveFromBottom", false},
};

TEST_F(Bosque, EveryWayOfTheClimbSlidesItsWayAndTheRopeIsHeardOnTheTrunk) {
    for (const Climb& c : kClimbs) {
        SCOPED_TRACE(std::string(c.from) + " > " + c.to);
        visit(c.from, {});
        EXPECT_EQ(flag((std::string(c.from) + "V").c_str()), 1);
        audio().clearEvents();
        tap(c.at);
        ASSERT_EQ(scene(), c.to);
        EXPECT_EQ(plays(kCuerda), c.rope ? 1 : 0);
        EXPECT_EQ(plays("Audio/SBoton.wav"), c.at.x == kAtras.x && c.at.y == kAtras.y ? 1 : 0);
        // One frame into the change: where the new scene's group stands tells the slide.
        const engine::Group* g = group();
        const std::string effect = c.effect;
        if (effect == "moveFromTop") { EXPECT_LT(g->y, 0); }
        if (effect == "moveFromBottom") { EXPECT_GT(g->y, 0); }
        if (effect == "moveFromRight") { EXPECT_GT(g->x, 0); }
        if (effect == "moveFromLeft") { EXPECT_LT(g->x, 0); }
        if (effect == "crossfade") { EXPECT_LT(g->alpha, 1); }
        wait(600);
    }
}

TEST_F(Bosque, TheTrunkTheBrokenStepAndTheTreeTopHaveNoBackButton) {
    for (const char* name : {"E207BARBOL2", "E209TABLA", "E210COPA"}) {
        SCOPED_TRACE(name);
        visit(name, {});
        EXPECT_EQ(find("Batras"), nullptr);
    }
    for (const char* name : {"E207BARBOL2", "E209TABLA"}) {  // the tree top's left zone lies there
        SCOPED_TRACE(name);
        visit(name, {});
        tapAndGo(kAtras);
        EXPECT_EQ(scene(), name);
    }
    for (const char* name : {"E206BARBOL1", "E208RAMA"}) {
        SCOPED_TRACE(name);
        visit(name, {});
        EXPECT_NE(find("Batras"), nullptr);
    }
}

// ------------------------------------------------------------ branch

constexpr const char* kGemaMsg = "No me atrevo a tomar la gema, podria caerme!";
constexpr const char* kCaeMsg = "Al cortar la cuerda la esmeralda cae antes de que puedas tomarla";
constexpr const char* kColgante = "Graficos/e208colgante.png";
constexpr Point kGema{247, 200};

TEST_F(Bosque, ThePendantSwingsAndRefusesAnythingButTheKnife) {
    fresh({});
    give(12);
    enter("E208RAMA");
    DisplayObject* colgante = find(kColgante);
    ASSERT_TRUE(drawn(colgante));
    float lo = 90, hi = -90;
    for (int n = 0; n < 200; ++n) {  // over one swing there and back
        e().step();
        lo = std::min(lo, colgante->rotation);
        hi = std::max(hi, colgante->rotation);
    }
    EXPECT_NEAR(lo, -1, 0.01);
    EXPECT_NEAR(hi, 2, 0.01);
    for (int item : {0, 12}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        audio().clearEvents();
        tap(kGema);
        EXPECT_TRUE(showing(kGemaMsg));
        EXPECT_EQ(plays("Audio/CortarCuerda.wav"), 0);
        EXPECT_EQ(flag("egemav"), 0);
        EXPECT_EQ(selected(), item);
        wait(4100);
    }
}

TEST_F(Bosque, TheKnifeCutsTheRopeAndTheEmeraldFallsOutOfSight) {
    fresh({});
    give(5);
    enter("E208RAMA");
    DisplayObject* colgante = find(kColgante);
    select(5);
    audio().clearEvents();
    tap(kGema);
    EXPECT_EQ(flag("egemav"), 1);
    EXPECT_EQ(held(5), 0);
    EXPECT_EQ(plays("Audio/CortarCuerda.wav"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(held(47), 0);  // it falls into the cart below, not into the bag
    // The swing has ended; the pendant rights itself, then drops.
    wait(1000);
    EXPECT_FLOAT_EQ(colgante->rotation, 0);
    EXPECT_FLOAT_EQ(colgante->y, 92.5f);
    EXPECT_FALSE(showing(kCaeMsg));
    wait(700);  // 1700 ms: falling, and the message shows
    EXPECT_GT(colgante->y, 92.5f);
    EXPECT_TRUE(showing(kCaeMsg));
    tap(kGema);  // a touch on it as it falls: nothing, no message
    EXPECT_TRUE(showing(kCaeMsg));
    EXPECT_FALSE(showing(kGemaMsg));
    wait(1400);  // 3170 ms
    EXPECT_FLOAT_EQ(colgante->y, 420);
    EXPECT_FLOAT_EQ(colgante->rotation, 0);
    wait(2000);  // 5170 ms: fading out
    EXPECT_TRUE(showing(kCaeMsg));
    wait(500);   // past 5100 + 500 ms
    EXPECT_FALSE(showing(kCaeMsg));
    // Gone on every later visit.
    enter("E208RAMA");
    EXPECT_FALSE(drawn(kColgante));
    tap(kGema);
    EXPECT_FALSE(showing(kGemaMsg));
}

// ------------------------------------------------------------ broken step

constexpr const char* kRoto = "No puedo continuar, el ultimo tablon esta roto!";
constexpr const char* kTabla = "Graficos/e209tabla.png";
constexpr Point kPeldano{250, 40};  // the step zone above the plank
constexpr Point kTablaEn{250, 105};

TEST_F(Bosque, ThePlankIsNailedOverTheStepAndBecomesTheWayUp) {
    fresh({});
    give(12);
    give(14);
    enter("E209TABLA");
    EXPECT_FALSE(drawn(kTabla));
    for (int item : {0, 12}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        tap(kTablaEn);
        EXPECT_TRUE(showing(kRoto));
        EXPECT_EQ(scene(), "E209TABLA");
        EXPECT_EQ(selected(), item);
        wait(3600);
    }
    select(14);
    audio().clearEvents();
    tap(kTablaEn);
    EXPECT_EQ(flag("tablac"), 1);
    EXPECT_EQ(plays("Audio/Clavar.wav"), 1);
    EXPECT_EQ(held(14), 0);
    EXPECT_EQ(held(12), 1);
    wait(300);
    EXPECT_FLOAT_EQ(find(kTabla)->alpha, 1);
    tap(kPeldano);  // the rest of the step does nothing now
    wait(600);
    EXPECT_EQ(scene(), "E209TABLA");
    EXPECT_FALSE(showing(kRoto));
    audio().clearEvents();
    tap(kTablaEn);
    EXPECT_EQ(plays(kCuerda), 1);
    wait(600);
    EXPECT_EQ(scene(), "E210COPA");
    // Back down and up again at the first touch.
    tapAndGo({250, 290});
    ASSERT_EQ(scene(), "E209TABLA");
    EXPECT_TRUE(drawn(kTabla));
    tapAndGo(kTablaEn);
    EXPECT_EQ(scene(), "E210COPA");
}

// ------------------------------------------------------------ tree top

constexpr const char* kSuelta = "Parece que esta pieza puede ser removida";
constexpr const char* kAcertijo = "Graficos/e210acertijo.jpg";
constexpr Point kPanel{250, 200};

struct CopaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool acertijo;
    const char* onPanel;  // the remark, or where the riddle leads
};
const CopaRow kCopas[] = {
    {"panel shut", {}, false, kSuelta},
    {"riddle open", {"panela"}, true, "E211MADEROS"},
    {"machine free", {"panela", "maquina"}, true, "E210COPA"},
};

TEST_F(Bosque, TheTreeTopDrawsItsPanelFromTheFlags) {
    for (const CopaRow& r : kCopas) {
        SCOPED_TRACE(r.name);
        visit("E210COPA", r.set);
        EXPECT_EQ(drawn(kAcertijo), r.acertijo);
        EXPECT_NE(e().particles().emitterGroup("ENEBLINA"), nullptr);
        EXPECT_NE(e().particles().emitterGroup("ENEBLINAB"), nullptr);
        tap(kPanel);
        wait(600);
        const std::string on = r.onPanel;
        if (on == kSuelta) {
            EXPECT_TRUE(showing(kSuelta));
            EXPECT_EQ(scene(), "E210COPA");
        } else {
            EXPECT_FALSE(showing(kSuelta));
            EXPECT_EQ(scene(), on);
        }
    }
}

TEST_F(Bosque, TheMetalBarPriesThePanelOffAndStaysHeldWithTheBarClosed) {
    fresh({});
    give(12);
    give(17);
    enter("E210COPA");
    select(12);
    audio().clearEvents();
    tap(kPanel);
    EXPECT_TRUE(showing(kSuelta));
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 0);
    EXPECT_EQ(selected(), 12);
    wait(3100);
    select(17);
    tap(kPanel);
    EXPECT_EQ(flag("panela"), 1);
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 1);
    EXPECT_EQ(held(17), 1);
    EXPECT_EQ(selected(), 0);
    wait(300);
    EXPECT_FALSE(shell::barraAbierta());
    EXPECT_FLOAT_EQ(find(kAcertijo)->alpha, 1);
    EXPECT_FALSE(showing(kSuelta));
    tapAndGo(kPanel);
    EXPECT_EQ(scene(), "E211MADEROS");
}

}  // namespace
}  // namespace area2_test
