// The village, the house front and the front yard: every way out, the falling
// leaves started on each entry and cleared on leaving, the front door that
// opens on a touch and is shut again on the next visit, and the lake's
// village zone that now leads into the village.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

class Pueblo : public Villa {};

TEST_F(Pueblo, EveryWayOutLeadsWhereItsSceneSays) {
    struct Way {
        const char* from;
        Point at;
        const char* to;
    };
    const Way ways[] = {
        {"E301VILLA", {167, 58}, "E302CASA"},      {"E301VILLA", {331, 74}, "E308CAMINO"},
        {"E301VILLA", {400, 200}, "E311SENDERO"},  {"E301VILLA", kAtras, "E123LAGO"},
        {"E302CASA", {253, 152}, "E303ENTRADA"},   {"E302CASA", kAtras, "E301VILLA"},
        {"E303ENTRADA", {396, 160}, "E304POZO"},   {"E303ENTRADA", kAtras, "E302CASA"},
        {"E304POZO", kAtras, "E303ENTRADA"},       {"E123LAGO", {422, 256}, "E301VILLA"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.from) + " > " + w.to);
        fresh({}, w.from);
        EXPECT_EQ(scene(), w.from);
        EXPECT_EQ(estado().text("escena"), w.from);
        EXPECT_EQ(flag((std::string(w.from) + "V").c_str()), 1);
        EXPECT_TRUE(hudShown());
        audio().clearEvents();
        tapAndWait(w.at);
        EXPECT_EQ(where(), w.to);
        const bool back = w.at.x == kAtras.x && w.at.y == kAtras.y;
        EXPECT_EQ(plays("Audio/SBoton.wav"), back ? 1 : 0);
    }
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
