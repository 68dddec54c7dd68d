#pragma once
// The second area's woods, tree and lookouts on the real start-up: the first
// area's fixture, with stand-ins for the scenes beyond these that are not
// built yet, a fresh state per case and a few readings of the scene.

#include <algorithm>
#include <initializer_list>

#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area2_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

inline const char* const kMasAlla[] = {"E213DCABANA"};

class Bosque : public area1_test::Casa {
protected:
    void SetUp() override {
        Casa::SetUp();
        for (const char* name : kMasAlla)
            if (!e().scenes().hasScene(name))
                e().scenes().registerScene(name,
                                           [this, name](engine::Group&, engine::Owner) { fuera.emplace_back(name); });
    }
    // A new game's state, nothing held, and these flags set.
    void fresh(std::initializer_list<const char*> set) {
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(set);
    }
    // Enters a scene from a fresh state with these flags.
    void visit(const char* scene, std::initializer_list<const char*> set) {
        fresh(set);
        enter(scene);
    }
    static int held(int id) {
        return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id));
    }
    int flag(const char* name) { return static_cast<int>(estado().number(name)); }
    static int selected() { return shell::inventario::ItemSeleccionado(); }
    // A tap, then the frames of a transition.
    void tapAndGo(Point p) {
        tap(p);
        wait(600);
    }
    // Whether an object would take a touch at a point: its shape, turned and
    // moved as it stands, holds the point.
    static bool covers(const DisplayObject* o, Point p) {
        Point local;
        return o && o->contentToLocal(p, &local) && o->hitsLocal(local);
    }
};

}  // namespace area2_test
