// What a tween's end records survives whatever cuts the move short: the back
// button, a change the scene did not ask for (the HUD's buttons), a suspend or
// an exit. A solution test that reads where the pieces stand sees them where
// their moves take them, and the outgoing scene goes on drawing as it was.

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

enum class Cut { BackButton, OtherChange, Suspend };

struct CutCase {
    const char* name;
    Cut cut;
    bool drawsOn;  // the scene is still live, so the end's drawing steps run
};
const CutCase kCuts[] = {
    {"the back button", Cut::BackButton, false},
    {"a change the scene did not ask for", Cut::OtherChange, false},
    {"what a suspend or an exit records first", Cut::Suspend, true},
};

TEST_F(KitTest, ASolutionTestAtAMovesEndRunsWhenTheMoveIsCutShort) {
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.name);
        estado().set("psresuelto", 0);
        int tests = 0, drawn = 0;
        engine::DisplayObject* moving = nullptr;
        // Two pieces swap places; solved once the first is low and the second high.
        scene("KSWAP", [&](SceneBuilder& s) {
            auto* a = s.prop("Graficos/p1.png", {50, 50}, TopLeft{100, 40});
            auto* b = s.prop("Graficos/p2.png", {50, 50}, TopLeft{200, 240});
            moving = a;
            s.zone({40, 40}, TopLeft{400, 0}, [&s, &tests, &drawn, a, b] {
                s.tween(a, {.y = 240}, {.time = 300});
                s.tween(b, {.y = 40}, {.time = 300,
                                       .records = [&s, &tests, a, b] {
                                           ++tests;
                                           if (a->y == 240 && b->y == 40) s.set("psresuelto");
                                       },
                                       .then = [&drawn] { ++drawn; }});
            });
            s.back("KSHELF");
        });
        plain("KSHELF");
        enter("KSWAP");
        tap(420, 20);
        wait(100);
        const float midway = moving->y;
        ASSERT_GT(midway, 40);
        ASSERT_LT(midway, 240);
        switch (c.cut) {
        case Cut::BackButton: tap(59, 229); break;
        case Cut::OtherChange: eng->scenes().gotoScene("KSHELF"); break;
        case Cut::Suspend: recordPendingEnds(); break;
        }
        EXPECT_EQ(estado().number("psresuelto"), 1);
        EXPECT_EQ(tests, 1);
        EXPECT_GT(moving->y, 40) << "the pieces go on from where they stood";
        EXPECT_LT(moving->y, 240);
        wait(600);
        EXPECT_EQ(tests, 1) << "recorded once, not again at the end";
        EXPECT_EQ(drawn, c.drawsOn ? 1 : 0);
        EXPECT_EQ(current(), c.cut == Cut::Suspend ? "KSWAP" : "KSHELF");
    }
}

// Each end records in the order the moves end, seeing only the moves that
// have ended by then: an early end does not see a later move's target.
TEST_F(KitTest, EndsCutShortRecordInTheOrderTheirMovesEnd) {
    std::vector<std::string> seen;
    scene("KTWO", [&](SceneBuilder& s) {
        auto* a = s.prop("Graficos/p1.png", {50, 50}, TopLeft{100, 0});
        auto* b = s.prop("Graficos/p2.png", {50, 50}, TopLeft{200, 0});
        auto note = [&seen, a, b](const char* who) {
            seen.push_back(std::string(who) + (a->y == 100 ? " a" : "") + (b->y == 100 ? " b" : ""));
        };
        s.zone({40, 40}, TopLeft{400, 0}, [&s, a, b, note] {
            s.tween(b, {.y = 100}, {.time = 400, .records = [note] { note("late"); }});
            s.tween(a, {.y = 100}, {.time = 200, .records = [note] { note("early"); }});
        });
        s.back("KOUT");
    });
    plain("KOUT");
    enter("KTWO");
    tap(420, 20);
    tap(59, 229);
    EXPECT_EQ(seen, (std::vector<std::string>{"early a", "late a b"}));
}

TEST_F(KitTest, AFlagSetInAMovesDrawingStepsIsReported) {
    scene("KWRONG", [&](SceneBuilder& s) {
        auto* a = s.prop("Graficos/p1.png", {50, 50}, TopLeft{100, 0});
        s.tween(a, {.y = 100}, {.time = 100, .then = [&s] { s.set("tronor"); }});
    });
    enter("KWRONG");
    wait(200);
    EXPECT_EQ(estado().number("tronor"), 1);
    EXPECT_TRUE(loggedSomething("KWRONG sets tronor in a tween's drawing steps"));
}

}  // namespace
}  // namespace shell::kittest
