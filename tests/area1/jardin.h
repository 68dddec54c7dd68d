#pragma once
// The garden's scenes on the house's fixture: the river path beyond the
// garden door stands in until its own scene is there, and a few readings of
// what the garden's scenes show.

#include <algorithm>
#include <string>

#include "shell/hud.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area1_test {

class Jardin : public Casa {
protected:
    void SetUp() override {
        Casa::SetUp();
        // The house's fixture stands in for the entrance: the garden's own comes back.
        for (const shell::SceneEntry& entry : shell::escenasRegistradas())
            if (entry.name == "E109ENTRADA") e().scenes().registerScene(entry.name, entry.build);
        standIn("E118SENDERO");
    }

    static int held(int id) {
        return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id));
    }
    // Enters with a fresh state and an empty bag, the given flags set.
    void fresh(std::initializer_list<const char*> set, std::string_view name) {
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(set);
        fuera.clear();
        enter(name);
    }
    // Taps, then lets a cross-fade run out.
    void tapAndWait(Point p) {
        tap(p);
        wait(600);
    }
    // The scene now, or the stand-in last entered when the game left for one.
    std::string where() { return fuera.empty() ? scene() : fuera.back(); }
    float alphaOf(std::string_view name) {
        DisplayObject* o = find(name);
        return o ? o->alpha : -1;
    }
};

}  // namespace area1_test
