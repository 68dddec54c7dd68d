// The hatter's house from outside: its ways and the bucket's pick-up.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kCubo{101, 206};
constexpr const char* kAgujero = "Este cubo tiene un agujero en el fondo, pero aun puede ser util";

using Sombrerero = Tercera;

TEST_F(Sombrerero, TheWaysOfTheHouseFront) {
    const struct {
        Point at;
        const char* to;
    } salidas[] = {{{240, 140}, "E314PUERTA"}, {{440, 80}, "E320TE"}, {kAtras, "E312SENDERO2"}};
    for (const auto& s : salidas) {
        SCOPED_TRACE(s.to);
        fresh({}, "E313SOMBRERERO");
        EXPECT_EQ(flag("E313SOMBREREROV"), 1);
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
    }
}

TEST_F(Sombrerero, TheBucketIsTakenOnceWithItsMessageAndStaysGone) {
    fresh({}, "E313SOMBRERERO");
    tap(kCubo);
    EXPECT_EQ(held(19), 1);
    EXPECT_EQ(flag("cubot"), 1);
    EXPECT_TRUE(showing(kAgujero));
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(2900);
    EXPECT_TRUE(showing(kAgujero));  // held for 3000 ms
    wait(700);
    EXPECT_FALSE(showing(kAgujero));
    tap(kCubo);
    EXPECT_EQ(held(19), 1);
    enter("E313SOMBRERERO");
    EXPECT_FALSE(drawn("Graficos/e313cubo.png"));
}

}  // namespace
}  // namespace area3_test
