// The left hall: its picture and ways out, and the iron door that opens only
// once the gong tune is struck, read at the moment it is touched, and is shut
// again on every entry.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kAbierta = "Graficos/e612puertab.png";
constexpr const char* kCerrada = "Esta puerta esta firmemente cerrada";
constexpr const char* kMetal = "Audio/PuertaMetalCerrada.wav";
constexpr Point kPuerta{160, 230}, kGongs{287, 230};

class Izquierda : public Palacio {};

TEST_F(Izquierda, TheWaysOut) {
    expectWays({
        {"E612IZQUIERDA", kGongs, "E612TONG"},
        {"E612IZQUIERDA", kAtras, "E611PALACIO", kBoton},
    });
    fresh({}, "E612IZQUIERDA");
    EXPECT_EQ(flag("E612IZQUIERDAV"), 1);
    EXPECT_EQ(picturePath(), "Graficos/E612I.jpg");
}

TEST_F(Izquierda, WithoutTheTuneTheDoorStaysShutOnEveryTouch) {
    fresh({}, "E612IZQUIERDA");
    for (int touch = 1; touch <= 2; ++touch) {
        SCOPED_TRACE(touch);
        tap(kPuerta);
        EXPECT_EQ(plays(kMetal), touch);
        EXPECT_TRUE(showing(kCerrada));
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
        wait(3100);
        EXPECT_FLOAT_EQ(alpha(kAbierta), 0);
    }
    EXPECT_EQ(where(), "E612IZQUIERDA");
}

TEST_F(Izquierda, TheTuneIsReadAtTheTouchThenTheDoorOpensAndLeadsUp) {
    fresh({}, "E612IZQUIERDA");
    estado().set("pra", 1);  // struck since the hall was entered
    tap(kPuerta);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(plays(kMetal), 0);
    EXPECT_FALSE(showing(kCerrada));
    EXPECT_FLOAT_EQ(alpha(kAbierta), 0);
    wait(600);
    EXPECT_FLOAT_EQ(alpha(kAbierta), 1);
    tapAndWait(kPuerta);
    EXPECT_EQ(where(), "E613SEGUNDO");
    enter("E612IZQUIERDA");
    EXPECT_FLOAT_EQ(alpha(kAbierta), 0);  // shut again
    tapAndWait(kPuerta);
    EXPECT_EQ(where(), "E612IZQUIERDA");
    EXPECT_FLOAT_EQ(alpha(kAbierta), 1);
}

}  // namespace
}  // namespace area6_test
