// Ways out and pick-ups that let their touch go on to what lies beneath, and
// a way out that sounds like the back button.

#include <string>
#include <vector>

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// An exit over a pick-up and a zone: the touch at (50, 50) reaches all three
// when nothing above claims it.
struct Stack {
    bool exitPasses;
    bool pickUpPasses;
};

class PassingTest : public KitTest {
protected:
    void build(Stack st) {
        scene("KSTACK", [this, st](SceneBuilder& s) {
            s.zone({100, 100}, TopLeft{0, 0}, [this] {
                hits.push_back("zone");
                return false;
            });
            auto* prop = s.prop("Graficos/kprop.png", {100, 100}, TopLeft{0, 0});
            s.pickUp(prop, "barrat", 17, nullptr, {.passes = st.pickUpPasses});
            s.exit({100, 100}, TopLeft{0, 0}, "KAWAY", {.passes = st.exitPasses});
            // Beside it, two passing exits one over the other: only the top one leaves.
            s.exit({100, 100}, TopLeft{200, 0}, "KOTHER", {.passes = true});
            s.exit({100, 100}, TopLeft{200, 0}, "KAWAY", {.passes = true});
        });
        plain("KAWAY");
        plain("KOTHER");
    }
    std::vector<std::string> hits;
};

TEST_F(PassingTest, WhatLiesBeneathAPassingWayOutStillGetsTheTouchThatLeaves) {
    const struct {
        const char* name;
        Stack st;
        bool item;  // the pick-up beneath gave its item
        bool zone;  // the zone beneath the pick-up acted
    } cases[] = {
        {"claiming exit", {false, false}, false, false},
        {"passing exit, claiming pick-up", {true, false}, true, false},
        {"passing exit and pick-up", {true, true}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        estado().set("barrat", 0);
        Inventario().clear();
        hits.clear();
        build(c.st);
        enter("KSTACK");
        tap(50, 50);
        EXPECT_EQ(current(), "KAWAY");
        EXPECT_EQ(inventario::tiene(17), c.item);
        EXPECT_EQ(estado().flag("barrat"), c.item);
        EXPECT_EQ(hits, c.zone ? std::vector<std::string>{"zone"} : std::vector<std::string>{});
    }
}

TEST_F(PassingTest, APassingWayOutLeavesOnceAndTheLeftSceneTakesNoLaterTouch) {
    build({true, true});
    enter("KSTACK");
    tap(250, 50);  // two passing exits, one over the other
    EXPECT_EQ(current(), "KAWAY");
    frames(20);
    EXPECT_EQ(current(), "KAWAY");
    enter("KSTACK");
    tap(50, 50);
    ASSERT_EQ(current(), "KAWAY");
    hits.clear();
    tap(50, 50);  // the same point again, while the old scene fades out
    EXPECT_TRUE(hits.empty());
}

TEST_F(PassingTest, APassingPickUpLetsTheZoneBeneathActAlsoOnceTaken) {
    scene("KPICK", [this](SceneBuilder& s) {
        s.zone({100, 100}, TopLeft{0, 0}, [this] {
            hits.push_back("zone");
            return false;
        });
        auto* prop = s.prop("Graficos/kprop.png", {100, 100}, TopLeft{0, 0});
        s.pickUp(prop, "picat", 45, nullptr, {.passes = true});
    });
    enter("KPICK");
    tap(50, 50);
    tap(50, 50);  // fading, it gives nothing but still passes the touch on
    EXPECT_TRUE(inventario::tiene(45));
    EXPECT_EQ(hits, (std::vector<std::string>{"zone", "zone"}));
}

TEST_F(PassingTest, AWayOutCanSoundLikeTheBackButton) {
    scene("KCABINET", [](SceneBuilder& s) { s.exit({100, 100}, TopLeft{0, 0}, "KAWAY", {.button = true}); });
    plain("KAWAY");
    enter("KCABINET");
    audio().clearEvents();
    tap(50, 50);
    EXPECT_EQ(current(), "KAWAY");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
}

}  // namespace
}  // namespace shell::kittest
