#pragma once
// The fifth area's scenes on the third area's fixture (the real start-up over
// a headless engine, fresh entries with chosen flags, taps and readings), with
// a few readings of what these scenes show and play.

#include <string_view>

#include "engine/audio.h"
#include "shell/articulos.h"
#include "tests/area3/tercera.h"

namespace area5_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

class Quinta : public area3_test::Tercera {
protected:
    // Whether an audio channel plays now.
    bool playing(int channel) { return e().audio().isChannelPlaying(channel); }
    // How many looped plays were started on a channel since the last clear.
    int loops(int channel) {
        int n = 0;
        for (const auto& ev : audio().events())
            if (ev.kind == engine::RecordingAudioDevice::Event::Kind::Play && ev.channel == channel) ++n;
        return n;
    }
    float x(std::string_view name) { return find(name) ? find(name)->x : -1e6f; }
    float y(std::string_view name) { return find(name) ? find(name)->y : -1e6f; }
};

}  // namespace area5_test
