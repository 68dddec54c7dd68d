// The dusty mirror rubbed clean: drags of given numbers of moves and the
// reflection's opacity, the clue on the 101st move, the message of a lift
// below half, the reflection stopping at full opacity, and every entry
// starting dusty again.

#include <sstream>

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kReflejo = "Graficos/e612clave.jpg";
constexpr const char* kPolvo =
    "Este espejo refleja algo sobre la pared de enfrente que no puede verse en ella a simple vista, pero esta "
    "polvoso y no puedo verlo";
constexpr Point kDesde{150, 100}, kHasta{360, 200};  // both on the reflection

class Espejo : public Palacio {};

TEST_F(Espejo, RubbingByDrags) {
    struct Case {
        std::vector<int> drags;  // the moves of each drag, in turn
        float opacity;
        int clue;
        bool message;            // the last lift shows the remark
    };
    const Case cases[] = {
        {{0}, 0, 0, true},             // a tap
        {{1}, 0.005f, 0, true},
        {{99}, 0.495f, 0, true},
        {{100}, 0.5f, 0, false},       // half, not past it: no clue, but no remark either
        {{101}, 0.505f, 1, false},     // the move that takes it past half
        {{60, 40}, 0.5f, 0, false},
        {{60, 41}, 0.505f, 1, false},
        {{50, 50, 0}, 0.5f, 0, false}, // a tap at half shows nothing
        {{120, 0}, 0.6f, 1, false},
        {{150, 100}, 1, 1, false},     // stops at full
    };
    for (const Case& c : cases) {
        std::ostringstream name;
        for (int d : c.drags) name << d << " ";
        SCOPED_TRACE(name.str());
        fresh({}, "E612ESPEJO");
        for (int moves : c.drags) {
            wait(4600);  // any remark of the drag before has faded
            rub(kDesde, kHasta, moves);
        }
        EXPECT_FLOAT_EQ(alpha(kReflejo), c.opacity);
        EXPECT_EQ(flag("pista8b"), c.clue);
        EXPECT_EQ(plays(kDibujar), c.clue);
        EXPECT_EQ(showing(kPolvo), c.message);
    }
}

TEST_F(Espejo, TheClueIsNotedOnThe101stMoveAndEachMoveIsLogged) {
    fresh({}, "E612ESPEJO");
    rub(kDesde, kHasta, 100);
    EXPECT_EQ(flag("pista8b"), 0);
    ASSERT_EQ(consola.size(), 100u);
    EXPECT_EQ(consola[0], "0.005");
    EXPECT_EQ(consola[99], "0.5");
    e().touch(engine::Phase::Began, 1, kDesde.x, kDesde.y);
    e().step();
    e().touch(engine::Phase::Moved, 1, kHasta.x, kHasta.y);  // the 101st
    EXPECT_EQ(flag("pista8b"), 1);
    EXPECT_EQ(consola.back(), "0.505");
    e().step();
    e().touch(engine::Phase::Ended, 1, kHasta.x, kHasta.y);
    e().step();
    EXPECT_FALSE(showing(kPolvo));
}

TEST_F(Espejo, AtFullOpacityTheMovesChangeAndLogNothing) {
    fresh({}, "E612ESPEJO");
    rub(kDesde, kHasta, 230);
    EXPECT_FLOAT_EQ(alpha(kReflejo), 1);
    EXPECT_EQ(consola.size(), 200u);
    EXPECT_EQ(consola.back(), "1");
    EXPECT_EQ(plays(kDibujar), 1);
}

TEST_F(Espejo, MovesOffTheReflectionDoNotRub) {
    fresh({}, "E612ESPEJO");
    rub({410, 40}, {470, 120}, 120);  // right of it
    EXPECT_FLOAT_EQ(alpha(kReflejo), 0);
    EXPECT_EQ(flag("pista8b"), 0);
}

TEST_F(Espejo, EveryEntryStartsDustyAndANotedClueIsNotNotedAgain) {
    fresh({"pista8b"}, "E612ESPEJO");
    EXPECT_FLOAT_EQ(alpha(kReflejo), 0);
    tap(kDesde);
    EXPECT_TRUE(showing(kPolvo));
    wait(4600);
    rub(kDesde, kHasta, 140);
    EXPECT_FLOAT_EQ(alpha(kReflejo), 0.7f);
    EXPECT_EQ(plays(kDibujar), 0);
    tapAndWait(kAtras);
    EXPECT_EQ(where(), "E612DERECHA");
    enter("E612ESPEJO");
    EXPECT_FLOAT_EQ(alpha(kReflejo), 0);
    EXPECT_EQ(flag("E612ESPEJOV"), 1);
    EXPECT_EQ(estado().text("escena"), "E612ESPEJO");
}

}  // namespace
}  // namespace area6_test
