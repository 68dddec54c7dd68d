// The castle grounds: the landing's rocking boat and its two ways, the hub's
// exits, and the carriage's brake lever loosened by the
// wrench and taken only once it rests tilted.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "tests/area4/castillo.h"

namespace area4_test {
namespace {

constexpr Point kBote{380, 280};        // the boat below the grounds zone
constexpr Point kSolape{300, 215};      // where the grounds zone lies over the boat
constexpr Point kTerreno{200, 150};     // the grounds zone alone
constexpr Point kFreno{262, 160};       // the upright lever, under the lever zone
constexpr Point kTorre{420, 190};
constexpr Point kAtrasSobreCastillo{82, 229};  // the back button where the castle zone lies under it

constexpr const char* kSuelta = "La palanca del freno parece suelta";
constexpr const char* kBotePng = "Graficos/e401bote.png";
constexpr const char* kPalancaPng = "Graficos/e404palanca.png";

using Terrenos = Castillo;

TEST_F(Terrenos, EveryWayOutOfTheGrounds) {
    struct Way {
        const char* from;
        Point at;
        const char* to;
    };
    const Way ways[] = {
        {"E401HCASTILLO", kTerreno, "E402HCASTILLOB"},
        {"E401HCASTILLO", kSolape, "E402HCASTILLOB"},   // the grounds zone claims the overlap
        {"E401HCASTILLO", kBote, "E123LAGO"},
        {"E402HCASTILLOB", {150, 150}, "E408ECASTILLO"},
        {"E402HCASTILLOB", {360, 180}, "E404CARRUAJE"},
        {"E402HCASTILLOB", {450, 220}, "E403CANON"},
        {"E402HCASTILLOB", kAtrasSobreCastillo, "E401HCASTILLO"},
        {"E403CANON", kAtras, "E402HCASTILLOB"},
        {"E404CARRUAJE", kTorre, "E405ETORRE"},
        {"E404CARRUAJE", kAtras, "E402HCASTILLOB"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.from) + " to " + w.to);
        fresh({"remousado"});
        enter(w.from);
        EXPECT_EQ(estado().text("escena"), w.from);
        EXPECT_EQ(flag((std::string(w.from) + "V").c_str()), 1);
        EXPECT_TRUE(hudShown());
        audio().clearEvents();
        EXPECT_EQ(tapTo(w.at), w.to);
        EXPECT_EQ(plays("Audio/BoteRemos.wav"), std::string(w.to) == "E123LAGO" ? 1 : 0);
        const auto en = [&w](Point p) { return w.at.x == p.x && w.at.y == p.y; };
        EXPECT_EQ(plays("Audio/SBoton.wav"), en(kAtras) || en(kAtrasSobreCastillo) ? 1 : 0);
    }
}

TEST_F(Terrenos, TheLandingsBoatRocksBetweenTwoAndMinusOne) {
    fresh({"remousado"});
    enter("E401HCASTILLO");
    DisplayObject* bote = find(kBotePng);
    ASSERT_NE(bote, nullptr);
    float lo = 90, hi = -90;
    for (int n = 0; n < 150; ++n) {  // a whole swing there and back
        e().step();
        lo = std::min(lo, bote->rotation);
        hi = std::max(hi, bote->rotation);
    }
    EXPECT_NEAR(lo, -1, 0.01);
    EXPECT_NEAR(hi, 2, 0.01);
    EXPECT_EQ(find("Batras"), nullptr);  // the boat is the only way back
}

// ------------------------------------------------------------ cannonball

// ------------------------------------------------------------ carriage lever

TEST_F(Terrenos, TheFlagsDrawTheLever) {
    struct Row {
        const char* name;
        std::initializer_list<const char*> set;
        bool drawn;
        float rotation;
        bool takes;  // a tap on its shape takes it
    };
    const Row rows[] = {
        {"stuck", {}, true, 0, false},
        {"loosened", {"palancas"}, true, 35, true},
        {"taken", {"palancas", "palancat"}, false, 35, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E404CARRUAJE");
        DisplayObject* palanca = find(kPalancaPng);
        EXPECT_EQ(drawn(palanca), r.drawn);
        EXPECT_EQ(palanca->rotation, r.rotation);
        audio().clearEvents();
        tap(at(palanca, 0.5f, 0.2f));
        EXPECT_EQ(held(33), r.takes ? 1 : 0);
        EXPECT_EQ(flag("palancat"), r.name == std::string("stuck") ? 0 : (r.takes || !r.drawn ? 1 : 0));
        EXPECT_EQ(plays("Audio/ArmarioCerrado.wav"), r.name == std::string("stuck") ? 1 : 0);
        EXPECT_FALSE(showing(kSuelta) != (r.name == std::string("stuck")));
        wait(3100);
    }
}

TEST_F(Terrenos, AnythingButTheWrenchWobblesTheLever) {
    fresh({});
    give(17);
    enter("E404CARRUAJE");
    DisplayObject* palanca = find(kPalancaPng);
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        audio().clearEvents();
        tap(kFreno);
        EXPECT_EQ(plays("Audio/ArmarioCerrado.wav"), 1);
        EXPECT_TRUE(showing(kSuelta));
        EXPECT_EQ(flag("palancas"), 0);
        EXPECT_EQ(selected(), item);
        float lo = 0, hi = 0;
        for (int n = 0; n < 30; ++n) {
            e().step();
            lo = std::min(lo, palanca->rotation);
            hi = std::max(hi, palanca->rotation);
        }
        EXPECT_NEAR(lo, -5, 0.5);
        EXPECT_NEAR(hi, 5, 0.5);
        EXPECT_EQ(palanca->rotation, 0);
        EXPECT_EQ(held(33), 0);
        wait(2500);
    }
    EXPECT_EQ(held(17), 1);
}

TEST_F(Terrenos, ATouchWhileTheRefusalShowsWobblesAgainWithoutRestartingIt) {
    fresh({});
    enter("E404CARRUAJE");
    tap(kFreno);
    wait(2000);
    audio().clearEvents();
    tap(kFreno);
    EXPECT_EQ(plays("Audio/ArmarioCerrado.wav"), 1);
    wait(900);  // past the first showing's hold: not restarted by the second touch
    EXPECT_FALSE(showing(kSuelta));
}

TEST_F(Terrenos, TheWrenchTiltsTheLeverWhichIsTakenOnlyAtRest) {
    fresh({});
    give(66);
    enter("E404CARRUAJE");
    DisplayObject* palanca = find(kPalancaPng);
    select(66);
    audio().clearEvents();
    tap(kFreno);  // loosens it, and the same touch reaches the lever: nothing taken
    EXPECT_EQ(flag("palancas"), 1);
    EXPECT_EQ(held(66), 0);
    EXPECT_EQ(plays("Audio/SonidoAlicate.wav"), 1);
    EXPECT_EQ(held(33), 0);
    EXPECT_FALSE(showing(kSuelta));
    wait(400);
    EXPECT_LT(palanca->rotation, 0);  // first back towards -5
    tap(at(palanca, 0.5f, 0.3f));     // in the middle of the tilt: nothing
    wait(500);
    tap(at(palanca, 0.5f, 0.3f));
    EXPECT_EQ(held(33), 0);
    EXPECT_GT(palanca->rotation, 0);
    EXPECT_LT(palanca->rotation, 35);
    tap(kFreno);  // the loosened zone does nothing more
    EXPECT_EQ(plays("Audio/ArmarioCerrado.wav"), 0);
    wait(700);
    EXPECT_EQ(palanca->rotation, 35);
    audio().clearEvents();
    tap(at(palanca, 0.5f, 0.2f));  // on its turned shape, beside the lever zone
    EXPECT_EQ(flag("palancat"), 1);
    EXPECT_EQ(held(33), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(showing(kSuelta));
    wait(150);
    EXPECT_FALSE(drawn(palanca));
}

TEST_F(Terrenos, TheWrenchDuringTheWobbleStillBringsTheLeverToThirtyFive) {
    fresh({});
    give(66);
    enter("E404CARRUAJE");
    DisplayObject* palanca = find(kPalancaPng);
    tap(kFreno);  // the wobble
    wait(300);
    select(66);
    tap(kFreno);
    EXPECT_EQ(flag("palancas"), 1);
    wait(1600);
    EXPECT_EQ(palanca->rotation, 35);
    tap(at(palanca, 0.5f, 0.2f));
    EXPECT_EQ(held(33), 1);
}

TEST_F(Terrenos, LeavingDuringTheTiltDrawsTheLeverAtRestOnReturn) {
    fresh({});
    give(66);
    enter("E404CARRUAJE");
    select(66);
    tap(kFreno);
    wait(300);
    EXPECT_EQ(tapTo(kAtras), "E402HCASTILLOB");
    enter("E404CARRUAJE");
    DisplayObject* palanca = find(kPalancaPng);
    EXPECT_EQ(palanca->rotation, 35);
    tap(at(palanca, 0.5f, 0.2f));
    EXPECT_EQ(held(33), 1);
}

}  // namespace
}  // namespace area4_test
