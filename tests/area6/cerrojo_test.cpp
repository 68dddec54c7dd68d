// The disc lock: angles reached by taps as a table, the solution in any order
// opening the chest (and again each time the discs come back to it), only the
// topmost disc under the finger turning, as each turned disc's picture covers
// the point, and every entry starting at 0.

#include <array>

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kDisco[] = {"Graficos/e616disco1.png", "Graficos/e616disco2.png", "Graficos/e616disco3.png"};
constexpr const char* kDial = "Graficos/e616dial.png";
constexpr float kCx = 240, kCy = 175.75f;
// A point on each disc where no disc above it lies at any of its angles:
// outer ring, middle ring, inner disc.
constexpr Point kEn[] = {{kCx + 110, kCy + 40}, {kCx + 80, kCy + 20}, {kCx + 30, kCy}};

class Cerrojo : public Palacio {
protected:
    std::array<float, 3> angles() {
        return {find(kDisco[0])->rotation, find(kDisco[1])->rotation, find(kDisco[2])->rotation};
    }
    // Taps as a string of discs: 'o' outer, 'm' middle, 'i' inner.
    void turn(std::string_view taps) {
        for (char c : taps) tap(kEn[c == 'o' ? 0 : c == 'm' ? 1 : 2]);
    }
};

TEST_F(Cerrojo, AnglesByTaps) {
    struct Case {
        const char* taps;
        std::array<float, 3> angles;
        int crabierto;
    };
    const Case cases[] = {
        {"o", {45, 0, 0}, 0},
        {"oooooooo", {0, 0, 0}, 0},  // a full turn is the start again
        {"ommmmmmmiiii", {45, 315, 180}, 1},
        {"iiiimmmmmmmo", {45, 315, 180}, 1},
        {"mmmmmmmiiii", {0, 315, 180}, 0},  // the outer disc never turned
        {"ommmmmmiiii", {45, 270, 180}, 0},
        {"ommmmmmmiii", {45, 315, 135}, 0},
        {"ooooooooommmmmmmiiii", {45, 315, 180}, 1},  // 405 is 45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        fresh({}, "E616CERROJO");
        turn(c.taps);
        EXPECT_EQ(angles(), c.angles);
        EXPECT_EQ(flag("crabierto"), c.crabierto);
        EXPECT_EQ(plays("Audio/BotonPiedra.wav"), static_cast<int>(std::string_view(c.taps).size()));
        EXPECT_EQ(plays("Audio/SItem.wav"), c.crabierto);
        EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), c.crabierto);
    }
}

TEST_F(Cerrojo, EachTapLogsTheNewAngle) {
    fresh({}, "E616CERROJO");
    turn("mmmmmmmmi");
    const std::vector<std::string> expected = {"45", "90", "135", "180", "225", "270", "315", "0", "45"};
    EXPECT_EQ(consola, expected);
}

TEST_F(Cerrojo, SolvedTheDialTurnsAndTurningOnOpensItAgain) {
    fresh({}, "E616CERROJO");
    turn("ommmmmmmiiii");
    EXPECT_EQ(flag("crabierto"), 1);
    wait(200);
    const float half = find(kDial)->rotation;
    EXPECT_GT(half, 20);
    EXPECT_LT(half, 80);
    wait(250);
    EXPECT_FLOAT_EQ(find(kDial)->rotation, 92);
    audio().clearEvents();
    turn("oooooooo");  // round once more: back at the solution on the eighth
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), 1);
    wait(450);
    EXPECT_FLOAT_EQ(find(kDial)->rotation, 184);
    EXPECT_EQ(scene(), "E616CERROJO");  // the lock never leaves by itself
}

TEST_F(Cerrojo, OnlyTheTopmostDiscUnderTheFingerTurns) {
    fresh({}, "E616CERROJO");
    tap({kCx, kCy});  // the middle of all three: the inner one
    EXPECT_EQ(angles(), (std::array<float, 3>{0, 0, 45}));
    // (kCx + 55, kCy + 55) lay inside the inner disc's square; turned 45 degrees
    // its corner has moved away and the middle disc lies uppermost there.
    const Point corner{kCx + 55, kCy + 55};
    tap(corner);
    EXPECT_EQ(angles(), (std::array<float, 3>{0, 45, 45}));
    tap(corner);  // the middle disc's turned square still covers it
    EXPECT_EQ(angles(), (std::array<float, 3>{0, 90, 45}));
    // Beyond the middle disc, the outer disc's turned square reaches further out
    // along the axes: a point there turns only the outer disc.
    fresh({}, "E616CERROJO");
    tap({kCx + 150, kCy});  // off the outer square while it stands at 0
    EXPECT_EQ(angles(), (std::array<float, 3>{0, 0, 0}));
    tap(kEn[0]);
    tap({kCx + 150, kCy});  // on it once turned 45
    EXPECT_EQ(angles(), (std::array<float, 3>{90, 0, 0}));
}

TEST_F(Cerrojo, EveryEntryStartsAtZero) {
    fresh({}, "E616CERROJO");
    EXPECT_EQ(estado().text("escena"), "E616CERROJO");
    EXPECT_EQ(flag("E616CERROJOV"), 0);
    turn("ommm");
    tapAndWait(kAtras);
    EXPECT_EQ(where(), "E615COFRE");
    enter("E616CERROJO");
    EXPECT_EQ(angles(), (std::array<float, 3>{0, 0, 0}));
    turn("mmmmiiii");  // the rest of the solution had the angles been kept
    EXPECT_EQ(flag("crabierto"), 0);
}

}  // namespace
}  // namespace area6_test
