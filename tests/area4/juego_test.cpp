// The board game: a piece into its column's free middle and back home, one
// piece a column in the middle, taps ignored on the way in, a column freed
// at once when its piece is sent home, the test at the end of a move in.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr float kX[] = {84, 152.5f, 220.75f, 289.25f, 357.5f, 426};
constexpr float kNegra = 40.75f, kBlanca = 177, kMedio = 110;
constexpr const char* kGiro = "Audio/GiroMecanico.wav";

class Juego : public Dentro {
protected:
    // Column 1 to 6; the white pieces come first in the drawing order.
    DisplayObject* negra(int c) { return all("Graficos/e418negra.png")[c - 1]; }
    DisplayObject* blanca(int c) { return all("Graficos/e418blanca.png")[c - 1]; }
    void tapPiece(DisplayObject* p) { tap({p->x, p->y}); }
    // The middle row black, white, black, white, white, black.
    void solve() {
        for (int c : {1, 3, 6}) tapPiece(negra(c));
        for (int c : {2, 4, 5}) tapPiece(blanca(c));
    }
};

TEST_F(Juego, TheRightPieceOfEachColumnInTheMiddleFreesTheThrone) {
    fresh({}, "E418JUEGO");
    EXPECT_EQ(flag("E418JUEGOV"), 1);
    audio().clearEvents();
    solve();
    EXPECT_EQ(plays(kGiro), 6);
    EXPECT_EQ(flag("tronor"), 0);  // the last piece still on its way
    wait(500);
    EXPECT_EQ(flag("tronor"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    for (int c = 1; c <= 6; ++c) {
        const bool black = c == 1 || c == 3 || c == 6;
        EXPECT_FLOAT_EQ((black ? negra(c) : blanca(c))->y, kMedio) << c;
        EXPECT_FLOAT_EQ((black ? blanca(c) : negra(c))->y, black ? kBlanca : kNegra) << c;
    }
    // Still live: one out and in again solves it again.
    tapPiece(negra(1));
    wait(600);
    EXPECT_FLOAT_EQ(negra(1)->y, kNegra);
    tapPiece(negra(1));
    wait(600);
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);
    tapAndWait({59, 239});  // the back button, lower than elsewhere
    EXPECT_EQ(scene(), "E418SALON");
}

// The test runs at the end of the last move in; going back while it still
// moves must not lose the solve: the salon slides the throne aside at once.
TEST_F(Juego, GoingBackDuringTheLastMoveInStillFreesTheThrone) {
    for (double within : {0.0, 300.0}) {
        SCOPED_TRACE(within);
        fresh({}, "E418JUEGO");
        solve();
        wait(within);
        ASSERT_EQ(flag("tronor"), 0);
        tapAndWait({59, 239});
        ASSERT_EQ(scene(), "E418SALON");
        EXPECT_EQ(flag("tronor"), 1);
        wait(1000);
        EXPECT_FLOAT_EQ(find("Graficos/e418trono.png")->x, 141.25f);
    }
}

TEST_F(Juego, TheWrongPieceOfOneColumnDoesNotSolveItAndTheTestWaitsForAMoveIn) {
    fresh({}, "E418JUEGO");
    tapPiece(blanca(1));  // white where black belongs
    for (int c : {3, 6}) tapPiece(negra(c));
    for (int c : {2, 4, 5}) tapPiece(blanca(c));
    wait(600);
    EXPECT_EQ(flag("tronor"), 0);
    tapPiece(blanca(1));  // home: no test on the way out
    wait(600);
    EXPECT_EQ(flag("tronor"), 0);
    tapPiece(negra(1));
    wait(400);
    EXPECT_EQ(flag("tronor"), 0);
    wait(200);
    EXPECT_EQ(flag("tronor"), 1);
}

TEST_F(Juego, AColumnHoldsOnePieceInTheMiddleAndAPieceOnItsWayInIgnoresTaps) {
    fresh({}, "E418JUEGO");
    audio().clearEvents();
    tapPiece(negra(2));
    wait(200);
    tapPiece(negra(2));  // on its way in
    tapPiece(blanca(2));  // its column is taken
    EXPECT_EQ(plays(kGiro), 1);
    wait(400);
    EXPECT_FLOAT_EQ(negra(2)->y, kMedio);
    EXPECT_FLOAT_EQ(blanca(2)->y, kBlanca);
    tapPiece(blanca(2));  // still taken
    wait(600);
    EXPECT_FLOAT_EQ(blanca(2)->y, kBlanca);
    EXPECT_EQ(plays(kGiro), 1);
}

TEST_F(Juego, APieceSentHomeFreesItsColumnAtOnceAndCanBeTurnedBack) {
    fresh({}, "E418JUEGO");
    tapPiece(negra(4));
    wait(600);
    tapPiece(negra(4));  // home
    wait(100);
    tapPiece(blanca(4));  // moves in while the black one travels home
    wait(600);
    EXPECT_FLOAT_EQ(negra(4)->y, kNegra);
    EXPECT_FLOAT_EQ(blanca(4)->y, kMedio);
    // A piece on its way home turns back at a tap.
    tapPiece(blanca(4));
    wait(200);
    ASSERT_GT(blanca(4)->y, kMedio);
    ASSERT_LT(blanca(4)->y, kBlanca);
    tapPiece(blanca(4));
    wait(600);
    EXPECT_FLOAT_EQ(blanca(4)->y, kMedio);
    tapPiece(negra(4));  // the column is taken again
    wait(600);
    EXPECT_FLOAT_EQ(negra(4)->y, kNegra);
}

TEST_F(Juego, EveryEntryStartsWithThePiecesHome) {
    fresh({"tronor"}, "E418JUEGO");  // resumed here after a solution
    solve();
    wait(600);
    tapAndWait({59, 239});
    enter("E418JUEGO");
    for (int c = 1; c <= 6; ++c) {
        EXPECT_FLOAT_EQ(negra(c)->y, kNegra) << c;
        EXPECT_FLOAT_EQ(blanca(c)->y, kBlanca) << c;
        EXPECT_FLOAT_EQ(negra(c)->x, kX[c - 1]) << c;
    }
    expectStays("E418JUEGO", {40, 205});  // where the back button stands elsewhere
}

}  // namespace
}  // namespace area4_test
