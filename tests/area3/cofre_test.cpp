// The chest's picture lock: five tiles turned one picture on by each tap, the
// lock opening on one row of pictures, and nothing kept between visits.

#include <string>
#include <vector>

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kFichas[] = {{44, 144.5f}, {142, 144.5f}, {240.12f, 144.5f}, {338.25f, 144.5f}, {436.25f, 144.5f}};

class Cofre : public Tercera {
protected:
    // The picture (1 to 5) tile t (0 to 4) shows; 0 when none or several.
    int cara(int t) {
        int shown = 0;
        for (int k = 1; k <= 5; ++k) {
            auto v = all("Graficos/e310p" + std::to_string(k) + ".jpg");
            if (static_cast<int>(v.size()) != 5) return -1;
            if (v[t]->alpha == 1) shown = shown ? -2 : k;
            else if (v[t]->alpha != 0) return -3;
        }
        return shown;
    }
    std::vector<int> caras() {
        std::vector<int> v;
        for (int t = 0; t < 5; ++t) v.push_back(cara(t));
        return v;
    }
    void taps(std::initializer_list<int> tiles) {
        for (int t : tiles) tap(kFichas[t - 1]);
    }
};

struct Jugada {
    const char* name;
    std::initializer_list<int> taps;  // the tiles tapped, 1 to 5, in order (the row is right at most at the end)
    std::vector<int> caras;           // the pictures shown afterwards
    bool abre;
};
const Jugada kJugadas[] = {
    {"the solution tile by tile", {1, 1, 1, 1, 2, 2, 3, 3, 3, 5}, {5, 3, 4, 1, 2}, true},
    {"the solution in another order", {5, 3, 1, 2, 3, 1, 2, 1, 3, 1}, {5, 3, 4, 1, 2}, true},
    {"one tap short on the first tile", {1, 1, 1, 2, 2, 3, 3, 3, 5}, {4, 3, 4, 1, 2}, false},
    {"one tap too many on the last tile", {5, 5, 1, 1, 1, 1, 2, 2, 3, 3, 3}, {5, 3, 4, 1, 3}, false},
    {"the fourth tile turned away", {4, 1, 1, 1, 1, 2, 2, 3, 3, 3, 5}, {5, 3, 4, 2, 2}, false},
    {"the fourth tile turned all the way round", {4, 4, 4, 4, 1, 1, 1, 1, 2, 2, 3, 3, 3, 5, 4}, {5, 3, 4, 1, 2}, true},
    {"a tile after its fifth picture", {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, false},
};

TEST_F(Cofre, MovesTurnTheTilesAndOnlyTheRowOfTheSolutionOpens) {
    for (const Jugada& j : kJugadas) {
        SCOPED_TRACE(j.name);
        fresh({}, "E310COFRE");
        EXPECT_EQ(caras(), (std::vector<int>{1, 1, 1, 1, 1}));
        taps(j.taps);
        EXPECT_EQ(caras(), j.caras);
        EXPECT_EQ(flag("cmabierto"), j.abre ? 1 : 0);
        EXPECT_EQ(plays("Audio/AbrirMecanismo.wav"), static_cast<int>(j.taps.size()));
        EXPECT_EQ(plays("Audio/SItem.wav"), j.abre ? 1 : 0);
        EXPECT_EQ(scene(), "E310COFRE");  // the solve leaves nothing
    }
}

TEST_F(Cofre, AWrongRowIsWrittenToTheConsole) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view l) { lines.emplace_back(l); });
    fresh({}, "E310COFRE");
    tap(kFichas[0]);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "incorrecto"), 1);
    engine::setLogSink([](std::string_view) {});
}

TEST_F(Cofre, EveryVisitStartsFromTheFirstPicturesAndSolvingAgainSetsTheFlagAgain) {
    fresh({"cmabierto"}, "E310COFRE");
    EXPECT_EQ(caras(), (std::vector<int>{1, 1, 1, 1, 1}));
    estado().set("cmabierto", 0);
    taps({1, 1, 1, 1, 2, 2, 3, 3, 3, 5});
    EXPECT_EQ(flag("cmabierto"), 1);
    estado().set("cmabierto", 0);
    taps({5, 5, 5, 5, 5});  // round once more to the same row
    EXPECT_EQ(flag("cmabierto"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);
}

TEST_F(Cofre, SolvedTheBurrowShowsTheOpenChestAndLeadsIntoIt) {
    fresh({}, "E310COFRE");
    taps({1, 1, 1, 1, 2, 2, 3, 3, 3, 5});
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E310IMADRIGUERA");
    EXPECT_TRUE(drawn("Graficos/e310babierto.png"));
    tapAndWait({150, 100});
    EXPECT_EQ(scene(), "E310INTERIOR");
}

}  // namespace
}  // namespace area3_test
