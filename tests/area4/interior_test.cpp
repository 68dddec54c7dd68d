// The entrance hall: three doors and the back button inside the left one,
// each touch leading to one scene only, and the gaps between the doors.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

using Interior = Dentro;

TEST_F(Interior, EachDoorLeadsToItsSceneWithoutASoundAndTheBackButtonOnlyGoesBack) {
    expectWays({
        {"E411INTERIOR", {30, 100}, "E412IZQUIERDA"},
        {"E411INTERIOR", {95, 290}, "E412IZQUIERDA"},  // the left door beside the bag
        {"E411INTERIOR", {420, 100}, "E415DERECHA"},
        {"E411INTERIOR", {240, 150}, "E418SALON"},
        {"E411INTERIOR", kAtras, "E410PUERTA", kBoton},  // inside the left door
    });
    fresh({}, "E411INTERIOR");
    EXPECT_EQ(flag("E411INTERIORV"), 1);
}

TEST_F(Interior, ATouchBetweenTheDoorsDoesNothing) {
    for (Point gap : {Point{117, 150}, Point{362, 150}, Point{240, 5}}) {
        fresh({}, "E411INTERIOR");
        expectStays("E411INTERIOR", gap);
    }
}

}  // namespace
}  // namespace area4_test
