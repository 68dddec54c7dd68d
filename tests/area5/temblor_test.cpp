// The shaking cave: the stalactite's tremor, the device shake that brings the
// diamond down in every state of the cave, and the diamond's pick-up.

#include <string>
#include <vector>

#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

constexpr Point kColgado{385, 36};
constexpr Point kCaido{369, 262};
constexpr Point kEstalactita{290, 120};
constexpr const char* kDiamanteImg = "Graficos/e506diamante.png";
constexpr const char* kTemblorM =
    "Al tocar la estalatica toda la caverna vibra, quizas si logro hacerla temblar lo suficiente podria hacer caer "
    "ese diamante";

class Temblor : public Quinta {
protected:
    // Runs 2500 ms and returns the last moment (ms from now) the picture stood off 240.
    double ultimaSacudida() {
        double last = -1;
        for (double t = 0; t < 2500; t += engine::kFrameMs) {
            if (group()->children().front()->x != 240) last = t;
            e().step();
        }
        return last;
    }
};

TEST_F(Temblor, EveryShakeJoltsTheCaveElevenTimesInEveryStateOfTheDiamond) {
    struct Estado {
        const char* name;
        std::vector<const char*> flags;
        int sacudidasAntes;  // shakes before the one measured
    };
    const Estado estados[] = {{"hanging", {}, 0}, {"fallen", {}, 1}, {"taken", {"diamanteat"}, 0}};
    for (const Estado& s : estados) {
        SCOPED_TRACE(s.name);
        estado().reset(shell::Reset::Options);
        for (const char* f : s.flags) estado().set(f, 1);
        enter("E506TEMBLOR");
        for (int i = 0; i < s.sacudidasAntes; ++i) {
            e().shake();
            wait(2000);
        }
        audio().clearEvents();
        e().shake();
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        const double last = ultimaSacudida();
        // The eleventh jolt starts at 825 ms and is over 75 ms later.
        EXPECT_GE(last, 11 * 75);
        EXPECT_LT(last, 12 * 75 + 1);
        EXPECT_EQ(y(kDiamanteImg), 260.25f);
        EXPECT_EQ(find(kDiamanteImg)->rotation, -50);
        EXPECT_EQ(drawn(kDiamanteImg), s.flags.empty());
        EXPECT_EQ(flag("diamanteat"), s.flags.empty() ? 0 : 1);
    }
}

TEST_F(Temblor, TheStalactiteTremblesTwiceAsLongAndDropsNothing) {
    fresh({}, "E506TEMBLOR");
    tap(kEstalactita);
    EXPECT_EQ(plays("Audio/MoverPiedra.wav"), 1);
    EXPECT_EQ(plays("Audio/stemblor.wav"), 1);
    EXPECT_TRUE(showing(kTemblorM));
    const double last = ultimaSacudida();
    EXPECT_GE(last, 22 * 75);
    EXPECT_LT(last, 23 * 75 + 1);
    EXPECT_EQ(y(kDiamanteImg), 36.62f);
    EXPECT_TRUE(showing(kTemblorM));  // held 6500
}

TEST_F(Temblor, TheDiamondIsTakenOnlyOnceItHasFallenBelow250) {
    fresh({}, "E506TEMBLOR");
    tap(kColgado);
    EXPECT_EQ(flag("diamanteat"), 0);
    e().shake();
    wait(1000);  // falling, still above 250
    ASSERT_LT(y(kDiamanteImg), 250);
    tap({369, y(kDiamanteImg)});
    EXPECT_EQ(flag("diamanteat"), 0);
    wait(200);
    ASSERT_GT(y(kDiamanteImg), 250);
    tap({369, y(kDiamanteImg)});
    EXPECT_EQ(flag("diamanteat"), 1);
    EXPECT_EQ(held(kDiamante), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);  // the shake's and the pick-up's
    wait(1000);
    tap(kCaido);
    EXPECT_EQ(held(kDiamante), 1);
}

TEST_F(Temblor, EveryVisitTheDiamondHangsAgainAndTheShakeEndsWithTheScene) {
    fresh({}, "E506TEMBLOR");
    e().shake();
    wait(2000);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E505ESPEJOS");
    audio().clearEvents();
    e().shake();
    wait(1000);
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    enter("E506TEMBLOR");
    EXPECT_EQ(y(kDiamanteImg), 36.62f);
    EXPECT_EQ(find(kDiamanteImg)->rotation, 0);
}

}  // namespace
}  // namespace area5_test
