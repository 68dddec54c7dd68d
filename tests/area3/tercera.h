#pragma once
// The third area's scenes on the first area's fixture (the real start-up over
// a headless engine), with stand-ins for the scenes around them that are not
// built here, and a few readings of what these scenes show.

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area3_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

inline const char* const kAlrededor[] = {"E301VILLA", "E309MADRIGUERA"};

class Tercera : public area1_test::Casa {
protected:
    void SetUp() override {
        Casa::SetUp();
        standIns(kAlrededor);
    }
    // Enters with a new game's state and an empty bag, the given flags set.
    void fresh(std::initializer_list<const char*> set, std::string_view name) {
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(set);
        enter(name);
        audio().clearEvents();
    }
    static int held(int id) {
        return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id));
    }
    // A tap, then the frames of a cross-fade.
    void tapAndWait(Point p) {
        tap(p);
        wait(600);
    }
    // How many sounds were started since the last clear.
    int sounds() {
        int n = 0;
        for (const auto& ev : audio().events())
            if (ev.kind == engine::RecordingAudioDevice::Event::Kind::Play) ++n;
        return n;
    }
    int flag(const char* name) { return estado().number(name); }
    float alpha(std::string_view name) {
        DisplayObject* o = find(name);
        return o ? o->alpha : -1;
    }
};

}  // namespace area3_test
