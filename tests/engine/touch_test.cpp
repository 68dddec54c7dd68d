/*
 * Drives a real touch dispatcher with made-up finger phases and compares the deliveries with an
 * expected log. A Bench holds the stage, the dispatcher and the log; arm() gives an object a
 * handler that writes to that log, and touch() sends one phase through the dispatcher. The tables
 * cover who is offered a touch, where transformed objects are hit, what happens when the tree
 * changes in the middle of a delivery, and how focus ties a finger to an object. Objects have to
 * be named before they are armed, because the handler keeps the name it saw then.
 */
#include "engine/touch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The step tables spell phases with these letters. The finger tests also have objects named "A"
// and "B", but those are strings in the log; the rectangle called "B" is held in a variable named
// bb because B is already a Phase here.
constexpr Phase B = Phase::Began;
constexpr Phase M = Phase::Moved;
constexpr Phase E = Phase::Ended;
constexpr Phase C = Phase::Cancelled;

using Log = std::vector<std::string>;

// A stage with a real dispatcher; armed objects write "name:phase#finger"
// into the log for every delivery they get.
struct Bench {
    // Declared before the dispatcher because members are built in declaration order and the
    // dispatcher is constructed from *root.
    std::shared_ptr<Group> root = std::make_shared<Group>();
    TouchDispatcher touches{*root};
    Log log;

    // A rectangle whose unturned top-left corner is at (x, y).
    RectShape* box(Group* g, const std::string& name, float x, float y, float w = 100, float h = 100) {
        RectShape* r = g->addRect(w, h, Color{200, 0, 0, 255});
        r->name = name;
        r->setAnchor(Anchor::topLeft());
        r->placeTopLeft(x, y);
        return r;
    }
    // Records every delivery; `handles` is what the handler answers; `extra`
    // runs inside the handler before it answers.
    void arm(DisplayObject* obj, bool handles = true, std::function<void(const TouchEvent&)> extra = {}) {
        // The name is copied now, so renaming the object later does not change its log lines, and
        // an object armed before it is named would log an empty name.
        const std::string n = obj->name;
        // Arming an object again replaces its earlier handler, which is how a case turns a
        // handling object into one that passes on. The handler captures this Bench by address, so
        // the Bench must stay in place for as long as touches are sent.
        obj->setTouchHandler([this, n, handles, extra](const TouchEvent& e) {
            log.push_back(n + ":" + phaseName(e.phase) + "#" + std::to_string(e.id));
            // The delivery is logged first, so it is recorded even when extra removes the object.
            // Extra may also clear this very handler, and handles is read from the closure
            // afterwards, so the closure has to stay alive until the call returns.
            if (extra) extra(e);
            return handles;
        });
    }
    bool touch(Phase p, float x, float y, int id = 1) { return touches.dispatch(p, id, x, y); }
};

// ---------------------------------------------------------------- who takes a touch

// "bottom" lies under "top" (which sits in its own group "layer"); both cover
// 100..200 x 100..200 and handle touches unless the case changes them.
struct Pair {
    // These pointers do not own anything. The objects belong to the stage, so a case that removes
    // one must not use its pointer afterwards.
    Group* layer;
    RectShape* top;
    RectShape* bottom;
};

struct HitRuleCase {
    const char* name;
    std::function<void(Bench&, Pair&)> setup;
    Log expected;
    bool handled;
    // The default point lies inside both squares, so a case names a point only when it wants to
    // miss them.
    Point at{150, 150};
};

// Every case starts from a new Bench and sends a single began. Objects are offered the touch from
// front to back until one answers true, and dispatch returns whether one did. The squares span 100
// up to but not including 200, so the point (200, 200) misses both. A clip of {100, 100, 40, 40}
// ends at 140 and shuts out (150, 150), while {140, 140, 20, 20} contains it.
TEST(TouchRules, EachPhaseGoesToTheTopMostObjectThatTakesIt) {
    const std::vector<HitRuleCase> cases = {
        {"top handles", [](Bench&, Pair&) {}, {"top:began#1"}, true},
        {"top passes on", [](Bench& b, Pair& p) { b.arm(p.top, false); }, {"top:began#1", "bottom:began#1"}, true},
        {"both pass on",
         [](Bench& b, Pair& p) {
             b.arm(p.top, false);
             b.arm(p.bottom, false);
         },
         {"top:began#1", "bottom:began#1"},
         false},
        {"top at alpha 0", [](Bench&, Pair& p) { p.top->alpha = 0; }, {"bottom:began#1"}, true},
        {"top at alpha 0, hit-testable",
         [](Bench&, Pair& p) {
             // Alpha 0 alone takes an object out of hit testing; isHitTestable brings it back in.
             p.top->alpha = 0;
             p.top->isHitTestable = true;
         },
         {"top:began#1"},
         true},
        {"top's group at alpha 0", [](Bench&, Pair& p) { p.layer->alpha = 0; }, {"bottom:began#1"}, true},
        {"top hidden", [](Bench&, Pair& p) { p.top->isVisible = false; }, {"bottom:began#1"}, true},
        {"top hidden, hit-testable",
         [](Bench&, Pair& p) {
             // Unlike alpha 0, being hidden is not overridden by isHitTestable, neither on the
             // object itself nor, in the next case, when an ancestor is the hidden one.
             p.top->isVisible = false;
             p.top->isHitTestable = true;
         },
         {"bottom:began#1"},
         true},
        {"top's group hidden, top hit-testable",
         [](Bench&, Pair& p) {
             p.layer->isVisible = false;
             p.top->isHitTestable = true;
         },
         {"bottom:began#1"},
         true},
        {"top without a handler", [](Bench&, Pair& p) { p.top->clearTouchHandler(); }, {"bottom:began#1"}, true},
        {"top's group takes no touches", [](Bench&, Pair& p) { p.layer->touchEnabled = false; }, {"bottom:began#1"},
         true},
        {"top's group clipped away from the point",
         [](Bench&, Pair& p) { p.layer->setClip(Rect{100, 100, 40, 40}); },
         {"bottom:began#1"},
         true},
        {"top's group clipped around the point", [](Bench&, Pair& p) { p.layer->setClip(Rect{140, 140, 20, 20}); },
         {"top:began#1"}, true},
        {"group with a handler is offered after its children",
         [](Bench& b, Pair& p) {
             // The name has to be set before arm() copies it. Top is then re-armed to pass on,
             // since otherwise the layer would never be offered the touch. The layer answers true,
             // which keeps the touch from bottom.
             p.layer->name = "layer";
             b.arm(p.layer);
             b.arm(p.top, false);
         },
         {"top:began#1", "layer:began#1"},
         true},
        {"point beside both", [](Bench&, Pair&) {}, {}, false, {250, 150}},
        {"right and bottom edges are outside", [](Bench&, Pair&) {}, {}, false, {200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        Pair p;
        // Creation order is stacking order: bottom is added first, and the layer holding top comes
        // after it and so lies in front.
        p.bottom = b.box(b.root.get(), "bottom", 100, 100);
        p.layer = b.root->addGroup();
        p.top = b.box(p.layer, "top", 100, 100);
        b.arm(p.bottom);
        b.arm(p.top);
        // Runs after both objects are armed, so that a case can replace or clear their handlers.
        c.setup(b, p);
        EXPECT_EQ(b.touch(B, c.at.x, c.at.y), c.handled);
        EXPECT_EQ(b.log, c.expected);
    }
}

// ---------------------------------------------------------------- where a turned object is hit

struct PlacementCase {
    const char* name;
    // Builds the touchable object "shape" into the root.
    std::function<DisplayObject*(Bench&)> build;
    // Points in stage coordinates. Many of the misses are places the shape would cover if its
    // turn, scale or mirroring were ignored, so a test against the untransformed rectangle fails
    // here.
    std::vector<Point> hits;
    std::vector<Point> misses;
};

TEST(TouchRules, TurnedScaledAndMirroredObjectsAreHitWhereTheyAreDrawn) {
    const std::vector<PlacementCase> cases = {
        {"turned a quarter about its centre",
         [](Bench& b) {
             // 100 x 20 about (200, 150): drawn upright over 190..210 x 100..200.
             RectShape* r = b.root->addRect(100, 20);
             // The anchor is left at its default, the centre. Unturned, the rectangle would cover
             // 150..250 x 140..160, which contains the misses (240, 150) and (160, 150).
             r->x = 200;
             r->y = 150;
             r->rotation = 90;
             return r;
         },
         {{200, 105}, {205, 195}, {191, 150}},
         {{240, 150}, {160, 150}, {200, 95}}},
        {"turned 45 degrees",
         [](Bench& b) {
             // A 100 x 100 square about (200, 150) turned into a diamond.
             RectShape* r = b.root->addRect(100, 100);
             // The half diagonal is 50 times the square root of 2, about 70.7, so a point is
             // inside while |dx| + |dy| stays below that. (200, 85) gives 65 and hits; (155, 105)
             // gives 45 + 45 = 90 and misses, although the unturned square contains it.
             r->x = 200;
             r->y = 150;
             r->rotation = 45;
             return r;
         },
         {{200, 85}, {265, 150}, {200, 150}},
         {{155, 105}, {245, 195}, {245, 105}}},
        {"turned clockwise about its top-left corner",
         [](Bench& b) {
             // 100 x 20 hanging down from (100, 100) when turned clockwise by 90.
             RectShape* r = b.root->addRect(100, 20);
             // With y growing downwards, a clockwise quarter turn sends local (lx, ly) to (100 -
             // ly, 100 + lx), so the shape covers 80..100 x 100..200. The hit (85, 195) is local
             // (95, 15); the miss (150, 110) lies in the unturned shape.
             r->setAnchor(Anchor::topLeft());
             r->x = 100;
             r->y = 100;
             r->rotation = 90;
             return r;
         },
         {{90, 150}, {85, 195}},
         {{110, 150}, {150, 110}, {90, 95}}},
        {"mirrored about its left edge",
         [](Bench& b) {
             // 100 x 20 from (200, 100); a negative xScale draws it over 100..200.
             RectShape* r = b.root->addRect(100, 20);
             // Local lx lands at 200 - lx, so the hit (101, 119) is local (99, 19). The miss (250,
             // 110) is where the unmirrored rectangle would be.
             r->setAnchor(Anchor::topLeft());
             r->x = 200;
             r->y = 100;
             r->xScale = -1;
             return r;
         },
         {{150, 110}, {101, 119}},
         {{250, 110}, {205, 110}}},
        {"mirrored upside down",
         [](Bench& b) {
             // Mirrored about its top edge, the rectangle covers y 80..100 instead of 100..120, so
             // the hit and the miss change places compared with the plain shape.
             RectShape* r = b.root->addRect(100, 20);
             r->setAnchor(Anchor::topLeft());
             r->x = 100;
             r->y = 100;
             r->yScale = -1;
             return r;
         },
         {{150, 90}},
         {{150, 110}}},
        {"inside a scaled, moved group",
         [](Bench& b) {
             // A local coordinate l lands at 100 + 2l, so the 10 x 10 child covers 100..120 both
             // ways. (119, 119) is local 9.5 and hits; (121, 110) is local 10.5 across and misses.
             // Without the scale the first would miss too.
             Group* g = b.root->addGroup();
             g->x = 100;
             g->y = 100;
             g->xScale = 2;
             g->yScale = 2;
             RectShape* r = g->addRect(10, 10);
             r->setAnchor(Anchor::topLeft());
             r->x = 0;
             r->y = 0;
             return r;
         },
         {{101, 101}, {119, 119}},
         {{121, 110}, {99, 110}}},
        {"inside a turned group",
         [](Bench& b) {
             // The group turns a quarter about (200, 150); its child lies to the right
             // of the origin, so it is drawn below it.
             Group* g = b.root->addGroup();
             // Child point (lx, ly) lands at (200 - ly, 150 + lx), so the child covers 190..200 x
             // 150..200. The hit (192, 195) is local (45, 8), and the miss (225, 155) would be
             // inside if the group were not turned.
             g->x = 200;
             g->y = 150;
             g->rotation = 90;
             RectShape* r = g->addRect(50, 10);
             r->setAnchor(Anchor::topLeft());
             r->x = 0;
             r->y = 0;
             return r;
         },
         {{195, 160}, {192, 195}},
         {{225, 155}, {205, 160}}},
        {"squashed to nothing", [](Bench& b) {
             // A scale of 0 has no inverse, so a stage point cannot be mapped back into the
             // rectangle, and the shape has no area. Even its centre has to miss.
             RectShape* r = b.root->addRect(100, 100);
             r->x = 200;
             r->y = 150;
             r->xScale = 0;
             return r;
         },
         {},
         {{200, 150}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        DisplayObject* shape = c.build(b);
        shape->name = "shape";
        b.arm(shape);
        for (const Point& p : c.hits) {
            SCOPED_TRACE("hit at " + std::to_string(p.x) + "," + std::to_string(p.y));
            b.log.clear();
            EXPECT_TRUE(b.touch(B, p.x, p.y));
            EXPECT_EQ(b.log, Log{"shape:began#1"});
            // Lifts the finger so that the next began starts a new touch. Whatever the cancel
            // writes to the log is cleared before the next probe is checked.
            b.touch(C, p.x, p.y);
        }
        for (const Point& p : c.misses) {
            SCOPED_TRACE("miss at " + std::to_string(p.x) + "," + std::to_string(p.y));
            b.log.clear();
            EXPECT_FALSE(b.touch(B, p.x, p.y));
            EXPECT_TRUE(b.log.empty());
            b.touch(C, p.x, p.y);
        }
    }
}

// ---------------------------------------------------------------- changes made while a phase is delivered

struct DuringCase {
    const char* name;
    // Runs inside top's handler on "began" (top then passes the touch on).
    std::function<void(Bench&, Pair&)> action;
    // Set up before the touch: bottom unarmed, or hidden.
    bool bottomArmed;
    bool bottomShown;
    Log began;
    Log moved;
};

// The two kinds of change act at different times. An object armed or shown during a delivery joins
// in from the next phase, while one that is removed is skipped at once: when top removes bottom on
// began, bottom does not get that began either. Top passes the touch on, so nothing but these
// rules keeps bottom from being offered it.
TEST(TouchRules, ChangesMadeDuringADeliveryApplyFromTheNextPhase) {
    const std::vector<DuringCase> cases = {
        {"bottom armed by top", [](Bench& b, Pair& p) { b.arm(p.bottom); }, false, true, {"top:began#1"},
         {"top:moved#1", "bottom:moved#1"}},
        {"bottom shown by top", [](Bench&, Pair& p) { p.bottom->isVisible = true; }, true, false, {"top:began#1"},
         {"top:moved#1", "bottom:moved#1"}},
        {"bottom removed by top", [](Bench&, Pair& p) { p.bottom->removeSelf(); }, true, true, {"top:began#1"},
         {"top:moved#1"}},
        {"top removes itself", [](Bench&, Pair& p) { p.top->removeSelf(); }, true, true,
         {"top:began#1", "bottom:began#1"}, {"bottom:moved#1"}},
        {"top removes its own group", [](Bench&, Pair& p) { p.layer->removeSelf(); }, true, true,
         {"top:began#1", "bottom:began#1"}, {"bottom:moved#1"}},
        {"top clears the whole stage", [](Bench& b, Pair&) { b.root->clear(); }, true, true, {"top:began#1"}, {}},
        {"top drops its own handler", [](Bench&, Pair& p) { p.top->clearTouchHandler(); }, true, true,
         {"top:began#1", "bottom:began#1"}, {"bottom:moved#1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        Pair p;
        p.bottom = b.box(b.root.get(), "bottom", 100, 100);
        p.layer = b.root->addGroup();
        p.top = b.box(p.layer, "top", 100, 100);
        if (c.bottomArmed) b.arm(p.bottom);
        p.bottom->isVisible = c.bottomShown;
        bool done = false;
        b.arm(p.top, false, [&](const TouchEvent&) {
            // The handler runs again on moved if top is still there, and the action must not be
            // repeated then. The flag is set before the action because the action may remove top.
            if (done) return;
            done = true;
            c.action(b, p);
        });
        b.touch(B, 150, 150);
        EXPECT_EQ(b.log, c.began);
        b.log.clear();
        // (160, 160) is still inside both squares, so a missing moved is due to the change and not
        // to the position.
        b.touch(M, 160, 160);
        EXPECT_EQ(b.log, c.moved);
    }
}

// ---------------------------------------------------------------- fingers and focus

struct Step {
    Phase phase;
    int id;
    float x, y;
};

struct FingerCase {
    const char* name;
    // A covers 0..100 x 0..100 and takes the focus of every finger that goes
    // down on it when `focusOnA`; B covers 200..300 x 0..100.
    bool focusOnA;
    std::vector<Step> steps;
    Log expected;
};

// Without focus each phase goes to whatever lies under the finger at that moment. With focus the
// later phases of that one finger stay with A until it ends or is cancelled. In the two-finger
// case finger 1 at (250, 60) still reaches A by focus, while finger 2 at (60, 60) reaches A by hit
// testing. A moved with no finger down is still delivered, as the cancel case shows; a stray end
// or cancel is not.
TEST(TouchFingers, PhasesFollowTheFocusOrAreHitTestedAfresh) {
    const std::vector<FingerCase> cases = {
        {"released over another object", false,
         {{B, 1, 50, 50}, {M, 1, 250, 50}, {E, 1, 250, 50}},
         {"A:began#1", "B:moved#1", "B:ended#1"}},
        {"released over nothing", false, {{B, 1, 50, 50}, {M, 1, 150, 50}, {E, 1, 150, 50}}, {"A:began#1"}},
        {"focus keeps every later phase, even outside", true,
         {{B, 1, 50, 50}, {M, 1, 250, 50}, {M, 1, 400, 300}, {E, 1, 250, 50}},
         {"A:began#1", "A:moved#1", "A:moved#1", "A:ended#1"}},
        {"focus ends with the finger", true,
         {{B, 1, 50, 50}, {E, 1, 250, 50}, {B, 1, 250, 50}, {E, 1, 250, 50}},
         {"A:began#1", "A:ended#1", "B:began#1", "B:ended#1"}},
        {"two fingers: only the focused one is held", true,
         {{B, 1, 50, 50}, {B, 2, 250, 50}, {M, 1, 250, 60}, {M, 2, 60, 60}, {E, 2, 250, 50}, {E, 1, 400, 300}},
         {"A:began#1", "B:began#2", "A:moved#1", "A:moved#2", "B:ended#2", "A:ended#1"}},
        {"two fingers focused on one object", true,
         {{B, 1, 50, 50}, {B, 2, 60, 60}, {M, 2, 250, 50}, {M, 1, 250, 50}, {E, 1, 250, 50}, {M, 2, 250, 40}},
         {"A:began#1", "A:began#2", "A:moved#2", "A:moved#1", "A:ended#1", "A:moved#2"}},
        {"cancel lets go of the focus", true,
         {{B, 1, 50, 50}, {C, 1, 250, 50}, {M, 1, 250, 50}, {B, 1, 250, 50}},
         {"A:began#1", "A:cancelled#1", "B:moved#1", "B:began#1"}},
        {"an up or a cancel whose down never came reaches nothing", true,
         {{E, 1, 50, 50}, {C, 2, 50, 50}, {E, 3, 250, 50}, {B, 4, 250, 50}, {E, 4, 250, 50}},
         {"B:began#4", "B:ended#4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        RectShape* a = b.box(b.root.get(), "A", 0, 0);
        RectShape* bb = b.box(b.root.get(), "B", 200, 0);
        b.arm(bb);
        // Focus is taken per finger id, inside the began handler, so it is in force from the next
        // phase on.
        b.arm(a, true, [&](const TouchEvent& e) {
            if (c.focusOnA && e.phase == B) b.touches.setFocus(e.id, a);
        });
        for (const Step& s : c.steps) b.touch(s.phase, s.x, s.y, s.id);
        EXPECT_EQ(b.log, c.expected);
    }
}

// A stray end (its down fell outside the window, or was lost) is no tap: it
// is not handled and leaves no finger down behind it.
TEST(TouchFingers, AnEndWithoutADownIsNotHandledAndLeavesNoFinger) {
    // A would answer true at this point, so the false below comes from the dispatcher turning the
    // phase away before any handler is asked.
    for (Phase end : {E, C}) {
        SCOPED_TRACE(phaseName(end));
        Bench b;
        b.arm(b.box(b.root.get(), "A", 0, 0));
        EXPECT_FALSE(b.touch(end, 50, 50, 5));
        EXPECT_FALSE(b.touches.isDown(5));
        EXPECT_TRUE(b.touches.fingersDown().empty());
        EXPECT_TRUE(b.log.empty());
    }
}

TEST(TouchFingers, EventsCarryTheStartPointAndTheTarget) {
    Bench b;
    RectShape* a = b.box(b.root.get(), "A", 0, 0);
    std::vector<TouchEvent> got;
    a->setTouchHandler([&](const TouchEvent& e) {
        got.push_back(e);
        // The later points lie outside A, so without the focus the handler would see the began
        // alone and the count of three would fail.
        if (e.phase == B) b.touches.setFocus(e.id, a);
        return true;
    });
    b.touch(B, 10, 20, 7);
    b.touch(M, 300, 200, 7);
    b.touch(E, 310, 210, 7);
    ASSERT_EQ(got.size(), 3u);
    for (const TouchEvent& e : got) {
        EXPECT_EQ(e.id, 7);
        EXPECT_EQ(e.target, a);
        EXPECT_FLOAT_EQ(e.xStart, 10);
        EXPECT_FLOAT_EQ(e.yStart, 20);
    }
    EXPECT_FLOAT_EQ(got[2].x, 310);
    EXPECT_FLOAT_EQ(got[2].y, 210);
    EXPECT_FALSE(b.touches.isDown(7));
}

struct FocusLossCase {
    const char* name;
    // Takes A (which holds finger 1's focus) out of the tree.
    std::function<void(Bench&, RectShape* a, Group* holder)> remove;
    // Chooses whether remove runs between two phases or from A's own handler while a moved is
    // being delivered to it.
    bool insideHandler;
};

// Once A is gone, or its focus released, finger 1 is hit-tested afresh and reaches B. In the last
// case A stays in the tree: releaseFocusOn(g) is given A's group, which shows that it also covers
// focus held by objects inside that group.
TEST(TouchFingers, FocusOnAnObjectThatIsRemovedIsDropped) {
    const std::vector<FocusLossCase> cases = {
        {"A removed between phases", [](Bench&, RectShape* a, Group*) { a->removeSelf(); }, false},
        {"A's group removed between phases", [](Bench&, RectShape*, Group* g) { g->removeSelf(); }, false},
        {"A removes itself in its handler", [](Bench&, RectShape* a, Group*) { a->removeSelf(); }, true},
        {"A removes its group in its handler", [](Bench&, RectShape*, Group* g) { g->removeSelf(); }, true},
        {"A's focus let go by the dispatcher",
         [](Bench& b, RectShape*, Group* g) { b.touches.releaseFocusOn(g); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        // A gets a group of its own, and B stays outside it, so removing the group leaves B to
        // receive the later phases.
        Group* holder = b.root->addGroup();
        RectShape* a = b.box(holder, "A", 0, 0);
        RectShape* bb = b.box(b.root.get(), "B", 200, 0);
        b.arm(bb);
        b.arm(a, true, [&](const TouchEvent& e) {
            if (e.phase == B) b.touches.setFocus(e.id, a);
            if (e.phase == M && c.insideHandler) c.remove(b, a, holder);
        });
        b.touch(B, 50, 50);
        ASSERT_EQ(b.touches.focus(1), a);
        if (c.insideHandler)
            b.touch(M, 250, 50);  // still focused: A takes it and goes
        else
            c.remove(b, a, holder);
        EXPECT_EQ(b.touches.focus(1), nullptr);
        b.touch(M, 250, 60);
        b.touch(E, 250, 60);
        // Compares just the last two entries, because the log is one longer when A is removed
        // inside its handler: that moved is delivered to A first.
        const Log tail(b.log.end() - 2, b.log.end());
        EXPECT_EQ(tail, (Log{"B:moved#1", "B:ended#1"}));
    }
}

TEST(TouchFingers, CandidatesAndTouchablesFollowTheRules) {
    Bench b;
    RectShape* low = b.box(b.root.get(), "low", 0, 0);
    // Covers 50..150 both ways and overlaps low in 50..100, so (60, 60) finds both, front one
    // first, and (10, 10) finds low alone.
    RectShape* high = b.box(b.root.get(), "high", 50, 50);
    RectShape* bare = b.box(b.root.get(), "bare", 0, 0);  // no handler
    RectShape* hidden = b.box(b.root.get(), "hidden", 0, 0);
    b.arm(low);
    b.arm(high);
    b.arm(hidden);
    hidden->isVisible = false;
    (void)bare;
    EXPECT_EQ(b.touches.candidatesAt({60, 60}), (std::vector<DisplayObject*>{high, low}));
    EXPECT_EQ(b.touches.candidatesAt({10, 10}), (std::vector<DisplayObject*>{low}));
    // Touchables takes no point, but it leaves out the same objects, the one without a handler and
    // the hidden one, and keeps the front-to-back order.
    EXPECT_EQ(b.touches.touchables(), (std::vector<DisplayObject*>{high, low}));
}

}  // namespace
}  // namespace engine
