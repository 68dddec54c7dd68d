#pragma once
// The fourth area's castle on the real start-up: the first area's river
// fixture (a fresh game, the items held, a tap and its cross-fade), with a
// stand-in for the entrance hall that the castle door opens on while it is
// not built, and what the castle's tests read back: flags, poses and the log.

#include <string>
#include <string_view>
#include <vector>

#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/rio.h"

namespace area4_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

class Castillo : public area1_test::Rio {
protected:
    void SetUp() override {
        Rio::SetUp();
        if (!e().scenes().hasScene("E411INTERIOR"))
            e().scenes().registerScene("E411INTERIOR",
                                       [this](engine::Group&, engine::Owner) { fuera.emplace_back("E411INTERIOR"); });
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    static int selected() { return shell::inventario::ItemSeleccionado(); }
    int flag(const char* name) { return static_cast<int>(estado().number(name)); }
    // Where a point of an object, given as fractions of its width and height,
    // lies on screen as it is drawn (turned, scaled, moved).
    static Point at(const DisplayObject* o, float fx, float fy) {
        const engine::Rect r = o->localBounds();
        return o->worldTransform().apply({r.x + fx * r.w, r.y + fy * r.h});
    }
    // Where a way out leads: a tap, the cross-fade, the scene reached.
    std::string tapTo(Point p) {
        tapAndGo(p);
        return scene();
    }
    std::vector<std::string> logged;  // every log line since the set-up
};

}  // namespace area4_test
