#pragma once
// The third area's scenes on the first area's fixtures (the real start-up),
// with stand-ins for the scenes beyond them that are not built yet, and a few
// readings of what these scenes show.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/jardin.h"

namespace area3_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

// A way out of a scene: where it is touched, where it leads, and the sound
// it plays as it leaves (nullptr: none of its own).
struct Way {
    const char* from;
    Point at;
    const char* to;
    const char* sound = nullptr;
};
inline constexpr const char* kBoton = "Audio/SBoton.wav";

class Villa : public area1_test::Jardin {
protected:
    void SetUp() override {
        Jardin::SetUp();
        for (const char* name : {"E310IMADRIGUERA", "E311SENDERO"}) standIn(name);
    }
    // Each way from a fresh entry: the scene recorded and shown with the HUD,
    // then the touch, the sound and the scene it leads to.
    void expectWays(std::initializer_list<Way> ways) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(w.from) + " > " + w.to);
            fresh({}, w.from);
            EXPECT_EQ(estado().text("escena"), w.from);
            EXPECT_EQ(flag((std::string(w.from) + "V").c_str()), 1);
            EXPECT_TRUE(hudShown());
            audio().clearEvents();
            tapAndWait(w.at);
            EXPECT_EQ(where(), w.to);
            if (w.sound) { EXPECT_EQ(plays(w.sound), 1); }
            if (!w.sound || std::string_view(w.sound) != kBoton) { EXPECT_EQ(plays(kBoton), 0); }
        }
    }
    // Flags as a case's trace names them.
    static std::string listed(std::initializer_list<const char*> set) {
        std::string out = "{";
        for (const char* f : set) out += (out.size() > 1 ? ", " : "") + std::string(f);
        return out + "}";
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
