#pragma once
// The third area's scenes on the first area's fixtures (the real start-up),
// with stand-ins for the scenes beyond them that are not built yet, and a few
// readings of what these scenes show.

#include <string_view>

#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/jardin.h"

namespace area3_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

class Villa : public area1_test::Jardin {
protected:
    void SetUp() override {
        Jardin::SetUp();
        for (const char* name : {"E310IMADRIGUERA", "E311SENDERO"}) standIn(name);
    }
    // Gives an item and selects it with the player's taps.
    void holding(int id) {
        give(id);
        select(id);
    }
    int flag(const char* name) { return static_cast<int>(estado().number(name)); }
    // The particles an emitter of the scene has sent out, and has alive (-1: no such emitter).
    int born(std::string_view emitter) {
        return e().particles().hasEmitter(emitter) ? e().particles().bornCount(emitter) : -1;
    }
    int alive(std::string_view emitter) {
        return e().particles().hasEmitter(emitter) ? e().particles().liveCount(emitter) : -1;
    }
};

}  // namespace area3_test
