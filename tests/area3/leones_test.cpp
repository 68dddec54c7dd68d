// The four lions: gems set and refused, lions rising over 3200 ms, the
// poses of each turn, the solution that lowers the branches with mirror shard
// 2, and what a later visit shows.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

struct Leon {
    int gema;
    const char* flag;
    float x;        // the centre of its zone and socket
    int vueltas;    // turns from pose F to its solution
};
const Leon kLeones[] = {{48, "grojac", 62, 3}, {49, "gamarillac", 181, 2}, {47, "gverdec", 302, 2}, {46, "gazulc", 420, 1}};
constexpr const char* kGemas[] = {"grojac", "gamarillac", "gverdec", "gazulc"};
constexpr const char* kEspacios = "Parece que algo pudiera colocarse en estos espacios";
constexpr const char* kTrozo = "Graficos/e308espejo.png";
constexpr const char* kRamas = "Graficos/e308ramas.png";

class Leones : public Villa {
protected:
    static Point zona(int i) { return {kLeones[i].x, 100}; }
    static Point hueco(int i) { return {kLeones[i].x, 232}; }
    void turn(int i, int n) {
        for (int k = 0; k < n; ++k) tap(zona(i));
    }
    // Lion i's pictures in drawing order: F, D, D mirrored, A.
    std::vector<DisplayObject*> poses(int i) {
        const auto f = all("Graficos/e308leonf.png"), d = all("Graficos/e308leond.png"),
                   a = all("Graficos/e308leona.png");
        return {f[i], d[2 * i], d[2 * i + 1], a[i]};
    }
    // The pose lion i shows: its picture's letter, "~" when mirrored; "" for
    // none, "+" for more than one.
    std::string pose(int i) {
        std::string out;
        const char letters[] = {'f', 'd', 'd', 'a'};
        const auto p = poses(i);
        for (int k = 0; k < 4; ++k) {
            if (p[k]->alpha != 1) continue;
            if (!out.empty()) return "+";
            out = std::string(1, letters[k]) + (p[k]->xScale < 0 ? "~" : "");
        }
        return out;
    }
    float poseY(int i) { return poses(i)[0]->y; }
};

TEST_F(Leones, EachTapTurnsALionOnePose) {
    // What each lion shows after n taps from a fresh entry: F, D, A, D mirrored and round again.
    const char* const normal[] = {"f", "d", "a", "d~", "f", "d"};
    const char* const vuelto[] = {"f~", "d", "a~", "d~", "f~", "d"};  // lions 3 and 4 face the other way
    for (int i = 0; i < 4; ++i) {
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE("lion " + std::to_string(i + 1) + " after " + std::to_string(n));
            fresh({kGemas[i]}, "E308LEONES");
            audio().clearEvents();
            turn(i, n);
            EXPECT_EQ(pose(i), i < 2 ? normal[n] : vuelto[n]);
            EXPECT_EQ(plays("Audio/BotonPiedra.wav"), n);
            for (int j = 0; j < 4; ++j)
                if (j != i) { EXPECT_EQ(pose(j), "") << "lion " << j + 1; }
        }
    }
}

TEST_F(Leones, AGemRaisesItsLionOver3200msAndOnlyItsOwnSocketTakesIt) {
    fresh({}, "E308LEONES");
    give(48);
    holding(49);
    tap(hueco(0));  // the diamond in the red socket
    EXPECT_TRUE(showing(kEspacios));
    EXPECT_EQ(held(49), 1);
    EXPECT_EQ(flag("grojac"), 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e308rojo.png"), 0);
    wait(3000);
    audio().clearEvents();
    tap(hueco(1));
    EXPECT_EQ(flag("gamarillac"), 1);
    EXPECT_EQ(held(49), 0);
    EXPECT_EQ(plays("Audio/MoverPiedra.wav"), 1);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e308amarillo.png"), 1);
    EXPECT_EQ(pose(1), "f");
    EXPECT_FLOAT_EQ(poseY(1), 310);  // behind the ledge
    wait(1000);
    turn(1, 1);  // rising: it does not turn
    EXPECT_EQ(pose(1), "f");
    select(48);  // the ruby while the diamond's lion rises
    tap(hueco(0));
    EXPECT_EQ(flag("grojac"), 1);
    wait(2500);  // 3500 after the diamond
    EXPECT_FLOAT_EQ(poseY(1), 119.5f);
    EXPECT_LT(poseY(0), 310);
    EXPECT_GT(poseY(0), 119.5f);
    turn(1, 1);
    EXPECT_EQ(pose(1), "d");
    turn(0, 1);  // still rising
    EXPECT_EQ(pose(0), "f");
    wait(1200);
    EXPECT_FLOAT_EQ(poseY(0), 119.5f);
    tap({kLeones[0].x, 205});  // the top of the filled socket lies over the lion's zone
    EXPECT_EQ(pose(0), "d");
}

TEST_F(Leones, ALionNotRaisedDoesNotTurn) {
    fresh({"grojac"}, "E308LEONES");
    audio().clearEvents();
    turn(1, 2);
    EXPECT_EQ(pose(1), "");
    EXPECT_EQ(plays("Audio/BotonPiedra.wav"), 0);
}

TEST_F(Leones, TheLastTurnOfTheSolutionLowersTheBranches) {
    // Whichever lion turns last solves it, the test running after every turn.
    const std::vector<int> orders[] = {{3, 1, 2, 0}, {0, 1, 2, 3}, {2, 3, 0, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        fresh({"grojac", "gamarillac", "gverdec", "gazulc"}, "E308LEONES");
        audio().clearEvents();
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(flag("ramasa"), 0);
            turn(order[k], kLeones[order[k]].vueltas);
        }
        EXPECT_EQ(flag("ramasa"), 1);
        EXPECT_EQ(plays("Audio/SonidoCuerda.wav"), 1);
        wait(1500);
        EXPECT_FLOAT_EQ(find(kTrozo)->y, 77.25f);
        EXPECT_FLOAT_EQ(find(kRamas)->y, 56);
        turn(0, 1);  // the lions turn no more
        EXPECT_EQ(pose(0), "d~");
    }
}

TEST_F(Leones, ALionTurnedPastItsSolutionNeedsThreeMore) {
    fresh({"grojac", "gamarillac", "gverdec", "gazulc"}, "E308LEONES");
    turn(3, 2);  // one past its pose D, before the others stand right
    turn(0, 3);
    turn(1, 2);
    turn(2, 2);
    EXPECT_EQ(flag("ramasa"), 0);
    turn(3, 2);
    EXPECT_EQ(flag("ramasa"), 0);
    turn(3, 1);
    EXPECT_EQ(flag("ramasa"), 1);
}

TEST_F(Leones, TurnedLionsStandInPoseFAgainOnTheNextVisit) {
    fresh({"grojac", "gamarillac", "gverdec", "gazulc"}, "E308LEONES");
    turn(0, 3);
    turn(1, 1);
    tapAndWait({239, 294});
    EXPECT_EQ(scene(), "E308CAMINO");
    enter("E308LEONES");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pose(i), i < 2 ? "f" : "f~") << "lion " << i + 1;
}

TEST_F(Leones, TheShardIsTakenAsItComesDownAndLaterVisitsShowTheSolvedLions) {
    fresh({"grojac", "gamarillac", "gverdec", "gazulc"}, "E308LEONES");
    for (int i = 0; i < 4; ++i) turn(i, kLeones[i].vueltas);
    ASSERT_EQ(flag("ramasa"), 1);
    wait(1200);  // still coming down
    EXPECT_GT(find(kTrozo)->y, 20);
    EXPECT_LT(find(kTrozo)->y, 77.25f);
    audio().clearEvents();
    tap({244, find(kTrozo)->y + 20});
    EXPECT_EQ(held(57), 1);
    EXPECT_EQ(flag("espejo2t"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(showing("Esto puede ser util!"));
    wait(100);
    EXPECT_FALSE(drawn(kTrozo));
    tapAndWait({239, 294});
    shell::cerrarinventario();
    struct Case {
        std::initializer_list<const char*> set;
        bool trozo;
    };
    for (const Case& c : {Case{{"espejo2t"}, false}, Case{{}, true}}) {
        SCOPED_TRACE(c.trozo ? "shard not taken" : "shard taken");
        fresh({"grojac", "gamarillac", "gverdec", "gazulc", "ramasa"}, "E308LEONES");
        flags(c.set);
        enter("E308LEONES");
        const char* const solved[] = {"d~", "a", "a~", "d"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pose(i), solved[i]) << "lion " << i + 1;
        EXPECT_FLOAT_EQ(find(kRamas)->y, 56);
        EXPECT_FLOAT_EQ(find(kTrozo)->y, 77.25f);
        EXPECT_EQ(drawn(kTrozo), c.trozo);
        audio().clearEvents();
        turn(3, 1);
        EXPECT_EQ(pose(3), "d");
        EXPECT_EQ(plays("Audio/BotonPiedra.wav"), 0);
    }
}

TEST_F(Leones, TheRestoreStepOfTheSockets) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kGemas[i]);
        fresh({kGemas[i]}, "E308LEONES");
        for (int j = 0; j < 4; ++j) {
            const char* sockets[] = {"Graficos/e308rojo.png", "Graficos/e308amarillo.png", "Graficos/e308verde.png",
                                     "Graficos/e308azul.png"};
            EXPECT_FLOAT_EQ(alphaOf(sockets[j]), i == j ? 1 : 0);
            EXPECT_EQ(pose(j).empty(), i != j);
        }
        EXPECT_FLOAT_EQ(poseY(i), 119.5f);
        EXPECT_LT(find(kTrozo)->y, 0);  // the branches above the screen
    }
}

}  // namespace
}  // namespace area3_test
