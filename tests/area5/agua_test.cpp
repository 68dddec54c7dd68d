// The water halls: the running water on channel 3 along every way in and out,
// the frame cycles, the fountain's clue and ingot, the pool's glint and crown,
// and the stone doors' slot and lever.

#include <string>

#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

// The tests only listen on this channel, except where one starts the loop itself with
// startAmbience(), so the number has to match the channel the halls use.
constexpr int kCanal = 3;
constexpr Point kHaciaAgua{420, 150};  // E501ENTRADA's water zone
constexpr Point kEstanque{190, 120}, kCuerda{375, 100};
constexpr Point kReloj{280, 165}, kLingoteEn{104, 50};
constexpr Point kBrillo{320, 200}, kCoronaArriba{314, 139}, kHaciaPuertas{145, 90};
constexpr Point kPalancaEn{265, 160}, kRanura{275, 200}, kPaso{140, 150};
constexpr const char* kRelojM = "Hay un viejo reloj debajo del agua , parece marcar las 3:45 P.M.";
constexpr const char* kLingoteM = "Encontre un lingote de oro!";
constexpr const char* kHondoM =
    "Algo brilla en esta area, pero el agua es muy progunda no puedo sacarlo solo con mis manos";
constexpr const char* kRanuraM = "Esta roca tiene una ranura, parece que algo pudiera colocarse en ella";
constexpr const char* kCoronaImg = "Graficos/e510corona.png";
constexpr const char* kCana = "Graficos/e510cana.png";

// Shared fixture for the tests below; it adds just the one walk that more than one of them needs.
class Agua : public Quinta {
protected:
    // Pulls the set lever and walks through the opened doors.
    void cruzar() {
        // Call it only in E511PUERTAS with palancacc set, because the lever has to be in its slot.
        // The wait lets the doors finish sliding; while they are shut the passage ignores a touch
        // and the scene would stay.
        tap(kPalancaEn);
        wait(2600);
        tapAndWait(kPaso);
    }
};

TEST_F(Agua, TheWaterPlaysOnceAlongEveryWayThroughTheHallsAndStopsAtTheirWaysOut) {
    // palancacc puts the lever in its slot from the start, so cruzar() can open the doors later
    // without the item.
    fresh({"cascadad", "palancacc"}, "E501ENTRADA");
    EXPECT_FALSE(playing(kCanal));
    tapAndWait(kHaciaAgua);
    ASSERT_EQ(scene(), "E508HUBAGUA");
    EXPECT_TRUE(playing(kCanal));
    struct Paso {
        Point at;
        const char* to;
        bool suena;
    };
    // The steps form one chain: each touch is made in the scene the step before led to, and the
    // last one ends at the doors, where cruzar() has to begin. The fountain and the pool are also
    // left by the back button, so the water is checked in both directions.
    const Paso ruta[] = {
        {kCuerda, "E509FUENTE", true},      {kAtras, "E508HUBAGUA", true},  {kEstanque, "E510AGUA", true},
        {kHaciaPuertas, "E511PUERTAS", true}, {kAtras, "E510AGUA", true},   {kHaciaPuertas, "E511PUERTAS", true},
    };
    for (const Paso& p : ruta) {
        SCOPED_TRACE(p.to);
        tapAndWait(p.at);
        // Stops the test on a wrong scene, since every later point would then be touched in the
        // wrong place.
        ASSERT_EQ(scene(), p.to);
        EXPECT_EQ(playing(kCanal), p.suena);
    }
    cruzar();
    ASSERT_EQ(scene(), "E512CUARTO");
    EXPECT_FALSE(playing(kCanal));
    for (Point sala : {Point{450, 77}, Point{150, 170}, Point{320, 120}}) {  // the three rooms, and back
        tapAndWait(sala);
        EXPECT_FALSE(playing(kCanal)) << scene();
        tapAndWait(kAtras);
        ASSERT_EQ(scene(), "E512CUARTO");
        EXPECT_FALSE(playing(kCanal));
    }
    // Going back through the doors has to start the water again, as E512CUARTO and its rooms are
    // silent.
    tapAndWait(kAtras);
    ASSERT_EQ(scene(), "E511PUERTAS");
    EXPECT_TRUE(playing(kCanal));
    tapAndWait(kAtras);
    tapAndWait(kAtras);
    ASSERT_EQ(scene(), "E508HUBAGUA");
    EXPECT_TRUE(playing(kCanal));
    // The hub has been entered three times by now: from the entrance, from the fountain and from
    // the pool. The last two found the water running and added no loop.
    EXPECT_EQ(loops(kCanal), 2);  // the hub's first and the inner rooms' way back: never two at once
    tapAndWait(kAtras);
    ASSERT_EQ(scene(), "E501ENTRADA");
    EXPECT_FALSE(playing(kCanal));
}

TEST_F(Agua, AGameResumedInsideTheHallsHasNoWaterUntilTheHubStartsIt) {
    for (const char* where : {"E509FUENTE", "E510AGUA", "E511PUERTAS"}) {
        SCOPED_TRACE(where);
        // Silences whatever an earlier test or pass left running, so that water heard after the
        // entry could only have been started by the hall itself.
        shell::stopAllAmbience();
        fresh({}, where);
        EXPECT_FALSE(playing(kCanal));
    }
    // The loop's last pass left the game in E511PUERTAS, which makes the way to the hub two
    // touches long. The pool on the way must stay silent too, even when entered from another hall.
    tapAndWait(kAtras);  // from the doors to the pool
    EXPECT_FALSE(playing(kCanal));
    tapAndWait(kAtras);
    ASSERT_EQ(scene(), "E508HUBAGUA");
    EXPECT_TRUE(playing(kCanal));
}

TEST_F(Agua, TheRopeIsHeardOnTheWayToTheFountain) {
    fresh({}, "E508HUBAGUA");
    tapAndWait(kCuerda);
    EXPECT_EQ(scene(), "E509FUENTE");
    EXPECT_EQ(plays("Audio/SonidoCuerda.wav"), 1);
}

TEST_F(Agua, TheThreeFramesRunInTurnEverySecond) {
    struct Ciclo {
        const char* scene;
        const char* frames[3];
    };
    // The digits collected below are positions in these lists, not file numbers: for E510AGUA a
    // "1" stands for e510frame2.jpg.
    const Ciclo ciclos[] = {
        {"E508HUBAGUA", {"Graficos/e508frame1.jpg", "Graficos/e508frame2.jpg", "Graficos/e508frame3.jpg"}},
        {"E509FUENTE", {"Graficos/e509frame1.jpg", "Graficos/e509frame2.jpg", "Graficos/e509frame3.jpg"}},
        {"E510AGUA", {"Graficos/e510frame2.jpg", "Graficos/e510frame3.jpg", "Graficos/e510frame4.jpg"}}};
    for (const Ciclo& c : ciclos) {
        SCOPED_TRACE(c.scene);
        estado().reset(shell::Reset::Options);
        ASSERT_TRUE(e().scenes().gotoScene(c.scene, "crossfade"));
        // Over 3 s each frame comes in three times, in turn: the one most in, frame by frame.
        std::string orden;
        int anterior = -1;
        // 90 steps make the 3 s, about 33 ms each. Nine changes in that time give each frame about
        // a third of a second and the whole cycle one second.
        for (int f = 0; f < 90; ++f) {
            e().step();
            int cual = -1;
            // A frame counts only above one half. At an even 0.5 and 0.5 in a cross-fade none is
            // chosen, and at 0.4 and 0.6 the second one is.
            float most = 0.5f;
            for (int k = 0; k < 3; ++k) {
                if (alpha(c.frames[k]) > most) {
                    most = alpha(c.frames[k]);
                    cual = k;
                }
            }
            if (cual >= 0 && cual != anterior) orden += std::to_string(cual + 1);
            // Keeps the last frame through steps where none is chosen, so a frame that dips to one
            // half and returns is not written twice.
            if (cual >= 0) anterior = cual;
        }
        EXPECT_EQ(orden, "123123123");
    }
}

TEST_F(Agua, TheFountainsClockIsNotedOnceAndItsMessageWaitsHalfASecond) {
    fresh({}, "E509FUENTE");
    tap(kReloj);
    EXPECT_EQ(flag("pista3d"), 1);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    EXPECT_FALSE(showing(kRelojM));
    wait(400);
    EXPECT_FALSE(showing(kRelojM));
    wait(400);
    EXPECT_TRUE(showing(kRelojM));
    // Brings the second touch to about 2800 ms, while the message still shows. Had that touch
    // restarted it, it would still be visible at the 4000 ms check.
    wait(2000);
    tap(kReloj);  // not restarted, not noted again
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    wait(1200);  // 4000 ms after the first touch: faded
    EXPECT_FALSE(showing(kRelojM));
    fresh({"pista3d"}, "E509FUENTE");
    tap(kReloj);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 0);
}

TEST_F(Agua, TheIngotIsTakenAndItsMessageClearsTheClocks) {
    fresh({}, "E509FUENTE");
    tap(kReloj);
    // The clock's message comes half a second late, so it has to be on screen before the ingot's
    // message can be seen to replace it.
    wait(800);
    ASSERT_TRUE(showing(kRelojM));
    tap(kLingoteEn);
    EXPECT_EQ(flag("lingotet"), 1);
    EXPECT_EQ(held(kLingote), 1);
    EXPECT_TRUE(showing(kLingoteM));
    EXPECT_FALSE(showing(kRelojM));
    fresh({"lingotet"}, "E509FUENTE");
    EXPECT_FALSE(drawn("Graficos/e509lingote.png"));
}

TEST_F(Agua, TheRodRaisesTheCrownAndTheGlintFadesWithItsRemark) {
    fresh({}, "E510AGUA");
    EXPECT_EQ(alpha("Graficos/flare.png"), 0.6f);
    // Read before the touch, as the wobble is recognised only by the angle having changed.
    const float giro = find("Graficos/flare.png")->rotation;
    tap(kBrillo);
    EXPECT_TRUE(showing(kHondoM));
    EXPECT_NE(find("Graficos/flare.png")->rotation, giro);  // wobbling
    // Gives the first remark time to go, so that its absence after the next touch shows that using
    // the rod raises none.
    wait(4600);
    holding(kCanaDePescar);
    audio().clearEvents();
    tap(kBrillo);
    EXPECT_EQ(flag("canau"), 1);
    EXPECT_EQ(held(kCanaDePescar), 0);
    EXPECT_EQ(plays("Audio/SonidoCana.wav"), 1);
    EXPECT_EQ(alpha(kCoronaImg), 1);
    EXPECT_FALSE(showing(kHondoM));
    wait(300);
    tap(kBrillo);  // still fading: the remark, nothing selected
    EXPECT_TRUE(showing(kHondoM));
    // About 2600 ms after the rod was used the raise has settled: the crown is at its final
    // height, and the glint and the e510ccorona.jpg picture are gone.
    wait(2300);
    EXPECT_EQ(y(kCoronaImg), 138.75f);
    EXPECT_EQ(alpha(kCana), 1);
    EXPECT_EQ(alpha("Graficos/flare.png"), 0);
    EXPECT_EQ(alpha("Graficos/e510ccorona.jpg"), 0);
    // Only the crown is touched, yet the rod has to fade out along with it.
    tap(kCoronaArriba);
    EXPECT_EQ(flag("coronat"), 1);
    EXPECT_EQ(held(kCorona), 1);
    wait(500);
    EXPECT_EQ(alpha(kCoronaImg), 0);
    EXPECT_EQ(alpha(kCana), 0);
}

TEST_F(Agua, EveryVisitBeforeTheCrownIsTakenReplaysTheRaise) {
    struct Visita {
        const char* name;
        std::initializer_list<const char*> flags;
        int cana;          // plays of the rod's sound at the entry
        float brillo;      // the glint's opacity once settled
        bool corona;       // the crown drawn, risen
    };
    // In the middle row the rod is spent but the crown not taken. The entry has to play the raise
    // again, or a player who left early could never reach the crown.
    const Visita visitas[] = {{"untouched", {}, 0, 0.6f, false},
                              {"rod used", {"canau"}, 1, 0, true},
                              {"crown taken", {"canau", "coronat"}, 0, 0, false}};
    for (const Visita& v : visitas) {
        SCOPED_TRACE(v.name);
        estado().reset(shell::Reset::Options);
        flags(v.flags);
        // Cleared before the entry and not after it, because the sound being counted is played by
        // the entry itself.
        audio().clearEvents();
        enter("E510AGUA");
        EXPECT_EQ(plays("Audio/SonidoCana.wav"), v.cana);
        wait(2500);
        EXPECT_NEAR(alpha("Graficos/flare.png"), v.brillo, 1e-4);
        EXPECT_EQ(drawn(kCoronaImg), v.corona);
        EXPECT_EQ(drawn(kCana), v.corona);
        if (v.corona) { EXPECT_EQ(y(kCoronaImg), 138.75f); }
        tap(kBrillo);  // no lock once the rod is used
        // True for the untouched row alone: the second row has the rod's sound, and the third has
        // no glint left.
        EXPECT_EQ(showing(kHondoM), !v.cana && v.brillo > 0);
    }
}

TEST_F(Agua, TheDistantLeverShowsOnceItIsSet) {
    for (bool puesta : {false, true}) {
        SCOPED_TRACE(puesta);
        estado().reset(shell::Reset::Options);
        if (puesta) estado().set("palancacc", 1);
        enter("E510AGUA");
        // The picture is in the scene in both cases and only its opacity follows the flag, so its
        // place, size and angle can be checked even while it is hidden.
        EXPECT_EQ(alpha("Graficos/e122cetro.png"), puesta ? 1 : 0);
        const DisplayObject* p = find("Graficos/e122cetro.png");
        EXPECT_EQ(p->x, 176);  // its bottom-right corner
        EXPECT_EQ(p->y, 116);
        EXPECT_EQ(p->xScale, 0.2f);
        EXPECT_EQ(p->rotation, 20);
    }
}

TEST_F(Agua, TheSlotTakesOnlyTheLoosenedLever) {
    fresh({}, "E511PUERTAS");
    tap(kRanura);
    EXPECT_TRUE(showing(kRanuraM));
    // A wrong item must be refused without being used up: it stays held, no sound plays and the
    // flag stays unset.
    holding(kPalanca);  // the carriage's lever is not the one
    tap(kRanura);
    EXPECT_EQ(flag("palancacc"), 0);
    EXPECT_EQ(held(kPalanca), 1);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
    holding(kPalancaSuelta);
    tap(kRanura);
    EXPECT_EQ(flag("palancacc"), 1);
    EXPECT_EQ(held(kPalancaSuelta), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    wait(400);
    EXPECT_EQ(alpha("Graficos/e122cetro.png"), 1);
    tap(kPaso);  // shut: the passage does not react
    EXPECT_EQ(scene(), "E511PUERTAS");
    // Pulls the lever in the same visit in which it was placed, so it has to work without the
    // scene being entered again.
    cruzar();
    EXPECT_EQ(scene(), "E512CUARTO");
}

TEST_F(Agua, TheLeverPullsOnlyWhileTheDoorsAreShutAndThePassageLeadsOnOnce) {
    fresh({"palancacc"}, "E511PUERTAS");
    EXPECT_EQ(alpha("Graficos/e122cetro.png"), 1);
    EXPECT_EQ(x("Graficos/e511puertai.png"), 89);
    tap(kPaso);
    EXPECT_EQ(scene(), "E511PUERTAS");
    tap(kPalancaEn);
    EXPECT_EQ(plays("Audio/MoverPiedra.wav"), 1);
    EXPECT_EQ(plays("Audio/PalancaMetal.wav"), 1);
    wait(200);
    tap(kPalancaEn);  // before the doors move: again
    EXPECT_EQ(plays("Audio/MoverPiedra.wav"), 2);
    EXPECT_LT(find("Graficos/e122cetro.png")->rotation, 20);  // dipping
    wait(800);
    // An assertion, because the next touch proves something only if the doors have already left
    // their place; before that it would count as one more pull.
    ASSERT_NE(x("Graficos/e511puertai.png"), 89);  // moving
    tap(kPalancaEn);  // nothing once they move
    EXPECT_EQ(plays("Audio/MoverPiedra.wav"), 2);
    wait(2000);
    // Each door slides 120 outwards, the left one from 89 to -31 and the right one from 197.25 to
    // 317.25. The lever was pulled twice, and the distance is still covered only once.
    EXPECT_EQ(x("Graficos/e511puertai.png"), 89 - 120);
    EXPECT_EQ(x("Graficos/e511puertad.png"), 197.25f + 120);
    EXPECT_EQ(find("Graficos/e122cetro.png")->rotation, 20);
    // Entering the doors directly brings no water, so the loop is started by hand; otherwise the
    // silence after the passage would prove nothing.
    startAmbience("Audio/SonidoAgua.wav", kCanal);
    tapAndWait(kPaso);
    EXPECT_EQ(scene(), "E512CUARTO");
    EXPECT_FALSE(playing(kCanal));
    // The opening lasts for one visit only: palancacc keeps the lever in its slot, but the doors
    // have to be pulled open anew.
    tapAndWait(kAtras);  // shut again, the lever in its slot
    EXPECT_EQ(x("Graficos/e511puertai.png"), 89);
    tap(kPaso);
    EXPECT_EQ(scene(), "E511PUERTAS");
}

}  // namespace
}  // namespace area5_test
