// The gear gate frame by frame: the frames at which the gate opens with the
// gears taken hold of together or apart in every order, a gear let go
// mid-way, a plank left at a fraction, a cancelled finger, what the opened
// gate keeps and the two-plank gate of Android devices.

#include <cmath>
#include <string>
#include <vector>

#include "tests/area6/sexta.h"

namespace area6_test {
namespace {

constexpr Point kRuedas[] = {{166.25f, 185.12f}, {366.75f, 241.37f}, {166.25f, 295.12f}};
constexpr const char* kTablon = "Graficos/e604tablon.png";
constexpr const char* kRueda = "Graficos/e604gear.png";
constexpr const char* kAbierto = "Graficos/e604abierto.png";
constexpr const char* kMecanismo = "Audio/MecanismoMetal.wav";
constexpr Point kPortonAbierto{275, 150};  // on the open gate, clear of planks and gears
constexpr int kNunca = 0;

// A finger taking hold of a gear (1 to 3) before frame `frame` (0 the first).
struct Toma {
    int gear;
    int frame;
};

class Porton : public Sexta {
protected:
    void SetUp() override {
        Sexta::SetUp();
        audio().setLength(kMecanismo, 60000);  // the gears' sound lasts while they are held
    }
    DisplayObject* tablon(int k) { return all(kTablon)[k - 1]; }
    DisplayObject* rueda(int k) { return all(kRueda)[k - 1]; }
    float x(int k) { return tablon(k)->x; }
    void take(int gear) { e().touch(Phase::Began, gear, kRuedas[gear - 1].x, kRuedas[gear - 1].y); }
    void let(int gear, Phase how = Phase::Ended) {
        e().touch(how, gear, kRuedas[gear - 1].x, kRuedas[gear - 1].y);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e().step();
    }
    // Plays the takes (each finger named after its gear) and holds on for
    // `frames` frames; the frame (counted from 1) after which the gate is
    // open, or kNunca.
    int holdFor(const std::vector<Toma>& tomas, int frames) {
        int opened = kNunca;
        for (int f = 0; f < frames; ++f) {
            for (const Toma& t : tomas)
                if (t.frame == f) take(t.gear);
            e().step();
            if (opened == kNunca && flag("portonma")) opened = f + 1;
        }
        return opened;
    }
    bool playing(int channel) { return e().audio().isChannelPlaying(channel); }
};

struct Apertura {
    const char* name;
    std::vector<Toma> tomas;
    int opens;             // the frame of the opening, counted from the first take's first step
    bool android = false;  // the two-plank gate
};
// The gate opens on the frame in which the last plank of the gate passes its
// mark, whichever gear was taken first and however long the others waited:
// planks 1 and 3 pass 85 on their 182nd step (and rest on their stop from the
// 186th), plank 2 passes 445 on its 179th. A plank already on its stop stays
// past its mark while its gear is held.
const Apertura kAperturas[] = {
    {"three fingers together, gear 1 first", {{1, 0}, {2, 0}, {3, 0}}, 182},
    {"three fingers together, gear 1 last", {{3, 0}, {2, 0}, {1, 0}}, 182},
    {"gears 2 and 3 one and two frames late", {{1, 0}, {2, 1}, {3, 2}}, 184},
    {"gear 3 four frames late: plank 1 rests already", {{1, 0}, {2, 0}, {3, 4}}, 186},
    {"1-2-3, two thirds of a second apart", {{1, 0}, {2, 20}, {3, 40}}, 222},
    {"1-2-3, two seconds apart", {{1, 0}, {2, 60}, {3, 120}}, 302},
    {"2-1-3, two thirds of a second apart", {{2, 0}, {1, 20}, {3, 40}}, 222},
    {"3-1-2, two thirds of a second apart", {{3, 0}, {1, 20}, {2, 40}}, 219},
    {"1-3-2, a second apart", {{1, 0}, {3, 30}, {2, 60}}, 239},
    {"3-2-1, two thirds of a second apart", {{3, 0}, {2, 20}, {1, 40}}, 222},
    {"2-3-1, a third of a second apart", {{2, 0}, {3, 10}, {1, 20}}, 202},
    {"gears 1 and 2 only", {{1, 0}, {2, 0}}, kNunca},
    {"gear 1 alone", {{1, 0}}, kNunca},
    {"Android, two fingers together", {{1, 0}, {2, 0}}, 182, true},
    {"Android, 1-2 more than a second apart", {{1, 0}, {2, 40}}, 219, true},
    {"Android, 2-1 a second apart", {{2, 0}, {1, 30}}, 212, true},
    {"Android, gear 1 alone", {{1, 0}}, kNunca, true},
};

TEST_F(Porton, TheGateOpensAsTheLastPlankPassesItsMarkWhateverTheOrderOfTheGears) {
    for (const Apertura& a : kAperturas) {
        SCOPED_TRACE(a.name);
        e().system().setPlatformName(a.android ? "Android" : "Linux");
        fresh({}, "E604PORTON");
        EXPECT_EQ(flag("E604PORTONV"), 1);
        EXPECT_EQ(x(1), 266);
        EXPECT_EQ(x(2), 267);
        EXPECT_EQ(x(3), 266);
        EXPECT_EQ(holdFor(a.tomas, 400), a.opens);
        EXPECT_EQ(plays("Audio/SItem.wav"), a.opens == kNunca ? 0 : 1);
        EXPECT_EQ(plays(kMecanismo), static_cast<int>(a.tomas.size()));
        // Held on, every plank rests on its stop.
        EXPECT_EQ(x(1), 80);
        if (a.tomas.size() > 1) { EXPECT_EQ(x(2), 450); }
        if (a.tomas.size() > 2) { EXPECT_EQ(x(3), 80); }
        const int tablones = a.android ? 2 : 3;
        for (int k = 1; k <= tablones; ++k) EXPECT_EQ(tablon(k)->alpha, a.opens == kNunca ? 1 : 0);
        for (const Toma& t : a.tomas) let(t.gear);
        frames(1);
    }
}

TEST_F(Porton, OpeningFadesTheGateInWhichThenLeadsToTheGardens) {
    fresh({}, "E604PORTON");
    ASSERT_EQ(holdFor({{3, 0}, {2, 0}, {1, 0}}, 182), 182);
    EXPECT_EQ(alpha(kAbierto), 0);
    // The gears held go on turning and stepping their hidden planks.
    const float turned = rueda(1)->rotation;
    frames(15);
    EXPECT_NEAR(alpha(kAbierto), 0.5, 0.05);
    EXPECT_NE(rueda(1)->rotation, turned);
    EXPECT_EQ(x(1), 80);
    for (int k = 1; k <= 3; ++k) let(k);
    frames(1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    tapAndWait(kPortonAbierto);
    EXPECT_EQ(scene(), "E605JARDINES");
}

TEST_F(Porton, ABarredGateTakesNoTouchAndThePlanksAndCoversDoNothing) {
    fresh({}, "E604PORTON");
    for (Point p : {kPortonAbierto, Point{266, 185}, Point{120, 300}, Point{420, 200}}) tapAndWait(p);
    EXPECT_EQ(scene(), "E604PORTON");
    EXPECT_TRUE(audio().events().empty());
}

TEST_F(Porton, GearsTurnOneDegreeAFrameEachItsOwnWay) {
    fresh({}, "E604PORTON");
    holdFor({{1, 0}, {2, 0}, {3, 0}}, 10);
    EXPECT_FLOAT_EQ(rueda(1)->rotation, 10);
    EXPECT_FLOAT_EQ(rueda(2)->rotation, -10);
    EXPECT_FLOAT_EQ(rueda(3)->rotation, 10);
    EXPECT_EQ(x(1), 256);
    EXPECT_EQ(x(2), 277);
    EXPECT_EQ(x(3), 256);
    // The moved phase does nothing; the focus keeps each gear's finger.
    e().touch(Phase::Moved, 1, 400, 40);
    e().touch(Phase::Moved, 2, 10, 10);
    frames(1);
    EXPECT_EQ(x(1), 255);
    EXPECT_EQ(x(2), 278);
    EXPECT_EQ(e().touches().focus(1), rueda(1));
    EXPECT_EQ(e().touches().focus(2), rueda(2));
    EXPECT_TRUE(playing(10) && playing(11) && playing(12));
}

TEST_F(Porton, AGearLetGoMidWaySlidesItsPlankBackAndLeavesTheOthersHeld) {
    fresh({}, "E604PORTON");
    holdFor({{1, 0}, {2, 0}}, 100);
    ASSERT_EQ(x(1), 166);
    let(1);
    frames(1);
    EXPECT_FALSE(playing(10));
    EXPECT_TRUE(playing(11));
    EXPECT_EQ(e().touches().focus(1), nullptr);
    const float rot = rueda(1)->rotation;
    wait(1000);
    EXPECT_GT(x(1), 180);
    EXPECT_LT(x(1), 260);
    EXPECT_EQ(rueda(1)->rotation, rot);  // its step has ended
    wait(1100);
    EXPECT_EQ(x(1), 266);
    EXPECT_EQ(x(2), 431);  // gear 2 held all along, 164 frames
    // Let go on its stop, plank 2 takes the same 2000 ms back.
    frames(30);
    ASSERT_EQ(x(2), 450);
    let(2);
    wait(1000);
    EXPECT_GT(x(2), 300);
    wait(1100);
    EXPECT_EQ(x(2), 266);
}

TEST_F(Porton, TakingHoldAgainDuringTheSlideBackLetsTheSlideRunOn) {
    fresh({}, "E604PORTON");
    holdFor({{1, 0}}, 100);
    let(1);
    frames(10);
    take(1);
    frames(1);
    EXPECT_EQ(plays(kMecanismo), 2);
    wait(2000);
    // The slide brought it back to the middle; the hold moves it on from there.
    EXPECT_GT(x(1), 250);
    EXPECT_LT(x(1), 266);
}

TEST_F(Porton, APlankOnItsStopStaysThereWhileItsGearIsHeld) {
    fresh({}, "E604PORTON");
    holdFor({{1, 0}}, 200);
    EXPECT_EQ(x(1), 80);
    EXPECT_FLOAT_EQ(rueda(1)->rotation, 186);  // it stopped turning with the plank's last step
    frames(30);
    EXPECT_EQ(x(1), 80);
    EXPECT_FLOAT_EQ(rueda(1)->rotation, 186);
    EXPECT_EQ(flag("portonma"), 0);
}

TEST_F(Porton, APlankLeftAtAFractionStopsOnItsStopInsteadOfRunningPastIt) {
    fresh({}, "E604PORTON");
    tablon(1)->x = 82.5f;
    tablon(2)->x = 447.5f;
    holdFor({{1, 0}, {2, 0}}, 10);
    EXPECT_EQ(x(1), 80);
    EXPECT_EQ(x(2), 450);
    frames(60);
    EXPECT_EQ(x(1), 80);
    EXPECT_EQ(x(2), 450);
}

TEST_F(Porton, ACancelledFingerLetsItsGearGoAsALiftDoesBeforeAndAfterTheOpening) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "after the opening" : "before the opening");
        fresh({}, "E604PORTON");
        holdFor({{3, 0}, {2, 0}, {1, 0}}, opened ? 190 : 50);
        ASSERT_EQ(flag("portonma"), opened ? 1 : 0);
        for (int k : {2, 3}) let(k, Phase::Cancelled);
        frames(1);
        EXPECT_FALSE(playing(11));
        EXPECT_FALSE(playing(12));
        EXPECT_TRUE(playing(10));
        EXPECT_EQ(e().touches().focus(2), nullptr);
        EXPECT_EQ(e().touches().focus(3), nullptr);
        const float r2 = rueda(2)->rotation, r3 = rueda(3)->rotation;
        wait(2100);
        EXPECT_EQ(rueda(2)->rotation, r2);
        EXPECT_EQ(rueda(3)->rotation, r3);
        EXPECT_EQ(x(2), 266);
        EXPECT_EQ(x(3), 266);
        // Taken hold of again, each works as before.
        take(2);
        frames(5);
        EXPECT_EQ(x(2), 271);
        EXPECT_TRUE(playing(11));
    }
}

TEST_F(Porton, AnOpenedGateShowsThePlanksAtTheirStopsAndInertGears) {
    fresh({"portonma"}, "E604PORTON");
    EXPECT_EQ(x(1), 80);
    EXPECT_EQ(x(2), 450);
    EXPECT_EQ(x(3), 80);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(tablon(k)->alpha, 1);
    EXPECT_EQ(alpha(kAbierto), 1);
    holdFor({{1, 0}, {2, 0}, {3, 0}}, 20);
    EXPECT_EQ(plays(kMecanismo), 0);
    EXPECT_EQ(rueda(1)->rotation, 0);
    EXPECT_EQ(x(1), 80);
    for (int k = 1; k <= 3; ++k) let(k, Phase::Cancelled);
    // An inert gear lets the touch through to the open gate beneath it.
    tapAndWait(kRuedas[1]);
    EXPECT_EQ(scene(), "E605JARDINES");
}

TEST_F(Porton, LeavingWhileGearsAreHeldEndsTheirStepsAndTheNextVisitStartsBarred) {
    fresh({}, "E604PORTON");
    holdFor({{1, 0}, {2, 0}}, 50);
    finger(Phase::Began, 3, kAtras);
    finger(Phase::Ended, 3, kAtras);
    EXPECT_EQ(scene(), "E602ENTRADA");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    wait(3000);
    EXPECT_EQ(flag("portonma"), 0);
    for (int k : {1, 2}) let(k, Phase::Cancelled);
    frames(1);
    enter("E604PORTON");
    EXPECT_EQ(x(1), 266);
    EXPECT_EQ(x(2), 267);
    EXPECT_EQ(rueda(1)->rotation, 0);
}

TEST_F(Porton, OnAndroidTwoPlanksTwoGearsAndTwoFingersOpenTheGate) {
    e().system().setPlatformName("Android");
    fresh({}, "E604PORTON");
    EXPECT_EQ(tablon(3)->alpha, 0);
    EXPECT_EQ(rueda(3)->alpha, 0);
    EXPECT_EQ(holdFor({{3, 0}}, 5), kNunca);  // gear 3 cannot be touched
    EXPECT_EQ(plays(kMecanismo), 0);
    EXPECT_EQ(x(3), 266);
    EXPECT_EQ(holdFor({{1, 0}, {2, 0}}, 200), 182);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    for (int k = 1; k <= 2; ++k) let(k);
    frames(1);
    // Opened, plank 3 stays hidden on the next visits.
    enter("E604PORTON");
    EXPECT_EQ(tablon(3)->alpha, 0);
    EXPECT_EQ(tablon(1)->alpha, 1);
    EXPECT_EQ(x(2), 450);
}

}  // namespace
}  // namespace area6_test
