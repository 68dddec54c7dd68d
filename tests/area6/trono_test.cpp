// The throne close-up: the note leading to its close-up with the page sound
// (the royal key is taken with every area's pick-ups, in tests/game).

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr Point kNota{190, 240};

class Trono : public Palacio {};

TEST_F(Trono, TheWaysOut) {
    expectWays({
        {"E614TRONO", kNota, "E614PISTA", "Audio/PasarPagina.wav"},
        {"E614TRONO", kAtras, "E611PALACIO", kBoton},
    });
    fresh({}, "E614TRONO");
    EXPECT_EQ(flag("E614TRONOV"), 1);
}

}  // namespace
}  // namespace area6_test
