// The cavern, the lever rock and the lake: the waterfall's two states and its
// ambience on channel 2, the watering can, the lever placed and taken back,
// the boat and its oar, the far-shore remark and every way out.

#include <initializer_list>
#include <string>

#include "engine/particles.h"
#include "tests/area1/rio.h"

namespace area1_test {
namespace {

// Taps are given as points, so a point has to lie in the zone meant and, where zones overlap, on
// the side the test needs. kRegadera and kRegaderaAgua share their height and lie 45 apart: both
// fall on the can's part, but the water zone covers the second.
constexpr Point kAgua{60, 120};         // the water zone, under the passage zone
constexpr Point kRegadera{195, 218};    // the can's part beside the water zone
constexpr Point kRegaderaAgua{150, 218};// the can's part under the water zone
constexpr Point kRoca{280, 250};        // the rock zone
constexpr Point kArriba{260, 100};      // the upper passage
constexpr Point kRanura{400, 150};      // the slot zone beside the lever
constexpr Point kPalanca{325, 95};      // the lever, near the corner it turns about
constexpr Point kBote{200, 180};        // the boat zone, over the boat
constexpr Point kOrilla{300, 50};       // the far shore

constexpr const char* kFresca = "Una cascada con agua cristalina y fresca";
constexpr const char* kRanuraMsg = "Esta roca tiene una ranura, parece que algo pudiera colocarse en ella";
constexpr const char* kFalta = "Podria cruzar en este bote pero falta uno de los remos";
constexpr const char* kLagrimas =
    "Lo que una vez fueron mis lagrimas hoy forman este rio que me impide llegar hasta el castillo del otro lado";
constexpr const char* kCascada = "Graficos/e121ccascada.jpg";
constexpr const char* kPalancaCueva = "Graficos/e121palanca.png";
constexpr const char* kLata = "Graficos/e311regadera.png";
constexpr const char* kCetro = "Graficos/e122cetro.png";

using Caverna = Rio;

// ------------------------------------------------------------ cavern

struct CavernaRow {
    // A row is a saved state and what the cavern must look like when it is built from that state
    // alone. `set` names the flags that fresh() puts in before the scene is entered.
    const char* name;
    std::initializer_list<const char*> set;
    bool cascada, palanca, lata;  // drawn
    // One flag answers for four checks that must agree: the sound on channel 2, the emitter groups
    // ECASCADA and ECASCADAB, and the layer "capa efectos".
    bool heard;                   // the waterfall on channel 2, its water sheet and spray
    const char* onAgua;           // where a tap on the water leads, or the remark it shows
};
// The rows follow the order of play, each adding flags to the one before. With regaderac set the
// water gives no remark and the scene stays the cavern; with cascadad set as well it leads to
// E501ENTRADA. Setting palancabt removes the lever's picture but does not start the waterfall
// again.
const CavernaRow kCavernas[] = {
    {"running", {}, true, false, false, true, kFresca},
    {"can set down", {"regaderac"}, true, false, true, true, "E121CAVERNA"},
    {"can taken", {"regaderac", "regaderabt"}, true, false, false, true, "E121CAVERNA"},
    {"stopped", {"regaderac", "regaderabt", "palancac", "cascadad"}, false, true, false, false, "E501ENTRADA"},
    {"lever taken back", {"regaderac", "regaderabt", "palancac", "cascadad", "palancabt"}, false, false, false, false,
     "E501ENTRADA"},
};

TEST_F(Caverna, RestoreStepDrawsTheWaterfallTheLeverAndTheCan) {
    for (const CavernaRow& r : kCavernas) {
        SCOPED_TRACE(r.name);
        // The waterfall's sound can outlast a scene, so it is stopped before each row. The "can
        // taken" row, for one, ends with it still playing, and "stopped" would otherwise begin
        // with that sound on the channel.
        shell::stopAllAmbience();
        fresh(r.set);
        enter("E121CAVERNA");
        EXPECT_EQ(estado().number("E121CAVERNAV"), 1);
        EXPECT_EQ(drawn(kCascada), r.cascada);
        EXPECT_EQ(drawn(kPalancaCueva), r.palanca);
        EXPECT_EQ(drawn(kLata), r.lata);
        EXPECT_EQ(waterfallHeard(), r.heard);
        EXPECT_EQ(e().particles().emitterGroup("ECASCADA") != nullptr, r.heard);
        EXPECT_EQ(e().particles().emitterGroup("ECASCADAB") != nullptr, r.heard);
        EXPECT_EQ(find("capa efectos") != nullptr, r.heard);
        tap(kAgua);
        // Long enough for a scene change to finish, so a scene that is still E121CAVERNA
        // afterwards means the tap led nowhere else.
        wait(600);
        // Held as a string so that the comparison below is by text and not by the address of the
        // literal.
        const std::string on = r.onAgua;
        if (on == kFresca) {
            EXPECT_TRUE(showing(kFresca));
            EXPECT_EQ(scene(), "E121CAVERNA");
        } else {
            EXPECT_FALSE(showing(kFresca));
            EXPECT_EQ(scene(), on);
        }
    }
}

// Three items take part: 17 is turned away with the remark and kept, 18 is given up to the water,
// and 64 is what the player gets when the can is taken back.
TEST_F(Caverna, TheEmptyCanIsFilledAndTakenBackOnceAsItShows) {
    shell::stopAllAmbience();
    fresh({});
    give(17);
    give(18);
    enter("E121CAVERNA");
    select(17);
    tap(kAgua);
    EXPECT_TRUE(showing(kFresca));
    EXPECT_EQ(held(17), 1);
    // Lets the remark from item 17 go, so that its absence after the next tap speaks for the
    // filling and not for the earlier refusal.
    wait(3100);
    select(18);
    audio().clearEvents();
    tap(kAgua);
    EXPECT_EQ(estado().number("regaderac"), 1);
    EXPECT_EQ(held(18), 0);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    EXPECT_FALSE(showing(kFresca));
    wait(100);
    DisplayObject* lata = find(kLata);
    // Strictly between 0 and 1 after 100 ms: the can is fading in, neither hidden nor shown at
    // once. The taps below therefore take it in the middle of its fade.
    EXPECT_GT(lata->alpha, 0);
    EXPECT_LT(lata->alpha, 1);
    // The water keeps its touches on this visit: the can is taken beside it.
    tap(kRegaderaAgua);
    // regaderac is already set, yet the remark still shows. A cavern built from that flag would
    // show none, as the "can set down" row expects, so the change in the water's behaviour waits
    // for the next visit.
    EXPECT_TRUE(showing(kFresca));
    EXPECT_EQ(held(64), 0);
    // The second tap checks that a quick double touch yields one can, not two.
    tap(kRegadera);
    tap(kRegadera);
    EXPECT_EQ(held(64), 1);
    EXPECT_EQ(estado().number("regaderabt"), 1);
    wait(400);
    EXPECT_FALSE(drawn(lata));  // the fill's fade does not bring it back
}

// Each row makes the same trip, cavern to rock and back, before taking its own way out, so the
// sound has already been carried across two scene changes when it is judged.
TEST_F(Caverna, TheWaterfallIsHeardIntoTheRockAndBackAndSilencedOnTheWaysOut) {
    struct Way {
        const char* name;
        Point at;
        const char* to;
        bool heard;
    };
    const Way ways[] = {
        {"upper passage", kArriba, "E201PASAJE", false},
        {"river", {440, 100}, "E119RIO", false},
        {"river, lower", {370, 300}, "E119RIO", false},
        {"rock", kRoca, "E122PALANCA", true},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Silence first, then an empty event list: the cavern has to start the sound itself, and
        // waterfallStarts() counts this trip alone.
        shell::stopAllAmbience();
        fresh({});
        audio().clearEvents();
        enter("E121CAVERNA");
        tapAndGo(kRoca);
        ASSERT_EQ(scene(), "E122PALANCA");
        EXPECT_TRUE(waterfallHeard());
        tapAndGo(kAtras);
        ASSERT_EQ(scene(), "E121CAVERNA");
        EXPECT_EQ(waterfallStarts(), 1);  // one copy along the way
        tapAndGo(w.at);
        EXPECT_EQ(scene(), w.to);
        EXPECT_EQ(waterfallHeard(), w.heard);
    }
}

// ------------------------------------------------------------ lever rock

struct RocaRow {
    // As with the cavern's rows, `set` is the state before entry and the rest is what the rock
    // must show and accept. In the last row all three are false: the slot has no remark left and
    // there is no lever to take.
    const char* name;
    std::initializer_list<const char*> set;
    bool cetro;        // drawn, at -50 degrees
    bool habla;        // a tap on the slot shows its remark
    bool toma;         // a tap on the lever takes it
};
const RocaRow kRocas[] = {
    {"empty slot", {}, false, true, false},
    {"lever in", {"palancac", "cascadad"}, true, false, true},
    {"lever taken back", {"palancac", "cascadad", "palancabt"}, false, false, false},
};

TEST_F(Caverna, RockRestoreStepDrawsTheLeverAndArmsWhatIsLeft) {
    for (const RocaRow& r : kRocas) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E122PALANCA");
        EXPECT_EQ(estado().number("E122PALANCAV"), 1);
        EXPECT_EQ(drawn(kCetro), r.cetro);
        if (r.cetro) {
            // A restored lever stands at -50, whereas one placed during the visit ends its turn at
            // -55. The two angles are checked in separate tests, so changing one does not cover
            // the other.
            EXPECT_EQ(find(kCetro)->rotation, -50);
        }
        tap(kRanura);
        EXPECT_EQ(showing(kRanuraMsg), r.habla);
        // Gives the slot's remark time to go before the lever is tried.
        wait(3600);
        tap(kPalanca);
        // The lever goes into the slot as item 33 but comes back as item 68.
        EXPECT_EQ(held(68), r.toma ? 1 : 0);
        if (r.toma) {
            EXPECT_EQ(estado().number("palancabt"), 1);
            EXPECT_EQ(estado().number("cascadad"), 1) << "taking the lever back leaves the waterfall stopped";
        }
        if (r.set.size() == 0) {
            EXPECT_EQ(estado().number("cascadad"), 0) << "a tap on the empty slot stops nothing";
        }
    }
}

// Item 22 is the oar that the lake's boat accepts, so this is a real item in the wrong place. A
// refusal must leave it with the player and write neither palancac nor cascadad.
TEST_F(Caverna, TheSlotRefusesAnythingButTheLever) {
    fresh({});
    give(22);
    enter("E122PALANCA");
    select(22);
    tap(kRanura);
    EXPECT_TRUE(showing(kRanuraMsg));
    EXPECT_EQ(held(22), 1);
    EXPECT_EQ(estado().number("palancac"), 0);
    EXPECT_EQ(estado().number("cascadad"), 0);
}

// Reaches by play what the "stopped" and "lever taken back" rows set by hand, which is why the
// can's two flags are given at the start.
TEST_F(Caverna, TheLeverStopsTheWaterfallForGoodAndIsTakenBackDuringItsTurn) {
    shell::stopAllAmbience();
    fresh({"regaderac", "regaderabt"});
    give(33);
    enter("E121CAVERNA");
    tapAndGo(kRoca);
    ASSERT_TRUE(waterfallHeard());
    select(33);
    audio().clearEvents();
    tap(kRanura);
    // Checked with no wait after the tap: the silence and both flags come with the placing itself
    // and do not depend on the turn reaching its end.
    EXPECT_FALSE(waterfallHeard());
    EXPECT_EQ(estado().number("palancac"), 1);
    EXPECT_EQ(estado().number("cascadad"), 1);
    EXPECT_EQ(held(33), 0);
    EXPECT_FALSE(shell::barraAbierta());
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    tap(kRanura);  // the slot takes no more touches
    EXPECT_FALSE(showing(kRanuraMsg));
    DisplayObject* cetro = find(kCetro);
    wait(300);  // shown, and turning
    EXPECT_EQ(cetro->alpha, 1);
    // Between 0 and -55 but at neither, so the turn is still running when the lever is taken
    // below.
    EXPECT_LT(cetro->rotation, 0);
    EXPECT_GT(cetro->rotation, -55);
    tap(kPalanca);
    tap(kPalanca);
    EXPECT_EQ(held(68), 1);
    EXPECT_EQ(estado().number("palancabt"), 1);
    // Outlasts the turn, which the next test finds finished after the same wait. Neither its
    // remaining steps nor its end may show the taken lever again.
    wait(1500);
    EXPECT_FALSE(drawn(cetro));
    EXPECT_EQ(estado().number("cascadad"), 1);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E121CAVERNA");
    EXPECT_FALSE(waterfallHeard());
    EXPECT_FALSE(drawn(kCascada));
    EXPECT_FALSE(drawn(kPalancaCueva));
    tapAndGo(kAgua);
    EXPECT_EQ(scene(), "E501ENTRADA");
}

TEST_F(Caverna, ThePlacedLeverEndsItsTurnAtMinusFiftyFive) {
    fresh({});
    give(33);
    enter("E122PALANCA");
    select(33);
    tap(kRanura);
    // No one takes the lever here, so it comes to rest, and the cavern entered afterwards must
    // draw it.
    wait(1500);
    EXPECT_EQ(find(kCetro)->rotation, -55);
    enter("E121CAVERNA");
    EXPECT_TRUE(drawn(kPalancaCueva));  // the lever stands in the slot
    EXPECT_FALSE(waterfallHeard());
}

// ------------------------------------------------------------ lake

TEST_F(Caverna, TheLakeBoatLacksAnOarUntilItFitsAtOnce) {
    fresh({});
    give(17);
    give(22);
    enter("E123LAGO");
    EXPECT_EQ(estado().number("E123LAGOV"), 1);
    EXPECT_FALSE(drawn("Graficos/e123remo.png"));
    // 0 stands for nothing selected and 17 for an item that does not fit; both get the same remark
    // and leave the player at the lake.
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        tap(kBote);
        EXPECT_TRUE(showing(kFalta));
        // Lets the remark go, so that the second pass sees one of its own, and leaves time for any
        // scene change to show.
        wait(3100);
        EXPECT_EQ(scene(), "E123LAGO");
    }
    select(22);
    audio().clearEvents();
    // Fitting and crossing take separate taps: this one uses up the oar and stays at the lake, and
    // the next one sets off.
    tap(kBote);
    EXPECT_EQ(estado().number("remousado"), 1);
    EXPECT_EQ(held(22), 0);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(find("Graficos/e123remo.png")->alpha, 1);  // no fade
    EXPECT_FALSE(showing(kFalta));
    EXPECT_EQ(scene(), "E123LAGO");
    tap(kBote);
    EXPECT_EQ(plays("Audio/BoteRemos.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "E401HCASTILLO");
}

TEST_F(Caverna, TheFittedOarIsDrawnOnEveryVisitAndTheBoatCrosses) {
    fresh({"remousado"});
    enter("E123LAGO");
    DisplayObject* bote = find("Graficos/e123barco.png");
    DisplayObject* remo = find("Graficos/e123remo.png");
    ASSERT_NE(remo, nullptr);
    EXPECT_EQ(remo->alpha, 1);
    // Both start beyond the expected range on the opposite side, so the first step replaces them:
    // a rotation of 0 makes lo and hi both 0. They then widen to the ends of the rocking, -1 and
    // 2.
    float lo = 90, hi = -90;
    for (int n = 0; n < 150; ++n) {
        e().step();
        // Compared at every step, because an oar with a motion of its own could match the boat at
        // the ends and still drift from it in between.
        EXPECT_EQ(remo->rotation, bote->rotation);
        lo = std::min(lo, bote->rotation);
        hi = std::max(hi, bote->rotation);
    }
    EXPECT_NEAR(lo, -1, 0.01);
    EXPECT_NEAR(hi, 2, 0.01);
    audio().clearEvents();
    tapAndGo(kBote);
    EXPECT_EQ(plays("Audio/BoteRemos.wav"), 1);
    EXPECT_EQ(scene(), "E401HCASTILLO");
    // The castle's landing itself, built from the state, with its own boat.
    EXPECT_EQ(estado().text("escena"), "E401HCASTILLO");
    EXPECT_EQ(estado().number("E401HCASTILLOV"), 1);
    EXPECT_TRUE(drawn("Graficos/e401bote.png"));
}

// The second tap comes at 3000 ms and the check at 4100 ms. Had that tap restarted the remark, it
// would be just 1100 ms old and still showing.
TEST_F(Caverna, TheFarShoreRemarkIsNotRestartedWhileItShows) {
    fresh({});
    enter("E123LAGO");
    tap(kOrilla);
    EXPECT_TRUE(showing(kLagrimas));
    wait(3000);
    tap(kOrilla);  // not restarted: it goes at its own time
    wait(1100);
    EXPECT_FALSE(showing(kLagrimas));
    tap(kOrilla);
    EXPECT_TRUE(showing(kLagrimas));
}

TEST_F(Caverna, TheLakesWaysOut) {
    struct Way {
        Point at;
        const char* to;
    };
    // Two separate points lead back to the river, so both are tried; the third leads on to the
    // village.
    for (const Way& w : {Way{{20, 100}, "E119RIO"}, Way{{150, 300}, "E119RIO"}, Way{{400, 220}, "E301VILLA"}}) {
        SCOPED_TRACE(w.to);
        fresh({});
        enter("E123LAGO");
        tapAndGo(w.at);
        EXPECT_EQ(scene(), w.to);
    }
}

}  // namespace
}  // namespace area1_test
