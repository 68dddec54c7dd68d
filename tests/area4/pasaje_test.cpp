// The passage: the way on and back (its rocks and rune are played with every
// area's, in tests/game).

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

using Pasaje = Dentro;

TEST_F(Pasaje, TheWaysOut) {
    expectWays({
        {"E420PASAJE", {330, 140}, "E421ESPADA"},
        {"E420PASAJE", kAtras, "E419CAMARA", kBoton},
    });
    fresh({}, "E420PASAJE");
    EXPECT_EQ(flag("E420PASAJEV"), 1);
}

}  // namespace
}  // namespace area4_test
