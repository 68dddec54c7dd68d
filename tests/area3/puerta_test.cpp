// The hatter's door: led to its bolt while the bolt is shut, then a door
// opened by a touch on every visit (its rocks and rune are played with every
// area's, in tests/game).

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kPuerta{233, 160};
constexpr Point kMargen{233, 47};  // in the door zone, above the open door's picture
constexpr const char* kAbierta = "Graficos/e314pabierta.png";

using Puerta = Tercera;

TEST_F(Puerta, WhileTheBoltIsShutTheDoorLeadsToIt) {
    fresh({}, "E314PUERTA");
    EXPECT_EQ(flag("E314PUERTAV"), 1);
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E315CERROJO");
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
}

TEST_F(Puerta, OnceTheBoltIsOpenATouchOpensTheDoorOnEveryVisitAndTheOpenDoorLeadsIn) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        fresh({"cerrojoa"}, "E314PUERTA");
        EXPECT_FALSE(drawn(kAbierta));
        tap(kPuerta);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E314PUERTA");
        tap(kPuerta);  // while the open door waits to fade in: nothing
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E314PUERTA");
        EXPECT_FALSE(drawn(kAbierta));  // fades in after 100 ms
        wait(600);
        EXPECT_FLOAT_EQ(alpha(kAbierta), 1);
        tapAndWait(kMargen);  // the zone no longer reacts
        EXPECT_EQ(scene(), "E314PUERTA");
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        tapAndWait(kPuerta);
        EXPECT_EQ(scene(), "E316INTERIORS");
    }
}

TEST_F(Puerta, TheBackButtonLeadsToTheHouseFront) {
    fresh({}, "E314PUERTA");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E313SOMBRERERO");
}

}  // namespace
}  // namespace area3_test
