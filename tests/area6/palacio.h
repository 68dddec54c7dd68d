#pragma once
// The palace's scenes on the third area's fixture (the real start-up over a
// headless engine), with the palace door standing in where it is not built,
// the console lines of the puzzles kept, and a few readings of what these
// scenes show.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "tests/area3/tercera.h"

namespace area6_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

inline constexpr const char* kBoton = "Audio/SBoton.wav";
inline constexpr const char* kDibujar = "Audio/sdibujar.wav";
inline constexpr const char* kUtil = "Esto puede ser util!";
// The items these scenes give and take.
inline constexpr int kLlaveReal = 42, kCanaItem = 43, kTrozo3 = 58, kCetroItem = 65, kCoronaItem = 67;

// A way out of a scene: where it is touched, where it leads, and the sound
// it plays as it leaves (nullptr: none at all).
struct Way {
    const char* from;
    Point at;
    const char* to;
    const char* sound = nullptr;
};

class Palacio : public area3_test::Tercera {
protected:
    void SetUp() override {
        Tercera::SetUp();
        standIn("E609PUERTA");
        engine::setLogSink([this](std::string_view line) { consola.emplace_back(line); });
    }
    // Enters with a new game's state and an empty bag, the given flags set.
    void fresh(std::initializer_list<const char*> set, std::string_view name) {
        Tercera::fresh(set, name);
        fuera.clear();
        consola.clear();
    }
    // Gives an item and selects it with the player's taps, the sounds of it forgotten.
    void holding(int id) {
        Tercera::holding(id);
        audio().clearEvents();
    }
    // A finger down, `moves` moves across to `to`, one a frame, and up there.
    void rub(Point from, Point to, int moves) {
        e().touch(engine::Phase::Began, 1, from.x, from.y);
        e().step();
        for (int k = 1; k <= moves; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(moves);
            e().touch(engine::Phase::Moved, 1, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
            e().step();
        }
        e().touch(engine::Phase::Ended, 1, to.x, to.y);
        e().step();
    }
    // Each way from a fresh entry: the scene recorded and shown with the HUD,
    // then the touch, the sound and the scene it leads to.
    void expectWays(std::initializer_list<Way> ways) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(w.from) + " > " + w.to);
            fresh({}, w.from);
            EXPECT_EQ(estado().text("escena"), w.from);
            EXPECT_TRUE(hudShown());
            tapAndWait(w.at);
            EXPECT_EQ(where(), w.to);
            for (const char* s : {kBoton, "Audio/PasarPagina.wav"})
                EXPECT_EQ(plays(s), w.sound && std::string_view(w.sound) == s ? 1 : 0) << s;
        }
    }
    // The scene now, or the stand-in entered since the last fresh entry.
    std::string where() { return fuera.empty() ? scene() : fuera.back(); }
    std::string picturePath() {
        auto* picture = dynamic_cast<engine::Image*>(group()->children().front().get());
        return picture ? picture->path() : "";
    }

    std::vector<std::string> consola;  // the console lines since the last fresh entry
};

}  // namespace area6_test
