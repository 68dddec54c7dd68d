// The clue touch: noted as the finger lands, its message once it lifts; the
// back button, which keeps every phase of its touches from what lies beneath
// it; and the clue close-up, noted as it is entered.

#include <utility>

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// Puts the clue on the whole picture with a back button over part of it, so the position of a
// touch decides which of the two receives it. The builder runs when KDIAL is entered; until then
// remark is null.
class ClueTouchTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        scene("KDIAL", [this](SceneBuilder& s) {
            remark = s.message("Esto puede ser util!", kGreen, 2500, {.delay = 500});
            s.clueTouch(s.picture(), "pista3a", remark);
            s.back("KGARDEN");
        });
        plain("KGARDEN");
        enter("KDIAL");
        // Cleared after the entry, so the play counts in the tests start from the first touch.
        audio().clearEvents();
    }
    // The touch id is 1 in each call, so successive calls make up the phases of one finger's
    // touch, with a frame run after each.
    void phase(engine::Phase p, float x, float y) {
        eng->touch(p, 1, x, y);
        frames(1);
    }
    Message* remark = nullptr;
};

TEST_F(ClueTouchTest, TheClueIsNotedAsTheFingerLandsAndTheMessageShowsWhenItLifts) {
    phase(engine::Phase::Began, 400, 100);
    EXPECT_TRUE(estado().flag("pista3a"));
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    phase(engine::Phase::Moved, 410, 110);
    EXPECT_TRUE(remark->idle());
    phase(engine::Phase::Ended, 410, 110);
    EXPECT_FALSE(remark->idle());
    // 700 ms is past the message's 500 ms delay and leaves 200 ms for the fade-in.
    wait(700);
    EXPECT_NEAR(remark->text()->alpha, 1, 0.01);
    // Noted once: later touches show the message again but draw nothing.
    wait(2500);
    ASSERT_TRUE(remark->idle());
    tap(400, 100);
    EXPECT_FALSE(remark->idle());
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
}

TEST_F(ClueTouchTest, ACancelledTouchNotesTheClueAndShowsNothing) {
    phase(engine::Phase::Began, 400, 100);
    phase(engine::Phase::Cancelled, 400, 100);
    EXPECT_TRUE(estado().flag("pista3a"));
    // Longer than the 500 ms delay, so a message started by the cancelled touch would be showing
    // by now.
    wait(800);
    EXPECT_TRUE(remark->idle());
    EXPECT_EQ(remark->text()->alpha, 0);
}

TEST_F(ClueTouchTest, TheBackButtonKeepsEveryPhaseFromTheClueBeneath) {
    // The point lies on the button and on the clue's picture beneath it. The flag is checked
    // before the release because a clue is noted at Began.
    phase(engine::Phase::Began, 59, 229);
    phase(engine::Phase::Moved, 60, 230);
    EXPECT_FALSE(estado().flag("pista3a"));
    EXPECT_EQ(current(), "KDIAL");
    phase(engine::Phase::Ended, 60, 230);
    EXPECT_TRUE(remark->idle());
    frames(16);
    EXPECT_FALSE(estado().flag("pista3a"));
    EXPECT_EQ(current(), "KGARDEN");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
}

class ClueCloseUpTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        scene("KNOTE", [this](SceneBuilder& s) {
            remark = s.message("Esto puede ser util!", kGreen, 4000);
            s.clueCloseUp("pista9a", remark, "KHALL");
        });
        plain("KHALL");
        // Cleared before the entry, not after it as in ClueTouchTest: here entering the scene is
        // what plays the sound being counted.
        audio().clearEvents();
        enter("KNOTE");
    }
    Message* remark = nullptr;
};

TEST_F(ClueCloseUpTest, TheClueIsNotedOnTheFirstEntryOnly) {
    EXPECT_TRUE(estado().flag("pista9a"));
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    EXPECT_TRUE(remark->idle());
    enter("KHALL");
    enter("KNOTE");
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
}

TEST_F(ClueCloseUpTest, ATouchAnywhereOnThePictureShowsTheRemarkAgainOnceFaded) {
    for (auto [x, y] : {std::pair{240.0f, 160.0f}, std::pair{460.0f, 20.0f}}) {
        SCOPED_TRACE(x);
        tap(x, y);
        EXPECT_FALSE(remark->idle());
        // 4540 ms outlasts the 4000 ms message, so the second point also starts from an idle
        // remark.
        wait(4000 + 500 + 40);
        EXPECT_TRUE(remark->idle());
    }
}

TEST_F(ClueCloseUpTest, TheBackButtonLeavesWithoutTheRemark) {
    // The builder adds no back button itself; clueCloseUp supplies it, leading to its third
    // argument, KHALL.
    tap(59, 229);
    EXPECT_TRUE(remark->idle());
    frames(16);
    EXPECT_EQ(current(), "KHALL");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
}

}  // namespace
}  // namespace shell::kittest
