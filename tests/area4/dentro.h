#pragma once
// The castle's inner scenes on the first area's fixtures (the real start-up),
// with a stand-in for the castle door they are entered from, and a few
// readings of what these scenes show and play.

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/state.h"
#include "tests/area1/jardin.h"

namespace area4_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

inline constexpr const char* kBoton = "Audio/SBoton.wav";
inline constexpr const char* kDibujar = "Audio/sdibujar.wav";

// A way out of a scene: where it is touched, where it leads, and the sound it
// plays as it leaves (nullptr: none of its own).
struct Way {
    const char* from;
    Point at;
    const char* to;
    const char* sound = nullptr;
};

class Dentro : public area1_test::Jardin {
protected:
    void SetUp() override {
        Jardin::SetUp();
        standIn("E410PUERTA");  // the castle door, where the hall is entered from
    }
    // Changes scene as an exit does and lets the frames of `ms` run: the
    // scene's own timing counts from the change.
    void arrive(std::string_view name, double ms = 0) {
        ASSERT_TRUE(e().scenes().gotoScene(std::string(name), "crossfade")) << name;
        wait(ms);
    }
    // Each way from a fresh entry: the scene recorded and shown with the HUD,
    // then the touch, the sound and the scene it leads to.
    void expectWays(std::initializer_list<Way> ways, std::initializer_list<const char*> set = {}) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(w.from) + " > " + w.to);
            fresh(set, w.from);
            EXPECT_EQ(estado().text("escena"), w.from);
            EXPECT_TRUE(hudShown());
            audio().clearEvents();
            tapAndWait(w.at);
            EXPECT_EQ(where(), w.to);
            if (w.sound) {
                EXPECT_EQ(plays(w.sound), 1);
            }
            if (!w.sound || std::string_view(w.sound) != kBoton) {
                EXPECT_EQ(plays(kBoton), 0);
            }
        }
    }
    // A touch that leads nowhere: the scene stays and nothing is built.
    void expectStays(const char* scene, Point at) {
        SCOPED_TRACE(std::string(scene) + " stays");
        fuera.clear();
        tapAndWait(at);
        EXPECT_EQ(where(), scene);
    }
    int flag(const char* name) { return static_cast<int>(estado().number(name)); }
    int flag(const std::string& name) { return flag(name.c_str()); }
};

}  // namespace area4_test
