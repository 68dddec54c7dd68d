// The kit's door that takes something with it as it opens, and motion
// stopped where it stands.

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// The tap at (240, 150) lands in the zone, which spans x 168 to 312 and y 45 to 320. Samples at
// 100, 350 and 650 ms catch the emblem before its fade, halfway and after it. The open door fades
// in over the same window, so the two opacities add up to 1 throughout.
TEST_F(KitTest, ADoorFadesOutWhatItHidesWithItsOwnDelayAndTime) {
    engine::Image* open = nullptr;
    engine::Image* emblem = nullptr;
    scene("KTOWER", [&](SceneBuilder& s) {
        open = s.prop("Graficos/e405pabierta.png", {90, 141}, TopLeft{197.5f, 143}, Start::Faded);
        emblem = s.prop("Graficos/e406emblema.png", {95, 96}, Centre{241.12f, 183.75f});
        auto z = s.zone({144, 275}, TopLeft{168, 45});
        s.door(z, open, "KINSIDE", {.hides = {emblem}});
    });
    plain("KINSIDE");
    enter("KTOWER");
    const double start = now();
    tap(240, 150);
    while (now() < start + 100) frames(1);
    EXPECT_FLOAT_EQ(emblem->alpha, 1);
    while (now() < start + 350) frames(1);
    EXPECT_NEAR(emblem->alpha, 0.5f, 0.1f);
    EXPECT_NEAR(open->alpha + emblem->alpha, 1, 0.01f);
    while (now() < start + 650) frames(1);
    EXPECT_FLOAT_EQ(emblem->alpha, 0);
    EXPECT_FLOAT_EQ(open->alpha, 1);
}

TEST_F(KitTest, StoppedMotionStaysWhereItStandsAndItsEndDoesNotRun) {
    engine::Image* bar = nullptr;
    engine::Image* boat = nullptr;
    SceneBuilder* kit = nullptr;
    bool ended = false;
    scene("KHOOK", [&](SceneBuilder& s) {
        kit = &s;
        bar = s.prop("Graficos/e407morado.png", {39, 318}, TopLeft{309, -64.5f});
        boat = s.prop("Graficos/e401bote.png", {200, 126}, TopLeft{211.25f, 202.25f});
        s.tween(bar, {.y = 200}, {.time = 1000, .then = [&ended] { ended = true; }});
        // stopMotion must drop this queued tween along with the running one. If it stayed, it
        // would pull the bar back to -64.5 between 1200 and 1700 ms, well inside the 3000 ms wait
        // below.
        s.tween(bar, {.y = -64.5f}, {.time = 500, .delay = 1200});  // a return still waiting
        s.swing(boat, 2, -1, 2000, 50, 100);
    });
    enter("KHOOK");
    kit->stopMotion(bar);
    kit->stopMotion(boat);
    const float y = bar->y;
    const float turn = boat->rotation;
    // The way from -64.5 to 200 is 264.5 long and this bound lies 159 along it, so the stop has to
    // hit a tween well under way.
    EXPECT_GT(y, 94.5f);  // on its way when stopped
    EXPECT_LT(y, 200);
    wait(3000);
    EXPECT_FLOAT_EQ(bar->y, y);
    EXPECT_FLOAT_EQ(boat->rotation, turn);  // no next leg either
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace shell::kittest
