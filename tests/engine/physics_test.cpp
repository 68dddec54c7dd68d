/*
 * Exercises the physics world from outside: tests add boxes, set velocities, call step and compare
 * the resulting positions, contact reports and log lines with expected values. Most tests run at
 * 50 units a step, so the expected frames and stopping points can be worked out by hand. Distances
 * covered in free travel are compared within a tolerance, while stops against an obstacle are
 * mostly compared exactly, because flush contact is the property under test. Contact listeners
 * copy their reports into vectors, whose order and length are then checked. The last fixture
 * combines these parts into a sliding-block puzzle, where parked blocks are kinematic and a block
 * becomes dynamic only while it slides.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine::physics {
namespace {

// A thirtieth has no exact float value, so kSpeed * kDt comes out a few millionths away from 50.
// That is why free travel is checked with EXPECT_NEAR.
constexpr float kDt = 1.0f / 30;
constexpr float kSpeed = 1500;  // 50 units a frame
// Serves both as the tolerance for travelled distance and as the depth that two bodies must exceed
// on both axes to count as overlapping.
constexpr float kNear = 1e-3f;

// x and y give the top-left corner, with y growing downwards. Fields not set here keep the
// defaults of BodyDef, and a body is static unless the caller asks for another type.
BodyDef box(float x, float y, float w, float h, BodyType type = BodyType::Static) {
    BodyDef def;
    def.x = x;
    def.y = y;
    def.w = w;
    def.h = h;
    def.type = type;
    return def;
}

BodyDef sensorBox(float x, float y, float w, float h) {
    BodyDef def = box(x, y, w, h);
    def.sensor = true;
    return def;
}

// Strict overlap (area above a rounding crumb) of two bodies of the world.
bool overlapping(const World& world, BodyId a, BodyId b) {
    // On each axis the shared length is the smaller far edge minus the larger near edge. Boxes
    // spanning 0..43 and 43..86 give 43 - 43 = 0, so flush contact is no overlap; a gap gives a
    // negative length. Both axes must pass, since boxes that share only an x range may lie far
    // apart in y.
    const Vec2 pa = world.position(a), sa = world.size(a);
    const Vec2 pb = world.position(b), sb = world.size(b);
    const float ox = std::min(pa.x + sa.x, pb.x + sb.x) - std::max(pa.x, pb.x);
    const float oy = std::min(pa.y + sa.y, pb.y + sb.y) - std::max(pa.y, pb.y);
    return ox > kNear && oy > kNear;
}

// Steps until the body stops moving; returns the number of steps that moved it.
int stepUntilStopped(World& world, BodyId id, int maxSteps = 60) {
    // The comparison is exact, so even a tiny creep counts as movement. The step that finds the
    // body at rest is not counted: a body that moves in three steps and stands still in the fourth
    // returns 3, and one blocked from the start returns 0.
    for (int i = 0; i < maxSteps; ++i) {
        const Vec2 before = world.position(id);
        world.step(kDt);
        const Vec2 after = world.position(id);
        if (after.x == before.x && after.y == before.y) return i;
    }
    // Reaching the limit marks the test as failed but still returns, so the caller's own checks
    // run too and show where the body ended up.
    ADD_FAILURE() << "body " << id << " still moving after " << maxSteps << " steps";
    return maxSteps;
}

// A unit vector along one axis. Multiplying a position by it and adding the parts gives the signed
// distance travelled from the origin, which lets one test body serve the four directions.
struct Direction {
    const char* name;
    float dx, dy;
};
constexpr Direction kDirections[] = {{"right", 1, 0}, {"left", -1, 0}, {"down", 0, 1}, {"up", 0, -1}};

// Places an obstacle `gap` units ahead of a 43x43 mover at the origin.
BodyDef obstacleAhead(const Direction& dir, float gap, float thickness) {
    // The obstacle spans -20..63 across the direction of travel, 20 units beyond the mover on
    // either side, so the mover cannot slip past it. To the left and upwards the thickness is
    // subtracted as well, because x and y name the top-left corner: gap 7 and thickness 43 put a
    // left obstacle at -50, with its facing edge at -7.
    if (dir.dx > 0) return box(43 + gap, -20, thickness, 83);
    if (dir.dx < 0) return box(-gap - thickness, -20, thickness, 83);
    if (dir.dy > 0) return box(-20, 43 + gap, 83, thickness);
    return box(-20, -gap - thickness, 83, thickness);
}

// Runs each gap and thickness in four directions and checks the position after every frame, not
// just at the end. A mover that jumped over a thin wall and ended beyond it would not overlap it,
// so the travelled distance has to be checked as well.
TEST(PhysicsSweep, FullSpeedBlockStopsFlushWithoutTunnelling) {
    struct Case {
        float gap;
        float thickness;
        BodyType obstacleType;
    };
    // Gaps and sizes are multiples of a quarter, which floats of this size hold exactly. The sums
    // of position and size below therefore add no rounding of their own, and the edges can be
    // compared with EXPECT_EQ.
    const Case cases[] = {
        {0, 43, BodyType::Static},         // already flush
        {0.25f, 43, BodyType::Static},     // much less than one frame
        {7, 43, BodyType::Static},
        {43, 43, BodyType::Static},
        {50, 43, BodyType::Static},        // exactly one frame
        {93.75f, 43, BodyType::Static},
        {100, 43, BodyType::Static},
        {137.5f, 43, BodyType::Static},
        {451.5f, 43, BodyType::Static},
        {0, 1, BodyType::Static},          // thin wall, flush
        {2.5f, 1, BodyType::Static},       // thin wall that one frame's move would jump over whole
        {103, 2, BodyType::Static},
        {7, 1, BodyType::Static},
        {49.5f, 1, BodyType::Static},
        {123.25f, 1, BodyType::Static},
        {300, 0.5f, BodyType::Static},
        {72.5f, 43, BodyType::Kinematic},  // a parked block stops it just the same
        {72.5f, 43, BodyType::Dynamic},
    };
    for (const Case& c : cases) {
        for (const Direction& dir : kDirections) {
            SCOPED_TRACE(std::string(dir.name) + " gap " + std::to_string(c.gap) + " thickness " +
                         std::to_string(c.thickness));
            World world;
            BodyDef obstacleDef = obstacleAhead(dir, c.gap, c.thickness);
            obstacleDef.type = c.obstacleType;
            const BodyId obstacle = world.add(obstacleDef);
            const BodyId mover = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
            world.setLinearVelocity(mover, {dir.dx * kSpeed, dir.dy * kSpeed});

            // The number of frames needed to close the gap: 93.75 / 50 rounds up to 2, and a gap
            // of 0 gives 0. The three extra frames check that the mover stays put while its
            // velocity still points into the obstacle.
            const int framesToFlush = static_cast<int>(std::ceil(c.gap / 50));
            for (int frame = 1; frame <= framesToFlush + 3; ++frame) {
                world.step(kDt);
                ASSERT_FALSE(overlapping(world, mover, obstacle)) << "frame " << frame;
                const Vec2 p = world.position(mover);
                // Free travel is capped by the gap: for 93.75 the expected distances are 50,
                // 93.75, 93.75 and so on.
                const float travelled = std::min(50.0f * frame, c.gap);
                EXPECT_NEAR(dir.dx * p.x + dir.dy * p.y, travelled, kNear) << "frame " << frame;
            }
            const Vec2 p = world.position(mover);
            const Vec2 o = world.position(obstacle);
            // Exactly flush: the facing edges are equal, and nothing drifted across the axis.
            const float movingEdge = dir.dx > 0 ? p.x + 43 : dir.dx < 0 ? p.x : dir.dy > 0 ? p.y + 43 : p.y;
            const float facingEdge = dir.dx > 0   ? o.x
                                     : dir.dx < 0 ? o.x + c.thickness
                                     : dir.dy > 0 ? o.y
                                                  : o.y + c.thickness;
            EXPECT_EQ(movingEdge, facingEdge);
            // Picks the coordinate across the direction of travel, which started at 0 and must not
            // change at all.
            EXPECT_EQ(dir.dx == 0 ? p.x : p.y, 0.0f);
            EXPECT_EQ(world.position(obstacle).x, obstacleDef.x);
            EXPECT_EQ(world.position(obstacle).y, obstacleDef.y);
        }
    }
}

// Checks that the two axes are resolved separately: being blocked on one must not shorten the move
// on the other. The expected y is exact, because even a small shift would press the mover into the
// floor or ceiling or lift it off.
TEST(PhysicsSweep, MovesAlongOneAxisWithoutDriftingOnTheOther) {
    struct Case {
        const char* name;
        Vec2 velocity;
        Vec2 expectedPerFrame;
    };
    // The mover sits flush on a floor, flush under a ceiling and flush left of a wall.
    const Case cases[] = {
        {"slides right between floor and ceiling", {kSpeed, 0}, {50, 0}},
        {"slides left between floor and ceiling", {-kSpeed, 0}, {-50, 0}},
        {"diagonal into the floor keeps only x", {-kSpeed, kSpeed}, {-50, 0}},
        {"diagonal into the ceiling keeps only x", {-kSpeed, -kSpeed}, {-50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // Floor and ceiling reach from -1000 to 1000, far beyond the 250 units covered in five
        // frames, so the mover stays between them for the whole run.
        world.add(box(-1000, 143, 2000, 43));    // floor, top edge on the mover's bottom
        world.add(box(-1000, 57, 2000, 43));     // ceiling, bottom edge on the mover's top
        const BodyId mover = world.add(box(0, 100, 43, 43, BodyType::Dynamic));
        world.setLinearVelocity(mover, c.velocity);
        for (int frame = 1; frame <= 5; ++frame) {
            world.step(kDt);
            const Vec2 p = world.position(mover);
            EXPECT_NEAR(p.x, c.expectedPerFrame.x * frame, kNear);
            EXPECT_EQ(p.y, 100.0f);
        }
    }

    // Pressed against a wall on the right, a diagonal move keeps only its y part.
    World world;
    world.add(box(43, -1000, 10, 2000));
    const BodyId mover = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(mover, {kSpeed, kSpeed});
    for (int frame = 1; frame <= 5; ++frame) {
        world.step(kDt);
        EXPECT_EQ(world.position(mover).x, 0.0f);
        EXPECT_NEAR(world.position(mover).y, 50.0f * frame, kNear);
    }

    // Heading for a block's corner: x moves first and clears it, then y is stopped on its top.
    World corner;
    // In x the runner goes from 0 to 50 while its bottom at 43 is still above the block's top at
    // 60. Now it spans 50..93 over the block's 60..103, so the y move ends at 17. Resolving y
    // first would give the opposite result, with y at 50 and x stopped at 17.
    const BodyId block = corner.add(box(60, 60, 43, 43));
    const BodyId runner = corner.add(box(0, 0, 43, 43, BodyType::Dynamic));
    corner.setLinearVelocity(runner, {kSpeed, kSpeed});
    corner.step(kDt);
    EXPECT_NEAR(corner.position(runner).x, 50, kNear);
    EXPECT_EQ(corner.position(runner).y + 43, corner.position(block).y);
}

TEST(PhysicsSweep, FlushStopAtAwkwardCoordinatesStillSlidesAlongTheEdge) {
    // 119.15 - 43.3 + 43.3 rounds to a hair past 119.15: the stop must still count as touching.
    World world;
    // The mover spans y 80..123 and the block 100..143, so they meet side on, with x stopping near
    // 75.85.
    const BodyId lower = world.add(box(119.15f, 100, 43, 43));
    const BodyId mover = world.add(box(0, 80, 43.3f, 43, BodyType::Dynamic));
    world.setLinearVelocity(mover, {kSpeed, 0});
    stepUntilStopped(world, mover);
    EXPECT_NEAR(world.position(mover).x + 43.3f, world.position(lower).x, kNear);
    // If the rounding left by the stop counted as penetration, this move would be treated as going
    // deeper into the block and be held back. Covering the full 50 units, from 80 to 130, shows
    // that it counts as touching.
    world.setLinearVelocity(mover, {0, kSpeed});
    world.step(kDt);
    EXPECT_NEAR(world.position(mover).y, 130, kNear);
}

TEST(PhysicsSweep, StaysPressedWhileVelocityPointsInAndLeavesWhenItReverses) {
    World world;
    const BodyId wall = world.add(box(100, -50, 20, 200));
    const BodyId mover = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(mover, {kSpeed, 0});
    for (int frame = 0; frame < 10; ++frame) world.step(kDt);
    EXPECT_EQ(world.position(mover).x + 43, world.position(wall).x);
    // Being blocked does not clear the velocity. The body keeps pressing and would move on if the
    // way opened, so callers who want it to rest must set the velocity to zero themselves.
    EXPECT_EQ(world.linearVelocity(mover).x, kSpeed);

    world.setLinearVelocity(mover, {-kSpeed, 0});
    world.step(kDt);
    // The stop is at 100 - 43 = 57, and one frame back leads to 7. The first step after the
    // reversal must cover the full 50 units, with no sticking to the wall.
    EXPECT_NEAR(world.position(mover).x, 57 - 50, kNear);
    world.setLinearVelocity(mover, {kSpeed, 0});
    world.step(kDt);
    EXPECT_EQ(world.position(mover).x + 43, world.position(wall).x);
}

TEST(PhysicsSweep, DynamicBodyIsStoppedByAnotherDynamicBodyAndNeverPushesIt) {
    World world;
    const BodyId runner = world.add(box(0, 0, 88, 43, BodyType::Dynamic));
    const BodyId resting = world.add(box(208.75f, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(runner, {kSpeed, 0});
    // The gap is 208.75 - 88 = 120.75, covered as 50, 50 and 20.75, which makes three moving
    // steps.
    EXPECT_EQ(stepUntilStopped(world, runner), 3);
    EXPECT_EQ(world.position(runner).x + 88, 208.75f);
    EXPECT_EQ(world.position(resting).x, 208.75f);
    EXPECT_EQ(world.position(resting).y, 0.0f);

    // Head on: both stop where they meet and neither passes through the other.
    World headOn;
    const BodyId a = headOn.add(box(0, 0, 43, 43, BodyType::Dynamic));
    // The 127 units between them shrink to 27 after one step. In the next step the bodies would
    // cross if both moved their full 50. The checks require a flush meeting but leave open how the
    // last 27 units are shared.
    const BodyId b = headOn.add(box(170, 10, 43, 43, BodyType::Dynamic));
    headOn.setLinearVelocity(a, {kSpeed, 0});
    headOn.setLinearVelocity(b, {-kSpeed, 0});
    for (int frame = 0; frame < 6; ++frame) {
        headOn.step(kDt);
        ASSERT_FALSE(overlapping(headOn, a, b));
    }
    EXPECT_EQ(headOn.position(a).x + 43, headOn.position(b).x);
    EXPECT_LT(headOn.position(a).x, 170.0f);
}

// An existing overlap must not trap a body. Moves that reduce it, or that lead out along the other
// axis, go ahead at full speed, while a move that increases it is refused entirely.
TEST(PhysicsSweep, BodyStartingInsideAnotherCanLeaveButNotGoDeeper) {
    struct Case {
        const char* name;
        Vec2 velocity;
        bool moves;
    };
    // The mover's right part overlaps a block by 13 units.
    const Case cases[] = {
        {"deeper to the right", {kSpeed, 0}, false},
        {"out to the left", {-kSpeed, 0}, true},
        {"out upwards", {0, -kSpeed}, true},
        {"out downwards", {0, kSpeed}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.add(box(30, 0, 43, 43));
        const BodyId mover = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
        world.setLinearVelocity(mover, c.velocity);
        world.step(kDt);
        world.step(kDt);
        const Vec2 p = world.position(mover);
        // Each velocity has one nonzero part, so the sum of both absolute values is the distance
        // covered: 100 after two free steps, 0 when blocked.
        const float moved = std::abs(p.x) + std::abs(p.y);
        if (c.moves) {
            EXPECT_NEAR(moved, 100, kNear);
        } else {
            EXPECT_EQ(moved, 0.0f);
        }
    }
}

TEST(PhysicsKinematic, MovesByItsVelocityThroughEverythingAndStopsOthers) {
    World world;
    // Gravity is on so that the slider's constant y proves something. The parked block is dynamic
    // and would fall, so it needs the floor at y 43.
    world.setGravity({0, 900});
    const BodyId wall = world.add(box(100, 0, 10, 43));
    const BodyId parked = world.add(box(200, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(parked, {0, 0});
    world.add(box(-1000, 43, 3000, 43));  // floor under the parked block
    const BodyId slider = world.add(box(0, 0, 43, 43, BodyType::Kinematic));
    world.setLinearVelocity(slider, {kSpeed, 0});
    // Eight frames take the slider from 0 to 400, through the wall at 100..110 and the parked
    // block at 200..243 and out on the far side.
    for (int frame = 1; frame <= 8; ++frame) {
        world.step(kDt);
        EXPECT_NEAR(world.position(slider).x, 50.0f * frame, kNear);
        EXPECT_EQ(world.position(slider).y, 0.0f);  // no gravity on kinematic bodies
    }
    EXPECT_EQ(world.position(wall).x, 100.0f);
    EXPECT_EQ(world.position(parked).x, 200.0f);  // passed through, not pushed
    EXPECT_EQ(world.position(parked).y, 0.0f);

    // A dynamic body running into a parked kinematic body stops flush.
    World other;
    const BodyId block = other.add(box(150, 0, 43, 43, BodyType::Kinematic));
    const BodyId runner = other.add(box(0, 0, 43, 43, BodyType::Dynamic));
    other.setLinearVelocity(runner, {kSpeed, 0});
    stepUntilStopped(other, runner);
    EXPECT_EQ(other.position(runner).x + 43, other.position(block).x);
    EXPECT_EQ(other.position(block).x, 150.0f);
}

TEST(PhysicsGravity, DynamicBodiesFallLandFlushAndDoNotGainSpeedWhileResting) {
    World world;
    const BodyId floor = world.add(box(-100, 200, 300, 20));
    const BodyId block = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
    world.step(kDt);
    EXPECT_EQ(world.position(block).y, 0.0f);  // no gravity by default

    world.setGravity({0, 2000});
    // The block starts at rest, so the first step already has to move it; otherwise the helper
    // would return at once and the flush check below would fail. It falls 157 units, from a bottom
    // edge at 43 to the floor at 200.
    stepUntilStopped(world, block);
    EXPECT_EQ(world.position(block).y + 43, world.position(floor).y);
    // The resting speed need not be zero, only constant. Gravity of 2000 adds about 67 each step,
    // so if it piled up while the block rests, 30 steps would add about 2000 and spoil any later
    // move away from the floor.
    const float restingSpeed = world.linearVelocity(block).y;
    for (int frame = 0; frame < 30; ++frame) world.step(kDt);
    EXPECT_EQ(world.linearVelocity(block).y, restingSpeed);
    world.setLinearVelocity(block, {0, -kSpeed});
    world.step(kDt);
    EXPECT_LT(world.position(block).y + 43, world.position(floor).y);
}

// A copy of the contact fields the tests care about. The defaulted comparison lets whole vectors
// be compared, which checks the order and number of reports together with their content.
struct Recorded {
    BodyId sensor;
    BodyId other;
    bool began;
    bool operator==(const Recorded&) const = default;
};

class PhysicsSensor : public ::testing::Test {
protected:
    // The sensor covers 200..258 in x and 0..58 in y. A test that installs its own listener
    // replaces this one and has to write to seen itself.
    void SetUp() override {
        gate = world.add(sensorBox(200, 0, 58, 58));
        world.setContactListener([this](const Contact& c) { seen.push_back({c.sensor, c.other, c.began}); });
    }
    World world;
    BodyId gate = 0;
    std::vector<Recorded> seen;
};

TEST_F(PhysicsSensor, ReportsBeganAndEndedOnceEachOnPassingThroughAndBack) {
    const BodyType movers[] = {BodyType::Dynamic, BodyType::Kinematic};
    for (BodyType type : movers) {
        SCOPED_TRACE(type == BodyType::Dynamic ? "dynamic" : "kinematic");
        seen.clear();
        const BodyId block = world.add(box(0, 7, 43, 43, type));
        world.setLinearVelocity(block, {kSpeed, 0});
        // At 50 a step the block first overlaps the sensor at x 200, still does at 250 and is
        // clear at 300. The two steps inside must give a single began report. Twelve steps end at
        // 600, so the way back crosses the sensor completely too.
        for (int frame = 0; frame < 12; ++frame) world.step(kDt);
        EXPECT_EQ(seen, (std::vector<Recorded>{{gate, block, true}, {gate, block, false}}));

        world.setLinearVelocity(block, {-kSpeed, 0});
        for (int frame = 0; frame < 12; ++frame) world.step(kDt);
        EXPECT_EQ(seen, (std::vector<Recorded>{
                            {gate, block, true}, {gate, block, false}, {gate, block, true}, {gate, block, false}}));
        // Takes the finished block out of the world, so the next round has just one moving body
        // and its reports can be compared as a whole.
        world.remove(block);
    }
}

TEST_F(PhysicsSensor, TouchingIdleAndStaticBodiesReportNothing) {
    // 157 + 43 = 200, so the edges coincide without any shared area, and sliding along the sensor
    // must not count as entering it.
    const BodyId flush = world.add(box(157, 0, 43, 43, BodyType::Dynamic));  // right edge on the sensor's left
    world.add(box(210, 10, 20, 20));                                          // static, inside
    const BodyId parked = world.add(box(0, 0, 20, 20, BodyType::Kinematic));
    // Being put inside is not entering: a kinematic body without velocity is expected to give no
    // report, even though it lies fully within the sensor.
    world.setPosition(parked, {220, 20});  // placed inside without a velocity
    world.setLinearVelocity(flush, {0, kSpeed});  // slides down along the sensor's edge
    for (int frame = 0; frame < 5; ++frame) world.step(kDt);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PhysicsSensor, BlockBroughtToRestInsideStaysReportedUntilItLeaves) {
    const BodyId block = world.add(box(0, 7, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(block, {kSpeed, 0});
    while (seen.empty()) world.step(kDt);
    // The began report comes in the fourth step, with the block at x 200, so it is halted inside
    // the sensor. Neither the stop nor the change of type may end the contact or report it a
    // second time.
    world.setLinearVelocity(block, {0, 0});
    world.setType(block, BodyType::Kinematic);
    for (int frame = 0; frame < 5; ++frame) world.step(kDt);
    EXPECT_EQ(seen, (std::vector<Recorded>{{gate, block, true}}));

    world.setType(block, BodyType::Dynamic);
    world.setLinearVelocity(block, {0, kSpeed});
    // The first step takes y from 7 to 57, which still overlaps the sensor's bottom edge at 58 by
    // one unit. The ended report is due in the second step, at 107.
    for (int frame = 0; frame < 5; ++frame) world.step(kDt);
    EXPECT_EQ(seen, (std::vector<Recorded>{{gate, block, true}, {gate, block, false}}));
}

TEST_F(PhysicsSensor, ListenerMayRemoveBodiesWhileContactsAreReported) {
    const BodyId a = world.add(box(150, 0, 43, 20, BodyType::Dynamic));
    const BodyId b = world.add(box(150, 30, 43, 20, BodyType::Dynamic));
    world.setLinearVelocity(a, {kSpeed, 0});
    world.setLinearVelocity(b, {kSpeed, 0});
    world.setContactListener([&](const Contact& c) {
        seen.push_back({c.sensor, c.other, c.began});
        // Both bodies reach x 200 in one step, so two reports are due when the first one arrives.
        // Removing the other body must cancel its report. The test accepts either order and learns
        // from seen[0] which body survived.
        world.remove(c.other == a ? b : a);  // both entered in the same step
    });
    world.step(kDt);
    ASSERT_EQ(seen.size(), 1u);
    const BodyId survivor = seen[0].other;
    EXPECT_TRUE(world.exists(survivor));
    EXPECT_FALSE(world.exists(survivor == a ? b : a));

    // The survivor leaves; the removed body never reports its end.
    world.setContactListener([&](const Contact& c) { seen.push_back({c.sensor, c.other, c.began}); });
    for (int frame = 0; frame < 5; ++frame) world.step(kDt);
    EXPECT_EQ(seen, (std::vector<Recorded>{{gate, survivor, true}, {gate, survivor, false}}));

    // Removing the sensor itself from the listener ends all its reports.
    seen.clear();
    const BodyId c = world.add(box(100, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(c, {kSpeed, 0});
    world.setContactListener([&](const Contact& contact) {
        seen.push_back({contact.sensor, contact.other, contact.began});
        world.remove(contact.sensor);
        // This replaces the listener while it is running, so the world has to keep the callable
        // alive until the call returns. Nothing captured is used after this line.
        world.setContactListener({});
    });
    for (int frame = 0; frame < 8; ++frame) world.step(kDt);
    EXPECT_EQ(seen, (std::vector<Recorded>{{gate, c, true}}));
    EXPECT_FALSE(world.exists(gate));
}

TEST(PhysicsErrors, UnknownIdsAndBadNumbersAreLoggedOnceAndIgnored) {
    std::vector<std::string> lines;
    // The sink is set by a free function, not on the world, and refers to the local vector. It has
    // to be replaced before the test returns. An ASSERT that failed here would leave early and
    // skip that, so the checks use EXPECT. Each line is copied into a string because a view does
    // not own its text.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    World world;
    const BodyId block = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
    world.remove(block);
    world.remove(block);
    world.remove(0);
    for (int i = 0; i < 3; ++i) {
        world.setLinearVelocity(block, {1, 1});
        world.setPosition(77, {1, 1});
        EXPECT_EQ(world.position(block).x, 0.0f);
    }
    // The nine calls in the loop and the repeated removes may leave only three lines altogether,
    // so a mistake made every frame does not flood the log.
    EXPECT_EQ(lines.size(), 3u);  // one line for each kind of call, not each call

    const BodyId live = world.add(box(0, 0, 43, 43, BodyType::Dynamic));
    world.setLinearVelocity(live, {NAN, 0});
    world.setGravity({0, INFINITY});
    world.step(-1);
    world.step(NAN);
    world.step(kDt);
    // A stored NaN or infinity would show up here: it would spread into the position in the valid
    // step, and NaN equals nothing, so the comparison would fail.
    EXPECT_EQ(world.position(live).x, 0.0f);
    EXPECT_EQ(world.position(live).y, 0.0f);

    // A listener that steps the world again is ignored: the frame moves bodies once.
    const BodyId gate = world.add(sensorBox(0, 0, 200, 200));
    world.setLinearVelocity(live, {0, kSpeed});
    int calls = 0;
    world.setContactListener([&](const Contact&) {
        ++calls;
        world.step(kDt);
    });
    world.step(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(world.position(live).y, 50, kNear);
    EXPECT_TRUE(world.exists(gate));
    setLogSink({});
}

// The sliding-block board: a 6x6 field closed by walls, with a gap in the
// bottom wall under which the exit sensor lies.
class SlidingBoard : public ::testing::Test {
protected:
    // The field spans x 119..394 and y 5..274. The gap in the bottom wall is 249..305, wide enough
    // for the yellow block at 254..298. The sensor starts at y 285, below the field, so only a
    // block that passes through the gap can reach it.
    void SetUp() override {
        walls = {
            world.add(box(79, -32, 40, 352)),    // left
            world.add(box(394, -32, 40, 352)),   // right
            world.add(box(119, -32, 275, 37)),   // top
            world.add(box(119, 274, 130, 47)),   // bottom left
            world.add(box(305, 274, 89, 47)),    // bottom right
        };
        exit = world.add(sensorBox(247, 285, 58, 58));
        struct Row {
            const char* name;
            float x, y, w, h;
        };
        const Row rows[] = {
            {"yellow", 254, 8.75f, 44, 84},   {"r1", 298.75f, 50.75f, 88, 43}, {"r2", 119.5f, 96, 88, 43},
            {"r3", 208.75f, 96, 88, 43},      {"r4", 343.75f, 96, 43, 88},     {"r5", 119.15f, 140.5f, 88, 43},
            {"r6", 208.75f, 140.5f, 88, 43},  {"r7", 164.5f, 185.25f, 43, 88}, {"r8", 208.75f, 185.25f, 88, 43},
            {"r9", 208.75f, 229.75f, 88, 43},
        };
        // Parked blocks are kinematic so that they hold still yet stop a sliding one. The sliding
        // block has to become dynamic, because a kinematic body moves through everything.
        for (const Row& r : rows) blocks[r.name] = world.add(box(r.x, r.y, r.w, r.h, BodyType::Kinematic));
        world.setContactListener([this](const Contact& c) {
            reports.push_back({c.sensor, c.other, c.began});
            // The solved block comes to rest in the exit.
            if (c.began) {
                // Runs during the step that brings the block into the exit. With its velocity gone
                // the next step leaves it in place, which is how slide comes to an end for the
                // yellow block.
                world.setLinearVelocity(c.other, {0, 0});
                world.setType(c.other, BodyType::Kinematic);
            }
        });
    }

    // Slides one block along its axis until it stops, as a drag on the board does.
    void slide(const std::string& name, Vec2 direction) {
        SCOPED_TRACE("slide " + name);
        const BodyId id = blocks.at(name);
        const Vec2 start = world.position(id);
        world.setType(id, BodyType::Dynamic);
        world.setLinearVelocity(id, {direction.x * kSpeed, direction.y * kSpeed});
        stepUntilStopped(world, id);
        // A blocked body keeps its velocity, so without this reset the block would move on by
        // itself as soon as a later slide cleared its way.
        world.setLinearVelocity(id, {0, 0});
        world.setType(id, BodyType::Kinematic);

        const Vec2 end = world.position(id);
        // Multiplying by the direction gives the distance along it, negative if the block went
        // backwards. More than one unit is required, so a move that is blocked from the start
        // fails here instead of passing unnoticed.
        EXPECT_GT(direction.x * (end.x - start.x) + direction.y * (end.y - start.y), 1.0f) << "did not move";
        EXPECT_EQ(direction.x == 0 ? end.x : end.y, direction.x == 0 ? start.x : start.y) << "drifted";
        // The exit sensor is left out on purpose, since the yellow block ends up overlapping it.
        std::vector<BodyId> solid = walls;
        for (const auto& [other, otherId] : blocks) solid.push_back(otherId);
        for (BodyId other : solid) {
            if (other == id) continue;
            EXPECT_FALSE(overlapping(world, id, other)) << "overlaps body " << other;
        }
    }

    World world;
    std::vector<BodyId> walls;
    BodyId exit = 0;
    std::map<std::string, BodyId> blocks;
    std::vector<Recorded> reports;
};

TEST_F(SlidingBoard, YellowBlockStopsFlushOnTheBlockBelowAtTheStart) {
    slide("yellow", {0, 1});
    const BodyId yellow = blocks.at("yellow");
    // The block drops only 3.25 units, from 8.75 to 12, where its bottom meets r3 at 96.
    EXPECT_EQ(world.position(yellow).y + 84, world.position(blocks.at("r3")).y);
    EXPECT_EQ(world.position(yellow).x, 254.0f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SlidingBoard, ElevenMoveSolutionBringsTheYellowBlockToTheExit) {
    const Vec2 up{0, -1}, down{0, 1}, left{-1, 0}, right{1, 0};
    // Order matters, as each slide clears the way for a later one. r4 drops to y 186, letting r3
    // and r6 run to x 306, right of the yellow column at 254..298. r2 and r5 follow to 218, which
    // frees r7's column. With r7 up at 5..93, the rows below it are open and r2, r5, r8 and r9 go
    // left to 119.
    slide("r4", down);
    slide("r3", right);
    slide("r6", right);
    slide("r2", right);
    slide("r5", right);
    slide("r7", up);
    slide("r2", left);
    slide("r5", left);
    slide("r8", left);
    slide("r9", left);
    EXPECT_TRUE(reports.empty());
    // The column is now open, and y runs 58.75, 108.75, 158.75, 208.75. At the last value the
    // bottom edge is 292.75, past the sensor's top at 285, so the listener halts the block there.
    slide("yellow", down);

    const BodyId yellow = blocks.at("yellow");
    EXPECT_EQ(reports, (std::vector<Recorded>{{exit, yellow, true}}));
    EXPECT_TRUE(overlapping(world, yellow, exit));
    // More steps must add neither an ended report nor a second began while the block rests in the
    // exit.
    for (int frame = 0; frame < 10; ++frame) world.step(kDt);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace engine::physics
