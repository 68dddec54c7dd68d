// The fork, the burrow door and its padlock: the ways out, the dials' angles
// with 360 kept apart from 0, the solving that opens the padlock and returns
// to the door once, dropped when the padlock is left first, and the door.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

constexpr Point kDial1{175, 180}, kDial2{290, 170}, kDial3{250, 265};
constexpr Point kSolape13{214, 221};  // where dial 3 lies over dial 1
constexpr Point kCandado{320, 60};     // the padlock zone of the door scene, beside the door
constexpr Point kPuerta{230, 187};
constexpr const char* kDial = "Graficos/e309dial.png";
constexpr const char* kAbierta = "Graficos/e309puerta.png";

class Candado : public Villa {
protected:
    float angle(int i) { return all(kDial)[i]->rotation; }
    void turn(Point dial, int n) {
        for (int k = 0; k < n; ++k) tap(dial);
    }
    void solve() {
        turn(kDial1, 3);
        turn(kDial2, 2);
        turn(kDial3, 1);
    }
};

TEST_F(Candado, TheForksWaysOut) {
    expectWays({
        {"E308CAMINO", {222, 160}, "E309MADRIGUERA"},
        {"E308CAMINO", {70, 90}, "E308LEONES"},
        {"E308CAMINO", kAtras, "E301VILLA", kBoton},
        {"E308LEONES", {239, 294}, "E308CAMINO", kBoton},
        {"E309MADRIGUERA", kAtras, "E308CAMINO", kBoton},
        {"E309MADRIGUERA", kCandado, "E309CANDADO"},
        {"E309CANDADO", kAtras, "E309MADRIGUERA", kBoton},
    });
}

TEST_F(Candado, EachTapTurnsADialAQuarterAndAFullTurnIsNotTheStart) {
    fresh({}, "E309CANDADO");
    const float after[] = {90, 180, 270, 360, 90};
    audio().clearEvents();
    for (float a : after) {
        tap(kDial2);
        EXPECT_FLOAT_EQ(angle(1), a);
    }
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 5);
    // Dial 1 four taps on at 360 looks like the start but opens nothing with 90 more.
    fresh({}, "E309CANDADO");
    turn(kDial1, 4);
    turn(kDial2, 2);
    turn(kDial3, 1);
    EXPECT_FLOAT_EQ(angle(0), 360);
    EXPECT_EQ(flag("mabierta"), 0);
    turn(kDial1, 3);  // 90, 180, 270
    EXPECT_EQ(flag("mabierta"), 1);
}

TEST_F(Candado, ATouchWhereDialsOneAndThreeOverlapTurnsBoth) {
    fresh({}, "E309CANDADO");
    tap(kSolape13);
    EXPECT_FLOAT_EQ(angle(0), 90);
    EXPECT_FLOAT_EQ(angle(1), 0);
    EXPECT_FLOAT_EQ(angle(2), 90);
}

TEST_F(Candado, TheRightCombinationOpensThePadlockAndReturnsToTheDoor500msLater) {
    fresh({}, "E309CANDADO");
    audio().clearEvents();
    solve();
    EXPECT_EQ(flag("mabierta"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(400);
    EXPECT_EQ(scene(), "E309CANDADO");
    wait(700);
    EXPECT_EQ(scene(), "E309MADRIGUERA");
    // The door now, not the padlock: it opens on a touch and leads into the burrow.
    audio().clearEvents();
    tap(kCandado);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
    tap(kPuerta);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 0);  // 100 ms before the fade ...
    wait(467);
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 1);  // ... of 400 ms
    tapAndWait(kPuerta);
    EXPECT_EQ(where(), "E310IMADRIGUERA");
    fuera.clear();
    enter("E309MADRIGUERA");
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 0);  // shut again
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E309MADRIGUERA");
    EXPECT_TRUE(fuera.empty());
}

TEST_F(Candado, SolvedTwiceWithinTheDelayItReturnsOnce) {
    fresh({}, "E309CANDADO");
    audio().clearEvents();
    solve();
    turn(kDial3, 4);  // round to 90 again: solved a second time
    EXPECT_FLOAT_EQ(angle(2), 90);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(600);
    ASSERT_EQ(scene(), "E309MADRIGUERA");
    engine::Group* door = group();
    wait(1000);
    EXPECT_EQ(group(), door);  // no second entry
}

TEST_F(Candado, LeavingFirstDropsThePendingReturn) {
    fresh({}, "E309CANDADO");
    solve();
    tap(kAtras);
    wait(100);
    EXPECT_EQ(scene(), "E309MADRIGUERA");
    engine::Group* door = group();
    wait(1000);
    EXPECT_EQ(group(), door);
}

TEST_F(Candado, EveryEntryStartsAtZeroAndSolvingAgainMovesOn) {
    fresh({"mabierta"}, "E309CANDADO");  // resumed there
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(angle(i), 0);
    solve();
    wait(600);
    EXPECT_EQ(scene(), "E309MADRIGUERA");
}

}  // namespace
}  // namespace area3_test
