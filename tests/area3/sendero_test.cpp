// The path and the fork: their ways and the bucket of the hatter's house seen
// far off while it lies there (the watering can is taken with every area's
// pick-ups, in tests/game).

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {


using Sendero = Tercera;

struct Salida {
    const char* from;
    Point at;
    const char* to;
    int boton;  // plays of SBoton on the way
};
const Salida kSalidas[] = {
    {"E311SENDERO", {370, 100}, "E312SENDERO2", 0},
    {"E311SENDERO", kAtras, "E301VILLA", 1},
    {"E312SENDERO2", {100, 100}, "E313SOMBRERERO", 0},
    {"E312SENDERO2", {440, 40}, "E312DECRETO", 0},
    {"E312SENDERO2", kAtras, "E311SENDERO", 1},
};

TEST_F(Sendero, TheWaysOfThePathAndTheFork) {
    for (const Salida& s : kSalidas) {
        SCOPED_TRACE(std::string(s.from) + " > " + s.to);
        fresh({}, s.from);
        EXPECT_EQ(flag((std::string(s.from) + "V").c_str()), 1);
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
        EXPECT_EQ(plays("Audio/SBoton.wav"), s.boton);
    }
}

TEST_F(Sendero, TheForkShowsTheBucketFarOffUntilItIsTaken) {
    fresh({}, "E312SENDERO2");
    DisplayObject* cubo = find("Graficos/e313cubo.png");
    ASSERT_NE(cubo, nullptr);
    EXPECT_TRUE(drawn(cubo));
    EXPECT_FLOAT_EQ(cubo->xScale, 0.65f);
    EXPECT_FLOAT_EQ(cubo->x, 63.87f);
    EXPECT_FLOAT_EQ(cubo->y, 124.75f);
    // Taken at the house, it is gone from the fork on the way back.
    tapAndWait({100, 100});
    tap({101, 206});
    EXPECT_EQ(held(19), 1);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E312SENDERO2");
    EXPECT_FALSE(drawn("Graficos/e313cubo.png"));
}

}  // namespace
}  // namespace area3_test
