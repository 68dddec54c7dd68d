/*
 * Exercises the scene manager of an engine that runs on the headless backend, advanced one frame
 * at a time so that each result can be checked at an exact frame. The World fixture registers
 * scenes whose builders attach a touch handler, a timer and listeners, and each of these writes
 * into a Probe kept per scene name. A test changes scenes or opens an overlay, steps the engine or
 * sends touches, then reads the probes to see which scene was still being served. Group pointers
 * alone can't show disposal, so the probes also hold strong references that can be asked after
 * removal. The expected frame counts rest on the default transition time of 500 ms, which takes 15
 * steps.
 */
#include "engine/scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// What one scene built and what reached it.
struct Probe {
    // Stays usable after the scene has been removed, because keep shares ownership of the same
    // group. It changes when the scene is built again.
    Group* group = nullptr;
    ObjectRef keep;  // lets the test ask a removed group whether it was disposed
    RectShape* cover = nullptr;
    Owner owner = kGlobalOwner;
    int builds = 0;
    int timerFires = 0;
    int frames = 0;
    int shakes = 0;
    Log touches;
};

// An engine over the headless backend with scenes "a", "b", "c", "menu" and
// "other". Each covers the screen with a rectangle that records its touches
// (and takes the finger's focus on "began"), and runs a timer every frame, a
// frame listener and a shake listener, all owned by the scene. `passes`
// makes a scene's rectangle pass touches on; `extra` adds to a scene's build.
struct World {
    // Members are destroyed in reverse order, so the engine goes last, after the probes have
    // dropped their strong references.
    Engine engine{std::make_unique<HeadlessBackend>()};
    std::map<std::string, Probe> probes;
    std::map<std::string, bool> passes;
    std::map<std::string, std::function<void(Group&, Owner)>> extra;
    Log lines;

    World() {
        // The sink captures this, so a World must stay at one address while the sink is installed.
        setLogSink([this](std::string_view l) { lines.emplace_back(l); });
        for (const char* n : {"a", "b", "c", "menu", "other"}) define(n);
    }
    // Runs before the members are destroyed. Otherwise a later log line would be appended to a
    // vector that no longer exists.
    ~World() { setLogSink({}); }

    // Registers a builder that refills the probe for n on each build. The callbacks capture a
    // reference to the probe, which stays valid because std::map doesn't move its elements when
    // others are inserted.
    void define(const std::string& n) {
        engine.scenes().registerScene(n, [this, n](Group& g, Owner owner) {
            Probe& p = probes[n];
            // The build count is saved across the reset below, so a second build shows as 2 while
            // the other counters start again from 0. The reset also drops the reference to the
            // previous build's group, so a test that still needs that group must copy keep
            // beforehand.
            const int builds = p.builds + 1;
            p = Probe{};
            p.builds = builds;
            p.group = &g;
            p.keep = g.shared_from_this();
            p.owner = owner;
            p.cover = g.addRect(480, 320, Color{40, 40, 40, 255});
            p.cover->name = n;
            p.cover->setAnchor(Anchor::topLeft());
            p.cover->placeTopLeft(0, 0);
            RectShape* cover = p.cover;
            // Captures the probe by reference, so callbacks from an earlier build of the same
            // scene would write into the current counters and be noticed.
            p.cover->setTouchHandler([this, &p, n, cover](const TouchEvent& e) {
                p.touches.push_back(phaseName(e.phase));
                if (e.phase == Phase::Began) engine.touches().setFocus(e.id, cover);
                // A scene with no entry in passes gets false from operator[], so its rectangle
                // reports the touch as handled.
                return !passes[n];
            });
            // With a count of 0 the timer goes on repeating, so timerFires equals the number of
            // frames stepped while the owner lives.
            engine.timers().after(kFrameMs, [&p] { ++p.timerFires; }, 0, owner);
            engine.frameListeners().add([&p] { ++p.frames; }, owner);
            engine.shakeListeners().add([&p] { ++p.shakes; }, owner);
            // Runs last, when the probe is already filled in and the cover is in place. Shapes
            // added here therefore lie above the cover and get touches first, and the extra code
            // may itself change the scene.
            if (extra[n]) extra[n](g, owner);
        });
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    SceneManager& scenes() { return engine.scenes(); }
    // Looks for word anywhere within a line, so tests depend on the scene name being mentioned and
    // not on the exact message.
    bool logged(std::string_view word) const {
        for (const auto& l : lines)
            if (l.find(word) != std::string::npos) return true;
        return false;
    }
};

// Compares exactly, without a tolerance: a finished effect has to leave the precise resting
// values, not ones that are merely close.
bool atRest(const Group* g) {
    return g->x == 0 && g->y == 0 && g->alpha == 1 && g->xScale == 1 && g->yScale == 1 && g->isVisible;
}

TEST(Scenes, TheFirstSceneAppearsAtOnce) {
    World w;
    EXPECT_EQ(w.scenes().currentName(), "");
    ASSERT_TRUE(w.scenes().gotoScene("a"));
    EXPECT_EQ(w.scenes().currentName(), "a");
    EXPECT_FALSE(w.scenes().transitioning());
    ASSERT_NE(w.probes["a"].group, nullptr);
    EXPECT_EQ(w.scenes().currentGroup(), w.probes["a"].group);
    EXPECT_TRUE(atRest(w.probes["a"].group));
    // Work registered under the global owner would survive a scene change, so each scene needs an
    // owner of its own.
    EXPECT_NE(w.probes["a"].owner, kGlobalOwner);
    EXPECT_EQ(w.scenes().currentOwner(), w.probes["a"].owner);
    w.step(3);
    EXPECT_EQ(w.probes["a"].timerFires, 3);
    EXPECT_EQ(w.probes["a"].frames, 3);
}

TEST(Scenes, AnUnknownSceneIsRefusedAndLogged) {
    World w;
    w.scenes().gotoScene("a");
    w.step();
    Group* before = w.scenes().currentGroup();
    EXPECT_FALSE(w.scenes().gotoScene("nowhere", "moveFromLeft"));
    EXPECT_TRUE(w.logged("nowhere"));
    EXPECT_EQ(w.scenes().currentName(), "a");
    EXPECT_EQ(w.scenes().currentGroup(), before);
    EXPECT_FALSE(w.scenes().transitioning());
    // The refused change must not have ended a's owner. One step has run so far, so the count goes
    // from 1 to 3 after two more.
    const int fires = w.probes["a"].timerFires;
    w.step(2);
    EXPECT_EQ(w.probes["a"].timerFires, fires + 2);  // the scene goes on as before
    EXPECT_FALSE(w.probes["a"].keep->disposed());
    EXPECT_TRUE(w.engine.touch(Phase::Began, 1, 100, 100));
    EXPECT_EQ(w.probes["a"].touches, Log{"began"});
}

struct EffectCase {
    const char* effect;
    // Zero stands for leaving the manager's default of 500 ms in place.
    double transitionMs;
    int frames;  // frames until the old scene is gone
};

TEST(Scenes, EveryEffectEndsWithTheNewSceneAtRestAndTheOldOneDisposed) {
    // An unknown effect name still gives a full 15-frame transition instead of a refusal. A time
    // of 250 ms comes to 7.5 frames, so the old scene goes on the eighth.
    const std::vector<EffectCase> cases = {
        {"crossfade", 0, 15},      {"moveFromLeft", 0, 15},   {"moveFromRight", 0, 15},
        {"moveFromTop", 0, 15},    {"moveFromBottom", 0, 15}, {"downFlip", 0, 15},
        {"no such effect", 0, 15}, {"moveFromLeft", 1000, 30}, {"downFlip", 250, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " over " + std::to_string(c.transitionMs));
        World w;
        EXPECT_EQ(w.scenes().transitionTime(), 500);
        if (c.transitionMs > 0) w.scenes().setTransitionTime(c.transitionMs);
        w.scenes().gotoScene("a");
        w.step();
        ASSERT_TRUE(w.scenes().gotoScene("b", c.effect));
        Probe& a = w.probes["a"];
        Probe& b = w.probes["b"];
        EXPECT_EQ(w.scenes().currentName(), "b");
        EXPECT_TRUE(w.scenes().transitioning());
        // The steps are split so that the checks fall in the middle, one frame before the end and
        // at the end. For 15 frames that is 7, then 7, then 1; for 8 frames it is 4, then 3, then
        // 1.
        for (int f = 0; f < c.frames / 2; ++f) {
            w.step();
            w.engine.render();  // drawing mid-way copes with squashed and hidden scenes
        }
        // One scene may be at rest half way, as when only the other one moves, but not both.
        EXPECT_FALSE(atRest(a.group) && atRest(b.group));  // the effect shows
        w.step(c.frames / 2 + c.frames % 2 - 1);
        EXPECT_TRUE(w.scenes().transitioning());
        EXPECT_FALSE(a.keep->disposed());
        w.step();
        EXPECT_FALSE(w.scenes().transitioning());
        EXPECT_TRUE(a.keep->disposed());
        EXPECT_EQ(a.keep->parent(), nullptr);
        EXPECT_TRUE(atRest(b.group));
        EXPECT_EQ(w.scenes().currentGroup(), b.group);
        // Further frames would reveal a leftover tween still moving the new scene.
        w.step(5);
        EXPECT_TRUE(atRest(b.group));
    }
}

TEST(Scenes, TheOldSceneTakesNoTouchesDuringTheTransition) {
    World w;
    w.scenes().gotoScene("a");
    w.step();
    // Without this, b's cover would swallow the touches and the test would pass even if a were
    // still listening.
    w.passes["b"] = true;  // b's cover passes touches on to whatever lies beneath
    EXPECT_TRUE(w.engine.touch(Phase::Began, 1, 100, 100));  // finger 1 down on a, focused there
    w.scenes().gotoScene("b", "moveFromRight");
    // The focus has to go at the moment of the change. Otherwise finger 1's later moves would go
    // straight to a's cover, whatever lies above it.
    EXPECT_EQ(w.engine.touches().focus(1), nullptr);
    w.step(3);
    w.engine.touch(Phase::Moved, 1, 110, 100);
    w.engine.touch(Phase::Began, 2, 300, 200);
    w.step(3);
    w.engine.touch(Phase::Ended, 2, 300, 200);
    w.engine.touch(Phase::Ended, 1, 110, 100);
    EXPECT_EQ(w.probes["a"].touches, Log{"began"});
    // With the 6 frames already stepped this makes 26, well past the 15 of the transition.
    w.step(20);
    // Finger 3 is new, so no earlier focus plays a part. b passes the touch on and nothing beneath
    // takes it, so the result is false.
    EXPECT_FALSE(w.engine.touch(Phase::Began, 3, 200, 200));
    EXPECT_EQ(w.probes["a"].touches, Log{"began"});
    EXPECT_FALSE(w.probes["b"].touches.empty());
}

TEST(Scenes, LeavingASceneEndsWhatItOwnsAtOnce) {
    World w;
    int globalFires = 0;
    // No owner is passed, so this timer belongs to the game although scene a's build starts it.
    w.extra["a"] = [&](Group&, Owner) { w.engine.timers().after(kFrameMs, [&] { ++globalFires; }, 0); };
    w.scenes().gotoScene("a");
    w.step(4);
    Probe& a = w.probes["a"];
    EXPECT_EQ(a.timerFires, 4);
    EXPECT_EQ(a.frames, 4);
    w.engine.shake();
    EXPECT_EQ(a.shakes, 1);
    const Owner aOwner = a.owner;
    // From here a is on its way out, and its timer and listeners must already be silent, without
    // waiting for its group to be disposed.
    w.scenes().gotoScene("b");
    EXPECT_NE(w.probes["b"].owner, aOwner);
    w.step(20);
    w.engine.shake();
    EXPECT_EQ(a.timerFires, 4);
    EXPECT_EQ(a.frames, 4);
    EXPECT_EQ(a.shakes, 1);
    // 4 frames before the change and 20 after it.
    EXPECT_EQ(globalFires, 24);  // the game's own timer outlives the scene
    EXPECT_EQ(w.probes["b"].timerFires, 20);
    EXPECT_EQ(w.probes["b"].shakes, 1);
}

TEST(Scenes, AChangeDuringATransitionFinishesItFirst) {
    World w;
    w.scenes().gotoScene("a");
    w.step();
    w.scenes().gotoScene("b", "moveFromLeft");
    w.step(5);
    Probe& a = w.probes["a"];
    Probe& b = w.probes["b"];
    ASSERT_FALSE(a.keep->disposed());
    // b has run 5 frames by now. The count must stay there once b becomes the scene that leaves,
    // even though b remains on screen for 15 more.
    const int bFires = b.timerFires;
    ASSERT_TRUE(w.scenes().gotoScene("c", "crossfade"));
    EXPECT_TRUE(a.keep->disposed());
    EXPECT_FALSE(b.keep->disposed());
    EXPECT_EQ(b.group->x, 0);  // b jumped to its place before leaving
    EXPECT_EQ(w.scenes().currentName(), "c");
    EXPECT_TRUE(w.scenes().transitioning());
    // The change to c gets a full transition of its own, counted from its start and not from that
    // of a to b: b is still there after 14 frames and gone after the fifteenth.
    w.step(14);
    EXPECT_FALSE(b.keep->disposed());
    w.step();
    EXPECT_TRUE(b.keep->disposed());
    EXPECT_EQ(b.timerFires, bFires);
    EXPECT_TRUE(atRest(w.probes["c"].group));
    ASSERT_NE(w.probes["c"].group->parent(), nullptr);
    EXPECT_EQ(w.probes["c"].group->parent()->numChildren(), 1);  // only c is left among the scenes
}

// Scene b comes in over a; a door on b asks for c. While the transition runs
// a touch on the door (which still reaches it) changes no scene, but b's own
// timers and tween ends do.
struct SecondChangeCase {
    const char* name;
    const char* by;  // "touch", "timer" or "tween": what asks for c
    int frame;       // the frame of b's transition at which it asks (15 frames in all)
    bool changes;
};

TEST(Scenes, ATouchStartsNoSecondChangeWhileATransitionRuns) {
    const std::vector<SecondChangeCase> cases = {
        {"a touch in the transition's first frame", "touch", 1, false},
        {"a touch in its last frame", "touch", 14, false},
        {"a touch once it is over", "touch", 16, true},
        {"a timer of the incoming scene", "timer", 3, true},
        {"a tween end of the incoming scene", "tween", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        const std::string by = c.by;
        bool asked = false, granted = false;
        // Records that the request was made apart from whether it was granted, so a refusal can be
        // told from a callback that didn't run.
        auto ask = [&] {
            asked = true;
            granted = w.scenes().gotoScene("c", "crossfade");
        };
        w.extra["b"] = [&](Group& g, Owner o) {
            RectShape* door = g.addRect(100, 100);
            door->placeTopLeft(100, 100);
            door->setTouchHandler([&](const TouchEvent& e) {
                if (e.phase == Phase::Ended && by == "touch") ask();
                return true;
            });
            // Aims at the middle of a frame so that rounding can't shift the request to a
            // neighbouring one. For frame 3 the delay is 2.5 frames, which falls due in the third
            // step.
            const double at = c.frame * kFrameMs - kFrameMs / 2;
            if (by == "timer") w.engine.timers().after(at, ask, 1, o);
            if (by == "tween") w.engine.tweens().to(door, TweenTo{.x = 120}, {.time = at, .onComplete = ask, .owner = o});
        };
        w.scenes().gotoScene("a");
        w.step();
        w.scenes().gotoScene("b", "crossfade");
        if (by == "touch") {
            w.step(c.frame);
            // The door spans 100 to 200 on both axes, so this point is at its centre. The request
            // is made on the release, not on the press.
            w.engine.touch(Phase::Began, 1, 150, 150);
            w.engine.touch(Phase::Ended, 1, 150, 150);
            w.step();
        } else {
            w.step(c.frame + 1);
        }
        // Without this check a touch that missed the door would look the same as a change that was
        // refused.
        ASSERT_TRUE(asked);
        EXPECT_EQ(granted, c.changes);
        EXPECT_EQ(w.scenes().currentName(), c.changes ? "c" : "b");
        // A refused request must not even run c's builder.
        EXPECT_EQ(w.probes["c"].builds, c.changes ? 1 : 0);
        // Long enough for whichever transition is running to end, so b is either gone for good or
        // settled as the current scene.
        w.step(40);
        EXPECT_FALSE(w.scenes().transitioning());
        EXPECT_EQ(w.probes["b"].keep->disposed(), c.changes);
        if (!c.changes) { EXPECT_TRUE(atRest(w.probes["b"].group)); }
    }
}

TEST(Scenes, ASceneCanBeEnteredAgainFromItself) {
    World w;
    w.scenes().gotoScene("a");
    w.step(2);
    Group* first = w.probes["a"].group;
    // A copy is needed because the second build overwrites the probe's reference. It also keeps
    // the first group's memory in use, so the new group can't get the same address and the pointer
    // comparison below means something.
    const ObjectRef firstRef = w.probes["a"].keep;
    ASSERT_TRUE(w.scenes().gotoScene("a", "crossfade"));
    Probe& a = w.probes["a"];
    EXPECT_EQ(a.builds, 2);
    EXPECT_NE(a.group, first);
    w.step(20);
    EXPECT_TRUE(firstRef->disposed());
    EXPECT_FALSE(a.keep->disposed());
    // Only the new build's timer and listener count (the old ones share the probe).
    EXPECT_EQ(a.timerFires, 20);
    EXPECT_EQ(a.frames, 20);
    EXPECT_EQ(w.scenes().currentName(), "a");
}

// Caught half way through a transition, with an overlay, a finger down and a
// tween running, the engine frees both scenes and all they hold as it goes.
TEST(Scenes, TheEngineMayGoAwayDuringATransition) {
    auto w = std::make_unique<World>();
    // Weak, so that the test itself doesn't keep the rectangle alive.
    WeakObject tweened;
    w->extra["a"] = [&](Group& g, Owner) {
        RectShape* r = g.addRect(50, 50);
        tweened = r->weak_from_this();
        // Given no owner, so leaving a doesn't end this tween and it is still in progress when the
        // engine is destroyed.
        w->engine.tweens().to(r, TweenTo{.x = 400}, {.time = 2000});
    };
    w->scenes().gotoScene("a");
    w->step(2);
    w->engine.touch(Phase::Began, 1, 100, 100);
    w->scenes().showOverlay("menu");
    w->scenes().gotoScene("b", "downFlip");
    w->step(4);
    ASSERT_TRUE(w->scenes().transitioning());
    const std::vector<std::pair<const char*, WeakObject>> held = {
        {"the tweened rectangle", tweened},
        {"scene a", w->probes["a"].keep},
        {"scene b", w->probes["b"].keep},
        {"the overlay", w->probes["menu"].keep},
    };
    // Checks first that all four are alive; an object already gone would make the later check pass
    // for nothing.
    for (const auto& [what, ref] : held) ASSERT_FALSE(ref.expired()) << what;
    w.reset();
    for (const auto& [what, ref] : held) EXPECT_TRUE(ref.expired()) << what << " outlived the engine";
}

struct TriggerCase {
    const char* name;
    // Arranges, inside scene a's build, for a's own code to go to scene b.
    std::function<void(World&, Group&, Owner)> arrange;
    // True when the arranged code waits for a finger, which the test then puts down at 240, 160.
    bool needsTouch;
};

// Each case starts from c, enters a, and lets a's own code go on to b. Whatever the trigger, b
// must be built once and both earlier scenes must be disposed.
TEST(Scenes, SceneCodeMayChangeTheSceneFromAnyCallback) {
    const std::vector<TriggerCase> cases = {
        {"a timer", [](World& w, Group&, Owner o) {
             w.engine.timers().after(100, [&w] { w.scenes().gotoScene("b", "crossfade"); }, 1, o);
         }, false},
        {"a repeating timer", [](World& w, Group&, Owner o) {
             // Nothing here cancels the repeat. It has to stop because leaving a ends its owner; a
             // second firing would build b again and show up in the build count.
             w.engine.timers().after(100, [&w] { w.scenes().gotoScene("b", "downFlip"); }, 0, o);
         }, false},
        {"a tween completion", [](World& w, Group& g, Owner o) {
             RectShape* r = g.addRect(10, 10);
             w.engine.tweens().to(r, TweenTo{.x = 50},
                                  {.time = 100, .onComplete = [&w] { w.scenes().gotoScene("b", "moveFromTop"); }, .owner = o});
         }, false},
        {"a frame listener", [](World& w, Group&, Owner o) {
             // Asks on the first frame it hears, and would ask again on each later one if a's
             // owner outlived the change.
             w.engine.frameListeners().add([&w] { w.scenes().gotoScene("b", "moveFromBottom"); }, o);
         }, false},
        {"a touch handler that removes itself", [](World& w, Group& g, Owner) {
             RectShape* r = g.addRect(100, 100);
             r->x = 240;
             r->y = 160;
             // Uses r after the change has been requested, so the scene being left must still
             // exist while its handler runs. It also reacts to every phase, so if the later move
             // or release reached it, b would be built a second time.
             r->setTouchHandler([&w, r](const TouchEvent& e) {
                 w.engine.touches().setFocus(e.id, r);
                 w.scenes().gotoScene("b", "crossfade");
                 r->removeSelf();
                 return true;
             });
         }, true},
        {"its own build", [](World& w, Group&, Owner) { w.scenes().gotoScene("b", "crossfade"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.scenes().gotoScene("c");
        w.step();
        bool armed = true;
        w.extra["a"] = [&](Group& g, Owner o) {
            if (armed) c.arrange(w, g, o);
            armed = false;
        };
        w.scenes().gotoScene("a");
        // Timers and tweens of 100 ms come due within these steps. The 20 steps further down then
        // leave room for the 15-frame transition to b.
        w.step(20);
        if (c.needsTouch) {
            w.engine.touch(Phase::Began, 1, 240, 160);
            w.engine.touch(Phase::Moved, 1, 250, 160);
            w.step(3);
            w.engine.touch(Phase::Ended, 1, 250, 160);
        }
        w.step(20);
        EXPECT_EQ(w.scenes().currentName(), "b");
        EXPECT_EQ(w.probes["b"].builds, 1);
        EXPECT_FALSE(w.scenes().transitioning());
        EXPECT_TRUE(w.probes["a"].keep->disposed());
        EXPECT_TRUE(w.probes["c"].keep->disposed());
        EXPECT_TRUE(atRest(w.probes["b"].group));
        EXPECT_GT(w.probes["b"].timerFires, 0);
    }
}

// Piles up tweens with and without an owner, two focused fingers and a second change in
// mid-transition, then runs on long enough for any tween left behind to give itself away.
TEST(Scenes, DisposingDuringATransitionWithTweensAndFocusIsSafe) {
    World w;
    std::vector<RectShape*> pieces;
    w.extra["a"] = [&](Group& g, Owner o) {
        for (int i = 0; i < 4; ++i) {
            RectShape* r = g.addRect(40, 40);
            // Centres the pieces at 60, 160, 260 and 360, so the two touches at 60 and 160 land on
            // the first and second.
            r->x = 60.0f + 100 * i;
            r->y = 160;
            r->setTouchHandler([&w, r](const TouchEvent& e) {
                if (e.phase == Phase::Began) w.engine.touches().setFocus(e.id, r);
                return true;
            });
            // Game-owned tweens outlive the scene's owner; their objects do not.
            w.engine.tweens().to(r, TweenTo{.rotation = 360}, {.time = 5000, .onComplete = [] {
                                                                  ADD_FAILURE() << "tween on a removed object completed";
                                                              }});
            w.engine.tweens().to(r, TweenTo{.alpha = 0}, {.time = 5000, .delay = 300, .owner = o});
            pieces.push_back(r);
        }
    };
    w.scenes().gotoScene("a");
    w.step(3);
    w.engine.touch(Phase::Began, 1, 60, 160);
    w.engine.touch(Phase::Began, 2, 160, 160);
    // The raw pointers in pieces are compared only here, while scene a still exists.
    ASSERT_EQ(w.engine.touches().focus(1), pieces[0]);
    w.scenes().gotoScene("b", "downFlip");
    w.engine.touch(Phase::Moved, 1, 70, 160);
    w.step(7);
    // Finger 2 was focused on a piece of a, which is still on screen but has been left, so this
    // move must be harmless.
    w.engine.touch(Phase::Moved, 2, 170, 160);
    w.scenes().gotoScene("c", "moveFromLeft");  // finishes a -> b at once: a goes now
    w.engine.touch(Phase::Ended, 1, 70, 160);
    w.step(20);
    w.engine.touch(Phase::Ended, 2, 170, 160);
    // The longest tween needs 5300 ms, about 159 frames. The steps come to 230 in all, so a
    // surviving game-owned tween would have completed and reported a failure.
    w.step(200);
    EXPECT_EQ(w.scenes().currentName(), "c");
    EXPECT_EQ(w.engine.tweens().count(), 0u);
    // The pieces lie above a's cover and handle the touches themselves, so the cover hears
    // nothing.
    EXPECT_EQ(w.probes["a"].touches, Log{});
}

TEST(Scenes, PopUpsShowAboveAndCloseCleanly) {
    World w;
    w.scenes().hideOverlay();  // none open: nothing happens
    EXPECT_FALSE(w.scenes().overlayOpen());
    w.scenes().gotoScene("a");
    w.step();
    w.scenes().hideOverlay();
    // Closing when nothing is open must be silent as well as harmless, so not a single line may
    // have been logged.
    EXPECT_TRUE(w.lines.empty());

    ASSERT_TRUE(w.scenes().showOverlay("menu"));
    EXPECT_TRUE(w.scenes().overlayOpen());
    EXPECT_EQ(w.scenes().overlayName(), "menu");
    EXPECT_EQ(w.scenes().currentName(), "a");
    Probe& menu = w.probes["menu"];
    w.engine.touch(Phase::Began, 1, 200, 200);
    w.engine.touch(Phase::Ended, 1, 200, 200);
    EXPECT_EQ(menu.touches, (Log{"began", "ended"}));
    EXPECT_TRUE(w.probes["a"].touches.empty());
    w.step(3);
    EXPECT_EQ(menu.timerFires, 3);
    // One frame before the overlay opened and three while it was open.
    EXPECT_EQ(w.probes["a"].timerFires, 4);  // the scene beneath keeps running

    // Another pop-up replaces the first.
    ObjectRef firstMenu = menu.keep;
    ASSERT_TRUE(w.scenes().showOverlay("other"));
    EXPECT_TRUE(firstMenu->disposed());
    EXPECT_EQ(w.scenes().overlayName(), "other");
    w.step(2);
    // Replacing an overlay ends what it owned: two more frames have passed and the count is still
    // 3.
    EXPECT_EQ(menu.timerFires, 3);

    Probe& other = w.probes["other"];
    w.scenes().hideOverlay();
    EXPECT_FALSE(w.scenes().overlayOpen());
    EXPECT_EQ(w.scenes().overlayName(), "");
    EXPECT_TRUE(other.keep->disposed());
    w.step(2);
    EXPECT_EQ(other.timerFires, 2);
    w.scenes().hideOverlay();
    w.engine.touch(Phase::Began, 1, 200, 200);
    // The earlier press and release went to the overlay, so this is the first touch a receives.
    EXPECT_EQ(w.probes["a"].touches, Log{"began"});

    EXPECT_FALSE(w.scenes().showOverlay("nowhere"));
    EXPECT_TRUE(w.logged("nowhere"));
    EXPECT_FALSE(w.scenes().overlayOpen());
}

// The handler closes the overlay that contains its own shape, so the engine must get through
// disposing of an object whose callback is still running.
TEST(Scenes, APopUpMayCloseItselfFromItsOwnHandler) {
    World w;
    w.extra["menu"] = [&](Group& g, Owner) {
        RectShape* close = g.addRect(40, 40);
        close->x = 20;
        close->y = 20;
        close->setTouchHandler([&w](const TouchEvent& e) {
            if (e.phase == Phase::Ended) w.scenes().hideOverlay();
            return true;
        });
    };
    w.scenes().gotoScene("a");
    w.scenes().showOverlay("menu");
    w.engine.touch(Phase::Began, 1, 20, 20);
    w.engine.touch(Phase::Ended, 1, 20, 20);
    EXPECT_FALSE(w.scenes().overlayOpen());
    w.step(3);
    w.engine.touch(Phase::Began, 1, 20, 20);
    // Exactly one entry shows two things: touches reach a again, and the release that closed the
    // overlay didn't fall through to a.
    EXPECT_EQ(w.probes["a"].touches, Log{"began"});
}

}  // namespace
}  // namespace engine
