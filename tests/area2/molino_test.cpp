// The mill: the crank stuck until the screwdriver turns its screw out, the
// crank tipping free and taken only in its freed pose, and what the flags draw.

#include <initializer_list>
#include <string>

#include "tests/area2/cabana.h"

namespace area2_test {
namespace {

constexpr Point kManivela{130, 140};  // on the crank, under the mill zone
constexpr Point kRueda{330, 120};     // the mill zone away from the crank

constexpr const char* kAtascada = "No funciona,parece que la manivela esta atascada";
constexpr const char* kTomas = "Tomas la manivela del molino en mal estado";
constexpr const char* kPalanca = "Graficos/e219palanca.png";
constexpr const char* kTornillo = "Graficos/e219tornillo.png";

using Molino = Cabana;

struct Estado {
    const char* name;
    std::initializer_list<const char*> set;
    float crank, screw;  // rotations drawn
    bool drawnCrank;
    bool takes;  // a tap on the crank takes it
};
const Estado kEstados[] = {
    {"stuck", {}, 0, 0, true, false},
    {"freed", {"manivelas"}, -7, 720, true, true},
    {"taken", {"manivelas", "manivelat"}, -7, 720, false, false},
};

TEST_F(Molino, TheFlagsDrawTheCrankAndTheScrew) {
    for (const Estado& r : kEstados) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E219MOLINO");
        EXPECT_EQ(flag("E219MOLINOV"), 1);
        EXPECT_EQ(find(kPalanca)->rotation, r.crank);
        EXPECT_EQ(find(kTornillo)->rotation, r.screw);  // two whole turns, not brought back to 0
        EXPECT_EQ(drawn(kPalanca), r.drawnCrank);
        tap(kManivela);
        EXPECT_EQ(held(30), r.takes ? 1 : 0);
        EXPECT_EQ(showing(kTomas), r.takes);
        EXPECT_EQ(showing(kAtascada), r.name == std::string("stuck"));
        wait(4000);
    }
}

TEST_F(Molino, AnythingButTheScrewdriverJigglesTheStuckCrank) {
    fresh({});
    give(26);
    enter("E219MOLINO");
    DisplayObject* palanca = find(kPalanca);
    for (int item : {0, 26}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        audio().clearEvents();
        tap(kRueda);
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
        EXPECT_TRUE(showing(kAtascada));
        EXPECT_EQ(held(26), 1);
        EXPECT_EQ(flag("manivelas"), 0);
        float lowest = 0;
        for (int n = 0; n < 15; ++n) {
            e().step();
            lowest = std::min(lowest, palanca->rotation);
        }
        EXPECT_NEAR(lowest, -2, 0.3);
        EXPECT_EQ(palanca->rotation, 0);
        wait(3600);
    }
}

TEST_F(Molino, TheScrewdriverTurnsTheScrewOutAndTheCrankTipsFree) {
    fresh({});
    give(29);
    enter("E219MOLINO");
    DisplayObject* palanca = find(kPalanca);
    DisplayObject* tornillo = find(kTornillo);
    const Point pivote = at(palanca, 1, 1);
    EXPECT_NEAR(pivote.x, 172.25f, 0.01);
    EXPECT_NEAR(pivote.y, 188, 0.01);
    select(29);
    audio().clearEvents();
    tap(kRueda);
    EXPECT_EQ(flag("manivelas"), 1);
    EXPECT_EQ(held(29), 0);
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 1);
    EXPECT_FALSE(showing(kAtascada));
    // A tap on the crank while it turns takes nothing, nor one on the dead zone.
    tap(kManivela);
    tap(kRueda);
    EXPECT_FALSE(showing(kAtascada));
    wait(1000);
    EXPECT_EQ(tornillo->rotation, 720);
    EXPECT_GT(palanca->rotation, -7);
    tap(kManivela);
    EXPECT_EQ(held(30), 0);
    wait(500);
    EXPECT_EQ(palanca->rotation, -7);
    EXPECT_NEAR(at(palanca, 1, 1).x, pivote.x, 0.01);  // turned about its bottom-right corner
    EXPECT_NEAR(at(palanca, 1, 1).y, pivote.y, 0.01);
    tap(kManivela);
    tap(kManivela);
    EXPECT_EQ(held(30), 1);
    EXPECT_EQ(flag("manivelat"), 1);
    EXPECT_TRUE(showing(kTomas));
    wait(150);
    EXPECT_FALSE(drawn(kPalanca));
}

TEST_F(Molino, TheCranksMessageLeavesTheStuckOneShowing) {
    fresh({});
    give(29);
    enter("E219MOLINO");
    tap(kRueda);  // stuck
    select(29);
    tap(kRueda);
    wait(1600);
    ASSERT_TRUE(showing(kAtascada));
    tap(kManivela);
    EXPECT_TRUE(showing(kTomas));
    EXPECT_TRUE(showing(kAtascada));
}

TEST_F(Molino, TheBackButtonClaimsItsTouch) {
    fresh({});
    enter("E219MOLINO");
    audio().clearEvents();
    tap(kAtras);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
    wait(600);
    EXPECT_EQ(scene(), "E218COCINA");
}

}  // namespace
}  // namespace area2_test
