#pragma once
// The sixth area's scenes on the third area's fixture (the real start-up over
// a headless engine, a new game's state per visit), with a stand-in for the
// palace hall beyond the door and fingers of their own.

#include <string_view>
#include <vector>

#include "tests/area3/tercera.h"

namespace area6_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Phase;
using engine::Point;

inline const char* const kAlrededor[] = {"E611PALACIO"};

class Sexta : public area3_test::Tercera {
protected:
    void SetUp() override {
        Tercera::SetUp();
        standIns(kAlrededor);
    }
    using Tercera::fresh;
    // As fresh, with the flags of a table row.
    void fresh(const std::vector<const char*>& set, std::string_view name) {
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        for (const char* f : set) estado().set(f, 1);
        enter(name);
        audio().clearEvents();
    }
    static int selected() { return shell::inventario::ItemSeleccionado(); }
    // One phase of finger `id`, then a frame.
    void finger(Phase phase, int id, Point p) {
        e().touch(phase, id, p.x, p.y);
        e().step();
    }
};

}  // namespace area6_test
