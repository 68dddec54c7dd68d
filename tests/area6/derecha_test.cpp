// The right hall: its picture, the ways out, the note's remark with no sound,
// and the door to the chest room shut again on every entry.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kAbierta = "Graficos/e612puerta.png";
constexpr Point kPuerta{345, 215}, kEspejo{145, 150}, kNota{266, 190};

class Derecha : public Palacio {};

TEST_F(Derecha, TheWaysOut) {
    expectWays({
        {"E612DERECHA", kEspejo, "E612ESPEJO"},
        {"E612DERECHA", kAtras, "E611PALACIO", kBoton},
    });
    fresh({}, "E612DERECHA");
    EXPECT_EQ(flag("E612DERECHAV"), 1);
    EXPECT_EQ(picturePath(), "Graficos/E612D.jpg");
}

TEST_F(Derecha, TheNoteShowsItsRemarkWithoutASound) {
    fresh({}, "E612DERECHA");
    tap(kNota);
    EXPECT_TRUE(showing("pespejo"));
    EXPECT_EQ(sounds(), 0);
    wait(5000);
    EXPECT_TRUE(showing("pespejo"));  // held 5000 ms, then fading
    wait(600);
    EXPECT_FALSE(showing("pespejo"));
    tap(kNota);
    EXPECT_TRUE(showing("pespejo"));
}

TEST_F(Derecha, TheDoorOpensOnATouchLeadsToTheChestRoomAndIsShutAgain) {
    fresh({}, "E612DERECHA");
    tap(kPuerta);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_FLOAT_EQ(alpha(kAbierta), 0);
    wait(600);
    EXPECT_FLOAT_EQ(alpha(kAbierta), 1);
    EXPECT_EQ(where(), "E612DERECHA");
    tapAndWait(kPuerta);
    EXPECT_EQ(where(), "E615COFRE");
    enter("E612DERECHA");
    EXPECT_FLOAT_EQ(alpha(kAbierta), 0);
    tapAndWait(kPuerta);
    EXPECT_EQ(where(), "E612DERECHA");
}

}  // namespace
}  // namespace area6_test
