// The throne close-up: the royal key taken once, and the note leading to its
// close-up with the page sound.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kLlave = "Graficos/e614llave.png";
constexpr Point kEnLlave{315, 235}, kNota{190, 240};

class Trono : public Palacio {};

TEST_F(Trono, TheWaysOut) {
    expectWays({
        {"E614TRONO", kNota, "E614PISTA", "Audio/PasarPagina.wav"},
        {"E614TRONO", kAtras, "E611PALACIO", kBoton},
    });
    fresh({}, "E614TRONO");
    EXPECT_EQ(flag("E614TRONOV"), 1);
}

TEST_F(Trono, TheRoyalKeyIsTakenOnce) {
    fresh({}, "E614TRONO");
    EXPECT_TRUE(drawn(kLlave));
    tap(kEnLlave);
    EXPECT_EQ(held(kLlaveReal), 1);
    EXPECT_EQ(flag("llavedt"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kUtil));
    tap(kEnLlave);  // fading: nothing more
    EXPECT_EQ(held(kLlaveReal), 1);
    wait(100);
    EXPECT_FALSE(drawn(kLlave));
    tapAndWait(kAtras);
    enter("E614TRONO");
    EXPECT_FALSE(drawn(kLlave));
    audio().clearEvents();
    tap(kEnLlave);
    EXPECT_EQ(held(kLlaveReal), 1);
    EXPECT_EQ(sounds(), 0);
}

}  // namespace
}  // namespace area6_test
