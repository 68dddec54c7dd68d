// The tile puzzles: a quarter turn at once per tap, every entry from the same
// start, the solution with every tile upright (and not one tile short of
// it), solving again after turning away, and no visited flag.

#include <array>

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr float kX[] = {149.5f, 224.5f, 299.5f, 374.5f};
constexpr float kY[] = {83.75f, 158.75f, 233.75f};

struct Puzzle {
    const char* scene;
    const char* flag;
    const char* painting;
    const char* tiles;         // the tiles' pictures: this, row letter, column digit, ".jpg"
    int start[3][4];           // rotations on entry
    std::array<int, 12> taps;  // the fewest taps that solve it, tile by tile
};
const Puzzle kPuzzles[] = {
    {"E414PB", "parbolr", "E413CUADROI", "Graficos/e414",
     {{90, 270, 180, 90}, {180, 90, 270, 180}, {90, 180, 90, 270}},
     {3, 1, 2, 3, 2, 3, 1, 2, 3, 2, 3, 1}},
    {"E414PA", "pfloresr", "E416CUADROD", "Graficos/e414t",
     {{270, 180, 90, 90}, {270, 90, 180, 270}, {180, 0, 90, 180}},
     {1, 2, 3, 3, 1, 3, 2, 1, 2, 0, 3, 2}},
};

class Baldosas : public Dentro {
protected:
    Point cell(int t) { return {kX[t % 4], kY[t / 4]}; }
    // The rotation of tile t (0 to 11, row by row) of the puzzle on screen.
    float rotation(int t) {
        DisplayObject* o = find(std::string(tiles_) + "abc"[t / 4] + std::to_string(t % 4 + 1) + ".jpg");
        return o ? o->rotation : -1;
    }
    void open(const Puzzle& p, std::initializer_list<const char*> set = {}) {
        tiles_ = p.tiles;
        fresh(set, p.scene);
    }
    const char* tiles_ = "Graficos/e414";
    void turn(int t, int n) {
        for (int k = 0; k < n; ++k) tap(cell(t));
    }
};

TEST_F(Baldosas, EveryEntryStartsFromTheSameTurnsAndSetsNoVisitedFlag) {
    for (const Puzzle& p : kPuzzles) {
        SCOPED_TRACE(p.scene);
        open(p, {p.flag});  // solved already: it starts afresh all the same
        EXPECT_EQ(estado().text("escena"), p.scene);
        EXPECT_TRUE(shell::escenaReanudable(p.scene));  // the notebook and the menu come back here
        EXPECT_EQ(flag(std::string(p.scene) + "V"), 0);
        for (int t = 0; t < 12; ++t) EXPECT_FLOAT_EQ(rotation(t), p.start[t / 4][t % 4]) << t;
        turn(0, 1);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), p.painting);
        enter(p.scene);
        for (int t = 0; t < 12; ++t) EXPECT_FLOAT_EQ(rotation(t), p.start[t / 4][t % 4]) << t;
    }
}

TEST_F(Baldosas, ATapTurnsItsTileAQuarterAtOnceAndRoundToUpright) {
    fresh({}, "E414PB");
    audio().clearEvents();
    const float after[] = {180, 270, 0, 90};  // tile a1 starts at 90
    for (float a : after) {
        tap(cell(0));
        EXPECT_FLOAT_EQ(rotation(0), a);
        EXPECT_FLOAT_EQ(rotation(1), 270);  // its neighbour stays
    }
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 4);
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
}

TEST_F(Baldosas, AllTwelveUprightSolvesItAndOneTileOffDoesNot) {
    for (const Puzzle& p : kPuzzles) {
        SCOPED_TRACE(p.scene);
        open(p);
        audio().clearEvents();
        for (int t = 0; t < 11; ++t) turn(t, p.taps[t]);
        turn(11, p.taps[11] - 1);  // the last tile a quarter short
        EXPECT_EQ(flag(p.flag), 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), 0);
        turn(11, 1);
        EXPECT_EQ(flag(p.flag), 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        EXPECT_EQ(scene(), p.scene);  // no message, no exit
        EXPECT_FALSE(drawn("mensaje"));
        // The tiles stay live: turned away the flag stays, upright again it sounds again.
        turn(4, 1);
        EXPECT_FLOAT_EQ(rotation(4), 90);
        EXPECT_EQ(flag(p.flag), 1);
        turn(4, 3);
        EXPECT_EQ(plays("Audio/SItem.wav"), 2);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), p.painting);
        EXPECT_FLOAT_EQ(alphaOf("Graficos/e413izquierda.png"), 1);  // the painting solved
    }
}

TEST_F(Baldosas, SolvingOnePuzzleLeavesTheOthersFlag) {
    const Puzzle& p = kPuzzles[1];
    open(p);
    for (int t = 0; t < 12; ++t) turn(t, p.taps[t]);
    EXPECT_EQ(flag("pfloresr"), 1);
    EXPECT_EQ(flag("parbolr"), 0);
}

}  // namespace
}  // namespace area4_test
