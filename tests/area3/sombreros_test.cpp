// The hat shelf: a hat picked and swapped with the next one touched, the
// sorted rows setting the flag at the end of a move, near misses, a hat
// swapped with itself, a swap of a hat still moving, and no memory between
// visits.

#include <string>

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr float kX[] = {127.75f, 210, 292, 372};
constexpr float kY[] = {51.87f, 133.62f, 213.87f};

// A cell: column 0 to 3 from the left, row 0 (top) to 2 (bottom).
struct Celda {
    int col, row;
};
Point en(Celda c) { return {kX[c.col], kY[c.row]}; }

class Sombreros : public Tercera {
protected:
    DisplayObject* hat(const char* name) { return find(std::string("Graficos/e318s") + name + ".png"); }
    void swap(Celda a, Celda b) {
        tap(en(a));
        tap(en(b));
        wait(300);
    }
    void expectAt(const char* name, Celda c) {
        SCOPED_TRACE(name);
        ASSERT_NE(hat(name), nullptr);
        EXPECT_FLOAT_EQ(hat(name)->x, kX[c.col]);
        EXPECT_FLOAT_EQ(hat(name)->y, kY[c.row]);
    }
    // A finger down and up within one frame, where a moving hat is now.
    void tapNow(Point p) {
        e().touch(engine::Phase::Began, 1, p.x, p.y);
        e().touch(engine::Phase::Ended, 1, p.x, p.y);
        e().step();
    }
};

// The solving swaps from the start: metal 1 with black 2, purple 4 with black 3,
// purple 1 with black 1, purple 2 with metal 2, purple 4 with metal 4.
const std::pair<Celda, Celda> kSolucion[] = {
    {{0, 0}, {0, 2}}, {{3, 0}, {3, 2}}, {{1, 0}, {2, 1}}, {{1, 2}, {1, 1}}, {{3, 2}, {3, 1}},
};

TEST_F(Sombreros, EveryVisitStartsFromTheSameArrangement) {
    for (auto set : {std::initializer_list<const char*>{}, {"psresuelto"}}) {
        fresh(set, "E318SOMBREROS");
        EXPECT_EQ(flag("E318SOMBREROSV"), 1);
        const struct {
            const char* name;
            Celda at;
        } start[] = {{"metal1", {0, 0}},  {"morado1", {1, 0}}, {"negro4", {2, 0}},  {"morado4", {3, 0}},
                     {"morado3", {0, 1}}, {"metal2", {1, 1}},  {"negro1", {2, 1}},  {"metal4", {3, 1}},
                     {"negro2", {0, 2}},  {"morado2", {1, 2}}, {"metal3", {2, 2}},  {"negro3", {3, 2}}};
        for (const auto& h : start) expectAt(h.name, h.at);
    }
}

TEST_F(Sombreros, TheFirstHatIsRaisedAndTheSecondSwapsWithIt) {
    fresh({}, "E318SOMBREROS");
    tap(en({0, 0}));
    EXPECT_FLOAT_EQ(hat("metal1")->xScale, 1.1f);
    EXPECT_FLOAT_EQ(hat("metal1")->yScale, 1.1f);
    EXPECT_EQ(plays("Audio/Slibro.wav"), 1);
    tap(en({3, 1}));
    EXPECT_FLOAT_EQ(hat("metal1")->xScale, 1);
    EXPECT_EQ(plays("Audio/DeslizarLibros.wav"), 1);
    EXPECT_EQ(plays("Audio/Slibro.wav"), 1);
    wait(300);
    expectAt("metal1", {3, 1});
    expectAt("metal4", {0, 0});
    // The marks were cleared: the next tap picks a first hat again.
    tap(en({0, 0}));
    EXPECT_FLOAT_EQ(hat("metal4")->xScale, 1.1f);
    EXPECT_EQ(plays("Audio/Slibro.wav"), 2);
}

struct Jugada {
    const char* name;
    int swaps;   // how many of the solving swaps
    bool extra;  // then one more swap, of two purple hats
    bool resuelto;
};
const Jugada kJugadas[] = {
    {"all five swaps", 5, false, true},
    {"one swap short", 4, false, false},
    {"all five, then two purple hats swapped", 5, true, true},
};

TEST_F(Sombreros, TheShelfIsSolvedWhenTheBlackHatsAreOnTopAndTheMetalHatsBelow) {
    for (const Jugada& j : kJugadas) {
        SCOPED_TRACE(j.name);
        fresh({}, "E318SOMBREROS");
        for (int i = 0; i < j.swaps; ++i) {
            swap(kSolucion[i].first, kSolucion[i].second);
            if (i + 1 < j.swaps) { EXPECT_EQ(flag("psresuelto"), 0); }
        }
        EXPECT_EQ(flag("psresuelto"), j.resuelto ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), j.resuelto ? 1 : 0);
        if (j.extra) {
            estado().set("psresuelto", 0);
            swap({0, 1}, {1, 1});  // the middle row is all purple now
            EXPECT_EQ(flag("psresuelto"), 1);
            EXPECT_EQ(plays("Audio/SItem.wav"), 2);
        }
        EXPECT_EQ(scene(), "E318SOMBREROS");
    }
}

TEST_F(Sombreros, TheTestRunsAtTheEndOfTheMoveNotBefore) {
    fresh({}, "E318SOMBREROS");
    for (int i = 0; i < 4; ++i) swap(kSolucion[i].first, kSolucion[i].second);
    tap(en(kSolucion[4].first));
    tap(en(kSolucion[4].second));
    EXPECT_EQ(flag("psresuelto"), 0);
    wait(300);
    EXPECT_EQ(flag("psresuelto"), 1);
}

TEST_F(Sombreros, AHatSwappedWithItselfStaysAndTheTestStillRuns) {
    fresh({}, "E318SOMBREROS");
    for (int i = 0; i < 5; ++i) swap(kSolucion[i].first, kSolucion[i].second);
    estado().set("psresuelto", 0);
    swap({2, 0}, {2, 0});
    expectAt("negro4", {2, 0});
    EXPECT_EQ(plays("Audio/DeslizarLibros.wav"), 6);
    EXPECT_EQ(flag("psresuelto"), 1);
}

TEST_F(Sombreros, AHatSwappedAgainWhileMovingEndsOnItsNewPlace) {
    fresh({}, "E318SOMBREROS");
    tap(en({0, 0}));
    tap(en({0, 2}));  // metal 1 down, black 2 up
    DisplayObject* metal1 = hat("metal1");
    const Point moving{metal1->x, metal1->y};
    ASSERT_GT(moving.y, kY[0] + 5);
    ASSERT_LT(moving.y, kY[1] - 40);  // clear of the middle row's hat
    tapNow(moving);
    tapNow(en({3, 0}));  // with purple 4
    wait(400);
    expectAt("metal1", {3, 0});
    expectAt("negro2", {0, 0});
    DisplayObject* morado4 = hat("morado4");
    EXPECT_FLOAT_EQ(morado4->x, kX[0]);
    EXPECT_GT(morado4->y, kY[0]);  // at rest between two cells
    EXPECT_LT(morado4->y, kY[1]);
}

// The last swap's end is where the test runs; going back while the hats
// still move must not lose the solve, and the workshop shows it at once.
TEST_F(Sombreros, GoingBackDuringTheLastSwapStillSolvesTheShelf) {
    for (double within : {0.0, 100.0}) {
        SCOPED_TRACE(within);
        fresh({"armarioa"}, "E318SOMBREROS");
        for (int i = 0; i < 4; ++i) swap(kSolucion[i].first, kSolucion[i].second);
        tap(en(kSolucion[4].first));
        tap(en(kSolucion[4].second));
        wait(within);
        ASSERT_EQ(flag("psresuelto"), 0);
        tapAndWait(kAtras);
        ASSERT_EQ(scene(), "E317TALLER");
        EXPECT_EQ(flag("psresuelto"), 1);
        EXPECT_FLOAT_EQ(alpha("Graficos/e317resuelto.jpg"), 1);
        EXPECT_FLOAT_EQ(alpha("Graficos/e317noresuelto.jpg"), 0);
    }
}

TEST_F(Sombreros, TheBackButtonLeadsToTheWorkshop) {
    fresh({"armarioa"}, "E318SOMBREROS");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E317TALLER");
}

}  // namespace
}  // namespace area3_test
