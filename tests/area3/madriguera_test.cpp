// Inside the burrow: the open chest and the bar as the flags draw them, the
// chest zone's way chosen at the touch, and the chest zone that lets its touch
// go on to the bar beneath (the bar alone is taken with every area's
// pick-ups, in tests/game).

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kCofre{150, 100};    // the chest zone, away from the bar
constexpr Point kAmbos{280, 220};    // where the chest zone covers the bar
constexpr const char* kAbierto = "Graficos/e310babierto.png";
constexpr const char* kBarraImg = "Graficos/e310barra.png";

using Madriguera = Tercera;

struct Fila {
    const char* name;
    std::initializer_list<const char*> set;
    bool abierto, barra;  // drawn: the open chest, the bar
    const char* cofre;    // where the chest zone leads
};
const Fila kFilas[] = {
    {"fresh", {}, false, true, "E310COFRE"},
    {"chest open", {"cmabierto"}, true, true, "E310INTERIOR"},
    {"bar taken", {"barrat"}, false, false, "E310COFRE"},
    {"all done", {"cmabierto", "barrat"}, true, false, "E310INTERIOR"},
};

TEST_F(Madriguera, TheFlagsDrawTheChestAndTheBarAndChooseTheChestsWay) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E310IMADRIGUERA");
        EXPECT_EQ(estado().text("escena"), "E310IMADRIGUERA");
        EXPECT_EQ(flag("E310IMADRIGUERAV"), 1);
        EXPECT_EQ(drawn(kAbierto), r.abierto);
        EXPECT_EQ(drawn(kBarraImg), r.barra);
        tapAndWait(kCofre);
        EXPECT_EQ(scene(), r.cofre);
        EXPECT_EQ(plays("Audio/SBoton.wav"), 0);  // an exit zone, not a button
    }
}

TEST_F(Madriguera, TheChestZoneReadsTheFlagAtTheTouch) {
    fresh({}, "E310IMADRIGUERA");
    estado().set("cmabierto", 1);  // solved elsewhere while the burrow is shown
    EXPECT_FALSE(drawn(kAbierto));
    tapAndWait(kCofre);
    EXPECT_EQ(scene(), "E310INTERIOR");
}

TEST_F(Madriguera, ATapWhereTheChestCoversTheBarLeavesAndTakesTheBar) {
    fresh({}, "E310IMADRIGUERA");
    tapAndWait(kAmbos);
    EXPECT_EQ(scene(), "E310COFRE");
    EXPECT_EQ(held(17), 1);
    EXPECT_EQ(flag("barrat"), 1);
    // With the bar gone the same tap only leaves.
    enter("E310IMADRIGUERA");
    tapAndWait(kAmbos);
    EXPECT_EQ(scene(), "E310COFRE");
    EXPECT_EQ(held(17), 1);
}

TEST_F(Madriguera, TheBackButtonLeadsToTheBurrowDoor) {
    fresh({}, "E310IMADRIGUERA");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E309MADRIGUERA");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
}

}  // namespace
}  // namespace area3_test
