// The mural's nine stone buttons: pressed sets that solve it or not, fades
// that turn round on a second tap, the third column's zone a unit to the
// right of its look, the buttons live after a solution, and every entry up.

#include <vector>

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr float kX[] = {166, 249.5f, 333};  // the zones' centres
constexpr float kY[] = {61, 143, 225.5f};
constexpr const char* kSombra = "Graficos/e417sombra.png";

// Buttons by row and column, 1 to 3 each: 12 is r1c2.
Point button(int rc) { return {kX[rc % 10 - 1], kY[rc / 10 - 1]}; }

class Mural : public Dentro {
protected:
    void press(const std::vector<int>& buttons) {
        for (int b : buttons) tap(button(b));
    }
    float look(int rc) { return all(kSombra)[(rc / 10 - 1) * 3 + rc % 10 - 1]->alpha; }
};

struct Caso {
    const char* name;
    std::vector<int> taps;  // in order; a button tapped twice is let out again
    bool solves;
};
const Caso kCasos[] = {
    {"the four", {12, 13, 21, 32}, true},
    {"the four in another order", {32, 21, 13, 12}, true},
    {"three of the four", {12, 13, 21}, false},
    {"a fifth with the four", {22, 12, 13, 21, 32}, false},
    {"a fifth first, let out at the end", {22, 12, 13, 21, 32, 22}, true},
    {"four others", {11, 22, 23, 33}, false},
    {"all nine", {11, 12, 13, 21, 22, 23, 31, 32, 33}, false},
    {"one of the four pressed and let out", {12, 13, 13, 21, 32}, false},
    {"mirrored", {11, 12, 23, 32}, false},
};

TEST_F(Mural, ExactlyTheFourOfThePatternOpenThePassage) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.name);
        fresh({}, "E417PMURAL");
        audio().clearEvents();
        press(c.taps);
        EXPECT_EQ(flag("pasajer"), c.solves ? 1 : 0);
        EXPECT_EQ(plays("Audio/BotonPiedra.wav"), static_cast<int>(c.taps.size()));
        EXPECT_EQ(plays("Audio/SItem.wav"), c.solves ? 1 : 0);
        EXPECT_EQ(scene(), "E417PMURAL");
    }
}

TEST_F(Mural, APressFadesItsLookInAndASecondTapTurnsTheFadeRound) {
    fresh({}, "E417PMURAL");
    EXPECT_EQ(flag("E417PMURALV"), 0);
    EXPECT_EQ(estado().text("escena"), "E417PMURAL");
    tap(button(11));
    wait(200);
    const float half = look(11);
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    tap(button(11));  // let out during the fade
    wait(100);
    EXPECT_LT(look(11), half);
    wait(600);
    EXPECT_FLOAT_EQ(look(11), 0);
    tap(button(22));
    wait(600);
    EXPECT_FLOAT_EQ(look(22), 1);
    EXPECT_FLOAT_EQ(look(11), 0);
}

TEST_F(Mural, TheThirdColumnTakesTouchesAUnitToTheRightOfItsLook) {
    fresh({}, "E417PMURAL");
    tap({291.5f, 61});  // over the look of r1c3, left of its zone and right of r1c2's
    wait(600);
    EXPECT_FLOAT_EQ(look(12), 0);
    EXPECT_FLOAT_EQ(look(13), 0);
    tap({373.5f, 61});  // right of the look, inside the zone
    wait(600);
    EXPECT_FLOAT_EQ(look(13), 1);
}

TEST_F(Mural, TheButtonsStayLiveAfterASolutionAndEveryEntryStartsUp) {
    fresh({}, "E417PMURAL");
    audio().clearEvents();
    press({12, 13, 21, 32});
    press({22});
    EXPECT_EQ(flag("pasajer"), 1);  // broken again, it stays open
    press({22});
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);
    wait(600);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E419CAMARA");
    arrive("E417PMURAL", 600);
    for (int rc : {11, 12, 13, 21, 22, 23, 31, 32, 33}) EXPECT_FLOAT_EQ(look(rc), 0) << rc;
    audio().clearEvents();
    press({12, 13, 21});
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);  // nothing kept from the visit before
}

}  // namespace
}  // namespace area4_test
