// The chamber behind the throne: the mural's way while it is unsolved, the
// sunk passage that leads nowhere before it, the rise with its jolts once,
// and the risen passage on later entries.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr Point kMural{243, 161};
constexpr Point kCimaHundida{240, 295};  // the sunk passage's top, above the floor strip
constexpr const char* kPasaje = "Graficos/e419pasaje.png";

class Camara : public Dentro {
protected:
    float pasajeY() { return find(kPasaje)->y; }
    // The scene's picture, the first child of its group.
    engine::Image* fondo() { return static_cast<engine::Image*>(group()->children().front().get()); }
    float fondoX() { return fondo()->x; }
};

TEST_F(Camara, UnsolvedTheMuralLeadsOnAndThePassageStaysSunk) {
    expectWays({
        {"E419CAMARA", kMural, "E417PMURAL"},
        {"E419CAMARA", kAtras, "E418SALON", kBoton},
    });
    fresh({}, "E419CAMARA");
    EXPECT_EQ(flag("E419CAMARAV"), 1);
    EXPECT_EQ(fondo()->path(), "Graficos/E419CENTRO.jpg");
    EXPECT_FLOAT_EQ(pasajeY(), 405.37f);
    EXPECT_EQ(flag("animarp"), 0);
}

TEST_F(Camara, TheSunkPassagesTopLeadsNowhereBeforeTheMuralIsSolved) {
    fresh({}, "E419CAMARA");
    audio().clearEvents();
    expectStays("E419CAMARA", kCimaHundida);
    expectStays("E419CAMARA", {140, 300});
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 0);
}

TEST_F(Camara, TheFirstEntryAfterTheMuralRaisesThePassageWhileThePictureJolts) {
    estado().reset(shell::Reset::Options);
    estado().set("pasajer", 1);
    audio().clearEvents();
    arrive("E419CAMARA");
    EXPECT_EQ(flag("animarp"), 1);  // set as the rise starts
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    double first = -1, last = -1;
    for (int frame = 1; frame * engine::kFrameMs <= 2100; ++frame) {
        wait(engine::kFrameMs);
        if (fondoX() != 240) {
            if (first < 0) first = frame * engine::kFrameMs;
            last = frame * engine::kFrameMs;
        }
        EXPECT_GE(fondoX(), 238);
        EXPECT_LE(fondoX(), 242);
    }
    // The jolts run from 75 ms to 1725 ms after entry: 22, every 75 ms, 75 ms each.
    EXPECT_GE(first, 75);
    EXPECT_LT(first, 75 + 2 * engine::kFrameMs);
    EXPECT_GE(last, 1650);
    EXPECT_LT(last, 1725 + 2 * engine::kFrameMs);
    EXPECT_FLOAT_EQ(fondoX(), 240);
    EXPECT_FLOAT_EQ(pasajeY(), 189.37f);
    // The risen passage leads on; the mural's way is gone.
    tapAndWait(kMural);
    EXPECT_EQ(scene(), "E420PASAJE");
}

TEST_F(Camara, OnceRisenThePassageStandsAtOnceOnEveryEntryAndLeadsOn) {
    fresh({"pasajer", "animarp"}, "E419CAMARA");
    audio().clearEvents();
    EXPECT_FLOAT_EQ(pasajeY(), 189.37f);
    wait(300);
    EXPECT_FLOAT_EQ(fondoX(), 240);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 0);
    tapAndWait({240, 280});
    EXPECT_EQ(scene(), "E420PASAJE");
}

TEST_F(Camara, ThePassageLeadsOnWhileItRises) {
    estado().reset(shell::Reset::Options);
    estado().set("pasajer", 1);
    arrive("E419CAMARA", 500);
    ASSERT_GT(pasajeY(), 300);  // a quarter of the way up: its top at y 228
    tapAndWait({240, 250});
    EXPECT_EQ(scene(), "E420PASAJE");
}

TEST_F(Camara, LeavingDuringTheRiseDrawsItRisenOnReturn) {
    estado().reset(shell::Reset::Options);
    estado().set("pasajer", 1);
    arrive("E419CAMARA", 500);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E418SALON");
    audio().clearEvents();
    arrive("E419CAMARA", 34);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 0);
    EXPECT_FLOAT_EQ(pasajeY(), 189.37f);
    wait(200);
    EXPECT_FLOAT_EQ(fondoX(), 240);
}

}  // namespace
}  // namespace area4_test
