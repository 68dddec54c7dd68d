// The village, the house front and the front yard: every way out, the falling
// leaves started on each entry and cleared on leaving, the front door that
// opens on a touch and is shut again on the next visit, and the lake's
// village zone that now leads into the village.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

class Pueblo : public Villa {};

TEST_F(Pueblo, EveryWayOutLeadsWhereItsSceneSays) {
    expectWays({
        {"E301VILLA", {167, 58}, "E302CASA"},
        {"E301VILLA", {331, 74}, "E308CAMINO"},
        {"E301VILLA", {400, 200}, "E311SENDERO"},
        {"E301VILLA", kAtras, "E123LAGO", kBoton},
        {"E302CASA", {253, 152}, "E303ENTRADA"},
        {"E302CASA", kAtras, "E301VILLA", kBoton},
        {"E303ENTRADA", {396, 160}, "E304POZO"},
        {"E303ENTRADA", kAtras, "E302CASA", kBoton},
        {"E304POZO", kAtras, "E303ENTRADA", kBoton},
        {"E123LAGO", {422, 256}, "E301VILLA"},  // the lake's village zone
    });
}

TEST_F(Pueblo, TheLeavesFallOnEveryEntryAndGoWithTheScene) {
    struct Visit {
        const char* where;
        Point onward;  // a way to a scene without leaves
    };
    for (const Visit& v : {Visit{"E301VILLA", {331, 74}}, Visit{"E302CASA", {253, 152}}}) {
        SCOPED_TRACE(v.where);
        fresh({}, v.where);
        wait(3000);
        const int first = born("EHOJAS");
        EXPECT_GT(first, 0);
        tapAndWait(v.onward);
        EXPECT_NE(scene(), v.where);
        EXPECT_FALSE(e().particles().hasEmitter("EHOJAS"));
        enter(v.where);
        EXPECT_TRUE(e().particles().hasEmitter("EHOJAS"));
        EXPECT_LT(born("EHOJAS"), first);  // started again from nothing
    }
}

TEST_F(Pueblo, TheFrontDoorOpensOnATouchAndIsShutOnTheNextVisit) {
    constexpr Point kPuerta{223, 195};
    constexpr const char* kAbierta = "Graficos/e303puerta.png";
    fresh({}, "E303ENTRADA");
    EXPECT_FALSE(drawn(kAbierta));
    audio().clearEvents();
    tap(kPuerta);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(scene(), "E303ENTRADA");
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 0);  // the fade waits 100 ms ...
    wait(500);
    EXPECT_GT(alphaOf(kAbierta), 0);  // ... and takes 500
    EXPECT_LT(alphaOf(kAbierta), 1);
    wait(100);
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 1);
    tap(kPuerta);                           // the open door now lies under the spent zone
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    wait(600);
    EXPECT_EQ(where(), "E305INTERIOR");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E303ENTRADA");
    EXPECT_FLOAT_EQ(alphaOf(kAbierta), 0);
    tapAndWait(kPuerta);  // shut again: the first touch only opens it
    EXPECT_EQ(scene(), "E303ENTRADA");
}

}  // namespace
}  // namespace area3_test
