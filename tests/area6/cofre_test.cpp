// The chest room: the chest drawn open once the lock is solved, and its zone
// leading to the lock or inside as the lock stands at the moment of the touch.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kAbierto = "Graficos/e615abierto.png";
constexpr Point kCofre{242, 245};

class Cofre : public Palacio {};

TEST_F(Cofre, TheWaysOut) {
    expectWays({
        {"E615COFRE", kCofre, "E616CERROJO"},
        {"E615COFRE", kAtras, "E612DERECHA", kBoton},
    });
    fresh({}, "E615COFRE");
    EXPECT_EQ(flag("E615COFREV"), 1);
}

TEST_F(Cofre, RestoreTable) {
    struct Case {
        bool open;
        const char* to;
    };
    for (const Case& c : {Case{false, "E616CERROJO"}, Case{true, "E617INTERIOR"}}) {
        SCOPED_TRACE(c.to);
        if (c.open) fresh({"crabierto"}, "E615COFRE");
        else fresh({}, "E615COFRE");
        EXPECT_FLOAT_EQ(alpha(kAbierto), c.open ? 1 : 0);
        tapAndWait(kCofre);
        EXPECT_EQ(where(), c.to);
    }
}

TEST_F(Cofre, TheLockIsReadAtTheTouch) {
    fresh({}, "E615COFRE");
    estado().set("crabierto", 1);
    tapAndWait(kCofre);
    EXPECT_EQ(where(), "E617INTERIOR");
}

}  // namespace
}  // namespace area6_test
