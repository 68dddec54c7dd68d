/*
 * Routes finger phases into the display tree and remembers the start point, last point and focus
 * object of a finger while it is down. dispatch stores the point first, then hands the event to
 * the focus object if that is still alive, or else offers it along the list that collect gathers
 * until a handler returns true. candidatesAt and touchables run the same walk without delivering.
 * The lists and the focus hold objects weakly, so a handler may remove objects in the middle of a
 * delivery.
 */
#include "engine/touch.h"

#include <functional>

namespace engine {

namespace {

bool takesTouches(const DisplayObject& o) {
    return o.hasTouchHandler() && !o.disposed() && (o.isHitTestable || o.alphaInTree() > 0);
}

// Walks the shown tree from the top down: a group's children (last first)
// before the group itself, so an object is offered a touch before what it covers.
void collect(DisplayObject& obj, const Affine& parentWorld, const Point* at, std::vector<WeakObject>& out) {
    // Leaving here drops the whole subtree, which is how a hidden ancestor shuts out its
    // descendants without a check on them.
    if (!obj.isVisible || obj.disposed()) return;
    const Affine world = parentWorld * obj.localTransform();
    if (obj.isGroup()) {
        auto& g = static_cast<Group&>(obj);
        if (!g.touchEnabled) return;
        if (at && g.clip()) {
            bool ok = false;
            // A transform that cannot be inverted has no local point to test, so the group and its
            // children are skipped.
            const Point local = world.inverse(&ok).apply(*at);
            if (!ok || !g.clip()->contains(local)) return;
        }
        const auto& kids = g.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(**it, world, at, out);
    }
    if (!takesTouches(obj)) return;
    // With a null point the geometry tests are skipped, here and for clips, and the walk lists
    // whatever could take a touch anywhere.
    if (at) {
        bool ok = false;
        const Point local = world.inverse(&ok).apply(*at);
        if (!ok || !obj.hitsLocal(local)) return;
    }
    out.push_back(obj.weak_from_this());
}

// The strong references end with each step, so the returned pointers own nothing and must not be
// kept across a change to the tree.
std::vector<DisplayObject*> lockAll(const std::vector<WeakObject>& list) {
    std::vector<DisplayObject*> out;
    for (const auto& w : list)
        if (auto o = w.lock()) out.push_back(o.get());
    return out;
}

}  // namespace

std::vector<DisplayObject*> TouchDispatcher::candidatesAt(Point p) const {
    std::vector<WeakObject> list;
    collect(root_, {}, &p, list);
    return lockAll(list);
}

std::vector<DisplayObject*> TouchDispatcher::touchables() const {
    std::vector<WeakObject> list;
    collect(root_, {}, nullptr, list);
    return lockAll(list);
}

bool TouchDispatcher::dispatch(Phase phase, int id, float x, float y) {
    const Point p{x, y};
    if (phase == Phase::Began) {
        // A new press replaces the whole entry, so a focus left from an earlier press with the
        // same id is dropped.
        fingers_[id] = Finger{p, p, {}};
    } else if (!fingers_.count(id)) {
        // A finger we never saw go down (it began outside the window): start it here.
        if (phase != Phase::Moved) return false;
        fingers_[id] = Finger{p, p, {}};
    }
    Finger& f = fingers_[id];
    f.last = p;
    TouchEvent e;
    e.phase = phase;
    e.id = id;
    e.x = x;
    e.y = y;
    e.xStart = f.start.x;
    e.yStart = f.start.y;
    const bool lastPhase = phase == Phase::Ended || phase == Phase::Cancelled;

    bool handled = false;
    // A counter rather than a flag, so delivering() stays true in the outer call after a nested
    // dispatch returns.
    ++delivering_;
    auto focused = f.focus.lock();
    if (focused && !focused->disposed()) {
        handled = focused->deliverTouch(e);
    } else {
        // Take the list now: what a handler shows, arms or removes during this
        // delivery neither receives it nor breaks it.
        std::vector<WeakObject> list;
        collect(root_, {}, &p, list);
        for (const auto& w : list) {
            auto o = w.lock();
            if (!o || o->disposed()) continue;
            if (o->deliverTouch(e)) {
                handled = true;
                break;
            }
        }
    }
    --delivering_;
    // Erased after the handlers have run, so that during the last phase they can still ask for the
    // finger's focus and release it.
    if (lastPhase) fingers_.erase(id);
    return handled;
}

void TouchDispatcher::setFocus(int id, DisplayObject* obj) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) {
        if (!obj) return;
        it = fingers_.emplace(id, Finger{}).first;
    }
    it->second.focus = obj ? obj->weak_from_this() : WeakObject{};
}

DisplayObject* TouchDispatcher::focus(int id) const {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return nullptr;
    auto o = it->second.focus.lock();
    return o && !o->disposed() ? o.get() : nullptr;
}

// Walks up from the focus object through its parents, so it must run while the removed branch is
// still linked to obj.
void TouchDispatcher::releaseFocusOn(const DisplayObject* obj) {
    for (auto& [id, f] : fingers_) {
        auto o = f.focus.lock();
        for (const DisplayObject* p = o.get(); p; p = p->parent()) {
            if (p == obj) {
                f.focus.reset();
                break;
            }
        }
    }
}

std::vector<std::pair<int, Point>> TouchDispatcher::fingersDown() const {
    std::vector<std::pair<int, Point>> out;
    for (const auto& [id, f] : fingers_) out.emplace_back(id, f.last);
    return out;
}

}  // namespace engine
