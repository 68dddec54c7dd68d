// The dial form: a step a tap with 360 kept apart from 0, overlapping dials
// turned together, the solving once a visit, and every visit from 0.

#include "shell/kit_dials.h"
#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

class Dials : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        scene("KDIALES", [this](SceneBuilder& s) {
            // Two dials that overlap where x is 130 to 150, the second above.
            a = s.prop("Graficos/dial.png", {50, 50}, TopLeft{100, 100}, Start::Shown, Pivot::centre());
            b = s.prop("Graficos/dial.png", {50, 50}, TopLeft{130, 100}, Start::Shown, Pivot::centre());
            c = s.prop("Graficos/dial.png", {50, 50}, TopLeft{300, 100}, Start::Faded, Pivot::centre());
            dials(s, {a, b, c}, {.step = step, .sound = "Audio/GiroMecanico.wav", .solution = solution,
                                 .solved = [this] { ++solvings; }});
        });
        plain("KFUERA");
    }
    void turnA(int n) {
        for (int i = 0; i < n; ++i) tap(110, 125);
    }
    int step = 90;
    std::vector<int> solution{180, 90, 0};
    engine::DisplayObject *a = nullptr, *b = nullptr, *c = nullptr;
    int solvings = 0;
};

TEST_F(Dials, EachTapTurnsOneStepAndAFullTurnStaysApartFromTheStart) {
    struct Case {
        int step, taps;
        float angle;
    };
    const Case cases[] = {{90, 1, 90}, {90, 3, 270}, {90, 4, 360}, {90, 5, 90}, {45, 8, 360}, {45, 9, 45}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.step) + " x" + std::to_string(k.taps));
        step = k.step;
        enter("KFUERA");
        enter("KDIALES");
        EXPECT_FLOAT_EQ(a->rotation, 0);
        audio().clearEvents();
        logged.clear();
        turnA(k.taps);
        EXPECT_FLOAT_EQ(a->rotation, k.angle);
        EXPECT_EQ(plays("Audio/GiroMecanico.wav"), k.taps);
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), std::to_string(static_cast<int>(k.angle)));  // the new angle, on the console
    }
}

TEST_F(Dials, ATouchWhereTwoOverlapTurnsBothTheUpperFirst) {
    enter("KDIALES");
    tap(165, 125);  // b alone to 90
    logged.clear();
    tap(140, 125);  // a's right part under b's left part
    EXPECT_FLOAT_EQ(a->rotation, 90);
    EXPECT_FLOAT_EQ(b->rotation, 180);
    EXPECT_FLOAT_EQ(c->rotation, 0);
    EXPECT_EQ(logged, (std::vector<std::string>{"180", "90"}));
}

TEST_F(Dials, AFadedDialTakesNoTouch) {
    enter("KDIALES");
    tap(325, 125);
    EXPECT_FLOAT_EQ(c->rotation, 0);
}

TEST_F(Dials, TheSolvingRunsOnceAVisitAndEveryVisitStartsAtZero) {
    enter("KDIALES");
    tap(110, 125);  // a alone to 90
    tap(110, 125);  // a to 180
    tap(165, 125);  // b alone to 90: solved, c stands at 0
    EXPECT_EQ(solvings, 1);
    turnA(4);       // away and back to 180
    EXPECT_FLOAT_EQ(a->rotation, 180);
    EXPECT_EQ(solvings, 1);
    enter("KFUERA");
    enter("KDIALES");
    EXPECT_FLOAT_EQ(a->rotation, 0);
    EXPECT_FLOAT_EQ(b->rotation, 0);
    turnA(2);
    EXPECT_EQ(solvings, 1);
    tap(165, 125);
    EXPECT_EQ(solvings, 2);
}

TEST_F(Dials, AFullTurnIsNotTheStart) {
    solution = {360, 0, 0};
    enter("KDIALES");
    turnA(4);
    EXPECT_EQ(solvings, 1);
    solution = {0, 0, 0};
    enter("KFUERA");
    enter("KDIALES");
    turnA(4);  // looks like the start, is not it
    EXPECT_EQ(solvings, 1);
}

}  // namespace
}  // namespace shell::kittest
