// The gear bolt: the holder turning alone, the gear fitted anywhere on its
// zone turning the whole train twice as fast and sliding the bar, the
// refusal, and the bolt drawn open on later visits.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr const char* kRaro = "Que raro mecanismo.. esta debe de ser la casa del sombrerero loco";
constexpr const char* kRueda1 = "Graficos/e315gear1.png";
constexpr const char* kRueda2 = "Graficos/e315gear2.png";
constexpr const char* kRueda3 = "Graficos/e315gear3.png";
constexpr const char* kEje = "Graficos/e315portag.png";
constexpr const char* kBarra = "Graficos/e315barra.png";
// The bar's x is 176 shut and 288.5 open, a slide of 112.5.
constexpr float kBarraCerrada = 14 + 162, kBarraAbierta = 126.5f + 162;  // the bar's centre

class Cerrojo : public Tercera {
protected:
    float giro(const char* name) { return find(name)->rotation; }
    // How far a part turned over the frames, in degrees clockwise.
    float giroEn(const char* name, int n) {
        // Only the net turn within one circle comes back, so a full turn reads as 0. Adding 720
        // keeps the dividend positive when the angle falls or wraps: from 0 to -10 gives 710,
        // which leaves 350, and from 355 to 5 gives 370, which leaves 10.
        const float from = giro(name);
        for (int i = 0; i < n; ++i) e().step();
        return std::fmod(giro(name) - from + 720.0f, 360.0f);
    }
    // The state of an open bolt, used both after the slide and on a later entry. Each reading
    // steps five more frames and measures from its own start, so 10 means two degrees a frame, and
    // the order of the readings does not matter.
    void fitted() {
        EXPECT_FLOAT_EQ(alpha(kRueda3), 1);
        EXPECT_FLOAT_EQ(find(kBarra)->x, kBarraAbierta);
        EXPECT_FLOAT_EQ(giroEn(kEje, 5), 10);
        EXPECT_FLOAT_EQ(giroEn(kRueda1, 5), 10);
        EXPECT_FLOAT_EQ(giroEn(kRueda3, 5), 10);
        EXPECT_FLOAT_EQ(giroEn(kRueda2, 5), 350);  // the other way
    }
};

TEST_F(Cerrojo, ShutOnlyTheHolderTurnsADegreeAFrame) {
    fresh({}, "E315CERROJO");
    EXPECT_EQ(flag("E315CERROJOV"), 1);
    EXPECT_FALSE(drawn(kRueda3));
    EXPECT_FLOAT_EQ(find(kBarra)->x, kBarraCerrada);
    EXPECT_FLOAT_EQ(giroEn(kEje, 10), 10);
    EXPECT_FLOAT_EQ(giroEn(kRueda1, 10), 0);
    EXPECT_FLOAT_EQ(giroEn(kRueda2, 10), 0);
    // The angle itself, since giroEn would also read 0 after a whole turn.
    EXPECT_FLOAT_EQ(giro(kRueda1), 0);
}

TEST_F(Cerrojo, TheGearFitsAnywhereOnItsZoneAndOpensTheBolt) {
    // A fresh start for each point, because fitting the gear uses it up and sets the flag.
    for (Point at : {Point{119, 1}, Point{300, 120}, Point{460, 257}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        fresh({}, "E315CERROJO");
        give(23);
        select(23);
        audio().clearEvents();
        tap(at);
        EXPECT_EQ(flag("cerrojoa"), 1);
        EXPECT_EQ(held(23), 0);
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
        EXPECT_EQ(plays("Audio/GiroMecanismo.wav"), 1);
        EXPECT_FALSE(showing(kRaro));
        wait(1000);
        const float x = find(kBarra)->x;  // half way
        // Between 216 and 248.5, a window around the midpoint of 232.25 that leaves room for frame
        // timing.
        EXPECT_GT(x, kBarraCerrada + 40);
        EXPECT_LT(x, kBarraAbierta - 40);
        wait(1100);
        fitted();
    }
}

TEST_F(Cerrojo, AnythingElseGetsTheRemarkWithoutASound) {
    // 0 stands for nothing selected, 17 for a held item that is not the gear and must stay held.
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        fresh({}, "E315CERROJO");
        if (item) {
            give(item);
            select(item);
        }
        audio().clearEvents();
        tap({300, 120});
        EXPECT_TRUE(showing(kRaro));
        EXPECT_EQ(flag("cerrojoa"), 0);
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
        EXPECT_EQ(plays("Audio/GiroMecanismo.wav"), 0);
        EXPECT_EQ(held(17), item ? 1 : 0);
        EXPECT_FLOAT_EQ(giroEn(kRueda1, 3), 0);
    }
}

TEST_F(Cerrojo, OpenTheBoltIsDrawnOpenAtOnceAndTheZoneNoLongerReacts) {
    fresh({"cerrojoa"}, "E315CERROJO");
    // Checked without a wait in between: a bar still sliding would fall short of 288.5.
    fitted();
    give(23);
    select(23);
    tap({300, 120});
    // The selected gear is neither used up nor answered with the remark.
    EXPECT_EQ(held(23), 1);
    EXPECT_FALSE(showing(kRaro));
}

TEST_F(Cerrojo, LeftWhileTheBarSlidesTheBoltIsOpenOnTheNextVisit) {
    fresh({}, "E315CERROJO");
    give(23);
    select(23);
    tap({300, 120});
    // Well inside the slide, which is only half way after 1000 ms. The flag is already set by the
    // tap, so the next entry does not depend on the slide having ended.
    wait(300);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E314PUERTA");
    enter("E315CERROJO");
    fitted();
    // And the door no longer leads to the bolt.
    tapAndWait(kAtras);
    tap({233, 160});
    wait(700);
    EXPECT_EQ(scene(), "E314PUERTA");
    EXPECT_TRUE(drawn("Graficos/e314pabierta.png"));
}

}  // namespace
}  // namespace area3_test
