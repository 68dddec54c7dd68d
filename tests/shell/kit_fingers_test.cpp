// Fingers of their own: each finger keeps the object it took for all its
// phases while other fingers hold others and lets go only when asked; a
// channel stopped alone; and the platform's name reaching the scene.

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

class FingersTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        scene("KGEARS", [this](SceneBuilder& s) {
            for (int k = 0; k < 2; ++k) {
                engine::DisplayObject* z = s.zone({50, 50}, TopLeft{100.0f + 200 * k, 100});
                s.onTouch(z, [this, &s, z, k](const engine::TouchEvent& e) {
                    if (e.phase == engine::Phase::Began) s.focus(e.id, z);
                    if (e.phase == engine::Phase::Ended) s.focus(e.id, nullptr);
                    seen[k] += 1;
                    return true;
                });
            }
            platform = s.platform();
            kit = &s;
        });
        enter("KGEARS");
    }
    int seen[2] = {0, 0};
    std::string platform;
    SceneBuilder* kit = nullptr;
};

TEST_F(FingersTest, EachFingerKeepsItsObjectWhereverItMoves) {
    eng->touch(engine::Phase::Began, 1, 125, 125);
    eng->touch(engine::Phase::Began, 2, 325, 125);
    // Both fingers move off their zones, and across onto the other one.
    eng->touch(engine::Phase::Moved, 1, 325, 125);
    eng->touch(engine::Phase::Moved, 2, 10, 300);
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[1], 2);
    eng->touch(engine::Phase::Ended, 1, 325, 125);
    EXPECT_EQ(seen[0], 3);
    EXPECT_EQ(seen[1], 2);
    // Finger 2 is still held by its zone after finger 1 let go.
    EXPECT_EQ(eng->touches().focus(2), eng->touches().candidatesAt({325, 125}).front());
    eng->touch(engine::Phase::Ended, 2, 10, 300);
    EXPECT_EQ(seen[1], 3);
    // Let go: a later touch off the zones reaches neither.
    eng->touch(engine::Phase::Began, 1, 10, 300);
    eng->touch(engine::Phase::Ended, 1, 10, 300);
    EXPECT_EQ(seen[0] + seen[1], 6);
}

TEST_F(FingersTest, AChannelStopsWhileTheOthersPlayOn) {
    device->audioDevice()->setLength("Audio/MecanismoMetal.wav", 5000);
    for (int ch : {10, 11}) kit->play("Audio/MecanismoMetal.wav", ch);
    frames(1);
    ASSERT_TRUE(eng->audio().isChannelPlaying(10));
    kit->stopAmbience(10);
    frames(1);
    EXPECT_FALSE(eng->audio().isChannelPlaying(10));
    EXPECT_TRUE(eng->audio().isChannelPlaying(11));
}

TEST_F(FingersTest, ThePlatformNameIsTheSystems) {
    EXPECT_EQ(platform, "Linux");
    eng->system().setPlatformName("Android");
    enter("KGEARS");
    frames(20);
    EXPECT_EQ(platform, "Android");
}

}  // namespace
}  // namespace shell::kittest
