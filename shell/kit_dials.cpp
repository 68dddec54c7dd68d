// The dial form: the angles of a visit and the one solving they allow.

#include "shell/kit_dials.h"

#include <memory>

#include "engine/log.h"

namespace shell {
namespace {

// What a visit keeps, never saved: the angles, and whether they solved it,
// so that turning away and back again before the result is not a second one.
struct Visit {
    DialOptions options;
    std::vector<int> angles;
    bool solved = false;
};

}  // namespace

void dials(SceneBuilder& s, std::vector<engine::DisplayObject*> pictures, DialOptions options) {
    auto visit = std::make_shared<Visit>();
    visit->options = std::move(options);
    visit->angles.assign(pictures.size(), 0);
    if (!visit->options.sound.empty()) s.sounds({visit->options.sound});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::DisplayObject* dial = pictures[i];
        if (!dial) continue;
        dial->rotation = 0;
        s.on(dial, [&s, visit, dial, i] {
            const DialOptions& o = visit->options;
            s.play(o.sound);
            int& a = visit->angles[i];
            a = a < 360 ? a + o.step : o.step;
            dial->rotation = static_cast<float>(a);
            engine::consoleLine(std::to_string(a));
            if (!visit->solved && visit->angles == o.solution) {
                visit->solved = true;
                if (o.solved) o.solved();
            }
            return false;  // the dial beneath turns too
        });
    }
}

}  // namespace shell
