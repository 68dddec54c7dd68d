// The room of five clocks: the blower, the compartment that opens on the
// first mirror shard once every clock is set, the sheet of notes and its clue,
// and the five clocks as one table: their clues, taps, wraps and times.

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/area2/cabana.h"

namespace area2_test {
namespace {

// From 12:00 each tap on this button turns the hour hand by -30, one hour back, so 1:00 takes
// eleven taps and 10:00 takes two. The minute button turns its hand by +30, five minutes on.
constexpr Point kHoraBoton{330, 267};
constexpr Point kMinutoBoton{159, 267};
constexpr Point kSoplador{442, 217};
constexpr Point kTrozoAbajo{215, 240};  // the shard where it comes to rest
constexpr Point kNotas{305, 170};
constexpr Point kHoja{420, 250};        // the sheet of notes' picture, away from the back button

constexpr const char* kEncontre = "Encontre un trozo de espejo";
constexpr const char* kUtil = "Esto puede ser util!";
constexpr const char* kTitulo = "El titulo dice: \" La balada del Sombrerero \"";
constexpr const char* kTrozo = "Graficos/e220espejo.png";
constexpr const char* kCompartimento = "Graficos/e220cespejo.jpg";
constexpr const char* kGiro = "Audio/GiroMecanico.wav";
constexpr const char* kItem = "Audio/SItem.wav";
constexpr const char* kRelojesFlags[] = {"reloj1a", "reloj2a", "reloj3a", "reloj4a", "reloj5a"};

// Shared helpers for the room and clock tests. The hands are looked up by picture on each call, so
// the same helpers serve whichever clock scene is current, even after a test moves from one to
// another.
class Relojes : public Cabana {
protected:
    DisplayObject* hora() { return find("Graficos/agujah.png"); }
    DisplayObject* minuto() { return find("Graficos/agujam.png"); }
    void taps(Point p, int n) {
        for (int i = 0; i < n; ++i) tap(p);
    }
    // Adds the five clock flags to those already set, so a row can also hold the shard's flag.
    // Call it after fresh, which starts the flags over, and before entering the room, which looks
    // at them on entry.
    void allClocks() {
        for (const char* f : kRelojesFlags) flags({f});
    }
};

// ------------------------------------------------------------ the clocks

struct Reloj {
    const char* scene;
    const char* flag;
    const char* clue;
    // The minute hand stands at 6 degrees a minute and the hour hand at 30 times the hour, less
    // 360. The hour hand stays on the whole hour: 10:25 gives 10 * 30 - 360 = -60 and 25 * 6 =
    // 150.
    int hour, minute;  // rotations at its time
};
// The order matters: the tables below pick a clock by its index here. The clue letters do not
// follow the clock order, so clock 1 waits for pista3e and clock 4 for pista3a.
const Reloj kRelojes[] = {
    {"E221RELOJ1", "reloj1a", "pista3e", -330, 0},    // 1:00
    {"E222RELOJ2", "reloj2a", "pista3d", -60, 150},   // 10:25
    {"E223RELOJ3", "reloj3a", "pista3c", -120, 180},  // 8:30
    {"E224RELOJ4", "reloj4a", "pista3a", -270, 30},   // 3:05
    {"E225RELOJ5", "reloj5a", "pista3b", -180, 240},  // 6:40
};

struct Intento {
    const char* name;
    int clock;        // index into kRelojes
    bool clue;        // its clue noted before
    int hourTaps, minuteTaps;
    int hour, minute;  // rotations after the taps
    bool set;
};
// Expected rotations are 30 per tap, with a tap past a full round starting again at 30. Sixteen
// hour taps are one round and four more, so -120, while twelve give -360 and not 0. Clock 1 must
// therefore accept its minute hand at 360 as well as at 0.
const Intento kIntentos[] = {
    {"clock 1 by eleven hour taps", 0, true, 11, 0, -330, 0, true},
    {"clock 1 with the minute hand round to 360", 0, true, 11, 12, -330, 360, true},
    {"clock 1 one hour short", 0, true, 10, 0, -300, 0, false},
    {"clock 1 before its clue", 0, false, 11, 0, -330, 0, false},
    {"clock 2 at 10:25", 1, true, 2, 5, -60, 150, true},
    {"clock 2 at 10:25 before its clue", 1, false, 2, 5, -60, 150, false},
    {"clock 2 at 10:30", 1, true, 2, 6, -60, 180, false},
    {"clock 3 at 8:30", 2, true, 4, 6, -120, 180, true},
    {"clock 3 at 8:30 a round later", 2, true, 16, 6, -120, 180, true},
    {"clock 4 at 3:05", 3, true, 9, 1, -270, 30, true},
    {"clock 4 at 3:05 with the minute hand a round on", 3, true, 9, 13, -270, 30, true},
    {"clock 4 at 3:05 before its clue", 3, false, 9, 1, -270, 30, false},
    {"clock 5 at 6:40", 4, true, 6, 8, -180, 240, true},
    {"clock 5 at 7:40", 4, true, 5, 8, -150, 240, false},
    {"both hands at 12 after a full round", 4, true, 12, 12, -360, 360, false},
    {"both hands past 12", 4, true, 13, 13, -30, 30, false},
};

// Every row starts from fresh flags and a newly entered scene, so the hands begin at 0 and a clock
// set by one row cannot leak into the next.
TEST_F(Relojes, EachClockIsSetByItsTimeOnceItsClueIsNoted) {
    for (const Intento& t : kIntentos) {
        SCOPED_TRACE(t.name);
        const Reloj& r = kRelojes[t.clock];
        fresh({});
        if (t.clue) flags({r.clue});
        enter(r.scene);
        EXPECT_EQ(flag((std::string(r.scene) + "V").c_str()), 1);
        EXPECT_EQ(hora()->rotation, 0);  // 12:00
        EXPECT_EQ(minuto()->rotation, 0);
        audio().clearEvents();
        // The minute hand first, then the hour hand: the test follows every tap.
        taps(kMinutoBoton, t.minuteTaps);
        // With the hours first, clock 1 would be set at the eleventh hour tap, its minute hand
        // still at 0, and would then stop. The row that brings the minute hand to 360 could not
        // reach that pose.
        taps(kHoraBoton, t.hourTaps);
        EXPECT_EQ(hora()->rotation, t.hour);
        EXPECT_EQ(minuto()->rotation, t.minute);
        EXPECT_EQ(plays(kGiro), t.hourTaps + t.minuteTaps);
        EXPECT_EQ(flag(r.flag), t.set ? 1 : 0);
        // More than one play is allowed here. In the row with sixteen hour taps, clock 3 meets its
        // time at the fourth tap and again at the sixteenth, and the sound is heard both times.
        EXPECT_EQ(plays(kItem) > 0, t.set);
        for (const Reloj& other : kRelojes) {
            // Compares addresses, which works because r refers to an element of the same array.
            if (&other == &r) continue;
            EXPECT_EQ(flag(other.flag), 0) << other.flag;
        }
    }
}

// No clue is noted, so the clock cannot be set and stop partway through the thirteen taps. The
// twelfth tap shows a full 360 and the thirteenth 30, so 0 is seen only on entry.
TEST_F(Relojes, TheHandsWrapAtAFullRoundNeverBeyond) {
    fresh({});
    enter("E221RELOJ1");
    std::vector<float> horas, minutos;
    for (int n = 0; n < 13; ++n) {
        tap(kHoraBoton);
        tap(kMinutoBoton);
        horas.push_back(hora()->rotation);
        minutos.push_back(minuto()->rotation);
    }
    // Exact comparison of floats holds because the multiples of 30 up to 360 have exact float
    // values.
    EXPECT_EQ(horas, (std::vector<float>{-30, -60, -90, -120, -150, -180, -210, -240, -270, -300, -330, -360, -30}));
    EXPECT_EQ(minutos, (std::vector<float>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360, 30}));
}

TEST_F(Relojes, AClockTriedBeforeItsClueStartsAgainAtTwelveOnceItIsNoted) {
    fresh({});
    enter("E224RELOJ4");
    // Nine hour taps and one minute tap are exactly 3:05, so the missing clue is the one thing
    // that keeps the flag at 0.
    taps(kHoraBoton, 9);
    taps(kMinutoBoton, 1);
    EXPECT_EQ(flag("reloj4a"), 0);
    // The sundial is noted; the next entry has the hands back at 12:00.
    flags({"pista3a"});
    enter("E220RELOJES");
    enter("E224RELOJ4");
    EXPECT_EQ(hora()->rotation, 0);
    EXPECT_EQ(minuto()->rotation, 0);
    taps(kMinutoBoton, 1);  // the hour hand is not where it was left
    EXPECT_EQ(flag("reloj4a"), 0);
    taps(kHoraBoton, 9);
    EXPECT_EQ(flag("reloj4a"), 1);
}

TEST_F(Relojes, ClocksOneAndFiveStopOnceSetTheOthersTurnOn) {
    struct Row {
        int clock, hourTaps, minuteTaps;
        bool stops;
    };
    // The tap counts are the rotations of kRelojes divided by 30: clock 2 needs 60 / 30 = 2 and
    // 150 / 30 = 5. The time is met on the last tap, so clocks 1 and 5 do not stop before the row
    // is done.
    for (const Row& w : {Row{0, 11, 0, true}, Row{1, 2, 5, false}, Row{2, 4, 6, false}, Row{3, 9, 1, false},
                         Row{4, 6, 8, true}}) {
        const Reloj& r = kRelojes[w.clock];
        SCOPED_TRACE(r.scene);
        fresh({r.clue});
        enter(r.scene);
        taps(kHoraBoton, w.hourTaps);
        taps(kMinutoBoton, w.minuteTaps);
        ASSERT_EQ(flag(r.flag), 1);
        audio().clearEvents();
        // Once round the dial and back to its time.
        taps(kHoraBoton, 12);
        taps(kMinutoBoton, 12);
        if (w.stops) {
            EXPECT_EQ(plays(kGiro), 0);
            EXPECT_EQ(hora()->rotation, r.hour);
            EXPECT_EQ(minuto()->rotation, r.minute);
        } else {
            // Twelve taps on each hand, all of them turning it.
            EXPECT_EQ(plays(kGiro), 24);
            EXPECT_EQ(plays(kItem), 2);  // at its time again after each hand's round
        }
        EXPECT_EQ(flag(r.flag), 1);
        // On clocks 1 and 5 this tap turns nothing. On the others it moves the minute hand 30 past
        // its time, and the flag must not be cleared.
        tap(kMinutoBoton);  // off its time: still set
        EXPECT_EQ(flag(r.flag), 1);
    }
}

// Only the clock's flag is given, not its clue: the flag alone decides the pose on entry. Clocks 2
// to 4, which still turn in the visit that sets them, are also fixed from the next entry on.
TEST_F(Relojes, ASetClockShowsItsTimeOnEveryEntryAndTakesNoTap) {
    for (const Reloj& r : kRelojes) {
        SCOPED_TRACE(r.scene);
        fresh({r.flag});
        enter(r.scene);
        EXPECT_EQ(hora()->rotation, r.hour);
        EXPECT_EQ(minuto()->rotation, r.minute);
        audio().clearEvents();
        tap(kHoraBoton);
        tap(kMinutoBoton);
        EXPECT_EQ(plays(kGiro), 0);
        EXPECT_EQ(hora()->rotation, r.hour);
    }
}

TEST_F(Relojes, EveryHandTurnsAboutTheCentreOfItsBottomEdgeAndClockTwosAreLarger) {
    for (const Reloj& r : kRelojes) {
        SCOPED_TRACE(r.scene);
        fresh({r.flag});
        enter(r.scene);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const float escala = r.scene == std::string("E222RELOJ2") ? 1.5f : 1;
        struct Mano {
            DisplayObject* hand;
            Point pivot;
            float height;
        };
        // The pivots differ by half a unit in height, 122.25 for the hour hand and 121.75 for the
        // minute hand, and are the same in all five scenes. Clock 2's larger scale must not move
        // them.
        for (const Mano& m : {Mano{hora(), {243.25f, 122.25f}, 54}, Mano{minuto(), {243.25f, 121.75f}, 67}}) {
            EXPECT_EQ(m.hand->xScale, escala);
            EXPECT_EQ(m.hand->yScale, escala);
            EXPECT_NEAR(at(m.hand, 0.5f, 1).x, m.pivot.x, 0.01);
            EXPECT_NEAR(at(m.hand, 0.5f, 1).y, m.pivot.y, 0.01);
            // The tip lies a whole hand (scaled) away from the pivot.
            const Point tip = at(m.hand, 0.5f, 0);
            // The distance does not depend on the rotation, so one check fits every pose. On clock
            // 2 the hour hand measures 54 * 1.5 = 81 and the minute hand 67 * 1.5 = 100.5.
            EXPECT_NEAR(std::hypot(tip.x - m.pivot.x, tip.y - m.pivot.y), m.height * escala, 0.05);
        }
    }
}

TEST_F(Relojes, ClocksThreeAndFourWriteEachNewRotationToTheConsole) {
    for (const char* scene : {"E221RELOJ1", "E222RELOJ2", "E223RELOJ3", "E224RELOJ4", "E225RELOJ5"}) {
        SCOPED_TRACE(scene);
        const bool writes = scene == std::string("E223RELOJ3") || scene == std::string("E224RELOJ4");
        fresh({});
        enter(scene);
        // Drops whatever entering the scene wrote, so that only the taps are read.
        logged.clear();
        tap(kHoraBoton);
        tap(kHoraBoton);
        tap(kMinutoBoton);
        std::vector<std::string> numbers;
        // Other log lines are passed over. A rotation written in another form, such as with
        // decimals, would be passed over too and show up as a missing number.
        for (const std::string& l : logged)
            if (l == "-30" || l == "-60" || l == "30") numbers.push_back(l);
        EXPECT_EQ(numbers, writes ? (std::vector<std::string>{"-30", "-60", "30"}) : std::vector<std::string>{});
    }
}

// ------------------------------------------------------------ the room

struct Sala {
    const char* name;
    bool allSet;
    std::initializer_list<const char*> set;
    bool opens;  // the compartment opens with its sounds and the shard slides out
};
// The last two rows differ only in the shard's flag: once it is taken, five set clocks no longer
// open anything.
const Sala kSalas[] = {
    {"no clock set", false, {}, false},
    {"four clocks set", false, {"reloj1a", "reloj2a", "reloj3a", "reloj4a"}, false},
    {"all five set", true, {}, true},
    {"all five set, shard taken", true, {"espejo1t"}, false},
};

TEST_F(Relojes, TheCompartmentOpensOnEntryOnlyWithEveryClockSetAndTheShardThere) {
    for (const Sala& r : kSalas) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        if (r.allSet) allClocks();
        // Cleared before entering, because the opening sounds belong to the entry itself.
        audio().clearEvents();
        enter("E220RELOJES");
        EXPECT_EQ(flag("E220RELOJESV"), 1);
        EXPECT_EQ(plays("Audio/AbrirCloset.wav"), r.opens ? 1 : 0);
        EXPECT_EQ(plays(kItem), r.opens ? 1 : 0);
        EXPECT_EQ(alpha(kCompartimento), r.opens ? 1 : 0);
        wait(1300);  // the slide has ended
        EXPECT_EQ(drawn(kTrozo), r.opens);
        // Tapped in every row, so the rows without a shard also prove that its resting place gives
        // no item and no message.
        tap(kTrozoAbajo);
        EXPECT_EQ(held(56), r.opens ? 1 : 0);
        EXPECT_EQ(showing(kEncontre), r.opens);
        wait(3000);
    }
}

TEST_F(Relojes, TheShardSlidesOutFromUnderTheCompartmentAndIsTakenAsItMoves) {
    fresh({});
    allClocks();
    enter("E220RELOJES");  // the transition's frames have run the slide a little way
    DisplayObject* trozo = find(kTrozo);
    ASSERT_NE(trozo, nullptr);
    wait(1000);
    EXPECT_NEAR(trozo->alpha, 1, 0.01);
    EXPECT_NEAR(trozo->y, 211.75f, 0.01);
    EXPECT_NEAR(at(trozo, 0, 0).y, 148.75f, 0.01);  // resting just below the compartment
    // Once more, taken halfway down.
    enter("E220NOTAS");
    // The change is started directly and the wait is spelled out, so that the shard is caught
    // partway down.
    e().scenes().gotoScene("E220RELOJES", "crossfade");
    wait(300 + 500);
    // Looked up again, since the earlier pointer came from the previous visit to the room. The two
    // assertions that follow make sure the shard is already visible and still moving.
    trozo = find(kTrozo);
    ASSERT_GT(trozo->alpha, 0);
    ASSERT_LT(trozo->y, 211.75f);
    // The point is taken from the shard's present height, 40 below its own y, because the resting
    // point used elsewhere need not lie on it yet.
    const Point mitad{237.87f, trozo->y + 40};
    tap(mitad);
    tap(mitad);
    EXPECT_EQ(held(56), 1);
    EXPECT_EQ(flag("espejo1t"), 1);
    EXPECT_TRUE(showing(kEncontre));
    wait(150);
    EXPECT_FALSE(drawn(kTrozo));
    // Back again: shut and quiet.
    enter("E220NOTAS");
    audio().clearEvents();
    enter("E220RELOJES");
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 0);
    EXPECT_FALSE(drawn(kCompartimento));
}

TEST_F(Relojes, SettingTheLastClockOpensTheCompartmentOnlyOnTheWayBack) {
    fresh({"reloj1a", "reloj2a", "reloj3a", "reloj4a", "pista3b"});
    enter("E225RELOJ5");
    audio().clearEvents();
    taps(kHoraBoton, 6);
    taps(kMinutoBoton, 8);
    ASSERT_EQ(flag("reloj5a"), 1);
    // The sounds are not cleared again after this, so the single play counted at the end can only
    // come from the return to the room.
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 0);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E220RELOJES");
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 1);
}

TEST_F(Relojes, TheBlowerIsTakenAtAnyTimeAndOnce) {
    for (bool todos : {false, true}) {
        SCOPED_TRACE(todos);
        fresh({});
        if (todos) allClocks();
        enter("E220RELOJES");
        // In the second pass this lets the shard's slide end before the blower is tapped.
        wait(3000);
        tap(kSoplador);
        tap(kSoplador);
        EXPECT_EQ(held(27), 1);
        EXPECT_EQ(flag("sopladort"), 1);
        EXPECT_TRUE(showing(kUtil));
        wait(3000);
        enter("E220NOTAS");
        enter("E220RELOJES");
        EXPECT_FALSE(drawn("Graficos/e220soplador.png"));
    }
}

TEST_F(Relojes, TheRoomLeadsToEveryClockToTheNotesAndBack) {
    struct Salida {
        Point at;
        const char* to;
    };
    for (const Salida& s : {Salida{{53, 82}, "E221RELOJ1"}, Salida{{127, 66}, "E222RELOJ2"},
                            Salida{{248, 74}, "E223RELOJ3"}, Salida{{347, 46}, "E224RELOJ4"},
                            Salida{{439, 54}, "E225RELOJ5"}, Salida{kNotas, "E220NOTAS"},
                            Salida{kAtras, "E217INTERIOR"}}) {
        SCOPED_TRACE(s.to);
        fresh({});
        allClocks();  // the clock zones stay armed once set
        // With the shard taken the compartment stays shut, so the exits are tried without the
        // opening going on.
        flags({"espejo1t"});
        enter("E220RELOJES");
        tapAndGo(s.at);
        EXPECT_EQ(scene(), s.to);
        // Matches the five clocks and the notes, whose back button returns to the room. It leaves
        // out E217INTERIOR, which the room's own back button leads to.
        if (std::string(s.to).starts_with("E22")) {
            tapAndGo(kAtras);
            EXPECT_EQ(scene(), "E220RELOJES");
        }
    }
}

// ------------------------------------------------------------ the sheet of notes

TEST_F(Relojes, TheNotesAreNotedOnTheFirstLookAndTellTheirTitle) {
    // Called once, outside the loop, so the second visit finds pista5a already set and must be
    // silent.
    fresh({});
    for (int visita = 0; visita < 2; ++visita) {
        SCOPED_TRACE(visita);
        audio().clearEvents();
        enter("E220NOTAS");
        EXPECT_EQ(flag("pista5a"), 1);
        EXPECT_EQ(plays("Audio/sdibujar.wav"), visita == 0 ? 1 : 0);
        EXPECT_FALSE(showing(kTitulo));
        tap(kHoja);
        EXPECT_TRUE(showing(kTitulo));
        wait(3400);
        EXPECT_TRUE(showing(kTitulo));
        // Together with the wait before it, this places the end of the message between 3400 and
        // 4100 ms after the tap.
        wait(700);
        EXPECT_FALSE(showing(kTitulo));
        tap(kAtras);  // the back button never shows it
        EXPECT_FALSE(showing(kTitulo));
        wait(600);
        EXPECT_EQ(scene(), "E220RELOJES");
    }
}

}  // namespace
}  // namespace area2_test
