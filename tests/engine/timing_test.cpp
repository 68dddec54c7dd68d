/*
 * Checks tweens, timers and listeners frame by frame against a clock that moves only when a test
 * ticks it, so results can be compared on exact frames. Many tests are tables: each case sets up
 * its objects, steps the clock, and compares values or a log of what fired. Tests on the shared
 * fixture step its clock, timers and tweens together, while table tests that count frames from 1
 * build their own clock. Callbacks often refer to locals of the test, so tweens and timers are run
 * out or cancelled before those locals go away.
 */
#include "engine/timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A clock in the test's hand with tweens and timers on it, stepped as the
// engine steps them: clock, timers, then tweens.
class TimingTest : public ::testing::Test {
public:
    // The tick comes first so that both updates see the new frame. Timers run before tweens, so
    // what a timer callback changes is in place when the tweens are updated in that frame.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.tick();
            timers.update();
            tweens.update();
        }
    }
    int frame() const { return static_cast<int>(clock.frame()); }

    // Declared before tweens and timers because members are built in declaration order and both
    // are constructed from it.
    Clock clock;
    Tweens tweens{clock};
    Timers timers{clock};
    std::shared_ptr<Group> root = std::make_shared<Group>();
};

// The frame on which something due after `ms` happens (at least the next frame).
int dueFrame(double ms) { return std::max(1, static_cast<int>(std::ceil(ms / kFrameMs - 1e-6))); }

// ---------------------------------------------------------------- tweens

struct Prop {
    const char* name;
    // Pointers to members let one test body drive any property: this one picks the field on the
    // object, and the next picks the matching optional in TweenTo. The two must name the same
    // property.
    float DisplayObject::*field;
    std::optional<float> TweenTo::*to;
};
const Prop kX{"x", &DisplayObject::x, &TweenTo::x};
const Prop kY{"y", &DisplayObject::y, &TweenTo::y};
const Prop kAlpha{"alpha", &DisplayObject::alpha, &TweenTo::alpha};
const Prop kXScale{"xScale", &DisplayObject::xScale, &TweenTo::xScale};
const Prop kYScale{"yScale", &DisplayObject::yScale, &TweenTo::yScale};
const Prop kRotation{"rotation", &DisplayObject::rotation, &TweenTo::rotation};

struct TweenCase {
    Prop prop;
    float from, target;
    // Both are in milliseconds and need not be whole frames.
    double time, delay;
};

// Rotation from 20 to -20 in 1000 ms after a 250 ms delay shows the arithmetic. Frame 7 is at 233
// ms, so the value is still 20; frame 8 is 16.7 ms into the tween and gives about 19.33; 1250 ms
// is 37.5 frames, so it lands on frame 38.
TEST_F(TimingTest, TweensMoveLinearlyAndLandExactlyOnTheTarget) {
    const std::vector<TweenCase> cases = {
        {kX, 0, 254.75f, 500, 0},
        {kX, 13.3f, 254.75f, 510, 0},
        {kX, -3.7f, 1000.3f, 2000, 0},
        {kRotation, 0, -20, 500, 0},
        {kRotation, 20, -20, 1000, 250},
        {kY, 320, -17.1f, 1000.0 / 30 * 7, 0},
        {kAlpha, 1, 0, 0, 0},
        {kAlpha, 0.3f, 0.7f, 0, 100},
        {kXScale, 1, 0.37f, 100, 0},
        {kYScale, 0.1f, 2.9f, 45, 20},
        {kX, 5, 5.1f, 77, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prop.name) + " " + std::to_string(c.from) + " -> " + std::to_string(c.target) +
                     " time " + std::to_string(c.time) + " delay " + std::to_string(c.delay));
        // A new clock per case makes frame numbers start at 1, which dueFrame relies on. The
        // fixture's clock and tweens stay unused here.
        Clock fresh;
        Tweens tw(fresh);
        RectShape* obj = root->addRect(10, 10);
        // Member access with a dot binds tighter than ->*, so this reads the pointer from c.prop
        // and then applies it to obj.
        obj->*c.prop.field = c.from;
        TweenTo to;
        to.*c.prop.to = c.target;
        int completions = 0;
        int completedAt = -1;
        const TweenId id = tw.to(obj, to, {.time = c.time, .delay = c.delay, .onComplete = [&] {
                                                ++completions;
                                                completedAt = static_cast<int>(fresh.frame());
                                            }});
        // An id of 0 means the tween was refused.
        ASSERT_NE(id, 0u);
        const int last = dueFrame(c.time + c.delay);
        // Three frames past the end would show a second completion or a value that moves on after
        // landing.
        for (int f = 1; f <= last + 3; ++f) {
            fresh.tick();
            tw.update();
            const float v = obj->*c.prop.field;
            SCOPED_TRACE("frame " + std::to_string(f));
            if (f < last) {
                const double t = f * kFrameMs - c.delay;
                // A zero time is never divided by. Without a delay the last frame is 1 and this
                // branch is not reached; with a 100 ms delay, frames 1 and 2 have negative t and
                // expect the start value.
                const double expected = t <= 0 ? c.from : c.from + (c.target - c.from) * (t / c.time);
                EXPECT_NEAR(v, expected, 1e-3 * std::abs(c.target - c.from) + 1e-5);
                EXPECT_NE(v, c.target);
                EXPECT_TRUE(tw.running(id));
            } else {
                // Compared exactly, without a tolerance: the last frame must give the target
                // itself, not an interpolated value close to it.
                EXPECT_EQ(v, c.target);
                EXPECT_FALSE(tw.running(id));
            }
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedAt, last);
        // The root group is shared by all cases, so each one takes its object out again.
        obj->removeSelf();
    }
}

// 300 ms is 9 frames. After 4 of them the width has covered 4/9 of the 62.5 to lose, about 72.22,
// and the height, which was not asked for, stays at 40.
TEST_F(TimingTest, SizeTweensChangeOnlyTheAskedDimension) {
    RectShape* r = root->addRect(100, 40);
    tweens.to(r, TweenTo{.width = 37.5f}, {.time = 300});
    step(4);
    EXPECT_NEAR(r->width(), 100 - 62.5f * 4 / 9, 1e-3);
    EXPECT_FLOAT_EQ(r->height(), 40);
    step(5);
    EXPECT_EQ(r->width(), 37.5f);
    EXPECT_FLOAT_EQ(r->height(), 40);
}

TEST_F(TimingTest, StartValuesAreReadWhenTheDelayEnds) {
    RectShape* r = root->addRect(10, 10);
    r->x = 0;
    r->alpha = 1;
    // The 100 ms delay ends on frame 3 and the 100 ms tween on frame 6. Frame 4 is a third of the
    // way from the values found on frame 3, so x is 60 + 40/3 and alpha is 0.5 - 0.5/3.
    tweens.to(r, TweenTo{.x = 100, .alpha = 0}, {.time = 100, .delay = 100});
    step();
    r->x = 50;  // changed while the tween waits
    step();
    EXPECT_FLOAT_EQ(r->x, 50);
    r->x = 60;
    r->alpha = 0.5f;
    step();  // frame 3: the delay ends, the tween starts from here
    EXPECT_FLOAT_EQ(r->x, 60);
    EXPECT_FLOAT_EQ(r->alpha, 0.5f);
    step();
    EXPECT_NEAR(r->x, 60 + 40.0 / 3, 1e-3);
    EXPECT_NEAR(r->alpha, 0.5 - 0.5 / 3, 1e-4);
    step(2);
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(r->alpha, 0);
}

// A new tween does not replace an older one on the same property. The second starts on frame 3,
// ends three frames after the first, and so its target is the value that remains.
TEST_F(TimingTest, OverlappingTweensOnOnePropertyBothRun) {
    RectShape* r = root->addRect(10, 10);
    Log done;
    const TweenId a = tweens.to(r, TweenTo{.x = 100}, {.time = 300, .onComplete = [&] { done.push_back("a"); }});
    step(3);
    const TweenId b = tweens.to(r, TweenTo{.x = -50}, {.time = 300, .onComplete = [&] { done.push_back("b"); }});
    step(2);
    EXPECT_TRUE(tweens.running(a));
    EXPECT_TRUE(tweens.running(b));
    step(4);  // frame 9: a ends
    EXPECT_EQ(done, Log{"a"});
    EXPECT_TRUE(tweens.running(b));
    step(3);  // frame 12: b ends
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(done, (Log{"a", "b"}));
    EXPECT_EQ(r->x, -50);
    EXPECT_EQ(tweens.count(), 0u);
}

struct CancelCase {
    const char* name;
    // Ends the tween `id` on `obj` (inside group `g`) at frame 5.
    std::function<void(TimingTest&, Tweens&, TweenId id, Owner owner, DisplayObject* obj, Group* g)> end;
    // False where the action removes the object, directly or through its group, so that it ends up
    // disposed.
    bool objectSurvives;
};

// 500 ms is 15 frames, so on frame 5 x is a third of the way to 150. Each case ends the tween
// there, and x must stay at 50.
TEST_F(TimingTest, EndingATweenEarlyNeverCompletesIt) {
    const std::vector<CancelCase> cases = {
        {"cancel", [](TimingTest&, Tweens& t, TweenId id, Owner, DisplayObject*, Group*) { t.cancel(id); }, true},
        {"cancelOwned", [](TimingTest&, Tweens& t, TweenId, Owner o, DisplayObject*, Group*) { t.cancelOwned(o); },
         true},
        {"cancelOn", [](TimingTest&, Tweens& t, TweenId, Owner, DisplayObject* obj, Group*) { t.cancelOn(obj); },
         true},
        {"object removed", [](TimingTest&, Tweens&, TweenId, Owner, DisplayObject* obj, Group*) { obj->removeSelf(); },
         false},
        {"object's group removed", [](TimingTest&, Tweens&, TweenId, Owner, DisplayObject*, Group* g) { g->removeSelf(); },
         false},
        {"group cleared", [](TimingTest&, Tweens&, TweenId, Owner, DisplayObject*, Group* g) { g->clear(); }, false},
        {"cancelled by another tween's completion",
         [](TimingTest& tt, Tweens& t, TweenId id, Owner, DisplayObject*, Group*) {
             // A zero-time tween completes on the next update and cancels ours.
             RectShape* other = tt.root->addRect(1, 1);
             t.to(other, TweenTo{.x = 1}, {.time = 0, .onComplete = [&t, id] { t.cancel(id); }});
             // The clock has not ticked since frame 5, so this extra update leaves our own tween
             // at 50, the value checked later.
             t.update();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Group* g = root->addGroup();
        RectShape* obj = g->addRect(10, 10);
        // Runs the same tween under another owner, to show that each way of ending a tween leaves
        // unrelated ones alone.
        RectShape* bystander = root->addRect(10, 10);
        // These references keep the object and its group alive after removal, so that x and
        // disposed() can still be read and removeSelf() can be called on the group in the cleanup
        // below.
        const ObjectRef keep = obj->shared_from_this();
        const ObjectRef keepGroup = g->shared_from_this();
        const Owner owner = 7;
        int completed = 0, bystanderCompleted = 0;
        const TweenId id =
            tweens.to(obj, TweenTo{.x = 150}, {.time = 500, .onComplete = [&] { ++completed; }, .owner = owner});
        tweens.to(bystander, TweenTo{.x = 150},
                  {.time = 500, .onComplete = [&] { ++bystanderCompleted; }, .owner = owner + 1});
        step(5);
        EXPECT_FLOAT_EQ(obj->x, 50);
        c.end(*this, tweens, id, owner, obj, g);
        // Reaches frame 25 of the case, well past frame 15, so a tween that was still running
        // would have completed.
        step(20);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(tweens.running(id));
        EXPECT_FLOAT_EQ(keep->x, 50);  // no jump to the target
        EXPECT_EQ(keep->disposed(), !c.objectSurvives);
        EXPECT_EQ(bystanderCompleted, 1);
        EXPECT_EQ(bystander->x, 150);
        EXPECT_EQ(tweens.count(), 0u);
        tweens.cancelOwned(owner);
        g->removeSelf();
        bystander->removeSelf();
    }
}

TEST_F(TimingTest, CompletionsChainLegsWithoutAPause) {
    // A swing: 0 -> 20 in 500 ms, then back and forth between -20 and 20 every second.
    RectShape* r = root->addRect(10, 10);
    const Owner owner = 3;
    int legs = 0;
    // A std::function is used because the lambda has to call itself by name. The completion copies
    // `to`, since that parameter is gone by the time the leg ends.
    std::function<void(float)> swing = [&](float to) {
        tweens.to(r, TweenTo{.rotation = to}, {.time = legs == 0 ? 500.0 : 1000.0, .onComplete = [&, to] {
                                                    // Counted before the next leg starts, so that only
                                                    // the first leg takes 500 ms and the rest take 1000
                                                    // ms. Legs therefore end on frames 15, 45, 75 and
                                                    // 105.
                                                    ++legs;
                                                    swing(-to);
                                                }, .owner = owner});
    };
    swing(20);
    std::vector<float> seen;
    for (int f = 1; f <= 105; ++f) {
        step();
        seen.push_back(r->rotation);
    }
    // seen starts at index 0 and frames at 1, hence the subtraction.
    EXPECT_EQ(seen[15 - 1], 20);
    EXPECT_EQ(seen[45 - 1], -20);
    EXPECT_EQ(seen[75 - 1], 20);
    EXPECT_EQ(seen[105 - 1], -20);
    EXPECT_EQ(legs, 4);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_NE(seen[i], seen[i - 1]);  // it never stands still between legs
    }
    // A leg started in the completion on frame 15 counts from that frame, so frame 16 has already
    // moved 1/30 of the 40 degrees, to about 18.67.
    EXPECT_NEAR(seen[16 - 1], 20 - 40.0f / 30, 1e-3);
    step(10);
    // The swing restarts itself for ever, so cancelling is what stops it. The 60 frames that
    // follow are twice the length of a leg.
    tweens.cancelOwned(owner);
    const float at = r->rotation;
    step(60);
    EXPECT_EQ(r->rotation, at);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TimingTest, ACompletionMayRemoveItsOwnObject) {
    RectShape* r = root->addRect(10, 10);
    RectShape* other = root->addRect(10, 10);
    int otherDone = 0;
    // Completes on frame 3 and removes the object from inside the tween update. The second tween
    // on that object, due on frame 6, must then be dropped, while the one on the other object
    // carries on.
    tweens.to(r, TweenTo{.x = 5}, {.time = 100, .onComplete = [r] { r->removeSelf(); }});
    tweens.to(r, TweenTo{.y = 5}, {.time = 200, .onComplete = [] { ADD_FAILURE() << "removed object completed"; }});
    tweens.to(other, TweenTo{.y = 5}, {.time = 200, .onComplete = [&] { ++otherDone; }});
    step(10);
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TimingTest, FinishJumpsToTheEndAndCompletes) {
    RectShape* r = root->addRect(10, 10);
    int done = 0;
    const TweenId waiting =
        tweens.to(r, TweenTo{.x = 30, .alpha = 0.25f}, {.time = 500, .delay = 1000, .onComplete = [&] { ++done; }});
    // Only 67 ms of the 1000 ms delay have passed, so finish() is tried on a tween that has not
    // begun to move. Both properties must still jump to their targets.
    step(2);
    tweens.finish(waiting);
    EXPECT_EQ(r->x, 30);
    EXPECT_EQ(r->alpha, 0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens.running(waiting));
    // Passes frame 45, where the tween would have ended by itself, to show that the completion
    // does not run again.
    step(60);
    EXPECT_EQ(done, 1);
    tweens.finish(waiting);  // already over: ignored
    EXPECT_EQ(done, 1);
}

TEST_F(TimingTest, TweensRefuseMissingObjects) {
    EXPECT_EQ(tweens.to(nullptr, TweenTo{.x = 1}), 0u);
    RectShape* r = root->addRect(10, 10);
    // Keeps the removed object in memory, so the call below gets a valid pointer to a disposed
    // object and not a dangling one.
    const ObjectRef keep = r->shared_from_this();
    r->removeSelf();
    EXPECT_EQ(tweens.to(r, TweenTo{.x = 1}), 0u);
    EXPECT_EQ(tweens.count(), 0u);
    tweens.cancel(12345);  // unknown ids are ignored
}

// ---------------------------------------------------------------- timers

struct TimerSpec {
    const char* name;
    double delay;
    // How many times the timer fires; 0 repeats until it is cancelled.
    int iterations;
};

struct TimerCase {
    const char* name;
    std::vector<TimerSpec> timers;
    int frames;
    Log expected;  // "frame:name" in firing order
};

// Repeats are reckoned from the previous due time, not from the frame that fired. Every 50 ms
// means 50, 100, 150 and 200 ms, which are 1.5, 3, 4.5 and 6 frames, so it fires on 2, 3, 5 and 6.
// Counting from the firing frame would give 2, 4, 6 and 8.
TEST_F(TimingTest, TimersFireOnTheirFramesInDueThenCreationOrder) {
    // Within a frame the earlier due time goes first: on frame 3, d (80 ms) precedes b (90 ms),
    // then a and c (100 ms). Equal due times fall back to creation order even for repeats, so x's
    // second firing at 200 ms comes after z and y.
    const std::vector<TimerCase> cases = {
        {"once", {{"a", 100, 1}}, 20, {"3:a"}},
        {"three times", {{"a", 100, 3}}, 20, {"3:a", "6:a", "9:a"}},
        {"for ever every two seconds", {{"a", 2000, 0}}, 250, {"60:a", "120:a", "180:a", "240:a"}},
        {"every 50 ms keeps its rhythm", {{"a", 50, 4}}, 20, {"2:a", "3:a", "5:a", "6:a"}},
        {"every 70 ms does not drift", {{"a", 70, 0}}, 12, {"3:a", "5:a", "7:a", "9:a", "11:a"}},
        {"zero delay fires on the next frame", {{"a", 0, 1}}, 5, {"1:a"}},
        {"zero delay for ever fires every frame", {{"a", 0, 0}}, 3, {"1:a", "2:a", "3:a"}},
        {"exactly two frames", {{"a", 1000.0 / 30 * 2, 1}}, 5, {"2:a"}},
        {"several due in one frame",
         {{"a", 100, 1}, {"b", 90, 1}, {"c", 100, 1}, {"d", 40, 3}},
         10,
         {"2:d", "3:d", "3:b", "3:a", "3:c", "4:d"}},
        {"same due time: creation order", {{"z", 200, 1}, {"y", 200, 1}, {"x", 100, 2}}, 10,
         {"3:x", "6:z", "6:y", "6:x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock fresh;
        Timers tm(fresh);
        Log log;
        for (const TimerSpec& s : c.timers)
            tm.after(s.delay, [&log, &fresh, n = std::string(s.name)] {
                log.push_back(std::to_string(fresh.frame()) + ":" + n);
            }, s.iterations);
        for (int f = 0; f < c.frames; ++f) {
            fresh.tick();
            tm.update();
        }
        EXPECT_EQ(log, c.expected);
    }
}

struct TimerActionCase {
    const char* name;
    // Runs inside timer "a" (every 100 ms, three times) on its first firing.
    std::function<void(Timers&, std::map<std::string, TimerId>&)> action;
    Log expected;
};

// Timer a is created before b and both are due on frame 3, so a's callback runs while b is due but
// has not fired. Cancelling b at that point must still silence it.
TEST_F(TimingTest, TimerCallbacksMayCancelAndStartTimers) {
    // a: every 100 ms x3 (owner 1); b: at 100 ms (owner 1); c: at 200 ms (owner 2).
    const std::vector<TimerActionCase> cases = {
        {"nothing", [](Timers&, auto&) {}, {"3:a", "3:b", "6:a", "6:c", "9:a"}},
        {"cancels b, due this frame", [](Timers& t, auto& ids) { t.cancel(ids["b"]); }, {"3:a", "6:a", "6:c", "9:a"}},
        {"cancels c, due later", [](Timers& t, auto& ids) { t.cancel(ids["c"]); }, {"3:a", "3:b", "6:a", "9:a"}},
        {"cancels itself", [](Timers& t, auto& ids) { t.cancel(ids["a"]); }, {"3:a", "3:b", "6:c"}},
        {"cancels its owner", [](Timers& t, auto&) { t.cancelOwned(1); }, {"3:a", "6:c"}},
        {"cancels the other owner", [](Timers& t, auto&) { t.cancelOwned(2); }, {"3:a", "3:b", "6:a", "9:a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock fresh;
        Timers tm(fresh);
        Log log;
        std::map<std::string, TimerId> ids;
        auto record = [&](const char* n) { log.push_back(std::to_string(fresh.frame()) + ":" + n); };
        // Limits the action to the first firing, as a may fire three times.
        bool first = true;
        ids["a"] = tm.after(100, [&] {
            record("a");
            if (first) c.action(tm, ids);
            // Runs after the action, so the callback still uses its captures when a has just
            // cancelled itself.
            first = false;
        }, 3, 1);
        ids["b"] = tm.after(100, [&] { record("b"); }, 1, 1);
        // The ids are all stored before the first tick, because the actions look them up by name.
        ids["c"] = tm.after(200, [&] { record("c"); }, 1, 2);
        for (int f = 0; f < 15; ++f) {
            fresh.tick();
            tm.update();
        }
        EXPECT_EQ(log, c.expected);
        // Frame 15 is past the last firing on frame 9, so finished and cancelled timers must both
        // be gone.
        EXPECT_EQ(tm.count(), 0u);
    }
}

// A zero delay asked for during frame 3 waits for frame 4 and does not fire within the same
// update. The 100 ms timer counts from frame 3 and fires on frame 6.
TEST_F(TimingTest, TimersStartedInACallbackCountFromThatFrame) {
    Log log;
    timers.after(100, [&] {
        log.push_back(std::to_string(frame()) + ":a");
        timers.after(0, [&] { log.push_back(std::to_string(frame()) + ":now"); });
        timers.after(100, [&] { log.push_back(std::to_string(frame()) + ":later"); });
    });
    step(10);
    EXPECT_EQ(log, (Log{"3:a", "4:now", "6:later"}));
}

TEST_F(TimingTest, TimerStatusFollowsItsLife) {
    int fired = 0;
    const TimerId id = timers.after(100, [&] { ++fired; }, 2);
    EXPECT_TRUE(timers.pending(id));
    step(3);
    // Fired once on frame 3 with one firing left, so it is still pending; the second, on frame 6,
    // ends it.
    EXPECT_TRUE(timers.pending(id));
    step(3);
    EXPECT_FALSE(timers.pending(id));
    EXPECT_EQ(fired, 2);
    timers.cancel(id);  // already over: ignored
    // The delay is shorter than a frame and the timer repeats for ever, so it remains pending
    // until cancelled.
    const TimerId forever = timers.after(10, [&] { ++fired; }, 0);
    step(30);
    EXPECT_TRUE(timers.pending(forever));
    timers.cancel(forever);
    EXPECT_FALSE(timers.pending(forever));
}

// ---------------------------------------------------------------- listeners

struct ListenerCase {
    const char* name;
    // Runs inside listener `who` on the first round.
    const char* who;
    std::function<void(Listeners<int>&, std::map<std::string, ListenerId>&, Log&)> action;
    Log expected;
};

// A removal takes effect at once, so a listener not yet reached is skipped in the current round.
// An addition waits for the next round, which is why d logs d2 but not d1.
TEST(ListenersTest, EntriesMayBeAddedAndRemovedWhileCalled) {
    // a and c belong to owner 9, b to owner 4.
    const std::vector<ListenerCase> cases = {
        {"nothing", "a", [](auto&, auto&, auto&) {}, {"a1", "b1", "c1", "a2", "b2", "c2"}},
        {"a removes b", "a", [](auto& l, auto& ids, auto&) { l.remove(ids["b"]); }, {"a1", "c1", "a2", "c2"}},
        {"a removes itself", "a", [](auto& l, auto& ids, auto&) { l.remove(ids["a"]); },
         {"a1", "b1", "c1", "b2", "c2"}},
        {"c removes a", "c", [](auto& l, auto& ids, auto&) { l.remove(ids["a"]); }, {"a1", "b1", "c1", "b2", "c2"}},
        {"a adds d", "a",
         [](auto& l, auto&, auto& log) { l.add([&log](int round) { log.push_back("d" + std::to_string(round)); }); },
         {"a1", "b1", "c1", "a2", "b2", "c2", "d2"}},
        {"b removes owner 9", "b", [](auto& l, auto&, auto&) { l.removeOwned(9); }, {"a1", "b1", "b2"}},
        {"a removes everyone, itself first", "a",
         [](auto& l, auto& ids, auto&) {
             // The running listener removes itself first, and the removals after it must still
             // work.
             l.remove(ids["a"]);
             l.remove(ids["b"]);
             l.remove(ids["c"]);
         },
         {"a1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners<int> listeners;
        std::map<std::string, ListenerId> ids;
        Log log;
        auto make = [&](const std::string& n) {
            // The name is copied because the returned listener outlives the string passed to make.
            return [&, n](int round) {
                log.push_back(n + std::to_string(round));
                // Acts in round 1 only, so round 2 shows which listeners are left.
                if (round == 1 && n == c.who) c.action(listeners, ids, log);
            };
        };
        ids["a"] = listeners.add(make("a"), 9);
        ids["b"] = listeners.add(make("b"), 4);
        ids["c"] = listeners.add(make("c"), 9);
        listeners.call(1);
        listeners.call(2);
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace engine
