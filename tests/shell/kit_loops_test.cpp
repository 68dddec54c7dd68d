// The five motion loops sampled at given times, ambience loops and scene sounds.

#include <algorithm>
#include <numbers>

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// Runs frames until `ms` after `from`.
void until(KitTest& t, double from, double ms) {
    while (t.now() < from + ms - 1e-6) t.frames(1);
}

// a is the starting angle and b the far one. pauseB is the wait before the leg towards b, pauseA
// the wait before the leg back to a, and time the length of one leg. The rope should reach b at 50
// + 2500 = 2550 ms, leave it at about 2600 and be back at a at about 5100.
struct SwingCase {
    const char* name;
    float a, b;
    double time, pauseB, pauseA;
};

TEST_F(KitTest, ASwingTurnsBetweenItsAnglesWithItsFollowers) {
    const SwingCase cases[] = {
        {"rope", 2, -1, 2500, 50, 50},
        {"boat", 2, -1, 2000, 50, 100},
        {"branch", 2, -1, 2000, 50, 300},
        {"barrel", 2, -2, 2000, 50, 100},
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image* obj = nullptr;
        engine::Image* follower = nullptr;
        scene("KSWING", [&](SceneBuilder& s) {
            obj = s.prop("Graficos/cuerda.png", {20, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
            follower = s.prop("Graficos/remo.png", {20, 100}, TopLeft{200, 0}, Start::Shown, Pivot::topRight());
            s.swing(obj, c.a, c.b, c.time, c.pauseB, c.pauseA, {follower});
        });
        plain("KAWAY");
        // The second visit shows that the loop starts afresh on a rebuilt scene instead of
        // carrying on from where the first one was left.
        for (int visit = 0; visit < 2; ++visit) {
            enter("KAWAY");
            // gotoScene is called directly because enter lets frames pass. That way t0 is the
            // moment the scene was built and the angle can be checked before any motion.
            eng->scenes().gotoScene("KSWING");
            const double t0 = now();
            EXPECT_FLOAT_EQ(obj->rotation, c.a);  // each visit starts at A
            // Frame by frame through one swing there and back.
            double reachedB = -1, leftB = -1, backAtA = -1;
            // The limit leaves room for the longest case relative to its time: the branch needs 50
            // + 2000 + 300 + 2000 = 4350 ms and gets 4800.
            while (now() < t0 + 2 * (c.time + 400)) {
                frames(1);
                const double t = now() - t0;
                EXPECT_EQ(follower->rotation, obj->rotation) << "at " << t;
                // 17 ms is about half a frame, so this picks the frame or so nearest the middle of
                // the first leg. There the rope should stand at (2 - 1) / 2 = 0.5 degrees.
                if (std::abs(t - (c.pauseB + c.time / 2)) < 17) {
                    EXPECT_NEAR(obj->rotation, (c.a + c.b) / 2, 0.05);
                }
                if (reachedB < 0 && obj->rotation == c.b) reachedB = t;
                if (reachedB >= 0 && leftB < 0 && obj->rotation != c.b) leftB = t;
                // Each time is recorded only after the one before it. Without that order the
                // start, where the object already stands at a, would count as the return. The
                // exact comparisons rely on a leg ending precisely on its target angle.
                if (leftB >= 0 && backAtA < 0 && obj->rotation == c.a) backAtA = t;
            }
            // Each leg starts when the last ends, so a leg may begin up to a frame late.
            EXPECT_NEAR(reachedB, c.pauseB + c.time, 34);
            EXPECT_NEAR(leftB - reachedB, c.pauseA, 34);
            EXPECT_NEAR(backAtA, c.pauseB + c.time + c.pauseA + c.time, 68);
        }
    }
}

// The bob advances by frames, not by milliseconds, with one degree of phase per frame. k divides
// the step of the props, while the shadow's scale uses a fixed divisor of 300 whatever k is.
TEST_F(KitTest, ABobFloatsByFramesAndEndsWithItsProp) {
    struct Case {
        double k;
        int frames;
    } cases[] = {{3, 90}, {3, 360}, {4, 180}, {5, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " after " + std::to_string(c.frames));
        engine::Image* wardrobe = nullptr;
        engine::Image* shard = nullptr;
        engine::Image* shadow = nullptr;
        scene("KBOB", [&](SceneBuilder& s) {
            shadow = s.prop("Graficos/sombra.png", {100, 20}, Centre{240, 300});
            wardrobe = s.prop("Graficos/armario.png", {100, 150}, Centre{240, 150});
            shard = s.prop("Graficos/trozo.png", {20, 20}, Centre{240, 100});
            s.bob({wardrobe, shard}, c.k, shadow);
        });
        plain("KAWAY0");
        enter("KAWAY0");
        // The expected sums depend on the exact number of frames since the build, so the scene is
        // entered without the extra frames that enter would run.
        eng->scenes().gotoScene("KBOB");
        frames(c.frames);
        double dy = 0, ds = 0;
        for (int n = 1; n <= c.frames; ++n) {
            // Rebuilds the position by adding the same steps as the loop. For k = 3 the cosines of
            // the first 90 frames sum to about 56.8, which puts the wardrobe near 168.9 and the
            // shadow's scale near 1.19. After 360 frames the sum is 0 and everything is back where
            // it began.
            dy += std::cos(2 * std::numbers::pi * n / 360.0) / c.k;
            ds += std::cos(2 * std::numbers::pi * n / 360.0) / 300;
        }
        EXPECT_NEAR(wardrobe->y, 150 + dy, 0.01);
        EXPECT_NEAR(shard->y, 100 + dy, 0.01);
        EXPECT_NEAR(shadow->xScale, 1 + ds, 0.001);
        EXPECT_NEAR(shadow->yScale, 1 + ds, 0.001);
    }
}

TEST_F(KitTest, ABobLoopEndsWhenItsPropsAreGone) {
    engine::Image* boat = nullptr;
    scene("KFLOAT", [&](SceneBuilder& s) {
        boat = s.prop("Graficos/maquina.png", {100, 80}, Centre{240, 150});
        s.bob({boat}, 4);
    });
    enter("KFLOAT");
    const std::size_t withLoop = eng->frameListeners().count();
    boat->removeSelf();
    // The loop notices the missing prop while frames run, so the listener count can only be
    // compared after some have passed. The boat pointer must not be used after removeSelf.
    frames(2);
    EXPECT_EQ(eng->frameListeners().count(), withLoop - 1);
}

// The first step of 250 ms is empty, then each picture takes one step to fade in and one to fade
// out, overlapping with the next. A cycle lasts four steps: the samples at 375 and 1375 ms match.
TEST_F(KitTest, AFrameCycleFadesItsThreeFramesInTurn) {
    engine::Image* f[3] = {};
    scene("KWATER", [&](SceneBuilder& s) {
        for (int i = 0; i < 3; ++i) f[i] = s.prop("Graficos/agua.png", {100, 100}, Centre{240, 160}, Start::Faded);
        s.frameCycle(f[0], f[1], f[2], 250);
    });
    plain("KAWAY");
    enter("KAWAY");
    eng->scenes().gotoScene("KWATER");
    const double t0 = now();
    // (ms, frame 1, frame 2, frame 3)
    const struct {
        double at;
        float a1, a2, a3;
    } samples[] = {{250, 0, 0, 0},    {375, 0.5f, 0, 0}, {500, 1, 0, 0},  {625, 0.5f, 0.5f, 0}, {750, 0, 1, 0},
                   {1000, 0, 0, 1},  {1250, 0, 0, 0},   {1375, 0.5f, 0, 0}, {1500, 1, 0, 0}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        until(*this, t0, s.at);
        // One frame of about 33 ms moves a 250 ms fade by some 0.13, which the tolerance of 0.15
        // covers.
        EXPECT_NEAR(f[0]->alpha, s.a1, 0.15);
        EXPECT_NEAR(f[1]->alpha, s.a2, 0.15);
        EXPECT_NEAR(f[2]->alpha, s.a3, 0.15);
    }
    // Left and entered again: one repeating timer, not two.
    const std::size_t timers = eng->timers().count();
    enter("KAWAY");
    enter("KWATER");
    EXPECT_EQ(eng->timers().count(), timers);
}

// w0 is the wait at opacity 0 and f0 the fade up to 1; w1 is the wait at 1 and f1 the fade down to
// 0. start decides which pair comes first. The gem glint starts at 1, waits 250 ms, is dark at 750
// and, with no wait at 0, is full again at 1750.
struct GlowCase {
    const char* name;
    float start;
    double w0, f0, w1, f1;
    std::vector<std::pair<double, float>> samples;  // (ms, opacity)
};

TEST_F(KitTest, AGlowPulsesBetweenZeroAndOne) {
    const GlowCase cases[] = {
        {"title prompt", 1, 0, 1000, 0, 1500, {{750, 0.5f}, {1500, 0}, {2000, 0.5f}, {2500, 1}}},
        {"purple glow", 0, 0, 1250, 1250, 1250, {{625, 0.5f}, {1250, 1}, {2500, 1}, {3125, 0.5f}, {3750, 0}}},
        {"green glow", 0, 2500, 1250, 3750, 1250, {{2500, 0}, {3125, 0.5f}, {3750, 1}, {7500, 1}, {8125, 0.5f}}},
        {"gem glint", 1, 0, 1000, 250, 500, {{250, 1}, {500, 0.5f}, {750, 0}, {1250, 0.5f}, {1750, 1}}},
    };
    for (const GlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image* g = nullptr;
        scene("KGLOW", [&](SceneBuilder& s) {
            // The prop is made transparent on purpose: in the cases that start at 1, the check
            // right after the build passes only if glow sets the opacity itself.
            g = s.prop("Graficos/brillo.png", {50, 50}, Centre{100, 100}, Start::Faded);
            s.glow(g, c.start, c.w0, c.f0, c.w1, c.f1);
        });
        plain("KAWAY");
        enter("KAWAY");
        eng->scenes().gotoScene("KGLOW");
        const double t0 = now();
        EXPECT_FLOAT_EQ(g->alpha, c.start);
        for (const auto& [at, alpha] : c.samples) {
            // Sample times count from t0, not from the previous sample, so the rounding to whole
            // frames does not add up.
            until(*this, t0, at);
            EXPECT_NEAR(g->alpha, alpha, 0.1) << "at " << at;
        }
    }
}

TEST_F(KitTest, ASpinTurnsOneDegreeAFrame) {
    engine::Image* portal = nullptr;
    scene("KPORTAL", [&](SceneBuilder& s) {
        portal = s.prop("Graficos/portal.png", {100, 100}, Centre{240, 160});
        s.spin(portal);
    });
    plain("KAWAY");
    enter("KAWAY");
    eng->scenes().gotoScene("KPORTAL");
    frames(10);
    EXPECT_FLOAT_EQ(portal->rotation, 10);
    // A full turn later the angle must read 10 again and not 370, so the rotation wraps at 360.
    frames(360);
    EXPECT_FLOAT_EQ(portal->rotation, 10);
}

// ------------------------------------------------------------ ambience and sounds

TEST_F(KitTest, AnAmbienceLoopBelongsToItsPlaceAndIsNeverDoubled) {
    // The exit to the close-up names no channel to stop, so the loop survives it. The back button
    // lists channel 5, and that is what ends the loop when the player leaves the place.
    scene("KPOND", [](SceneBuilder& s) {
        s.ambience("Audio/SonidoAgua.wav", 5);
        s.exit({100, 100}, TopLeft{0, 0}, "KMUSHROOM");
        s.back("KTREE", {.stopAmbience = {5}});
    });
    scene("KMUSHROOM", [](SceneBuilder& s) { s.back("KPOND"); });
    plain("KTREE");
    // Counts the starts on channel 5 instead of asking whether it plays: a loop that was started a
    // second time would look just the same as one that played on.
    auto loopsOn5 = [this] {
        int n = 0;
        for (const auto& e : audio().events())
            if (e.kind == engine::RecordingAudioDevice::Event::Kind::Play && e.channel == 5) ++n;
        return n;
    };
    enter("KPOND");
    EXPECT_EQ(loopsOn5(), 1);
    EXPECT_TRUE(audio().channel(5).looping);
    tap(50, 50);  // to the close-up: it plays on
    frames(16);
    tap(59, 229);  // and back: not started again
    frames(16);
    EXPECT_EQ(current(), "KPOND");
    EXPECT_EQ(loopsOn5(), 1);
    tap(446, 291);  // the HUD's menu lets it play on
    frames(16);
    EXPECT_TRUE(eng->audio().isChannelPlaying(5));
    enter("KPOND");
    EXPECT_EQ(loopsOn5(), 1);
    tap(59, 229);  // the exit that leaves the place stops it
    EXPECT_FALSE(eng->audio().isChannelPlaying(5));
    enter("KPOND");
    EXPECT_EQ(loopsOn5(), 2);
}

// Channel 20 is not an ambience channel and must survive the reset, so stopAllAmbience may not
// simply stop everything.
TEST_F(KitTest, TheResetsStopEveryAmbienceAndGateChannel) {
    const int channels[] = {2, 3, 4, 5, 10, 11, 12};
    for (int ch : channels) startAmbience("Audio/cascada.wav", ch);
    eng->audio().play(eng->audio().loadSound("Audio/intro.mp3"), {.channel = 20, .loops = -1});
    stopAllAmbience();
    for (int ch : channels) EXPECT_FALSE(eng->audio().isChannelPlaying(ch)) << ch;
    EXPECT_TRUE(eng->audio().isChannelPlaying(20));
    startAmbience("Audio/cascada.wav", 2);  // and a new game starts it afresh
    EXPECT_TRUE(eng->audio().isChannelPlaying(2));
    // This stop goes past stopAllAmbience. startAmbience must still start the same file on the
    // same channel again and not take it for running because it started it before.
    eng->audio().stop(2);  // a reset that stops the channel itself
    startAmbience("Audio/cascada.wav", 2);
    EXPECT_TRUE(eng->audio().isChannelPlaying(2));
}

// Only the door sound is announced through sounds. The other two are first named when played, one
// of them on a fixed channel, so play has to cope with a file that was not loaded in advance.
TEST_F(KitTest, ASoundNoOneLoadedStillPlays) {
    scene("KSOUNDS", [](SceneBuilder& s) {
        s.sounds({"Audio/AbrirPuerta.wav"});
        s.zone({100, 100}, TopLeft{0, 0}, [&s] {
            s.play("Audio/AbrirPuerta.wav");
            s.play("Audio/Arrancar.wav");
            s.play("Audio/MecanismoMetal.wav", 11);
        });
    });
    enter("KSOUNDS");
    tap(50, 50);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(plays("Audio/Arrancar.wav"), 1);
    EXPECT_EQ(audio().channel(11).path, "Audio/MecanismoMetal.wav");
    audio().clearEvents();
    playSound("Audio/SItem.wav");  // the resets' sound, outside any scene
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
}

}  // namespace
}  // namespace shell::kittest

namespace shell::kittest {
namespace {

// A follower of a swing or a frame of a cycle that the scene removes while the
// loop runs drops out of it; the loop goes on with the rest (the sanitizer
// build catches any later touch of the removed object).
TEST_F(KitTest, LoopsGoOnWithoutAnObjectTheSceneRemoved) {
    // The pointers are kept outside the scene so that the test can remove objects behind the
    // loops' backs. oar and frame2 are not used again after removeSelf.
    engine::Image* rope = nullptr;
    engine::Image* oar = nullptr;
    engine::Image* frame2 = nullptr;
    engine::Image* frame3 = nullptr;
    scene("KREMOVED", [&](SceneBuilder& s) {
        rope = s.prop("Graficos/cuerda.png", {20, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
        oar = s.prop("Graficos/remo.png", {20, 100}, TopLeft{200, 0}, Start::Shown, Pivot::topRight());
        auto* frame1 = s.prop("Graficos/agua1.png", {50, 50}, TopLeft{300, 0});
        frame2 = s.prop("Graficos/agua2.png", {50, 50}, TopLeft{300, 0});
        frame3 = s.prop("Graficos/agua3.png", {50, 50}, TopLeft{300, 0});
        s.swing(rope, 2, -1, 500, 50, 50, {oar});
        s.frameCycle(frame1, frame2, frame3, 100);
    });
    enter("KREMOVED");
    frames(5);
    oar->removeSelf();
    frame2->removeSelf();
    const float before = rope->rotation;
    // Several legs and cycles later the rope still swings and the third frame
    // still comes and goes (watched from after the cycle that began before the removal).
    frames(20);
    float lowest = 1, highest = 0;
    // 70 frames are about 2333 ms, more than five cycles of four 100 ms steps. That gives the
    // third frame several chances to be sampled near both ends of its fade.
    for (int f = 0; f < 70; ++f) {
        frames(1);
        lowest = std::min(lowest, frame3->alpha);
        highest = std::max(highest, frame3->alpha);
    }
    EXPECT_NE(rope->rotation, before);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
}

}  // namespace
}  // namespace shell::kittest
