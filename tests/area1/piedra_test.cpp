// The sliding-block puzzle played by real drags: the shortest solution, blocks
// at full speed stopping flush at rocks and walls, two fingers on two blocks,
// blocks let go mid-way, and the solving while the finger is still down.

#include "tests/area1/jardin.h"

namespace area1_test {
namespace {

class Piedra : public Jardin {
protected:
    void SetUp() override {
        Jardin::SetUp();
        enter("E115PIEDRAZ");
    }
    // Block 0 is the yellow one, 1 to 9 the rocks, in drawing order.
    DisplayObject* block(int n) {
        DisplayObject* g = group();
        return static_cast<engine::Group*>(g)->child(n + 1);
    }
    Point topLeft(int n) {
        DisplayObject* b = block(n);
        return {b->x - b->anchor().x * b->width(), b->y - b->anchor().y * b->height()};
    }
    Point centre(int n) {
        const Point p = topLeft(n);
        return {p.x + block(n)->width() / 2, p.y + block(n)->height() / 2};
    }
    // Presses on a block, moves the finger by (dx, dy), holds for `ms`, lets go.
    void drag(int n, float dx, float dy, double ms = 400, int finger = 1) {
        const Point c = centre(n);
        e().touch(engine::Phase::Began, finger, c.x, c.y);
        e().step();
        e().touch(engine::Phase::Moved, finger, c.x + dx, c.y + dy);
        wait(ms);
        e().touch(engine::Phase::Ended, finger, c.x + dx, c.y + dy);
        e().step();
    }
    // Any two blocks overlapping by more than a hair.
    bool anyOverlap() {
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j) {
                const Point a = topLeft(i), b = topLeft(j);
                const float ox = std::min(a.x + block(i)->width(), b.x + block(j)->width()) - std::max(a.x, b.x);
                const float oy = std::min(a.y + block(i)->height(), b.y + block(j)->height()) - std::max(a.y, b.y);
                if (ox > 0.01f && oy > 0.01f) return true;
            }
        return false;
    }
};

struct Move {
    int block;
    float dx, dy;
    float x, y;  // where it comes to rest
};
// The shortest solution, each block slid until it is stopped.
const Move kSolution[] = {
    {4, 0, 30, 343.75f, 186},   // rock 4 down
    {3, 30, 0, 306, 96},        // rock 3 right
    {6, 30, 0, 306, 140.5f},    // rock 6 right
    {2, 30, 0, 218, 96},        // rock 2 right, against rock 3
    {5, 30, 0, 218, 140.5f},    // rock 5 right, against rock 6
    {7, 0, -30, 164.5f, 5},     // rock 7 up
    {2, -30, 0, 119, 96},       // rock 2 left
    {5, -30, 0, 119, 140.5f},   // rock 5 left
    {8, -30, 0, 119, 185.25f},  // rock 8 left
    {9, -30, 0, 119, 229.75f},  // rock 9 left
};

TEST_F(Piedra, TheShortestSolutionByDrags) {
    EXPECT_EQ(estado().number("E115PIEDRAZV"), 1);
    EXPECT_EQ(estado().text("escena"), "E115PIEDRAZ");
    for (const Move& m : kSolution) {
        SCOPED_TRACE(m.block);
        audio().clearEvents();
        drag(m.block, m.dx, m.dy);
        EXPECT_FLOAT_EQ(topLeft(m.block).x, m.x);
        EXPECT_FLOAT_EQ(topLeft(m.block).y, m.y);
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
        EXPECT_FALSE(anyOverlap());
    }
    EXPECT_EQ(estado().number("presuelta"), 0);
    audio().clearEvents();
    drag(0, 0, 30);
    EXPECT_EQ(estado().number("presuelta"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "E115PIEDRA");
    EXPECT_TRUE(drawn("Graficos/e115piedra.png"));  // the yellow stone to take
}

TEST_F(Piedra, FullSpeedStopsFlushAtRocksAndWalls) {
    drag(0, 0, -30);  // the yellow block up at the start: against the top wall at once
    EXPECT_FLOAT_EQ(topLeft(0).y, 5);
    drag(0, 0, 30);   // and down: on the first block below it
    EXPECT_FLOAT_EQ(topLeft(0).y, 12);
    // 50 units a frame against a rock 43 thick.
    drag(4, 0, 30);
    drag(3, 30, 0);
    drag(4, 0, -30);  // up from 186: rock 3 now lies above it
    EXPECT_FLOAT_EQ(topLeft(4).y, 139);
    EXPECT_FLOAT_EQ(topLeft(4).x, 343.75f);
    drag(0, 0, 30);   // column 4 opened in row 3: down onto rock 6
    EXPECT_FLOAT_EQ(topLeft(0).y, 140.5f - 84);
    EXPECT_EQ(estado().number("presuelta"), 0);
    EXPECT_FALSE(anyOverlap());
}

TEST_F(Piedra, AStillFingerSendsABlockLeftAndAStillTouchMovesNothing) {
    drag(4, 0, 30);
    drag(3, 30, 0);
    ASSERT_FLOAT_EQ(topLeft(3).x, 306);
    audio().clearEvents();
    tap(centre(3));  // pressed and let go without moving: only the sound
    EXPECT_FLOAT_EQ(topLeft(3).x, 306);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    drag(3, 0, 40);  // straight down on a left-and-right block: to the left, never down
    EXPECT_FLOAT_EQ(topLeft(3).x, 207.5f);
    EXPECT_FLOAT_EQ(topLeft(3).y, 96);
}

TEST_F(Piedra, ABlockLetGoMidwayStaysAndStopsOthers) {
    // One frame at full speed, then let go.
    const Point c = centre(9);
    slide(c, {c.x + 20, c.y});
    EXPECT_FLOAT_EQ(topLeft(9).x, 258.75f);
    wait(300);
    EXPECT_FLOAT_EQ(topLeft(9).x, 258.75f);
    drag(4, 0, 30);  // rock 4 comes down on it where it stands
    EXPECT_FLOAT_EQ(topLeft(4).y, 229.75f - 88);
}

TEST_F(Piedra, TwoFingersOnTwoBlocksNeverShoveEachOther) {
    drag(4, 0, 30);  // rock 4 to rows 5-6
    const Point c3 = centre(3), c4 = centre(4);
    e().touch(engine::Phase::Began, 1, c3.x, c3.y);
    e().touch(engine::Phase::Began, 2, c4.x, c4.y);
    e().step();
    e().touch(engine::Phase::Moved, 1, c3.x + 30, c3.y);
    e().touch(engine::Phase::Moved, 2, c4.x, c4.y - 30);
    for (int i = 0; i < 15; ++i) {
        e().step();
        EXPECT_FLOAT_EQ(topLeft(3).y, 96);       // each on its own axis
        EXPECT_FLOAT_EQ(topLeft(4).x, 343.75f);
        EXPECT_FALSE(anyOverlap());
    }
    // Each finger keeps its block even away from it.
    e().touch(engine::Phase::Moved, 1, 10, 10);
    e().step();
    e().touch(engine::Phase::Ended, 1, 10, 10);
    e().touch(engine::Phase::Ended, 2, c4.x, c4.y - 30);
    e().step();
    EXPECT_FALSE(anyOverlap());
    EXPECT_FLOAT_EQ(topLeft(3).y, 96);
    EXPECT_FLOAT_EQ(topLeft(4).x, 343.75f);
}

TEST_F(Piedra, ASecondTouchOnTheSameAxisReplacesTheStart) {
    const Point c3 = centre(3);
    e().touch(engine::Phase::Began, 1, c3.x, c3.y);
    e().step();
    e().touch(engine::Phase::Moved, 1, c3.x + 10, c3.y);  // right of its start
    e().step();
    EXPECT_GT(topLeft(3).x, 208.75f);
    const Point c9 = centre(9);
    e().touch(engine::Phase::Began, 2, c9.x + 40, c9.y);  // a new start further right
    e().step();
    e().touch(engine::Phase::Moved, 1, c3.x + 12, c3.y);  // now left of the shared start
    wait(500);
    EXPECT_FLOAT_EQ(topLeft(3).x, 207.5f);  // back against rock 2
    e().touch(engine::Phase::Ended, 1, c3.x, c3.y);
    e().touch(engine::Phase::Ended, 2, c9.x, c9.y);
    e().step();
}

TEST_F(Piedra, SolvedWhileTheFingerIsStillDown) {
    for (const Move& m : kSolution) drag(m.block, m.dx, m.dy);
    audio().clearEvents();
    const Point c = centre(0);
    e().touch(engine::Phase::Began, 1, c.x, c.y);
    e().step();
    e().touch(engine::Phase::Moved, 1, c.x, c.y + 60);
    wait(300);  // 150 units down: into the exit area
    EXPECT_EQ(estado().number("presuelta"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(e().touches().focus(1), nullptr);  // the board lets go of the finger as it is left
    e().touch(engine::Phase::Moved, 1, c.x, c.y - 60);  // the finger wanders back and forth
    wait(200);
    e().touch(engine::Phase::Moved, 1, c.x, c.y + 60);
    wait(400);
    EXPECT_EQ(scene(), "E115PIEDRA");
    engine::Group* piedra = group();
    e().touch(engine::Phase::Ended, 1, c.x, c.y + 60);
    e().step();
    wait(600);
    EXPECT_EQ(group(), piedra);  // left once
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
    EXPECT_EQ(held(6), 0);
}

TEST_F(Piedra, TheBackButtonDiscardsTheBoard) {
    drag(4, 0, 30);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E115PIEDRA");
    enter("E115PIEDRAZ");
    EXPECT_FLOAT_EQ(topLeft(4).y, 96);
    EXPECT_FLOAT_EQ(topLeft(0).y, 8.75f);
}

}  // namespace
}  // namespace area1_test
