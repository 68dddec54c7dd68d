// The hall of the hatter's house and its desk: the hall's ways, the handle
// seen far off until it is taken, and the desk's handle and empty drawers.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kManecilla{242, 220};
constexpr Point kCajones{100, 80};
constexpr Point kAmbos{242, 169};  // the drawers' zone over the handle's top edge
constexpr const char* kPuerta = "Parece ser la manecilla de una puerta";
constexpr const char* kNada = "No hay nada interesante en estos cajones";

using Interiors = Tercera;

TEST_F(Interiors, TheHallLeadsToItsThreeRoomsAndBackToTheDoor) {
    const struct {
        Point at;
        const char* to;
    } salidas[] = {{{424, 200}, "E319MEZZANINE"},
                   {{205, 160}, "E316ESCRITORIO"},
                   {{80, 120}, "E317TALLER"},
                   {kAtras, "E314PUERTA"}};
    for (const auto& s : salidas) {
        SCOPED_TRACE(s.to);
        fresh({}, "E316INTERIORS");
        EXPECT_EQ(flag("E316INTERIORSV"), 1);
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), s.to == std::string("E314PUERTA") ? "E313SOMBRERERO" : "E316INTERIORS");
    }
}

TEST_F(Interiors, TheHandleLiesOnTheDeskUntilItIsTaken) {
    fresh({}, "E316INTERIORS");
    DisplayObject* lejos = find("Graficos/e316manecilla.png");
    ASSERT_NE(lejos, nullptr);
    EXPECT_TRUE(drawn(lejos));
    EXPECT_FLOAT_EQ(lejos->xScale, 0.2f);
    tapAndWait({205, 160});
    EXPECT_EQ(flag("E316ESCRITORIOV"), 1);
    tap(kManecilla);
    EXPECT_EQ(held(24), 1);
    EXPECT_EQ(flag("manecillat"), 1);
    EXPECT_TRUE(showing(kPuerta));
    tap(kManecilla);
    EXPECT_EQ(held(24), 1);
    tapAndWait(kAtras);
    EXPECT_FALSE(drawn("Graficos/e316manecilla.png"));
    enter("E316ESCRITORIO");
    EXPECT_FALSE(drawn("Graficos/e316manecilla.png"));
}

TEST_F(Interiors, TheDrawersHoldNothingAndWhereTheyCoverTheHandleOneTapReachesBoth) {
    fresh({}, "E316ESCRITORIO");
    tap(kCajones);
    EXPECT_TRUE(showing(kNada));
    EXPECT_EQ(held(24), 0);
    wait(3100);
    tap(kAmbos);
    EXPECT_EQ(held(24), 1);
    EXPECT_TRUE(showing(kPuerta));  // shown last, it cleared the drawers' message
    EXPECT_FALSE(showing(kNada));
    wait(3100);
    tap(kAmbos);
    EXPECT_TRUE(showing(kNada));
    EXPECT_EQ(held(24), 1);
}

}  // namespace
}  // namespace area3_test
