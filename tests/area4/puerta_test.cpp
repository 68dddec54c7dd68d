// The castle gate: the courtyard and its bucket, the knights' emblems
// and swords, the castle door and its bolt of four turning dials.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "tests/area4/castillo.h"

namespace area4_test {
namespace {

constexpr Point kCaballeros{120, 100};  // the courtyard's knights zone
constexpr Point kCubeta{248, 155};
constexpr Point kDerecho{380, 100};     // the right knight
constexpr Point kIzquierdo{90, 100};    // the left knight
constexpr Point kPaso{240, 150};
constexpr Point kPuerta{240, 150};      // the castle door, over the open door
constexpr Point kSaltar{239, 279};
// Same order as diales(): upper left, lower left, upper right, lower right. stopAt and the tests
// use one index for both, so the two orders must stay in step.
constexpr Point kDiales[] = {{122.5f, 57}, {122.5f, 182}, {356.75f, 57}, {356.75f, 182}};

constexpr const char* kEspacios = "Parece que algo pudiera colocarse en estos espacios";
constexpr const char* kEspadas = "No puedo pasar las espadas bloquean el paso";
constexpr const char* kNegraPng = "Graficos/e409enegra.png";
constexpr const char* kBlancaPng = "Graficos/e409eblanca.png";
constexpr const char* kEmbNegroPng = "Graficos/e409embn.png";
constexpr const char* kEmbBlancoPng = "Graficos/e409embb.png";

// Adds the bolt's dials to the castle fixture. A dial is read through its picture's rotation and
// stopped by a touch at its place, with the frames stepped by hand where the exact angle matters.
class Puerta : public Castillo {
protected:
    std::vector<DisplayObject*> diales() { return all("Graficos/e411dial.png"); }
    // A finger down and up on the same frame: the dial stops at the angle it shows.
    void touchNow(Point p) {
        e().touch(engine::Phase::Began, 1, p.x, p.y);
        e().touch(engine::Phase::Ended, 1, p.x, p.y);
    }
    // Stops each dial the moment it shows its angle, frame by frame, and
    // returns the lines logged meanwhile.
    std::vector<std::string> stopAt(std::array<int, 4> angles) {
        // Emptied first, so the lines returned belong to this run alone.
        logged.clear();
        std::array<bool, 4> stopped{};
        // The slowest dial turns 2 degrees a frame and needs 180 frames for a whole turn, so 400
        // frames give it more than two. The limit ends the loop when an angle never comes up.
        for (int n = 0; n < 400; ++n) {
            for (int i = 0; i < 4; ++i) {
                // An exact match works because the dials move by whole degrees, but the angle must
                // be one the dial really shows. Dial 1 moves by 16: after 352 comes 368 - 360 = 8,
                // so its second turn shows other angles than its first.
                if (!stopped[i] && diales()[i]->rotation == angles[i]) {
                    touchNow(kDiales[i]);
                    stopped[i] = true;
                }
            }
            // Leaves before another frame runs, so the caller finds the dials just as the fourth
            // stop left them and can check the next frame itself.
            if (std::count(stopped.begin(), stopped.end(), true) == 4) break;
            e().step();
        }
        // Fails when some dial never showed its angle, which would otherwise look like a bolt that
        // refuses.
        EXPECT_EQ(std::count(stopped.begin(), stopped.end(), true), 4);
        return logged;
    }
};

// ------------------------------------------------------------ courtyard and bucket

TEST_F(Puerta, TheWaysOfTheCourtyard) {
    struct Way {
        const char* from;
        Point at;
        const char* to;
    };
    // No flag is set for these, so the castle door leads to its bolt; with pcbabierta set the same
    // touch opens the door instead.
    const Way ways[] = {
        {"E408ECASTILLO", kCaballeros, "E409CABALLEROS"}, {"E408ECASTILLO", kCubeta, "E408CUBETA"},
        {"E408ECASTILLO", kAtras, "E402HCASTILLOB"},      {"E408CUBETA", kAtras, "E408ECASTILLO"},
        {"E409CABALLEROS", kAtras, "E408ECASTILLO"},      {"E410PUERTA", kAtras, "E409CABALLEROS"},
        {"E410PUERTA", kPuerta, "E411CERROJO"},           {"E411CERROJO", kAtras, "E410PUERTA"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.from) + " to " + w.to);
        fresh({});
        enter(w.from);
        EXPECT_EQ(estado().text("escena"), w.from);
        EXPECT_EQ(tapTo(w.at), w.to);
    }
}

TEST_F(Puerta, TheKnightsStandOpenInTheCourtyardOnlyWithBothEmblems) {
    struct Row {
        std::initializer_list<const char*> set;
        bool open;
    };
    // Each emblem is also tried alone, so a courtyard that looked at just one of the two flags
    // would fail.
    for (const Row& r : {Row{{}, false}, Row{{"enegroc"}, false}, Row{{"eblancoc"}, false},
                         Row{{"enegroc", "eblancoc"}, true}}) {
        SCOPED_TRACE(r.open);
        fresh(r.set);
        enter("E408ECASTILLO");
        EXPECT_EQ(drawn("Graficos/e408cabiertos.png"), r.open);
    }
}

TEST_F(Puerta, TheBucketRecordsItselfButKeepsNoVisit) {
    fresh({});
    enter("E408CUBETA");
    EXPECT_EQ(estado().text("escena"), "E408CUBETA");
    // The visit flag is the scene's name with a V after it. The sword room and the hall set theirs
    // to 1 on entry; this one must stay 0.
    EXPECT_EQ(flag("E408CUBETAV"), 0);
}

// ------------------------------------------------------------ knights

TEST_F(Puerta, TheFlagsDrawTheKnights) {
    // A rotation other than 0 also means that the knight has its emblem, so the emblem's alpha and
    // the knight's silence are worked out from it below.
    struct Row {
        const char* name;
        std::initializer_list<const char*> set;
        float black, white;  // sword rotations
        const char* passage;  // the scene the passage leads to, or "" for the swords message
    };
    const Row rows[] = {
        {"none", {}, 0, 0, ""},
        {"black", {"enegroc"}, -45, 0, ""},
        {"white", {"eblancoc"}, 0, 45, ""},
        {"both", {"enegroc", "eblancoc"}, -45, 45, "E410PUERTA"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E409CABALLEROS");
        EXPECT_EQ(find(kNegraPng)->rotation, r.black);
        EXPECT_EQ(find(kBlancaPng)->rotation, r.white);
        EXPECT_EQ(find(kEmbNegroPng)->alpha, r.black ? 1 : 0);
        EXPECT_EQ(find(kEmbBlancoPng)->alpha, r.white ? 1 : 0);
        // A set knight no longer answers; an empty one asks for its emblem.
        tap(kIzquierdo);
        EXPECT_EQ(showing(kEspacios), r.black == 0);
        // Both knights answer with the same message, so the first must be gone before the second
        // is tapped. In the row "white" the left knight speaks and the right must not, and a
        // message still up would be taken for the right one's.
        wait(3100);
        tap(kDerecho);
        EXPECT_EQ(showing(kEspacios), r.white == 0);
        wait(3100);
        // An empty string starts with the terminating 0, so it reads as no way through.
        const bool leads = r.passage[0] != 0;
        EXPECT_EQ(tapTo(kPaso), leads ? r.passage : "E409CABALLEROS");
        EXPECT_EQ(showing(kEspadas), !leads);
        wait(3100);
    }
}

TEST_F(Puerta, EachKnightTakesItsOwnEmblemOnly) {
    struct Try {
        const char* name;
        Point knight;
        int item;
    };
    // Each knight is tried with an empty hand, with the other knight's emblem and with an item
    // that belongs to neither.
    const Try tries[] = {{"left, nothing", kIzquierdo, 0},     {"left, white", kIzquierdo, 55},
                         {"left, bar", kIzquierdo, 17},        {"right, nothing", kDerecho, 0},
                         {"right, black", kDerecho, 54},       {"right, bar", kDerecho, 17}};
    for (const Try& t : tries) {
        SCOPED_TRACE(t.name);
        fresh({});
        // All three items are held in every try, so having the right emblem without selecting it
        // must not be enough either.
        for (int item : {54, 55, 17}) give(item);
        enter("E409CABALLEROS");
        if (t.item) select(t.item);
        audio().clearEvents();
        tap(t.knight);
        EXPECT_TRUE(showing(kEspacios));
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
        EXPECT_EQ(flag("enegroc") + flag("eblancoc"), 0);
        if (t.item) { EXPECT_EQ(held(t.item), 1); }
        // Well past the 200 ms the white sword waits before it moves, so a sword wrongly set off
        // would have left 0 by now.
        wait(1300);
        EXPECT_EQ(find(kNegraPng)->rotation, 0);
        EXPECT_EQ(find(kBlancaPng)->rotation, 0);
    }
}

TEST_F(Puerta, TheEmblemsRaiseTheSwordsAndThePassageWaitsForBothToRest) {
    fresh({});
    give(54);
    give(55);
    enter("E409CABALLEROS");
    // Looked up once and kept, since the scene stays the same until the last line.
    DisplayObject* negra = find(kNegraPng);
    DisplayObject* blanca = find(kBlancaPng);
    DisplayObject* embNegro = find(kEmbNegroPng);
    DisplayObject* embBlanco = find(kEmbBlancoPng);
    select(55);
    audio().clearEvents();
    tap(kDerecho);  // the white one waits 200 ms
    // The flag is set and the emblem gone at the touch, while the sword still lies at 0.
    EXPECT_EQ(flag("eblancoc"), 1);
    EXPECT_EQ(held(55), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    EXPECT_FALSE(showing(kEspacios));
    wait(100);
    EXPECT_EQ(embBlanco->alpha, 0);
    EXPECT_EQ(blanca->rotation, 0);
    wait(200);
    EXPECT_GT(embBlanco->alpha, 0);
    EXPECT_GT(blanca->rotation, 0);
    select(54);
    tap(kIzquierdo);  // the black one moves at once
    EXPECT_EQ(flag("enegroc"), 1);
    EXPECT_EQ(held(54), 0);
    wait(100);
    EXPECT_GT(embNegro->alpha, 0);
    EXPECT_LT(negra->rotation, 0);
    // Both flags are 1 by now, so flags alone must not open the passage: it has to wait for the
    // swords themselves.
    tap(kPaso);  // both still turning
    EXPECT_EQ(scene(), "E409CABALLEROS");
    EXPECT_TRUE(showing(kEspadas));
    wait(700);  // the white sword rests 1400 ms after its touch; the black not yet
    EXPECT_EQ(blanca->rotation, 45);
    EXPECT_GT(negra->rotation, -45);
    // One sword at rest is not enough.
    tap(kPaso);
    EXPECT_EQ(scene(), "E409CABALLEROS");
    wait(400);
    EXPECT_EQ(negra->rotation, -45);
    EXPECT_EQ(embNegro->alpha, 1);
    EXPECT_EQ(embBlanco->alpha, 1);
    EXPECT_EQ(tapTo(kPaso), "E410PUERTA");
}

// ------------------------------------------------------------ castle door

TEST_F(Puerta, TheOpenBoltMakesTheDoorOpenByTouchOnEveryVisit) {
    fresh({"pcbabierta"});
    // The second visit shows that the open door is not remembered: its picture starts at alpha 0
    // again and needs a new touch, though the bolt's flag stays set.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enter("E410PUERTA");
        DisplayObject* abierta = find("Graficos/e410pabierta.jpg");
        EXPECT_EQ(abierta->alpha, 0);
        audio().clearEvents();
        tap(kPuerta);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E410PUERTA");
        wait(700);
        EXPECT_EQ(abierta->alpha, 1);
        // The first touch only opened the door; a second at the same place goes through it.
        EXPECT_EQ(tapTo(kPuerta), "E411INTERIOR");
    }
}

// ------------------------------------------------------------ dial bolt

TEST_F(Puerta, TheDialsTurnAtTheirOwnSpeedsAndNeverShow360) {
    fresh({"pcbabierta"});  // the bolt reads no flag: the dials turn all the same
    enter("E411CERROJO");
    std::array<float, 4> before{};
    for (int i = 0; i < 4; ++i) before[i] = diales()[i]->rotation;
    e().step();
    const float steps[] = {16, 4, 2, 8};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Adding 360 before the remainder makes a step across the top count right: from 352 to 8
        // gives 8 - 352 + 360 = 16, and from 0 to 16 gives 376, which also leaves 16.
        EXPECT_EQ(std::fmod(diales()[i]->rotation - before[i] + 360, 360.0f), steps[i]);
    }
    // 200 frames take even the slowest dial through 400 degrees, so each one passes the top at
    // least once.
    for (int n = 0; n < 200; ++n) {
        e().step();
        for (DisplayObject* d : diales()) {
            EXPECT_GE(d->rotation, 0);
            EXPECT_LT(d->rotation, 360);
        }
    }
}

TEST_F(Puerta, TheBoltOpensOnlyWithEveryDialInItsWindow) {
    struct Row {
        const char* name;
        std::array<int, 4> angles;
        bool opens;
    };
    // The rows fix the windows: dial 1 from 352 to 8, dial 2 from 348 to 12, dial 3 from 166 to
    // 194, dial 4 from 168 to 192. The refused angles are the nearest ones outside that a dial can
    // show, such as 164 and 196 for dial 3 with its steps of 2.
    const Row rows[] = {
        {"all at their marks", {0, 0, 180, 184}, true},     // 0 reached again after a whole turn
        {"low edges", {352, 348, 166, 168}, true},
        {"high edges", {8, 12, 194, 192}, true},
        {"dial 1 past", {16, 0, 180, 184}, false},
        {"dial 1 short", {344, 0, 180, 184}, false},
        {"dial 2 past", {0, 16, 180, 184}, false},
        {"dial 2 short", {0, 344, 180, 184}, false},
        {"dial 3 short", {0, 0, 164, 184}, false},
        {"dial 3 past", {0, 0, 196, 184}, false},
        {"dial 4 short", {0, 0, 180, 160}, false},
        {"dial 4 past", {0, 0, 180, 200}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fresh({});
        enter("E411CERROJO");
        audio().clearEvents();
        const std::vector<std::string> lines = stopAt(r.angles);
        // Each stop logs the dial's angle as a plain whole number, "184" and not "184.0".
        for (int a : r.angles)
            EXPECT_NE(std::find(lines.begin(), lines.end(), std::to_string(a)), lines.end()) << a;
        EXPECT_EQ(flag("pcbabierta"), r.opens ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), r.opens ? 1 : 0);
        EXPECT_EQ(plays("Audio/Incorrecto.wav"), r.opens ? 0 : 1);
        // Solved, they rest where they stopped; refused, all four turn on from there.
        e().step();
        // In the row "dial 1 short" the first dial goes on from 344 to (344 + 16) % 360 = 0.
        const int steps[] = {16, 4, 2, 8};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(diales()[i]->rotation, r.opens ? r.angles[i] : (r.angles[i] + steps[i]) % 360) << i + 1;
        EXPECT_EQ(scene(), "E411CERROJO");
    }
}

TEST_F(Puerta, AStoppedDialIgnoresTapsAndTheDialsTurnOnAfterARefusal) {
    fresh({});
    enter("E411CERROJO");
    for (int n = 0; n < 3; ++n) e().step();
    touchNow(kDiales[0]);
    const float parado = diales()[0]->rotation;
    logged.clear();
    // With one dial stopped, three more counted taps would already run the test, so five are
    // enough to show that none counts.
    for (int n = 0; n < 5; ++n) {
        e().step();
        touchNow(kDiales[0]);  // stopped: no line, no count
    }
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(diales()[0]->rotation, parado);
    touchNow(kDiales[1]);
    touchNow(kDiales[2]);
    audio().clearEvents();
    touchNow(kDiales[3]);  // the fourth stop runs the test
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 1);
    // A refusal starts the count afresh: all four dials must be stopped again before the bolt is
    // tested.
    stopAt({0, 0, 180, 184});  // the dials stop again and the bolt opens
    EXPECT_EQ(flag("pcbabierta"), 1);
    // Once solved, neither frames nor taps on any dial may move them.
    for (int n = 0; n < 10; ++n) {
        e().step();
        touchNow(kDiales[n % 4]);
    }
    EXPECT_EQ(diales()[2]->rotation, 180);
}

TEST_F(Puerta, TheSkipButtonAlwaysOpensTheBoltAndLeaves) {
    for (bool solvedFirst : {false, true}) {
        SCOPED_TRACE(solvedFirst);
        fresh({});
        enter("E411CERROJO");
        if (solvedFirst) stopAt({0, 0, 180, 184});
        // Cleared after the solution, as are the sounds, so the flag and the single sound found
        // below can only come from the skip button.
        estado().set("pcbabierta", 0);
        audio().clearEvents();
        EXPECT_EQ(tapTo(kSaltar), "E410PUERTA");
        EXPECT_EQ(flag("pcbabierta"), 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    }
}

TEST_F(Puerta, TheDialsCallbacksEndWithTheBoltOnEveryWayOut) {
    struct Way {
        const char* name;
        Point at;
    };
    fresh({});
    enter("E410PUERTA");
    // Counted in the door scene, where both back and skip lead, so the counts compared later are
    // taken in the same scene.
    const std::size_t outside = e().frameListeners().count();
    for (const Way& w : {Way{"back", kAtras}, Way{"skip", kSaltar}}) {
        SCOPED_TRACE(w.name);
        // The skip button sets this flag, so it is cleared to give each round the same start.
        estado().set("pcbabierta", 0);
        enter("E411CERROJO");
        // At least one callback for each dial; the scene may add others of its own.
        EXPECT_GE(e().frameListeners().count(), outside + 4);
        tapAndGo(w.at);
        EXPECT_EQ(scene(), "E410PUERTA");
        EXPECT_EQ(e().frameListeners().count(), outside);
        enter("E410PUERTA");
    }
    enter("E411CERROJO");
    e().touch(engine::Phase::Began, 1, 440, 290);  // the HUD's menu button
    e().touch(engine::Phase::Ended, 1, 440, 290);
    wait(600);
    EXPECT_NE(scene(), "E411CERROJO");
    // The menu leads elsewhere, so the door is entered again before comparing with the count taken
    // there.
    enter("E410PUERTA");
    EXPECT_EQ(e().frameListeners().count(), outside);
}

}  // namespace
}  // namespace area4_test
