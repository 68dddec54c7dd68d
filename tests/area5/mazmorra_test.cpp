// The entrance hall, the dungeon's four rune slots and metal door, and the
// beast's room with the vorpal sword.

#include <string>

#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

// Both touches on the door land here: the first opens it, or rattles it while locked, and the next
// one leaves through it.
constexpr Point kPuerta{232, 177};
constexpr const char* kPuertaImg = "Graficos/e502puerta.png";

TEST_F(Quinta, TheEntranceRecordsItselfAndItsExitsLeadOnAndBack) {
    struct Salida {
        Point at;
        const char* to;
    };
    const Salida salidas[] = {{{260, 100}, "E502MAZMORRA"}, {{90, 100}, "E504HUB"}, {{420, 150}, "E508HUBAGUA"},
                              {kAtras, "E121CAVERNA"}};
    // Each exit starts from a fresh entrance, because following the one before has already left
    // the scene.
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.to);
        fresh({"cascadad"}, "E501ENTRADA");
        EXPECT_EQ(estado().text("escena"), "E501ENTRADA");
        EXPECT_EQ(flag("E501ENTRADAV"), 1);
        EXPECT_TRUE(hudShown());
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
    }
}

// The slots by their zones, with the rune each takes and the flag and picture it sets.
struct Hueco {
    Point at;
    int runa;
    const char* flag;
    const char* img;
};
// The order counts, since the tests below index this table. A slot's number is not its rune's
// number: the first slot, flag runa1c, takes kRuna2, and the second takes kRuna4.
constexpr Hueco kHuecos[] = {{{142, 143}, kRuna2, "runa1c", "Graficos/e502runa1.png"},
                             {{142, 214}, kRuna4, "runa2c", "Graficos/e502runa2.png"},
                             {{329, 144}, kRuna1, "runa3c", "Graficos/e502runa3.png"},
                             {{329, 214}, kRuna3, "runa4c", "Graficos/e502runa4.png"}};
constexpr int kLasRunas[] = {kRuna1, kRuna2, kRuna3, kRuna4};

// Sixteen pairs are tried, four slots by four runes, and one rune in four is accepted at each
// slot. Starting fresh for every pair keeps an accepted rune from filling the slot for the next
// try.
TEST_F(Quinta, EachSlotTakesOnlyItsOwnRune) {
    for (const Hueco& h : kHuecos) {
        for (int runa : kLasRunas) {
            SCOPED_TRACE(std::string(h.flag) + " offered rune " + std::to_string(runa));
            fresh({}, "E502MAZMORRA");
            holding(runa);
            audio().clearEvents();
            tap(h.at);
            // This one result decides every expectation below. At the first slot kRuna2 gives flag
            // 1, held 0, one sound and no message; kRuna1 gives flag 0, held 1, no sound and the
            // message.
            const bool toma = runa == h.runa;
            EXPECT_EQ(flag(h.flag), toma ? 1 : 0);
            EXPECT_EQ(held(runa), toma ? 0 : 1);
            EXPECT_EQ(plays("Audio/ColocarMetal.wav"), toma ? 1 : 0);
            EXPECT_EQ(showing("Parece que algo pudiera colocarse en estos espacios"), !toma);
            wait(400);
            EXPECT_EQ(alpha(h.img), toma ? 1 : 0);
            EXPECT_EQ(flag("puertaja"), 0);
        }
    }
}

TEST_F(Quinta, OnlyTheFourthRuneUnlocksTheDoorWhicheverOrder) {
    // Indices into kHuecos: {2, 0, 3, 1} sets runa3c, runa1c, runa4c and then runa2c.
    const int ordenes[][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const auto& orden : ordenes) {
        SCOPED_TRACE(std::to_string(orden[0]) + std::to_string(orden[1]) + std::to_string(orden[2]) +
                     std::to_string(orden[3]));
        fresh({}, "E502MAZMORRA");
        for (int k = 0; k < 4; ++k) {
            const Hueco& h = kHuecos[orden[k]];
            holding(h.runa);
            // Cleared at every step so the counts below belong to this tap alone; otherwise the
            // fourth rune would find four placing sounds.
            audio().clearEvents();
            tap(h.at);
            EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
            EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), k == 3 ? 1 : 0);
            EXPECT_EQ(flag("puertaja"), k == 3 ? 1 : 0);
        }
        // The same visit: the door opens and leads on.
        tap(kPuerta);
        EXPECT_EQ(plays("Audio/PuertaMetal.wav"), 1);
        // Long enough for the door to fade out completely, so the next touch meets an open door.
        wait(1100);
        EXPECT_EQ(alpha(kPuertaImg), 0);
        tapAndWait(kPuerta);
        EXPECT_EQ(scene(), "E503JABBER");
    }
}

TEST_F(Quinta, RunesSetOverSeveralVisitsStayAndTheLastOpensTheDoor) {
    fresh({"runa1c", "runa3c", "runa4c"}, "E502MAZMORRA");
    EXPECT_EQ(alpha("Graficos/e502runa1.png"), 1);
    EXPECT_EQ(alpha("Graficos/e502runa2.png"), 0);
    EXPECT_EQ(alpha("Graficos/e502runa3.png"), 1);
    EXPECT_EQ(alpha("Graficos/e502runa4.png"), 1);
    // This is the right rune for the first slot, so it can only be refused because the slot is
    // already filled.
    holding(kRuna2);  // a set slot takes nothing more
    tap(kHuecos[0].at);
    EXPECT_EQ(held(kRuna2), 1);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
    holding(kRuna4);
    tap(kHuecos[1].at);
    EXPECT_EQ(flag("puertaja"), 1);
}

TEST_F(Quinta, TheLockedDoorRattlesAndAlwaysComesToRestWhereItStood) {
    // Three runes without puertaja: one short of unlocking.
    fresh({"runa1c", "runa2c", "runa3c"}, "E502MAZMORRA");
    EXPECT_EQ(x(kPuertaImg), 173.5f);
    tap(kPuerta);
    EXPECT_EQ(plays("Audio/PuertaMetalCerrada.wav"), 1);
    EXPECT_NE(x(kPuertaImg), 173.5f);
    // The door is off its resting place at this moment. A rattle that took its current x as the
    // place to return to would end away from 173.5.
    tap(kPuerta);  // again during the rattle
    EXPECT_EQ(plays("Audio/PuertaMetalCerrada.wav"), 2);
    wait(400);
    EXPECT_EQ(x(kPuertaImg), 173.5f);
    EXPECT_EQ(alpha(kPuertaImg), 1);
    // Waits as long as a real exit is given, so staying in the scene shows that no change was
    // under way.
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E502MAZMORRA");
    EXPECT_EQ(plays("Audio/PuertaMetal.wav"), 0);
}

TEST_F(Quinta, TheSolvedDungeonIsShutOnEveryVisitAndATouchDuringTheFadeLeavesAtOnce) {
    fresh({"runa1c", "runa2c", "runa3c", "runa4c", "puertaja"}, "E502MAZMORRA");
    for (const Hueco& h : kHuecos) EXPECT_EQ(alpha(h.img), 1) << h.img;
    EXPECT_EQ(alpha(kPuertaImg), 1);
    tap(kPuerta);
    wait(300);
    // Makes sure the second touch really comes mid-fade; with the door already gone, the test
    // would prove nothing about an early exit.
    ASSERT_GT(alpha(kPuertaImg), 0);  // still fading
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E503JABBER");
    // Still one: the touch during the fade leaves without opening the door again.
    EXPECT_EQ(plays("Audio/PuertaMetal.wav"), 1);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E502MAZMORRA");
    EXPECT_EQ(alpha(kPuertaImg), 1);  // shut again
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E501ENTRADA");
}

TEST_F(Quinta, TheSlotMessageIsNotRestartedWhileItShows) {
    fresh({}, "E502MAZMORRA");
    tap(kHuecos[0].at);
    wait(1500);
    // A different slot, so the message must be shared by all the slots. Restarted here, it would
    // be only 1200 ms old at the next check and 1800 ms old at the last.
    tap(kHuecos[2].at);
    wait(1200);  // 2700 ms after the first show: fading out, not shown again
    EXPECT_LT(alpha("Parece que algo pudiera colocarse en estos espacios"), 1);
    wait(600);
    EXPECT_FALSE(showing("Parece que algo pudiera colocarse en estos espacios"));
}

}  // namespace
}  // namespace area5_test
