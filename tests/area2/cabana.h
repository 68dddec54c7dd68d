#pragma once
// The cabin of the second area on the real start-up: the first area's river
// fixture (a fresh game, the items held, a tap and its cross-fade), and what
// the cabin's tests read back: a touch cancelled, props' poses and the log
// lines.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/rio.h"

namespace area2_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

class Cabana : public area1_test::Rio {
protected:
    void SetUp() override {
        Rio::SetUp();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    static int selected() { return shell::inventario::ItemSeleccionado(); }
    // A finger down on the point, then the touch cancelled.
    void touchAndCancel(Point p) {
        e().touch(engine::Phase::Began, 1, p.x, p.y);
        e().step();
        e().touch(engine::Phase::Cancelled, 1, p.x, p.y);
        e().step();
    }
    int flag(const char* name) { return static_cast<int>(estado().number(name)); }
    // An object's alpha in its tree, or -1 when it is not in the scene.
    float alpha(std::string_view name) {
        DisplayObject* o = find(name);
        return o ? o->alphaInTree() : -1;
    }
    // Where a point of an object, given as fractions of its width and height,
    // lies on screen (the point it turns about stays put as it turns).
    static Point at(const DisplayObject* o, float fx, float fy) {
        const engine::Rect r = o->localBounds();
        return o->worldTransform().apply({r.x + fx * r.w, r.y + fy * r.h});
    }
    std::vector<std::string> logged;  // every log line since the set-up
};

}  // namespace area2_test
