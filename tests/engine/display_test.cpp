/*
 * Checks the display tree through its public calls: anchors, child order, removal and the values
 * an object takes from its ancestors. Each test builds a small tree under a root held by a
 * shared_ptr, changes it, and compares world positions, child order or disposed state. The add
 * calls return plain pointers while the tree owns the objects, so a test that looks at one after
 * its removal takes a shared reference first. Geometry is judged through world corners, which show
 * anchor, scale, rotation and parent transforms together.
 */
#include "engine/display.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The tolerance absorbs float rounding from rotation and nested scaling. The trace carries the
// caller's label, because a failure is reported at the lines in here.
void expectNear(Point got, Point want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

// Corners of the object's own bounds, in content units.
std::vector<Point> worldCorners(const DisplayObject& o) {
    const Rect b = o.localBounds();
    const Affine m = o.worldTransform();
    // The order is top-left, top-right, bottom-left, bottom-right in the object's own space,
    // however it is turned. Callers rely on 0 being the top-left and on 0 and 3 being opposite
    // corners.
    return {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}), m.apply({b.x, b.y + b.h}), m.apply({b.x + b.w, b.y + b.h})};
}

// ---------------------------------------------------------------- anchors

struct AnchorCase {
    const char* name;
    float x, y, rotation, xScale, yScale;
    Anchor from, to;
    bool inTurnedGroup;
};

TEST(DisplayAnchors, SetAnchorNeverMovesTheObject) {
    const std::vector<AnchorCase> cases = {
        {"plain, centre to top-left", 100, 50, 0, 1, 1, Anchor::centre(), Anchor::topLeft(), false},
        {"scaled, top-left to centre", 100, 50, 0, 2, 0.5f, Anchor::topLeft(), Anchor::centre(), false},
        {"turned, centre to top-right", 100, 50, 30, 1, 1, Anchor::centre(), Anchor::topRight(), false},
        {"turned and scaled, top-left to top-centre", -20, 300, -75, 1.5f, 3, Anchor::topLeft(), Anchor::topCentre(),
         false},
        {"mirrored, centre to top-left", 100, 50, 0, -1, 1, Anchor::centre(), Anchor::topLeft(), false},
        {"mirrored and turned, odd anchors", 10, 20, 200, -2, -0.5f, Anchor{0.2f, 0.9f}, Anchor{1, 1}, false},
        {"in a turned, scaled group", 100, 50, 45, 2, 1, Anchor::centre(), Anchor::topLeft(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Group>();
        Group* g = root->addGroup();
        if (c.inTurnedGroup) {
            g->x = 40;
            g->y = 30;
            g->rotation = -60;
            g->xScale = 0.75f;
            g->yScale = 1.25f;
        }
        RectShape* r = g->addRect(80, 40);
        // Set before the position, since setAnchor shifts x and y to hold the object still; done
        // later, the case would not start at the listed x and y.
        r->setAnchor(c.from);
        r->x = c.x;
        r->y = c.y;
        r->rotation = c.rotation;
        r->xScale = c.xScale;
        r->yScale = c.yScale;
        const auto before = worldCorners(*r);
        // Where the new reference point lies now, as a fraction of the box.
        const Rect b = r->localBounds();
        // Has to be worked out while the old anchor is in force, as bounds and transform both
        // change with it. In the first case the 80x40 box starts at (-40, -20), so its top-left
        // lies at (100 - 40, 50 - 20) = (60, 30).
        const Point newRef = r->worldTransform().apply({b.x + c.to.x * b.w, b.y + c.to.y * b.h});
        r->setAnchor(c.to);
        const auto after = worldCorners(*r);
        for (int i = 0; i < 4; ++i) expectNear(after[i], before[i], ("corner " + std::to_string(i)).c_str());
        expectNear(r->worldTransform().apply({0, 0}), newRef, "reference point");
        EXPECT_FLOAT_EQ(r->anchor().x, c.to.x);
        EXPECT_FLOAT_EQ(r->anchor().y, c.to.y);
        EXPECT_FLOAT_EQ(r->rotation, c.rotation);
        EXPECT_FLOAT_EQ(r->xScale, c.xScale);
    }
}

struct PlaceCase {
    const char* name;
    Anchor anchor;
    float xScale, yScale;
};

TEST(DisplayAnchors, PlaceTopLeftAndCentreUseTheScaledBox) {
    const std::vector<PlaceCase> cases = {
        {"centre anchor", Anchor::centre(), 1, 1},
        {"top-left anchor", Anchor::topLeft(), 1, 1},
        {"top-right anchor, scaled", Anchor::topRight(), 2, 3},
        {"odd anchor, shrunk", Anchor{0.25f, 0.8f}, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Group>();
        RectShape* r = root->addRect(80, 40);
        r->setAnchor(c.anchor);
        r->xScale = c.xScale;
        r->yScale = c.yScale;
        // Placement has to allow for anchor and scale. With the top-right anchor and scales 2 and
        // 3 the box is 160 by 120, so a top-left of (10, 20) puts the reference point at (170,
        // 20).
        r->placeTopLeft(10, 20);
        expectNear(worldCorners(*r)[0], {10, 20}, "top-left after placeTopLeft");
        r->placeCentre(200, 100);
        const auto k = worldCorners(*r);
        expectNear({(k[0].x + k[3].x) / 2, (k[0].y + k[3].y) / 2}, {200, 100}, "centre after placeCentre");
    }
}

// ---------------------------------------------------------------- order and moves

struct OrderCase {
    const char* name;
    std::function<void(Group&, std::vector<DisplayObject*>&)> op;  // children a, b, c, d
    std::string expected;
};

std::string order(const Group& g) {
    std::string s;
    for (const auto& c : g.children()) s += c->name;
    return s;
}

// An insert index counts positions after the object has been taken out: moving b to 2 leaves a, c,
// d and puts it between c and d, giving acbd. An index of -1 or one past the end means on top; a
// null object or the group itself leaves the order as it was.
TEST(DisplayOrder, InsertAndToFrontPlaceChildren) {
    const std::vector<OrderCase> cases = {
        {"insert d at the bottom", [](Group& g, auto& o) { g.insert(o[3], 0); }, "dabc"},
        {"insert a on top with -1", [](Group& g, auto& o) { g.insert(o[0], -1); }, "bcda"},
        {"insert a past the end", [](Group& g, auto& o) { g.insert(o[0], 99); }, "bcda"},
        {"insert b at 2", [](Group& g, auto& o) { g.insert(o[1], 2); }, "acbd"},
        {"insert c at 1", [](Group& g, auto& o) { g.insert(o[2], 1); }, "acbd"},
        {"toFront b", [](Group&, auto& o) { o[1]->toFront(); }, "acdb"},
        {"toFront the top one", [](Group&, auto& o) { o[3]->toFront(); }, "abcd"},
        {"toBack c", [](Group&, auto& o) { o[2]->toBack(); }, "cabd"},
        {"remove b", [](Group&, auto& o) { o[1]->removeSelf(); }, "acd"},
        {"insert a null", [](Group& g, auto&) { g.insert(nullptr, 0); }, "abcd"},
        {"insert the group into itself", [](Group& g, auto&) { g.insert(&g, 0); }, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Group>();
        std::vector<DisplayObject*> objs;
        for (const char* n : {"a", "b", "c", "d"}) {
            objs.push_back(root->addRect(10, 10));
            objs.back()->name = n;
        }
        c.op(*root, objs);
        EXPECT_EQ(order(*root), c.expected);
        // Walks the group's own children, because a removed object may already be gone and its
        // pointer in objs must not be followed.
        for (const auto& ch : root->children()) EXPECT_EQ(ch->parent(), root.get());
    }
}

TEST(DisplayOrder, InsertMovesAnObjectBetweenGroupsWithItsProperties) {
    auto root = std::make_shared<Group>();
    Group* from = root->addGroup();
    Group* to = root->addGroup();
    to->x = 100;
    to->xScale = 2;
    RectShape* r = from->addRect(10, 20, Color{1, 2, 3, 4});
    r->name = "r";
    r->x = 5;
    r->y = 6;
    r->alpha = 0.5f;
    r->rotation = 12;
    r->setTouchHandler([](const TouchEvent&) { return true; });
    to->addRect(1, 1)->name = "x";
    to->addRect(1, 1)->name = "y";

    to->insert(r, 1);
    EXPECT_EQ(from->numChildren(), 0);
    EXPECT_EQ(order(*to), "xry");
    EXPECT_EQ(r->parent(), to);
    EXPECT_EQ(to->indexOf(r), 1);
    EXPECT_FALSE(r->disposed());
    EXPECT_FLOAT_EQ(r->x, 5);
    EXPECT_FLOAT_EQ(r->alpha, 0.5f);
    EXPECT_FLOAT_EQ(r->rotation, 12);
    EXPECT_EQ(r->fill.a, 4);
    EXPECT_TRUE(r->hasTouchHandler());
    // The field x stays 5 but is now read in the new group's units: 100 + 2 * 5 = 110, and 0 + 6 =
    // 6. The rotation does not move the reference point itself.
    expectNear(r->worldTransform().apply({0, 0}), {110, 6}, "drawn in the new group's units");

    // A group cannot go inside its own subtree.
    Group* inner = to->addGroup();
    // Accepting this would make the group its own ancestor, and a walk up the parents would not
    // end. A refused insert leaves both groups where they were.
    inner->insert(to, 0);
    EXPECT_EQ(to->parent(), root.get());
    EXPECT_EQ(inner->numChildren(), 0);
    to->insert(to, 0);
    EXPECT_EQ(to->parent(), root.get());

    // A removed object cannot be put back.
    const ObjectRef keep = r->shared_from_this();
    // The reference taken above keeps r alive; removal gives up the group's hold, and the uses of
    // r below would otherwise follow a dangling pointer.
    r->removeSelf();
    from->insert(r, 0);
    EXPECT_EQ(from->numChildren(), 0);
    EXPECT_EQ(r->parent(), nullptr);
}

TEST(DisplayOrder, ARootObjectCanBeAdoptedByAGroup) {
    auto root = std::make_shared<Group>();
    auto loose = std::make_shared<Group>();
    loose->addRect(5, 5);
    root->insert(loose.get(), 0);
    EXPECT_EQ(loose->parent(), root.get());
    EXPECT_EQ(root->child(0), loose.get());
}

// ---------------------------------------------------------------- removal

TEST(DisplayRemoval, RemoveSelfDisposesTheWholeSubtree) {
    auto root = std::make_shared<Group>();
    Group* scene = root->addGroup();
    RectShape* a = scene->addRect(10, 10);
    Group* inner = scene->addGroup();
    RectShape* b = inner->addRect(10, 10);
    Text* t = inner->addText("hi", "DejaVu Sans", 12);
    RectShape* sibling = root->addRect(10, 10);
    std::vector<ObjectRef> keep;
    for (DisplayObject* o : std::vector<DisplayObject*>{scene, a, inner, b, t}) {
        o->setTouchHandler([](const TouchEvent&) { return true; });
        keep.push_back(o->shared_from_this());
    }
    scene->removeSelf();
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->child(0), sibling);
    for (const auto& o : keep) {
        EXPECT_TRUE(o->disposed());
        EXPECT_FALSE(o->hasTouchHandler());
    }
    EXPECT_EQ(scene->parent(), nullptr);
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_FALSE(sibling->disposed());
    scene->removeSelf();  // twice is harmless
    EXPECT_TRUE(scene->disposed());
    // A removed object's handler cannot be re-armed into delivering.
    TouchEvent e;
    EXPECT_FALSE(a->deliverTouch(e));
}

TEST(DisplayRemoval, ClearDisposesEveryChildButNotTheGroup) {
    auto root = std::make_shared<Group>();
    Group* g = root->addGroup();
    const ObjectRef child = g->addRect(1, 1)->shared_from_this();
    g->clear();
    EXPECT_TRUE(child->disposed());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(g->disposed());
    EXPECT_NE(g->addRect(1, 1), nullptr);
    EXPECT_EQ(g->numChildren(), 1);
}

TEST(DisplayRemoval, AGroupDroppedWithoutRemovalLetsGoOfWhatOthersKeep) {
    auto root = std::make_shared<Group>();
    Group* g = root->addGroup();
    g->x = 50;
    RectShape* r = g->addRect(10, 10);
    r->setTouchHandler([](const TouchEvent&) { return true; });
    const ObjectRef keptRect = r->shared_from_this();
    const ObjectRef keptGroup = g->shared_from_this();
    // No removeSelf is called, so letting go has to happen as the root is destroyed. The kept
    // group outlives it, and a parent pointer left inside would point at freed memory.
    root.reset();  // the last owner of the root lets go of it
    EXPECT_EQ(keptGroup->parent(), nullptr);
    EXPECT_TRUE(keptGroup->disposed());
    EXPECT_EQ(keptRect->parent(), nullptr);
    EXPECT_TRUE(keptRect->disposed());
    EXPECT_FALSE(keptRect->hasTouchHandler());
    // The dropped group had x = 50, so 0 shows that the rectangle no longer takes its transform
    // from it.
    EXPECT_FLOAT_EQ(keptRect->worldTransform().apply({0, 0}).x, 0);
    EXPECT_TRUE(keptRect->visibleInTree());
}

// ---------------------------------------------------------------- tree queries

TEST(DisplayTree, VisibilityAlphaAndBoundsFollowTheAncestors) {
    auto root = std::make_shared<Group>();
    Group* g = root->addGroup();
    g->alpha = 0.5f;
    RectShape* r = g->addRect(40, 20);
    r->alpha = 0.5f;
    EXPECT_FLOAT_EQ(r->alphaInTree(), 0.25f);
    EXPECT_TRUE(r->visibleInTree());
    g->isVisible = false;
    EXPECT_FALSE(r->visibleInTree());
    g->isVisible = true;

    // A group's bounds enclose its children as they are placed and turned.
    r->x = 100;
    r->y = 50;
    RectShape* s = g->addRect(10, 30);
    s->x = 0;
    s->y = 0;
    s->rotation = 90;  // 30 wide, 10 high about (0, 0)
    // The first rectangle is 40 by 20 about (100, 50) and covers x 80 to 120, y 40 to 60; the
    // turned one covers x -15 to 15, y -5 to 5. The box around both runs from (-15, -5) to (120,
    // 60).
    const Rect b = g->localBounds();
    EXPECT_NEAR(b.x, -15, 1e-3);
    EXPECT_NEAR(b.y, -5, 1e-3);
    EXPECT_NEAR(b.x + b.w, 120, 1e-3);
    EXPECT_NEAR(b.y + b.h, 60, 1e-3);
}

}  // namespace
}  // namespace engine
