#pragma once
// Touch dispatch. Each phase of each finger is hit-tested afresh against what
// is drawn, top-most first. An object takes part when it has a handler, is
// shown (it and every ancestor), and has alpha above 0 or is hit-testable.
// A handler that returns false passes the phase on to the next object beneath.
// A finger with a focus object sends every later phase to that object only.

#include <map>
#include <vector>

#include "engine/display.h"

namespace engine {

class TouchDispatcher {
public:
    explicit TouchDispatcher(Group& root) : root_(root) {}

    // Delivers one phase of finger `id` at content point (x, y). Returns true
    // when some handler reported it handled.
    bool dispatch(Phase phase, int id, float x, float y);
    // Sends every later phase of the finger to obj (null lets go).
    void setFocus(int id, DisplayObject* obj);
    // The object holding the finger's focus, if it is still alive.
    DisplayObject* focus(int id) const;
    // Lets go of every focus on obj or inside it (it is being removed or hidden).
    void releaseFocusOn(const DisplayObject* obj);
    // True while the finger is down.
    bool isDown(int id) const { return fingers_.count(id) != 0; }
    // True while a phase is being handed to its handlers.
    bool delivering() const { return delivering_ > 0; }
    // Fingers that are down, with their last point.
    std::vector<std::pair<int, Point>> fingersDown() const;
    // The objects that would receive a touch at p, top-most first.
    std::vector<DisplayObject*> candidatesAt(Point p) const;
    // Every object that could receive a touch now (for the debug view).
    std::vector<DisplayObject*> touchables() const;

private:
    struct Finger {
        Point start;
        Point last;
        WeakObject focus;
    };
    Group& root_;
    std::map<int, Finger> fingers_;
    int delivering_ = 0;
};

}  // namespace engine
