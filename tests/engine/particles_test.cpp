/*
 * Checks the particle package by stepping it through frames of a thirtieth of a second and
 * counting births, survivors and pictures. The common path is to create an emitter, define a type,
 * attach it by name, start the emitter and let the frames helper advance time while the emitter's
 * group fills with images. Birth and live counts come from the package; positions and looks are
 * read from the images, relative to the emitter. The fixture's package lives for a whole test, so
 * loops over cases clean up or replace the emitter before each one.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// A long-lived, motionless 4x4 particle; tests change what they look at.
ParticleType dot() { return ParticleType{.imagePath = "dot.png", .imageWidth = 4, .imageHeight = 4, .lifeTime = 100000}; }

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to be replaced before the fixture goes away; a
    // later log line would otherwise write into a destroyed vector.
    void TearDown() override { setLogSink({}); }

    // Advances the package by whole frames, as the frame listener does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) fx.update(kFrameMs);
    }

    // One started emitter "e" at (240, 160) carrying one attachment of `type`.
    void oneEmitter(double rate, double durationMs, double delayMs, bool loop, ParticleType type = dot(),
                    double angle = 0) {
        // Starting comes last, so the attachment is timed from zero. Creating a name that exists
        // replaces its emitter and zeroes its counts, which lets a loop call this again without
        // cleaning up.
        fx.createEmitter("e", 240, 160, angle, false, loop);
        fx.defineType("t", std::move(type));
        fx.attach("e", "t", rate, durationMs, delayMs);
        fx.startEmitter("e");
    }

    // The pictures of live particles, in drawing order.
    std::vector<Image*> shown(std::string_view emitter = "e") {
        std::vector<Image*> out;
        Group* g = fx.emitterGroup(emitter);
        if (!g) return out;
        // Pictures of dead particles stay in the group, hidden, until they are reused, so the
        // visible flag and not the number of children tells which are alive.
        for (const auto& c : g->children()) {
            auto* img = dynamic_cast<Image*>(c.get());
            if (img && img->isVisible) out.push_back(img);
        }
        return out;
    }

    // Lines logged that mention `word`.
    int logsMentioning(std::string_view word) const {
        return static_cast<int>(
            std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; }));
    }

    // The clock and listeners are handed to fx and must be declared ahead of it, so that they are
    // built before it and destroyed after it.
    Clock clock;
    Listeners<> listeners;
    Particles fx{clock, listeners};
    std::vector<std::string> logs;
};

// ---------------------------------------------------------------- emission arithmetic

TEST_F(ParticlesTest, BirthsFollowRateDelayAndDurationExactly) {
    struct Case {
        double rate, durationMs, delayMs;
        int frames;
        int born;
    };
    // A birth is due every 1000 / rate ms after the delay, and counts when its time is no later
    // than the end of the frame and of the duration, both included. At rate 100 with a 100 ms
    // delay, frame 4 ends at 133.3 ms and has seen 110, 120 and 130, so 3; frame 6 ends at 200 ms,
    // and the birth due at exactly 200 makes 10.
    const Case cases[] = {
        {0.4, 99999, 0, 74, 0},    // 2467 ms: the first is due at 2500
        {0.4, 99999, 0, 75, 1},    // exactly 2500 ms
        {0.4, 99999, 0, 150, 2},
        {0.4, 99999, 0, 300, 4},   // 10 s
        {1, 99999, 0, 29, 0},
        {1, 99999, 0, 30, 1},
        {1, 99999, 0, 90, 3},
        {2.5, 99999, 0, 30, 2},    // 2.5 in the first second: the half waits
        {2.5, 99999, 0, 60, 5},
        {2.5, 99999, 0, 120, 10},
        {50, 99999, 0, 1, 1},
        {50, 99999, 0, 2, 3},
        {50, 99999, 0, 3, 5},
        {50, 99999, 0, 90, 150},
        {100, 99999, 0, 1, 3},
        {100, 99999, 0, 30, 100},
        {30, 99999, 0, 1, 1},
        {30, 99999, 0, 90, 90},
        {100, 100, 100, 3, 0},     // sparks: nothing during the delay
        {100, 100, 100, 4, 3},
        {100, 100, 100, 6, 10},
        {100, 100, 100, 90, 10},   // and nothing after the duration
        {30, 400, 0, 30, 12},
        {20, 500, 750, 22, 0},
        {20, 500, 750, 30, 5},
        {20, 500, 750, 60, 10},
        {2.5, 2000, 500, 90, 5},
        {0.4, 2500, 1000, 105, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " duration " << c.durationMs << " delay " << c.delayMs
                                        << " after " << c.frames << " frames");
        fx.cleanUp();
        oneEmitter(c.rate, c.durationMs, c.delayMs, false);
        frames(c.frames);
        EXPECT_EQ(fx.bornCount("e"), c.born);
        EXPECT_EQ(fx.liveCount("e"), c.born);
    }
}

TEST_F(ParticlesTest, FiftyPerSecondGivesFiveEveryThreeFrames) {
    oneEmitter(50, 99999, 0, true);
    // Births come every 20 ms and frames end at 33.3, 66.7 and 100 ms: the first sees 20, the
    // second 40 and 60, the third 80 and 100. Time left over in a frame must therefore carry into
    // the next.
    const int pattern[] = {1, 2, 2};
    for (int f = 0; f < 90; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f + 1);
        const int before = fx.bornCount("e");
        frames(1);
        EXPECT_EQ(fx.bornCount("e") - before, pattern[f % 3]);
    }
}

TEST_F(ParticlesTest, BirthsWithinOneFrameAreSpreadInTime) {
    ParticleType t = dot();
    t.velocityStart = 300;
    oneEmitter(100, 99999, 0, true, t);
    frames(1);  // due at 10, 20 and 30 ms; the frame ends at 33.3 ms
    auto imgs = shown();
    ASSERT_EQ(imgs.size(), 3u);
    std::vector<float> ys;
    for (Image* i : imgs) ys.push_back(i->y);
    // Sorted so that the test does not depend on drawing order. At 300 units/s the particle born
    // at 10 ms has moved for 23.3 ms, or 7 units up; the others have had 13.3 and 3.3 ms, hence 4
    // and 1.
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -7, 1e-3);
    EXPECT_NEAR(ys[1], -4, 1e-3);
    EXPECT_NEAR(ys[2], -1, 1e-3);
}

TEST_F(ParticlesTest, NothingIsBornBeforeTheEmitterStarts) {
    fx.createEmitter("e", 240, 160, 0, false, true);
    fx.defineType("t", dot());
    fx.attach("e", "t", 50, 99999, 0);
    frames(60);
    EXPECT_EQ(fx.bornCount("e"), 0);
}

TEST_F(ParticlesTest, LoopingStartsTheRoundOverWhileOtherEmittersFallSilent) {
    struct Case {
        bool loop;
        int frames;
        int born;
    };
    // Rate 2 for 1000 ms after 500 ms: a round lasts 1500 ms and gives 2.
    const Case cases[] = {
        {true, 45, 2}, {true, 60, 2}, {true, 75, 3}, {true, 90, 4}, {true, 135, 6},
        {false, 45, 2}, {false, 90, 2}, {false, 300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping" : "not looping") << " after " << c.frames << " frames");
        fx.cleanUp();
        oneEmitter(2, 1000, 500, c.loop);
        // The births of the first round fall at 1000 and 1500 ms. The next round starts at 1500
        // and waits its delay again, so its births fall at 2500 and 3000. That is why 60 frames
        // (2000 ms) still show 2 and 75 frames show 3.
        frames(c.frames);
        EXPECT_EQ(fx.bornCount("e"), c.born);
    }
}

TEST_F(ParticlesTest, ARoundEndsOnlyWhenTheLastAttachmentHasRunOut) {
    fx.createEmitter("e", 240, 160, 0, false, true);
    fx.defineType("t", dot());
    fx.attach("e", "t", 10, 200, 0);    // 2 in the first 200 ms
    fx.attach("e", "t", 10, 100, 900);  // 1 from 900 to 1000 ms
    fx.startEmitter("e");
    frames(30);
    EXPECT_EQ(fx.bornCount("e"), 3);
    frames(15);  // 1500 ms: the short one restarted at 1000, not at 200
    EXPECT_EQ(fx.bornCount("e"), 5);
    frames(15);
    EXPECT_EQ(fx.bornCount("e"), 6);
}

TEST_F(ParticlesTest, StartingAgainCountsTheDelayAgain) {
    oneEmitter(10, 300, 500, false);
    struct Check {
        int frames;  // since the last check
        int born;
    };
    const Check first[] = {{15, 0}, {3, 1}, {6, 3}, {36, 3}};
    for (const Check& c : first) {
        frames(c.frames);
        EXPECT_EQ(fx.bornCount("e"), c.born);
    }
    // Stopping first is what makes the next start count as a new one, since starting a running
    // emitter has no effect. The birth count is kept across it, so the second burst takes it from
    // 3 to 6.
    fx.stopEmitter("e");
    fx.startEmitter("e");
    frames(15);
    EXPECT_EQ(fx.bornCount("e"), 3);
    frames(9);
    EXPECT_EQ(fx.bornCount("e"), 6);
}

TEST_F(ParticlesTest, StartingARunningEmitterChangesNothing) {
    oneEmitter(1, 99999, 0, true);
    frames(20);
    fx.startEmitter("e");
    frames(10);
    EXPECT_EQ(fx.bornCount("e"), 1);
}

TEST_F(ParticlesTest, RestartingSetsTheWholeBurstOffAgainAlsoWhileItRuns) {
    struct Case {
        const char* name;
        int at;      // frames after the start
        int before;  // born by then: 3 from 500 to 800 ms
    };
    const Case cases[] = {
        {"before its delay has run out", 6, 0},
        {"half way through the burst", 18, 1},
        {"once it has fallen silent", 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        oneEmitter(10, 300, 500, false);
        frames(c.at);
        ASSERT_EQ(fx.bornCount("e"), c.before);
        // A restart drops what was left of the burst. In the second case the old births due at 700
        // and 800 ms do not come; three new ones follow 600, 700 and 800 ms after the restart.
        fx.restartEmitter("e");
        frames(15);  // the delay counts again from the restart
        EXPECT_EQ(fx.bornCount("e"), c.before);
        frames(9);
        EXPECT_EQ(fx.bornCount("e"), c.before + 3);
        frames(60);
        EXPECT_EQ(fx.bornCount("e"), c.before + 3);
    }
}

TEST_F(ParticlesTest, AttachingToARunningEmitterBringsNoBacklog) {
    oneEmitter(1, 99999, 0, true);
    frames(60);
    // The new attachment is timed from this moment. Counted from the emitter's start, 2 s at rate
    // 30 would release 60 births at once; the next frame gives just the one due after 33.3 ms,
    // beside the 2 from the first attachment.
    fx.attach("e", "t", 30, 99999, 0);
    frames(1);
    EXPECT_EQ(fx.bornCount("e"), 2 + 1);
}

TEST_F(ParticlesTest, StoppedEmitterKeepsItsParticlesUntilTheirLifeEnds) {
    ParticleType t = dot();
    t.lifeTime = 1000;
    oneEmitter(10, 99999, 0, true, t);
    frames(30);  // born at 100, 200, ... 1000 ms
    ASSERT_EQ(fx.liveCount("e"), 10);
    fx.stopEmitter("e");
    frames(3);  // 1100 ms: the first has lived 1000 ms
    EXPECT_EQ(fx.liveCount("e"), 9);
    frames(26);  // 1967 ms
    EXPECT_EQ(fx.liveCount("e"), 1);
    // The last particle was born at 1000 ms, so its age reaches 1000 ms at the end of this frame.
    // A life ends when the age equals lifeTime, not a frame later.
    frames(1);
    EXPECT_EQ(fx.liveCount("e"), 0);
    EXPECT_EQ(fx.bornCount("e"), 10);
    EXPECT_TRUE(shown().empty());
}

// ---------------------------------------------------------------- one particle's life

// One particle, born exactly at 1000 ms.
class SingleParticleTest : public ParticlesTest {
protected:
    // Rate 1 over 1000 ms gives a single birth, due at the last instant of the duration, which is
    // also the end of frame 30. The particle therefore has age 0 when this returns, and later
    // frames count its age directly.
    void bornOnce(ParticleType t, double angle = 0) {
        oneEmitter(1, 1000, 0, false, std::move(t), angle);
        frames(30);
        ASSERT_EQ(fx.bornCount("e"), 1);
    }
    Image* particle() {
        auto imgs = shown();
        return imgs.size() == 1 ? imgs[0] : nullptr;
    }
};

TEST_F(SingleParticleTest, OpacityScaleTurnAndTintFollowTheirSpeeds) {
    ParticleType t = dot();
    t.alphaStart = 0;
    t.fadeInSpeed = 3;
    t.fadeOutDelay = 500;
    t.fadeOutSpeed = -0.75;
    t.scaleInSpeed = 2;
    t.scaleOutDelay = 500;
    t.scaleOutSpeed = -1;
    t.rotationStart = 10;
    t.rotationChange = 90;
    t.colorChange = {-25, -50, -300};
    t.lifeTime = 2000;
    bornOnce(t);
    struct Row {
        int age;  // frames since birth
        double alpha, scale, rotation;
        int r, g, b;
    };
    // Before the out delay the in speed acts, afterwards the out speed, each per second. At 1000
    // ms alpha is 1 - 0.75 * 0.5 = 0.625, scale is 1 + 2 * 0.5 - 1 * 0.5 = 1.5 and rotation is 10
    // + 90 = 100. Alpha stays within 0 to 1, and blue, losing 300 a second, stops at 0.
    const Row rows[] = {
        {0, 0, 1, 10, 255, 255, 255},
        {6, 0.6, 1.4, 28, 250, 245, 195},          // 200 ms
        {10, 1, 1 + 2.0 / 3, 40, 247, 238, 155},   // 333 ms: fully faded in
        {15, 1, 2, 55, 243, 230, 105},             // 500 ms: both delays end
        {30, 0.625, 1.5, 100, 230, 205, 0},        // 1000 ms
        {45, 0.25, 1, 145, 218, 180, 0},           // 1500 ms
        {59, 0, 0.5333, 187, 206, 157, 0},         // 1967 ms: faded out, the last frame alive
    };
    int age = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.age << " frames after birth");
        // Rows give the age since birth, so only the difference from the row before is stepped;
        // the rows have to stay in rising order.
        frames(row.age - age);
        age = row.age;
        Image* p = particle();
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->alpha, row.alpha, 1e-4);
        EXPECT_NEAR(p->xScale, row.scale, 1e-3);
        EXPECT_NEAR(p->yScale, row.scale, 1e-3);
        EXPECT_NEAR(p->rotation, row.rotation, 1e-3);
        EXPECT_NEAR(p->tint.r, row.r, 1);
        EXPECT_NEAR(p->tint.g, row.g, 1);
        EXPECT_NEAR(p->tint.b, row.b, 1);
    }
    frames(1);
    EXPECT_EQ(fx.liveCount("e"), 0);
}

TEST_F(SingleParticleTest, AFadeOutDueAtTheEndOfLifeIsNeverSeen) {
    ParticleType t = dot();
    t.alphaStart = 0.3;
    t.fadeOutDelay = 1000;
    t.fadeOutSpeed = 10000;
    t.lifeTime = 1000;
    bornOnce(t);
    frames(29);
    ASSERT_NE(particle(), nullptr);
    EXPECT_NEAR(particle()->alpha, 0.3, 1e-6);
    // This frame brings the age to 1000 ms, where the fade and the end of life are both due. The
    // end of life has to win, or a speed of 10000 would flash the picture fully opaque.
    frames(1);
    EXPECT_EQ(fx.liveCount("e"), 0);
}

TEST_F(SingleParticleTest, ScaleStopsAtZero) {
    ParticleType t = dot();
    t.scaleStart = 1;
    t.scaleOutDelay = 0;
    t.scaleOutSpeed = -2;
    bornOnce(t);
    // Unchecked, 1 - 2 * 1 would give a scale of -1 after this second and draw the picture
    // mirrored; it has to stay at the 0 reached after 500 ms.
    frames(30);
    ASSERT_NE(particle(), nullptr);
    EXPECT_EQ(particle()->xScale, 0);
}

TEST_F(ParticlesTest, DirectionFollowsTheEmitterAngleOrStraightUp) {
    struct Case {
        double angle;
        bool useEmitterRotation;
        double dx, dy;
    };
    // Angle 0 is up and grows clockwise while y grows downwards, so dx is 100 * sin and dy is -100
    // * cos of the angle. Without useEmitterRotation the particle goes up whatever the angle.
    const Case cases[] = {
        {0, true, 0, -100},   {90, true, 100, 0},   {180, true, 0, 100},
        {-90, true, -100, 0}, {180, false, 0, -100}, {90, false, 0, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << (c.useEmitterRotation ? " along it" : " ignored"));
        fx.cleanUp();
        ParticleType t = dot();
        t.velocityStart = 100;
        t.useEmitterRotation = c.useEmitterRotation;
        t.autoOrientation = true;
        oneEmitter(1, 1000, 0, false, t, c.angle);
        frames(60);  // one second after birth
        auto imgs = shown();
        ASSERT_EQ(imgs.size(), 1u);
        EXPECT_NEAR(imgs[0]->x, c.dx, 1e-2);
        EXPECT_NEAR(imgs[0]->y, c.dy, 1e-2);
        // The picture faces where it goes (0 up, clockwise).
        const double heading = std::atan2(c.dx, -c.dy) * 180 / 3.14159265358979;
        // Turns a full circle apart look the same, so the remainder is compared: 270 against -90
        // gives 0.
        EXPECT_NEAR(std::remainder(imgs[0]->rotation - heading, 360.0), 0, 1e-2);
    }
}

TEST_F(SingleParticleTest, WeightPullsDownAndNegativeWeightLifts) {
    for (double weight : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "weight " << weight);
        fx.cleanUp();
        ParticleType t = dot();
        t.weight = weight;
        bornOnce(t);
        frames(30);
        ASSERT_NE(particle(), nullptr);
        EXPECT_EQ(particle()->x, 0);
        // 900 units/s per second for one second: about 450 units.
        EXPECT_NEAR(particle()->y, 450 * weight, 25);
    }
}

TEST_F(SingleParticleTest, SlowingDownStopsTheParticleWithoutSendingItBack) {
    ParticleType t = dot();
    t.velocityStart = 100;
    t.velocityChange = -200;  // stops after 500 ms, having gone 25 units
    bornOnce(t);
    frames(30);
    ASSERT_NE(particle(), nullptr);
    const float stoppedAt = particle()->y;
    // Without a stop the path would be 100 * t - 100 * t * t, back at 0 after this second. Staying
    // near 25 shows that the speed ends at zero instead of turning negative.
    EXPECT_NEAR(stoppedAt, -25, 3);
    frames(30);
    EXPECT_EQ(particle()->y, stoppedAt);
}

TEST_F(ParticlesTest, ParticlesLeavingTheScreenAreRemovedBeyondTheirOwnSize) {
    struct Case {
        const char* name;
        bool kill;
        double angle;
        float parentX, scale;
        int framesAfterBirth;
        bool alive;
    };
    // A 10x10 particle at 300 units/s from (240, 160), in content units.
    const Case cases[] = {
        {"right, at 480", true, 90, 0, 1, 24, true},
        {"right, at 500", true, 90, 0, 1, 26, false},
        {"right, kept when not asked to", false, 90, 0, 1, 60, true},
        {"left, at 0", true, -90, 0, 1, 24, true},
        {"left, at -20", true, -90, 0, 1, 26, false},
        {"down, at 320", true, 180, 0, 1, 16, true},
        {"down, at 340", true, 180, 0, 1, 18, false},
        {"up, at 0", true, 0, 0, 1, 16, true},
        {"up, at -20", true, 0, 0, 1, 18, false},
        {"scaled twice: at 480", true, 90, 0, 2, 12, true},
        {"scaled twice: at 520, margin 20", true, 90, 0, 2, 14, false},
        {"in a group moved left: at 480", true, 90, -200, 1, 44, true},
        {"in a group moved left: at 500", true, 90, -200, 1, 46, false},
    };
    auto scene = std::make_shared<Group>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.cleanUp();
        ParticleType t = dot();
        t.imageWidth = t.imageHeight = 10;
        t.velocityStart = 300;
        t.killOutsideScreen = c.kill;
        oneEmitter(1, 1000, 0, false, t, c.angle);
        scene->x = c.parentX;
        scene->insert(fx.emitterGroup("e"));
        fx.setEmitterScale("e", c.scale);
        // A particle moves 10 units a frame, or 20 at scale 2. In the group moved left the emitter
        // lies at 40, so 44 frames bring it to 480. The edge is therefore judged in content units,
        // after the emitter's scale and the parent's offset.
        frames(30 + c.framesAfterBirth);
        EXPECT_EQ(fx.bornCount("e"), 1);
        EXPECT_EQ(fx.liveCount("e"), c.alive ? 1 : 0);
    }
}

// ---------------------------------------------------------------- birth spreads

TEST_F(ParticlesTest, BirthValuesSpreadOverTheirVariation) {
    ParticleType t = dot();
    t.alphaStart = 0.2;
    t.alphaVariation = 0.5;
    t.scaleStart = 0.5;
    t.scaleVariation = 1;
    t.rotationStart = 90;
    t.rotationVariation = 60;
    oneEmitter(30, 10000, 0, false, t);  // 300 births, each on a frame
    frames(300);
    auto imgs = shown();
    ASSERT_EQ(imgs.size(), 300u);
    auto range = [&](float Image::*field) {
        float lo = imgs[0]->*field, hi = lo;
        for (Image* i : imgs) {
            lo = std::min(lo, i->*field);
            hi = std::max(hi, i->*field);
        }
        return std::pair{lo, hi};
    };
    // Alpha and scale spread upwards from their start value, so 0.2 with variation 0.5 gives 0.2
    // up to 0.7, while rotation spreads to both sides, 90 plus or minus 30. The least widths asked
    // for are nine tenths of the range, which 300 even draws would miss only by an extreme fluke.
    const auto [alphaLo, alphaHi] = range(&Image::alpha);
    EXPECT_GE(alphaLo, 0.2f);
    EXPECT_LT(alphaHi, 0.7f);
    EXPECT_GT(alphaHi - alphaLo, 0.45f);
    const auto [scaleLo, scaleHi] = range(&Image::xScale);
    EXPECT_GE(scaleLo, 0.5f);
    EXPECT_LT(scaleHi, 1.5f);
    EXPECT_GT(scaleHi - scaleLo, 0.9f);
    const auto [turnLo, turnHi] = range(&Image::rotation);
    EXPECT_GE(turnLo, 60.0f);
    EXPECT_LE(turnHi, 120.0f);
    EXPECT_GT(turnHi - turnLo, 54.0f);
}

TEST_F(ParticlesTest, DirectionSpreadsEvenlyAboutTheAngle) {
    ParticleType t = dot();
    t.velocityStart = 1;
    t.directionVariation = 60;
    t.autoOrientation = true;
    oneEmitter(30, 10000, 0, false, t, 90);
    frames(300);
    auto imgs = shown();
    ASSERT_EQ(imgs.size(), 300u);
    int above = 0;
    for (Image* i : imgs) {
        EXPECT_GE(i->rotation, 60.0f - 1e-3f);
        EXPECT_LE(i->rotation, 120.0f + 1e-3f);
        above += i->rotation > 90 ? 1 : 0;
    }
    // About 150 of the 300 should turn past the middle. The limits lie 50 away from that, more
    // than five standard deviations, so a fair spread practically cannot fall outside.
    EXPECT_GT(above, 100);
    EXPECT_LT(above, 200);
}

TEST_F(ParticlesTest, EmissionShapesPlaceBirths) {
    struct Case {
        int shape;
        double radius;
        double maxX, maxY, maxDistance;  // bounds about the emitter
        double minSpreadX;
    };
    const Case cases[] = {
        {0, 140, 0, 0, 0, 0},     // the point itself, whatever the radius
        {1, 100, 50, 0, 50, 90},  // a horizontal line 100 long
        {2, 30, 30, 30, 30, 50},  // a disc of radius 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        fx.cleanUp();
        ParticleType t = dot();
        t.emissionShape = c.shape;
        t.emissionRadius = c.radius;
        oneEmitter(30, 10000, 0, false, t);
        frames(300);
        auto imgs = shown();
        ASSERT_EQ(imgs.size(), 300u);
        float lo = 0, hi = 0;
        for (Image* i : imgs) {
            EXPECT_LE(std::fabs(i->x), c.maxX + 1e-3);
            EXPECT_LE(std::fabs(i->y), c.maxY + 1e-3);
            // The disc needs this check on top of the two before it: a point at (30, 30) passes
            // both but lies 42 from the centre.
            EXPECT_LE(std::hypot(i->x, i->y), c.maxDistance + 1e-3);
            lo = std::min(lo, i->x);
            hi = std::max(hi, i->x);
        }
        EXPECT_GE(hi - lo, c.minSpreadX);
    }
}

TEST_F(ParticlesTest, OneSeedGivesOneEffect) {
    auto positions = [&](std::uint32_t seed) {
        fx.cleanUp();
        // Seeded before the first birth of each run, so that the run's random draws follow from
        // the seed. The positions are later compared exactly, with no tolerance.
        fx.setSeed(seed);
        ParticleType t = dot();
        t.velocityStart = 50;
        t.velocityVariation = 50;
        t.directionVariation = 360;
        oneEmitter(30, 99999, 0, true, t);
        frames(30);
        std::vector<std::pair<float, float>> out;
        for (Image* i : shown()) out.emplace_back(i->x, i->y);
        return out;
    };
    const auto a = positions(7);
    ASSERT_EQ(a.size(), 30u);
    EXPECT_EQ(positions(7), a);
    EXPECT_NE(positions(8), a);
}

TEST_F(ParticlesTest, PictureSettingsReachTheImage) {
    struct Case {
        const char* name;
        ParticleType type;
        float anchorX, anchorY;
        BlendMode blend;
    };
    const Case cases[] = {
        {"centre by default", ParticleType{.imagePath = "p.png", .imageWidth = 8, .imageHeight = 32}, 0.5f, 0.5f,
         BlendMode::Normal},
        {"reference at the bottom, added",
         ParticleType{.imagePath = "p.png", .imageWidth = 8, .imageHeight = 32, .xReference = 4, .yReference = 32,
                      .blendMode = "add"},
         0.5f, 1.0f, BlendMode::Add},
        {"only y given", ParticleType{.imagePath = "p.png", .imageWidth = 78, .imageHeight = 64, .yReference = 16},
         0.5f, 0.25f, BlendMode::Normal},
        {"unknown blend drawn normally",
         ParticleType{.imagePath = "p.png", .imageWidth = 8, .imageHeight = 8, .blendMode = "screen"}, 0.5f, 0.5f,
         BlendMode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.cleanUp();
        oneEmitter(1, 1000, 0, false, c.type);
        frames(30);
        auto imgs = shown();
        ASSERT_EQ(imgs.size(), 1u);
        EXPECT_EQ(imgs[0]->path(), "p.png");
        EXPECT_EQ(imgs[0]->width(), c.type.imageWidth);
        EXPECT_EQ(imgs[0]->height(), c.type.imageHeight);
        // The anchor is the reference point divided by the picture's size: 4 / 8 = 0.5 and 32 / 32
        // = 1, or 16 / 64 = 0.25. A coordinate that is not given leaves its axis at the centre.
        EXPECT_FLOAT_EQ(imgs[0]->anchor().x, c.anchorX);
        EXPECT_FLOAT_EQ(imgs[0]->anchor().y, c.anchorY);
        EXPECT_EQ(imgs[0]->blend, c.blend);
    }
    EXPECT_EQ(logsMentioning("screen"), 1);
}

// ---------------------------------------------------------------- types, emitters, clean-up

TEST_F(ParticlesTest, ARedefinedTypeAppliesFromTheNextBirth) {
    ParticleType small = dot();
    small.imageWidth = 15;
    small.lifeTime = 500;
    oneEmitter(10, 99999, 0, true, small);
    frames(10);  // born at 100, 200 and 300 ms
    ASSERT_EQ(fx.bornCount("e"), 3);
    ParticleType large = dot();
    large.imageWidth = 64;
    large.lifeTime = 5000;
    large.blendMode = "add";
    fx.defineType("t", large);
    frames(30);  // 1333 ms: the small ones died at 600..800 ms
    EXPECT_EQ(fx.bornCount("e"), 13);
    EXPECT_EQ(fx.liveCount("e"), 10);
    ASSERT_EQ(shown().size(), 10u);
    // Births after 600 ms can take over pictures left by the small type, so size and blend have to
    // be set anew at each birth, not just when a picture is made.
    for (Image* i : shown()) {
        EXPECT_EQ(i->width(), 64);
        EXPECT_EQ(i->blend, BlendMode::Add);
    }
}

TEST_F(ParticlesTest, AfterCleanUpEveryNameCanBeUsedAgain) {
    ParticleType candle = dot();
    candle.imageWidth = 15;
    oneEmitter(2, 99999, 0, true, candle);
    frames(30);
    fx.cleanUp();
    EXPECT_FALSE(fx.hasType("t"));
    EXPECT_FALSE(fx.hasEmitter("e"));
    ParticleType fire = dot();
    fire.imageWidth = 64;
    oneEmitter(2, 99999, 0, true, fire);
    frames(30);
    EXPECT_EQ(fx.bornCount("e"), 2);
    ASSERT_EQ(shown().size(), 2u);
    for (Image* i : shown()) EXPECT_EQ(i->width(), 64);
}

TEST_F(ParticlesTest, CleanUpRemovesEverythingAndIsSafeToRepeat) {
    fx.cleanUp();  // nothing exists yet
    auto scene = std::make_shared<Group>();
    scene->addRect(10, 10);
    fx.createEmitter("a", 100, 100, 0, false, true);
    fx.createEmitter("b", 200, 100, 0, false, true);
    fx.defineType("t", dot());
    for (const char* name : {"a", "b"}) {
        fx.attach(name, "t", 30, 99999, 0);
        fx.startEmitter(name);
        scene->insert(fx.emitterGroup(name));
    }
    fx.startAutoUpdate();
    frames(10);
    // Watched through a weak pointer, as a shared one would itself keep the group alive and make
    // the check below fail.
    const std::weak_ptr<DisplayObject> groupA = fx.emitterGroup("a")->weak_from_this();
    ASSERT_EQ(scene->numChildren(), 3);

    fx.cleanUp();
    EXPECT_EQ(scene->numChildren(), 1);  // only the scene's own rectangle is left
    EXPECT_TRUE(groupA.expired());       // nothing holds the old group or its pictures
    EXPECT_FALSE(fx.hasEmitter("a"));
    EXPECT_FALSE(fx.hasType("t"));
    EXPECT_FALSE(fx.autoUpdating());
    EXPECT_EQ(listeners.count(), 0u);
    EXPECT_EQ(fx.liveCount("a"), 0);
    fx.cleanUp();
    fx.update(kFrameMs);
}

TEST_F(ParticlesTest, CreatingANameAgainReplacesTheEmitter) {
    auto scene = std::make_shared<Group>();
    oneEmitter(30, 99999, 0, true);
    scene->insert(fx.emitterGroup("e"));
    frames(10);
    const std::weak_ptr<DisplayObject> old = fx.emitterGroup("e")->weak_from_this();
    // Replacing pulls the old group out of the scene and destroys it, but does not put the new one
    // in its place; the caller has to insert the fresh group itself.
    fx.createEmitter("e", 50, 60, 0, false, false);
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(fx.liveCount("e"), 0);
    EXPECT_EQ(fx.bornCount("e"), 0);
    Group* fresh = fx.emitterGroup("e");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), nullptr);
    frames(30);
    EXPECT_EQ(fx.bornCount("e"), 0);  // a new emitter is at rest with no attachments
}

TEST_F(ParticlesTest, GroupSitsAtTheEmitterAndCarriesItsScale) {
    fx.createEmitter("far", 405, -20, 10, false, true);
    Group* g = fx.emitterGroup("far");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 405);
    EXPECT_EQ(g->y, -20);
    EXPECT_EQ(g->rotation, 0);  // the angle steers particles, not the picture
    fx.setEmitterScale("far", 0.25);
    EXPECT_EQ(g->xScale, 0.25f);
    EXPECT_EQ(g->yScale, 0.25f);
}

TEST_F(ParticlesTest, PicturesOfDeadParticlesAreReused) {
    ParticleType t = dot();
    t.lifeTime = 1000;
    oneEmitter(30, 99999, 0, true, t);
    frames(300);
    EXPECT_EQ(fx.bornCount("e"), 300);
    EXPECT_EQ(fx.liveCount("e"), 30);
    // Thirty births a second, each living one second, keep 30 alive, with one birth and one death
    // per frame. Without reuse the group would hold 300 pictures; the one above 30 leaves room for
    // a birth handled before the death in the same frame.
    EXPECT_LE(fx.emitterGroup("e")->numChildren(), 31);
    EXPECT_EQ(static_cast<int>(shown().size()), 30);
}

TEST_F(ParticlesTest, AGroupEmptiedByItsSceneFillsAgain) {
    ParticleType t = dot();
    t.lifeTime = 1000;
    oneEmitter(30, 99999, 0, true, t);
    frames(30);
    fx.stopEmitter("e");
    frames(10);  // twenty still alive, ten pictures waiting for reuse
    ASSERT_EQ(fx.liveCount("e"), 20);
    // Clearing disposes the pictures in use and the ten hidden spares alike, and neither may be
    // drawn again. By age alone 15 old particles would still be alive after the five frames below,
    // giving 20 instead of 5.
    fx.emitterGroup("e")->clear();
    fx.startEmitter("e");
    frames(5);  // the emptied particles are gone, five new ones are drawn
    EXPECT_EQ(fx.liveCount("e"), 5);
    EXPECT_EQ(static_cast<int>(shown().size()), 5);
}

TEST_F(ParticlesTest, UnknownNamesAndMissingPicturesAreLoggedOnce) {
    for (int i = 0; i < 2; ++i) {
        fx.attach("nobody", "t", 5, 1000, 0);
        fx.startEmitter("nobody");
        fx.stopEmitter("nobody");
        fx.setEmitterScale("nobody", 2);
        EXPECT_EQ(fx.emitterGroup("nobody"), nullptr);
        fx.defineType("ghost", ParticleType{.imagePath = "Graficos/no-such-picture.png", .imageWidth = 4});
    }
    // Ten calls across five methods name this emitter, yet one line is logged: the report is tied
    // to the name, not to the call.
    EXPECT_EQ(logsMentioning("nobody"), 1);
    EXPECT_EQ(logsMentioning("no-such-picture.png"), 1);
    EXPECT_EQ(fx.liveCount("nobody"), 0);
    EXPECT_EQ(fx.bornCount("nobody"), 0);

    fx.createEmitter("e", 240, 160, 0, false, true);
    fx.attach("e", "undefined", 30, 99999, 0);
    fx.startEmitter("e");
    frames(30);
    EXPECT_EQ(fx.bornCount("e"), 0);
    EXPECT_EQ(logsMentioning("undefined"), 1);

    frames(1);  // the missing picture still draws (as the renderer's placeholder)
    fx.attach("e", "ghost", 30, 99999, 0);
    frames(1);
    EXPECT_EQ(fx.liveCount("e"), 1);
}

TEST_F(ParticlesTest, AbsurdNumbersNeitherHangNorCrash) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    fx.createEmitter("e", nan, inf, nan, false, true);
    ParticleType t = dot();
    t.lifeTime = nan;
    t.velocityStart = inf;
    t.fadeOutDelay = -5;
    fx.defineType("t", t);
    fx.defineType("ok", dot());
    fx.attach("e", "t", nan, 99999, 0);
    fx.attach("e", "t", -1, nan, -5);
    fx.attach("e", "t", inf, 99999, 0);
    fx.attach("e", "ok", 1e12, 99999, 0);  // far more than any effect needs
    fx.startEmitter("e");
    fx.update(nan);
    fx.update(-1);
    fx.update(inf);
    frames(5);
    // The huge rate has to run into a ceiling on live particles, while the bad values beside it
    // must not silence the one usable attachment.
    EXPECT_LE(fx.liveCount("e"), 5000);
    EXPECT_GT(fx.liveCount("e"), 0);
    fx.setEmitterScale("e", nan);
    EXPECT_EQ(fx.emitterGroup("e")->xScale, 1);

    // A looping round of no length, and a tiny one run for hours in one step.
    fx.createEmitter("zero", 0, 0, 0, false, true);
    // With delay and duration 0 a round takes no time, so a loop that steps from round to round
    // until the time is used up would not end.
    fx.attach("zero", "ok", 10, 0, 0);
    fx.startEmitter("zero");
    fx.createEmitter("tiny", 0, 0, 0, false, true);
    fx.attach("tiny", "ok", 1000, 1, 0);
    fx.startEmitter("tiny");
    // At one round per millisecond this is ten million rounds in a single update. The exact number
    // of births is left open; what matters is that the call returns and some were born.
    fx.update(1e7);
    EXPECT_EQ(fx.bornCount("zero"), 0);
    EXPECT_GT(fx.bornCount("tiny"), 0);
}

// ---------------------------------------------------------------- automatic updating

TEST_F(ParticlesTest, AutomaticUpdatingStepsOncePerFrame) {
    oneEmitter(10, 99999, 0, true);
    fx.startAutoUpdate();
    fx.startAutoUpdate();
    EXPECT_EQ(listeners.count(), 1u);
    EXPECT_TRUE(fx.autoUpdating());
    for (int i = 0; i < 30; ++i) {
        // The step is tied to the clock's frame, not to the call. Thirty ticks make 1000 ms and 10
        // births; stepping on both calls would give 20.
        clock.tick();
        listeners.call();
        listeners.call();  // a second call in the same frame does not step again
    }
    EXPECT_EQ(fx.bornCount("e"), 10);
    fx.cleanUp();
    EXPECT_EQ(listeners.count(), 0u);
    fx.startAutoUpdate();
    EXPECT_EQ(listeners.count(), 1u);
}

// ---------------------------------------------------------------- the scene removes the group first

TEST_F(ParticlesTest, AGroupRemovedWithItsSceneIsLeftAlone) {
    // The ways differ in who lets go: a disposal from the top, a clearing that leaves the scene
    // itself in use, a destructor run without removal, or the emitter's group alone. In the first
    // three the loss reaches the group through its ancestors.
    enum class How { SceneRemoved, SceneCleared, SceneDropped, GroupRemoved };
    struct Case {
        const char* name;
        How how;
    };
    const Case cases[] = {
        {"scene group removed", How::SceneRemoved},
        {"scene group emptied", How::SceneCleared},
        {"scene group dropped without removal", How::SceneDropped},
        {"emitter group removed by the scene", How::GroupRemoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.cleanUp();
        auto scene = std::make_shared<Group>();
        auto layer = scene->addGroup();
        ParticleType t = dot();
        t.killOutsideScreen = true;
        t.velocityStart = 10;
        oneEmitter(30, 99999, 0, true, t);
        layer->insert(fx.emitterGroup("e"));
        fx.startAutoUpdate();
        frames(10);
        ASSERT_GT(fx.liveCount("e"), 0);
        switch (c.how) {
            case How::SceneRemoved: scene->removeSelf(); break;
            case How::SceneCleared: scene->clear(); break;
            case How::SceneDropped: scene.reset(); break;
            case How::GroupRemoved: fx.emitterGroup("e")->removeSelf(); break;
        }
        // None of the removals goes through the package, so the updates that follow have to notice
        // that the group is gone and drop its particles.
        frames(10);
        EXPECT_EQ(fx.liveCount("e"), 0);
        EXPECT_EQ(fx.emitterGroup("e"), nullptr);
        // With the group gone these calls have nothing to act on and must pass without effect.
        // Only cleaning up and creating the name anew, as below, brings the emitter back, with one
        // birth in its first frame.
        fx.setEmitterScale("e", 2);
        fx.startEmitter("e");
        fx.stopEmitter("e");
        frames(1);
        fx.cleanUp();
        fx.cleanUp();
        oneEmitter(30, 99999, 0, true, t);
        frames(1);
        EXPECT_EQ(fx.liveCount("e"), 1);
    }
}

}  // namespace
}  // namespace engine
