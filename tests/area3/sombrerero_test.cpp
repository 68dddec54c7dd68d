// The hatter's house from outside: its ways (the bucket is taken with every
// area's pick-ups, in tests/game).

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {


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

}  // namespace
}  // namespace area3_test
