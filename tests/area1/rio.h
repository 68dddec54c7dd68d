#pragma once
// The river and the cavern of the first area on the real start-up: the house
// fixture, with stand-ins for the scenes of the garden and of the other areas
// that these scenes lead into while those are not built.

#include <algorithm>
#include <initializer_list>

#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area1_test {

inline const char* const kMasAlla[] = {"E110PUERTA", "E501ENTRADA", "E701PASAJEA"};

class Rio : public Casa {
protected:
    void SetUp() override {
        Casa::SetUp();
        standIns(kMasAlla);
    }
    // A new game's state, nothing held, and these flags set.
    void fresh(std::initializer_list<const char*> set) {
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(set);
    }
    static int held(int id) {
        return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id));
    }
    // A tap, then the frames of a cross-fade.
    void tapAndGo(Point p) {
        tap(p);
        wait(600);
    }
    bool waterfallHeard() { return e().audio().isChannelPlaying(2); }
    // How often a loop was started on channel 2 since the last clear.
    int waterfallStarts() {
        int n = 0;
        for (const auto& ev : audio().events())
            if (ev.kind == engine::RecordingAudioDevice::Event::Kind::Play && ev.channel == 2) ++n;
        return n;
    }
    // What runs of the scene: tweens, timers and per-frame callbacks.
    struct Running {
        std::size_t tweens, timers, frames;
        bool operator==(const Running&) const = default;
    };
    Running running() {
        return {e().tweens().count(), e().timers().count(), e().frameListeners().count()};
    }
};

}  // namespace area1_test
