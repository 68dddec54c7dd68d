/*
 * Tests the push button, slider and scroll view by sending finger phases through a real dispatcher
 * and stepping time by hand. The shared fixture puts a floor under everything that counts the
 * phases reaching it, so a count of zero shows that a widget kept its touches and a rising count
 * shows that it let them through. The context handed to each widget ties it to the fixture's
 * dispatcher, frame listeners and clock; glides advance only when a test calls advanceFrame().
 * Most tables give each case a group of its own and remove it afterwards, so that widgets do not
 * pile up. The last test runs the widgets on an engine with a headless backend instead.
 */
#include "engine/widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless.h"

namespace engine {
namespace {

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Step {
    Phase phase;
    float x, y;
};

constexpr Phase B = Phase::Began;
constexpr Phase M = Phase::Moved;
constexpr Phase E = Phase::Ended;
constexpr Phase C = Phase::Cancelled;

// A stage with a real touch dispatcher, frame listeners and a clock in the
// test's hand, and a full-screen floor beneath everything that counts the
// touch phases reaching it.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added to the root first, so everything a test adds later lies in front of it. The
        // handler reads floorHandles at each touch, which lets a test change the floor's answer
        // after setup.
        floor = root->addRect(480, 320);
        floor->placeTopLeft(0, 0);
        floor->setTouchHandler([this](const TouchEvent&) {
            ++floorHits;
            return floorHandles;
        });
    }

    bool touch(Phase p, float x, float y, int id = 1) { return touches.dispatch(p, id, x, y); }
    void play(const std::vector<Step>& steps, int id = 1) {
        for (const Step& s : steps) touch(s.phase, s.x, s.y, id);
    }
    // One frame: the clock moves on, then the frame listeners run.
    void advanceFrame() {
        clock.tick();
        frames.call();
    }

    // Declaration order matters here: the dispatcher is built from *root, and ctx is built from
    // the dispatcher, the listeners and the clock, so each must come after what it uses.
    std::shared_ptr<Group> root = std::make_shared<Group>();
    TouchDispatcher touches{*root};
    Listeners<> frames;
    Clock clock;
    WidgetContext ctx{touches, frames, clock};
    RectShape* floor = nullptr;
    int floorHits = 0;
    bool floorHandles = true;
};

// ---------------------------------------------------------------- PushButton

constexpr Color kRest{151, 52, 254, 255};
// Differs from the rest colour so that the label's colour alone tells which look is shown.
constexpr Color kPressed{255, 255, 255, 255};

class PushButtonTest : public WidgetTest {
protected:
    // A default-sized button (180 x 50) with its top-left corner at (100, 100).
    PushButton* addButton(Group& parent, std::function<void()> onRelease) {
        // Width and height keep their defaults, so the button covers 100..280 x 100..150. The edge
        // cases below are worked out from those numbers.
        PushButtonOptions o;
        o.label = "Play";
        o.font = "sans";
        o.labelColor = kRest;
        o.pressedLabelColor = kPressed;
        o.left = 100;
        o.top = 100;
        o.onRelease = std::move(onRelease);
        return parent.add<PushButton>(ctx, o);
    }
};

// A release needs the lift itself to be inside. Leaving and coming back still counts, and an end
// that arrives outside without any move before it does not. (279, 149) is just inside the far
// corner; x 281 and y 151 are just past the edges.
TEST_F(PushButtonTest, ReleasesOnlyWhenTheFingerIsLiftedOnIt) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int releases;
    };
    const Case cases[] = {
        {"tap in the middle", {{B, 190, 125}, {E, 190, 125}}, 1},
        {"pressed at the top-left corner, lifted at the bottom-right", {{B, 100, 100}, {E, 279, 149}}, 1},
        {"lifted just past the right edge", {{B, 190, 125}, {M, 281, 125}, {E, 281, 125}}, 0},
        {"lifted just below", {{B, 190, 125}, {M, 190, 151}, {E, 190, 151}}, 0},
        {"lifted elsewhere without a move", {{B, 190, 125}, {E, 10, 10}}, 0},
        {"slid out and back in", {{B, 190, 125}, {M, 400, 300}, {M, 200, 120}, {E, 200, 120}}, 1},
        {"cancelled on the button", {{B, 190, 125}, {C, 190, 125}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floorHits = 0;
        int releases = 0;
        // The button sits in a page that is removed at the end of the case; otherwise the next
        // case's button would cover it while it was still on the stage.
        Group* page = root->addGroup();
        PushButton* button = addButton(*page, [&] { ++releases; });
        play(c.steps);
        EXPECT_EQ(releases, c.releases);
        EXPECT_FALSE(button->isPressed());
        EXPECT_TRUE(sameColor(button->labelText().color, kRest));
        // Every phase went to the button, also those outside it.
        EXPECT_EQ(floorHits, 0);
        page->removeSelf();
    }
}

// The steps form one continuous touch on one button, so their order matters: each row starts from
// the state the row before it left.
TEST_F(PushButtonTest, ShowsThePressedLookWhileTheFingerIsOnIt) {
    PushButton* button = addButton(*root, [] {});
    struct Case {
        Step step;
        bool pressed;
    };
    const Case cases[] = {
        {{B, 150, 110}, true},
        {{M, 160, 140}, true},
        {{M, 300, 125}, false},  // off to the right: rest look, still held
        {{M, 270, 125}, true},
        {{E, 270, 125}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(phaseName(c.step.phase)) + " at x " + std::to_string(c.step.x));
        EXPECT_TRUE(touch(c.step.phase, c.step.x, c.step.y));
        EXPECT_EQ(button->isPressed(), c.pressed);
        EXPECT_TRUE(sameColor(button->labelText().color, c.pressed ? kPressed : kRest));
        // The button keeps the focus even while the finger is off it and the rest look is shown,
        // which is how the move back to x 270 reaches it. The end releases the focus, so that row
        // is not checked.
        if (c.step.phase != E) {
            EXPECT_EQ(touches.focus(1), button);
        }
    }
}

TEST_F(PushButtonTest, AFingerThatDidNotPressItDoesNotReleaseIt) {
    int releases = 0;
    PushButton* button = addButton(*root, [&] { ++releases; });
    // The floor now declines the began, so the touch starts out unhandled and the button meets the
    // finger for the first time on a moved.
    floorHandles = false;

    // Pressed on the floor (which lets it pass), then slid onto the button.
    EXPECT_FALSE(touch(B, 20, 20));
    EXPECT_TRUE(touch(M, 190, 125));  // claimed, though it changes nothing
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(touch(E, 190, 125));
    EXPECT_EQ(releases, 0);

    // A second finger tapping a held button neither releases nor un-presses it.
    touch(B, 190, 125, 1);
    // The press belongs to finger 1. Finger 2 goes down and up inside the button without changing
    // that, and the release is counted when finger 1 lifts.
    touch(B, 150, 120, 2);
    touch(E, 150, 120, 2);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(button->isPressed());
    touch(E, 190, 125, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(PushButtonTest, ReleaseCallbackMayRemoveTheButton) {
    int releases = 0;
    // Declared on its own because the callback captures it by reference. It is null while the
    // button is being built and set by the time a release can call it.
    PushButton* button = nullptr;
    button = addButton(*root, [&] {
        ++releases;
        button->removeSelf();
    });
    play({{B, 190, 125}, {E, 190, 125}});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(root->numChildren(), 1);  // only the floor is left
    floorHits = 0;
    // The same tap again falls through to the floor, both began and ended, so the removed button
    // holds neither the spot nor the finger.
    play({{B, 190, 125}, {E, 190, 125}});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(floorHits, 2);
}

// ---------------------------------------------------------------- Slider

class SliderTest : public WidgetTest {
protected:
    // A 200-wide slider from x 100 to 300, its touch band from y 200 to 230, at 50.
    Slider* addSlider(Group& parent) {
        // 200 units of track stand for the values 0 to 100, so one value step is 2 units, and a
        // finger at x gives (x - 100) / 2, rounded and clamped.
        SliderOptions o;
        o.left = 100;
        o.top = 200;
        o.width = 200;
        o.value = 50;
        o.onChange = [this](int v) { changes.push_back(v); };
        return parent.add<Slider>(ctx, o);
    }
    std::vector<int> changes;
};

// The callback runs on a change of value, not on each touch. For {160, 160.4, 161.6, 161.6} the
// finger gives 30, 30.2, 30.8 and 30.8, which round to 30, 30, 31 and 31: two calls from a start
// of 50. The touches at 90 and 310 show that the slider can be grabbed 10 units beyond either end
// of the track.
TEST_F(SliderTest, ValueFollowsTheFinger) {
    struct Case {
        const char* name;
        std::vector<float> xs;  // began, moves, then ended at the last
        int value;
        int calls;
    };
    const Case cases[] = {
        {"at the left end", {100}, 0, 1},
        {"a quarter along", {150}, 25, 1},
        {"near the right end", {298}, 99, 1},
        {"at the right end", {300}, 100, 1},
        {"half a handle before the left end", {90}, 0, 1},
        {"half a handle past the right end", {310}, 100, 1},
        {"on the value it has", {200}, 50, 0},
        {"dragged far past the left end", {200, -50}, 0, 1},
        {"dragged past both ends", {200, -50, 600}, 100, 2},
        {"moves that round to the same value", {160, 160.4f, 161.6f, 161.6f}, 31, 2},
        {"there and back to the start value", {150, 250, 200}, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        floorHits = 0;
        Group* page = root->addGroup();
        Slider* slider = addSlider(*page);
        touch(B, c.xs.front(), 215);
        for (size_t i = 1; i < c.xs.size(); ++i) touch(M, c.xs[i], 215);
        // Ends where the last move was, so the end brings no new value and no extra call.
        touch(E, c.xs.back(), 215);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_EQ(static_cast<int>(changes.size()), c.calls);
        // The case that touches the value already set makes no call, and back() on an empty vector
        // is undefined.
        if (!changes.empty()) {
            EXPECT_EQ(changes.back(), c.value);
        }
        EXPECT_EQ(floorHits, 0);
        page->removeSelf();
    }
}

// The cancel comes at x 250, which would be 75 if its position counted. The value stays at 35,
// from the move to 170, and the callback is not called again.
TEST_F(SliderTest, CancelKeepsTheValueReached) {
    Slider* slider = addSlider(*root);
    play({{B, 150, 215}, {M, 170, 215}, {C, 250, 215}});
    EXPECT_EQ(slider->value(), 35);
    EXPECT_EQ(changes, (std::vector<int>{25, 35}));
}

TEST_F(SliderTest, TakesOnlyTouchesOnItsBand) {
    Slider* slider = addSlider(*root);
    // The band ends at y 230, so both phases at y 235 pass by the slider and reach the floor.
    play({{B, 150, 235}, {E, 150, 235}});  // below the band
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(floorHits, 2);
    // Held from the band, the finger keeps the slider wherever it goes.
    floorHits = 0;
    // The finger goes down inside the band and then moves far above it, where just x 250 counts:
    // (250 - 100) / 2 = 75.
    play({{B, 150, 205}, {M, 250, 20}, {E, 250, 20}});
    EXPECT_EQ(slider->value(), 75);
    EXPECT_EQ(floorHits, 0);
}

TEST_F(SliderTest, SetValueClampsAndCallsNothing) {
    Slider* slider = addSlider(*root);
    const int cases[][2] = {{25, 25}, {150, 100}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        slider->setValue(c[0]);
        EXPECT_EQ(slider->value(), c[1]);
        // The handle's position is relative to the slider, not the stage: value 25 sits at 50 on
        // the 200-wide track, wherever the slider itself is placed.
        EXPECT_FLOAT_EQ(slider->handle().x, 2.0f * c[1]);  // the handle's centre on the track
    }
    EXPECT_TRUE(changes.empty());
}

// ---------------------------------------------------------------- ScrollView

// Records what is drawn: rectangles in content units and the clips pushed.
class RecordingCanvas : public Canvas {
public:
    struct Drawn {
        Rect world;  // bounds in content units (no rotation in these tests)
        Color fill;
    };
    void image(const ImageDraw&) override {}
    void rect(Rect local, const Affine& world, Color fill, float, float, float, Color) override {
        // Maps two opposite corners and takes the difference, so position and scale both show up
        // in the recorded rectangle. A rotation would make the two corners too little to give the
        // bounds.
        const Point a = world.apply({local.x, local.y});
        const Point b = world.apply({local.x + local.w, local.y + local.h});
        rects.push_back({{a.x, a.y, b.x - a.x, b.y - a.y}, fill});
    }
    void text(const TextDraw&) override {}
    void pushClip(Rect local, const Affine& world) override {
        // Maps just the corner and keeps the local size, which is right as long as nothing above
        // the clip is scaled, as in these tests.
        const Point a = world.apply({local.x, local.y});
        clips.push_back({a.x, a.y, local.w, local.h});
    }
    void popClip() override {}

    std::vector<Drawn> rects;
    std::vector<Rect> clips;
};

class ScrollViewTest : public WidgetTest {
protected:
    // The map-like default: a full-screen window over 840 x 690, transparent
    // background, no bar.
    static ScrollViewOptions mapOptions() {
        ScrollViewOptions o;
        // The offset is zero or negative and cannot go below window minus content: 480 - 840 =
        // -360 across and 320 - 690 = -370 down. The expected values further down come from these
        // limits.
        o.width = 480;
        o.height = 320;
        o.scrollWidth = 840;
        o.scrollHeight = 690;
        o.hideScrollBar = true;
        o.backgroundColor = {0, 0, 0, 0};
        return o;
    }
    ScrollView* addView(Group& parent, ScrollViewOptions o) { return parent.add<ScrollView>(ctx, std::move(o)); }

    // Drags finger 1 along the points: began at the first, moved to each
    // other, ended at the last.
    void drag(const std::vector<Point>& path) {
        // No frame passes during the drag, so an offset read straight afterwards is the one at the
        // lift, before any glide has moved it.
        touch(B, path.front().x, path.front().y);
        for (size_t i = 1; i < path.size(); ++i) touch(M, path[i].x, path[i].y);
        touch(E, path.back().x, path.back().y);
    }
};

// The offset is clamped at each move and the next move starts from the clamped value; overshoot is
// not saved up. In "past the edge and back" the first move asks for -1000 and stops at -360, then
// 100 units back give -260 at once.
TEST_F(ScrollViewTest, DragMovesTheContentWithinItsEdges) {
    struct Case {
        const char* name;
        std::function<void(ScrollViewOptions&)> setup;
        Point startOffset;
        std::vector<Point> path;
        Point offset;
    };
    const auto none = [](ScrollViewOptions&) {};
    const Case cases[] = {
        {"up and left within the content", none, {0, 0}, {{300, 200}, {250, 180}, {200, 150}}, {-100, -50}},
        {"right and down past the start edges", none, {0, 0}, {{100, 100}, {200, 250}}, {0, 0}},
        {"far past the far edges", none, {0, 0}, {{400, 300}, {-600, -700}}, {-360, -370}},
        {"past the edge and back", none, {0, 0}, {{400, 300}, {-600, 300}, {-500, 300}}, {-260, 0}},
        {"from a scrolled offset", none, {-300, -300}, {{100, 100}, {150, 180}}, {-250, -220}},
        {"vertical only ignores x",
         [](ScrollViewOptions& o) { o.horizontalScroll = false; },
         {0, 0},
         {{300, 200}, {100, 100}},
         {0, -100}},
        {"horizontal only ignores y",
         [](ScrollViewOptions& o) { o.verticalScroll = false; },
         {0, 0},
         {{300, 200}, {100, 100}},
         {-200, 0}},
        {"paddings widen the vertical range",
         [](ScrollViewOptions& o) {
             // The range becomes 20 at the top and 320 - 690 - 30 = -400 at the bottom. Starting
             // at 20, the move down by 100 stays at 20, and the move up by 1100 stops at -400.
             o.topPadding = 20;
             o.bottomPadding = 30;
         },
         {0, 20},
         {{200, 100}, {200, 200}, {200, -900}},
         {0, -400}},
        {"content no larger than the window stays",
         [](ScrollViewOptions& o) {
             // Content as wide as the window, or with a height of 0, leaves no range to scroll, so
             // the limits must not turn round and push the content away from 0.
             o.scrollWidth = 480;
             o.scrollHeight = 0;
         },
         {0, 0},
         {{300, 200}, {100, 50}},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floorHits = 0;
        ScrollViewOptions o = mapOptions();
        c.setup(o);
        Group* page = root->addGroup();
        ScrollView* view = addView(*page, o);
        view->scrollTo(c.startOffset.x, c.startOffset.y);
        // Checks the starting point first: scrollTo clamps, so a start outside the range would
        // otherwise quietly shift the expected result.
        ASSERT_FLOAT_EQ(view->contentOffset().x, c.startOffset.x);
        ASSERT_FLOAT_EQ(view->contentOffset().y, c.startOffset.y);
        drag(c.path);
        EXPECT_FLOAT_EQ(view->contentOffset().x, c.offset.x);
        EXPECT_FLOAT_EQ(view->contentOffset().y, c.offset.y);
        // The offset is also the position of the content group, so whatever is placed in the
        // content moves with it.
        EXPECT_FLOAT_EQ(view->content().x, c.offset.x);
        EXPECT_FLOAT_EQ(view->content().y, c.offset.y);
        EXPECT_EQ(floorHits, 0);
        page->removeSelf();
    }
}

TEST_F(ScrollViewTest, ScrollToIsClampedAndImmediate) {
    std::vector<ScrollPhase> seen;
    ScrollViewOptions o = mapOptions();
    o.onScroll = [&](const ScrollEvent& e) { seen.push_back(e.phase); };
    ScrollView* view = addView(*root, o);
    const Point cases[][2] = {
        {{-270, -370}, {-270, -370}},
        {{100, 50}, {0, 0}},
        {{-1000, -1000}, {-360, -370}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0].x) + ", " + std::to_string(c[0].y));
        view->setContentOffset(c[0].x, c[0].y);
        EXPECT_FLOAT_EQ(view->contentOffset().x, c[1].x);
        EXPECT_FLOAT_EQ(view->contentOffset().y, c[1].y);
    }
    // Setting the offset from code sends no scroll events and registers no frame listener, so the
    // offset is in place as soon as the call returns.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(frames.count(), 0u);
}

class ScrollViewChildTest : public ScrollViewTest {
protected:
    // A vertical view with an 80 x 80 child at (100, 100) of its content that
    // records its phases and hands a drag of more than 5 units to the view.
    void SetUp() override {
        // The base setup adds the floor, and it has to run first so that the floor lies beneath
        // the view.
        ScrollViewTest::SetUp();
        ScrollViewOptions o = mapOptions();
        o.horizontalScroll = false;
        // Leaves 1600 - 320 = 1280 units to scroll upwards, so the drags in these tests do not
        // meet the bottom edge.
        o.scrollHeight = 1600;
        view = addView(*root, o);
        child = view->content().addRect(80, 80, {200, 200, 200, 255});
        child->placeTopLeft(100, 100);
        child->setTouchHandler([this](const TouchEvent& e) {
            phases.push_back(e.phase);
            // The distance is measured from where the finger went down, on each axis by itself,
            // and exactly 5 is still the child's. The view takes the finger while the child is
            // handling the moved, so this moved is the last phase the child sees.
            if (e.phase == M && (std::fabs(e.x - e.xStart) > 5 || std::fabs(e.y - e.yStart) > 5)) view->takeFocus(e);
            return true;
        });
    }
    ScrollView* view = nullptr;
    RectShape* child = nullptr;
    std::vector<Phase> phases;
};

// The view scrolls from the point of the handover, not from the start of the touch. In "drag up"
// the move to 137 is 3 units and stays with the child, the move to 130 hands over, and 130 to 80
// gives -50. The wiggle ends 5 units away on both axes, which is not more than 5, so the child
// also gets the end.
TEST_F(ScrollViewChildTest, ChildKeepsTapsAndHandsOverDrags) {
    struct Case {
        const char* name;
        std::vector<Point> path;
        std::vector<Phase> childPhases;
        float offsetY;
    };
    const Case cases[] = {
        {"tap", {{140, 140}}, {B, E}, 0},
        {"wiggle of 5 units", {{140, 140}, {143, 136}, {145, 135}}, {B, M, M, E}, 0},
        // Handed over at y 130: the content follows from there (no jump), and
        // the child sees nothing more, not even the end.
        {"drag up", {{140, 140}, {140, 137}, {140, 130}, {140, 100}, {140, 80}}, {B, M, M}, -50},
        {"drag sideways then down",
         {{140, 140}, {150, 140}, {150, 200}, {300, 260}},
         {B, M},
         0},  // the view stands at its top edge already
        {"drag sideways then up", {{140, 140}, {150, 140}, {100, 100}}, {B, M}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        phases.clear();
        // All cases share one view and one child, so the offset and the recorded phases are put
        // back before each drag.
        view->scrollTo(0, 0);
        drag(c.path);
        EXPECT_EQ(phases, c.childPhases);
        EXPECT_FLOAT_EQ(view->contentOffset().x, 0);
        EXPECT_FLOAT_EQ(view->contentOffset().y, c.offsetY);
        // A quick drag can leave the view gliding. The loop below lets the glide run out, so that
        // it cannot move the content during the next case.
        EXPECT_FALSE(view->isDragging());
        while (view->isFlinging()) advanceFrame();
    }
    EXPECT_EQ(floorHits, 0);
}

TEST_F(ScrollViewChildTest, TakeOverDoesNotJump) {
    // The move is 20 units and triggers the handover, yet the offset stays 0 because the view
    // takes (140, 120) as its starting point. The next move to 110 then gives -10.
    play({{B, 140, 140}, {M, 140, 120}});
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(touches.focus(1), view);
    EXPECT_FLOAT_EQ(view->contentOffset().y, 0);
    // Later moves reach the view even while the finger is over the child.
    touch(M, 140, 110);
    EXPECT_FLOAT_EQ(view->contentOffset().y, -10);
    EXPECT_EQ(phases, (std::vector<Phase>{B, M}));
}

TEST_F(ScrollViewTest, FlingDecaysWithFrictionAndStops) {
    std::vector<ScrollPhase> seen;
    ScrollViewOptions o = mapOptions();
    // Friction is the factor between one frame's step and the next. Starting at 10 units, the
    // steps are 10, 9, 8.1 and so on, with a sum of 10 / (1 - 0.9) = 100.
    o.friction = 0.9f;
    o.onScroll = [&](const ScrollEvent& e) {
        // Keeps one entry for a run of equal phases, since the number of moved events depends on
        // how many frames the glide lasts.
        if (seen.empty() || seen.back() != e.phase) seen.push_back(e.phase);
    };
    ScrollView* view = addView(*root, o);
    // 10 units up a frame when lifted.
    touch(B, 300, 300);
    // The frame between two moves is what gives the drag a speed: 10 units in one frame here.
    // Without it no time would pass on the clock between the touches.
    advanceFrame();
    touch(M, 300, 290);
    advanceFrame();
    touch(M, 300, 280);
    touch(E, 300, 280);
    ASSERT_TRUE(view->isFlinging());
    EXPECT_FLOAT_EQ(view->contentOffset().y, -20);

    std::vector<float> steps;
    float last = view->contentOffset().y;
    // The limit turns a glide that never stops into a failed check instead of an endless loop.
    // About 37 frames are needed here, as 10 times 0.9 to the 36th power is roughly 0.23.
    for (int i = 0; i < 100 && view->isFlinging(); ++i) {
        advanceFrame();
        steps.push_back(view->contentOffset().y - last);
        last = view->contentOffset().y;
    }
    ASSERT_FALSE(view->isFlinging());
    // A view at rest must not stay registered for frames.
    EXPECT_EQ(frames.count(), 0u);
    ASSERT_GT(steps.size(), 10u);
    EXPECT_NEAR(steps[0], -10, 1e-3);
    for (size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(steps[i] / steps[i - 1], 0.9, 1e-3);
    }
    EXPECT_LT(std::fabs(steps.back()), 0.25f);  // it stopped when barely moving
    // The whole glide is less than the sum of the geometric series, 100.
    EXPECT_LT(last, -20 - 95.0f);
    // The lower bound is the full series. The upper one allows for the early stop: once a step is
    // below 0.25, the steps left out add up to less than 0.25 x 0.9 / 0.1 = 2.25, so the glide
    // covers well over 95.
    EXPECT_GT(last, -20 - 100.0f);
    EXPECT_FLOAT_EQ(view->contentOffset().x, 0);
    for (int i = 0; i < 10; ++i) advanceFrame();
    EXPECT_FLOAT_EQ(view->contentOffset().y, last);
    EXPECT_EQ(seen, (std::vector<ScrollPhase>{ScrollPhase::Began, ScrollPhase::Moved, ScrollPhase::Ended,
                                               ScrollPhase::Moved, ScrollPhase::Stopped}));
}

TEST_F(ScrollViewTest, FlingStopsAtTheEdge) {
    // Unhindered, the glide would cover about 40 / (1 - 0.972), or 1429 units. From -40 there are
    // 320 left across and 330 down, so both axes are stopped by their edge.
    ScrollViewOptions o = mapOptions();  // friction 0.972: 40 a frame would glide far past the edge
    ScrollView* view = addView(*root, o);
    touch(B, 300, 300);
    advanceFrame();
    touch(M, 260, 260);
    touch(E, 260, 260);
    ASSERT_TRUE(view->isFlinging());
    int guard = 0;
    while (view->isFlinging() && ++guard < 200) {
        advanceFrame();
        // Checked on each frame and not just at the end, so a glide that overshoots and springs
        // back fails too.
        EXPECT_GE(view->contentOffset().x, -360);
        EXPECT_GE(view->contentOffset().y, -370);
    }
    EXPECT_LT(guard, 20);  // both axes reached their edge in about nine frames
    EXPECT_FLOAT_EQ(view->contentOffset().x, -360);
    EXPECT_FLOAT_EQ(view->contentOffset().y, -370);
    EXPECT_EQ(frames.count(), 0u);
}

// The speed at the lift depends on how long ago the finger last moved, counted in frames. After
// two still frames the move of 30 units still starts a glide; after three it does not.
TEST_F(ScrollViewTest, NoFlingAfterTheFingerRests) {
    struct Case {
        const char* name;
        int restFrames;  // frames the finger stays still before it is lifted
        bool flings;
    };
    const Case cases[] = {{"lifted while moving", 0, true}, {"held a moment", 2, true}, {"held still", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group* page = root->addGroup();
        ScrollView* view = addView(*page, mapOptions());
        touch(B, 300, 300);
        advanceFrame();
        touch(M, 300, 270);
        for (int i = 0; i < c.restFrames; ++i) advanceFrame();
        touch(E, 300, 270);
        EXPECT_EQ(view->isFlinging(), c.flings);
        // In the first two cases the view is still gliding at this point. Removing its page has to
        // unregister the frame listener at once, without another frame.
        page->removeSelf();
        EXPECT_EQ(frames.count(), 0u);
    }
}

TEST_F(ScrollViewTest, ATouchStopsAFling) {
    ScrollView* view = addView(*root, mapOptions());
    touch(B, 300, 300);
    advanceFrame();
    touch(M, 300, 280);
    touch(E, 300, 280);
    advanceFrame();
    ASSERT_TRUE(view->isFlinging());
    // Pressing the view is enough to stop the glide. The finger then rests and lifts without
    // moving, so the old speed must not come back on the end either.
    touch(B, 200, 200);
    EXPECT_FALSE(view->isFlinging());
    const float held = view->contentOffset().y;
    for (int i = 0; i < 5; ++i) advanceFrame();
    EXPECT_FLOAT_EQ(view->contentOffset().y, held);
    touch(E, 200, 200);
    EXPECT_FALSE(view->isFlinging());
}

TEST_F(ScrollViewTest, ContentIsTouchedOnlyInsideTheWindow) {
    // Window x 40..240, y 120..220 over a 400-high content.
    ScrollViewOptions o = mapOptions();
    o.left = 40;
    o.top = 120;
    o.width = 200;
    o.height = 100;
    o.scrollWidth = 200;
    o.scrollHeight = 400;
    ScrollView* view = addView(*root, o);
    int aHits = 0, bHits = 0;
    RectShape* a = view->content().addRect(200, 40);
    a->placeTopLeft(0, 0);
    a->setTouchHandler([&](const TouchEvent&) {
        ++aHits;
        return true;
    });
    RectShape* b = view->content().addRect(200, 40);
    // At offset 0 this lies at stage y 240..280, below the window's end at 220. Scrolled by -120
    // it moves to 120..160, where the other rectangle was, and that one goes to 0..40, above the
    // window.
    b->placeTopLeft(0, 120);  // below the window at first
    b->setTouchHandler([&](const TouchEvent&) {
        ++bHits;
        return true;
    });

    struct Case {
        float offsetY;
        Point at;
        // Used as yes or no. One probe sends a began and a cancelled, so whoever takes it may
        // count two; the checks compare whether each count is above zero.
        int a, b, floor;
    };
    const Case cases[] = {
        {0, {100, 130}, 1, 0, 0},     // a inside the window
        {0, {100, 260}, 0, 0, 1},     // b lies here but outside the window
        {-120, {100, 140}, 0, 1, 0},  // scrolled: b is in view
        {-120, {100, 20}, 0, 0, 1},   // a lies here, above the window
        {-120, {100, 200}, 0, 0, 0},  // the window's empty part takes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offsetY) + " at y " + std::to_string(c.at.y));
        aHits = bHits = floorHits = 0;
        view->scrollTo(0, c.offsetY);
        touch(B, c.at.x, c.at.y);
        touch(C, c.at.x, c.at.y);
        EXPECT_EQ(aHits > 0, c.a > 0);
        EXPECT_EQ(bHits > 0, c.b > 0);
        EXPECT_EQ(floorHits > 0, c.floor > 0);
    }

    RecordingCanvas canvas;
    root->draw(canvas, {}, 1);
    // The view is still scrolled by -120 from the last case, yet the clip stands at the window's
    // own place. The clip belongs to the window and does not travel with the content.
    ASSERT_EQ(canvas.clips.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.clips[0].x, 40);
    EXPECT_FLOAT_EQ(canvas.clips[0].y, 120);
    EXPECT_FLOAT_EQ(canvas.clips[0].w, 200);
    EXPECT_FLOAT_EQ(canvas.clips[0].h, 100);
}

TEST_F(ScrollViewTest, BackgroundAndBarLooks) {
    struct Case {
        const char* name;
        bool hideBackground;
        Color background;
        bool hideBar;
        bool drawsBackground;
    };
    const Case cases[] = {
        {"opaque background with a bar", false, {240, 240, 240, 255}, false, true},
        {"transparent background", false, {0, 0, 0, 0}, true, false},
        {"hidden background", true, {240, 240, 240, 255}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollViewOptions o = mapOptions();
        o.horizontalScroll = false;
        o.hideBackground = c.hideBackground;
        o.backgroundColor = c.background;
        o.hideScrollBar = c.hideBar;
        // This page is not part of root, so it gets a dispatcher of its own, while ctx still names
        // the fixture's. The drag below keeps to points inside the 480 x 320 window.
        auto page = std::make_shared<Group>();
        ScrollView* view = page->add<ScrollView>(ctx, o);
        TouchDispatcher pageTouches(*page);

        auto barRects = [&]() {
            RecordingCanvas canvas;
            page->draw(canvas, {}, 1);
            std::vector<Rect> bars;
            int backgrounds = 0;
            // Sorts the rectangles by size: one that fills the window is the background, and what
            // is left is the bar, since nothing is added to the content here.
            for (const auto& r : canvas.rects) {
                if (r.world.w == 480 && r.world.h == 320)
                    ++backgrounds;
                else
                    bars.push_back(r.world);
            }
            // A background with alpha 0 must not be drawn at all; a transparent rectangle passed
            // to the canvas would be counted and fail here.
            EXPECT_EQ(backgrounds, c.drawsBackground ? 1 : 0);
            return bars;
        };
        const std::vector<Rect> atTop = barRects();
        ASSERT_EQ(atTop.size(), c.hideBar ? 0u : 1u);

        // Whatever is drawn, a drag on the empty window scrolls.
        pageTouches.dispatch(B, 1, 100, 300);
        pageTouches.dispatch(M, 1, 100, 0);
        pageTouches.dispatch(E, 1, 100, 0);
        EXPECT_FLOAT_EQ(view->contentOffset().y, -300);

        if (!c.hideBar) {
            // A thin bar at the right edge that moves down as the content goes up.
            const std::vector<Rect> lower = barRects();
            ASSERT_EQ(lower.size(), 1u);
            EXPECT_LT(atTop[0].w, 10);
            EXPECT_GT(atTop[0].x, 470);
            EXPECT_LE(atTop[0].x + atTop[0].w, 480);
            // The offset is -300 out of a possible -370, so the bar has to have moved most of the
            // way down without leaving the window.
            EXPECT_GT(lower[0].y, atTop[0].y + 100);
            EXPECT_LE(lower[0].y + lower[0].h, 320);
        }
        page->removeSelf();
    }
}

TEST_F(ScrollViewTest, GoingAwayMidFlingIsSafe) {
    struct Case {
        const char* name;
        std::function<void(Group& page, ScrollView& view)> leave;  // null: its own onScroll removes it
    };
    const Case cases[] = {
        {"removed", [](Group&, ScrollView& view) { view.removeSelf(); }},
        {"its group cleared", [](Group& page, ScrollView&) { page.clear(); }},
        {"its group removed", [](Group& page, ScrollView&) { page.removeSelf(); }},
        // Released without disposal: only the listener's weak hold notices.
        {"dropped", [this](Group& page, ScrollView&) { root->detach(&page); }},
        {"removed by its own scroll callback", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group* page = root->addGroup();
        // A weak reference, so that the cleanup at the end can ask whether the page still exists
        // without keeping it alive itself. Holding it strongly would defeat the "dropped" case.
        const WeakObject pageRef = page->weak_from_this();
        ScrollView* view = nullptr;
        ScrollViewOptions o = mapOptions();
        if (!c.leave) {
            o.onScroll = [&view](const ScrollEvent& e) {
                // Moved is also sent while the finger drags, so isFlinging limits the removal to
                // the glide. The shared pointer is cleared before removeSelf, so a further event
                // cannot remove the view twice.
                if (e.phase == ScrollPhase::Moved && view && view->isFlinging()) {
                    ScrollView* v = view;
                    view = nullptr;
                    v->removeSelf();
                }
            };
        }
        view = addView(*page, o);
        touch(B, 300, 300);
        advanceFrame();
        touch(M, 300, 280);
        touch(E, 300, 280);
        ASSERT_TRUE(view->isFlinging());
        // Confirms that the glide's listener is registered before the view goes away; without it
        // the final count of zero would prove nothing.
        ASSERT_EQ(frames.count(), 1u);
        // One frame of gliding before the view leaves. In the last case this is the frame whose
        // scroll event makes the view remove itself.
        advanceFrame();
        if (c.leave) c.leave(*page, *view);
        for (int i = 0; i < 5; ++i) advanceFrame();
        // Checked after a few more frames because a view released without disposal is noticed when
        // the listeners next run, not at the moment it is dropped.
        EXPECT_EQ(frames.count(), 0u);
        floorHits = 0;
        touch(B, 300, 300);
        touch(E, 300, 300);
        EXPECT_EQ(floorHits, 2);
        // Some cases remove just the view and leave the page on the stage. It is removed here
        // unless it is already gone or disposed of.
        if (auto left = pageRef.lock(); left && !left->disposed()) left->removeSelf();
    }
}

// The kit on a real engine: its touches, its frames, its drawing, and its
// teardown while a scroll view still glides.
TEST(WidgetsOnEngine, WorkThroughTheEngine) {
    // Held by a pointer so that the test can destroy the engine at a chosen moment, in the middle
    // of a glide.
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>());
    const WidgetContext ctx = widgetContext(*engine);
    // The view starts at y 100 and the slider's band lies above it, so each touch below has just
    // one of the two widgets under it.
    ScrollViewOptions o;
    o.top = 100;
    o.height = 200;
    o.scrollHeight = 2000;
    o.horizontalScroll = false;
    ScrollView* view = engine->stage().add<ScrollView>(ctx, o);
    std::vector<int> values;
    SliderOptions s;
    s.left = 100;
    s.top = 40;
    s.onChange = [&](int v) { values.push_back(v); };
    engine->stage().add<Slider>(ctx, s);

    engine->touch(B, 1, 150, 55);
    engine->touch(E, 1, 150, 55);
    EXPECT_EQ(values, (std::vector<int>{25}));

    engine->touch(B, 1, 100, 280);
    // Steps the engine between down and move, which gives the drag its speed as advanceFrame does
    // in the other tests.
    engine->step();
    engine->touch(M, 1, 100, 250);
    engine->touch(E, 1, 100, 250);
    ASSERT_TRUE(view->isFlinging());
    const float lifted = view->contentOffset().y;
    engine->step();
    EXPECT_LT(view->contentOffset().y, lifted);
    // Draws once in the middle of the glide. After the reset that follows, neither view nor ctx
    // may be used.
    engine->render();
    engine.reset();  // the stage goes while the fling's listener is still registered
}

}  // namespace
}  // namespace engine
