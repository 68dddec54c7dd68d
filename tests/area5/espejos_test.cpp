// The west wing: the hub and the mural, the mirrors room's pedestal,
// reflectors and torches, and the stone that slides away.

#include <string>

#include "engine/particles.h"
#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

constexpr Point kPedestal{228, 199};
constexpr Point kControlD{420, 180}, kControlI{351, 180};
constexpr Point kEspejoD{170, 245}, kEspejoI{290, 245};  // the mirror's two poses, clear of the pedestal zone
constexpr Point kAntorchas[] = {{14, 130}, {182, 84}, {309, 66}, {449, 117}};
constexpr Point kPasaje{60, 160};
constexpr const char* kLlamas[] = {"Ellama", "Ellama2", "Ellama3", "Ellama4"};
constexpr const char* kAntorchasM = "Estas antorchas estan apagadas";
constexpr const char* kPedestalM = "Parece que algo puede colocarse en este pedestal";

class Espejos : public Quinta {
protected:
    // Which torches burn: the flames their emitters have sent out.
    std::string llamas() {
        std::string lit;
        for (int t = 0; t < 4; ++t)
            if (e().particles().bornCount(kLlamas[t]) > 0) lit += std::to_string(t + 1);
        return lit;
    }
    void taps(Point p, int n) {
        for (int i = 0; i < n; ++i) tap(p);
    }
    float reflector(int i) { return all("Graficos/e505diamante.png").at(i)->rotation; }  // 0 left, 1 right
};

TEST_F(Espejos, TheHubAndTheMuralLeadWhereTheySay) {
    struct Salida {
        const char* from;
        Point at;
        const char* to;
    };
    const Salida salidas[] = {{"E504HUB", {75, 140}, "E507FOSO"},   {"E504HUB", {230, 150}, "E505ESPEJOS"},
                              {"E504HUB", {368, 195}, "E504MURAL"}, {"E504HUB", kAtras, "E501ENTRADA"},
                              {"E504MURAL", kAtras, "E504HUB"},     {"E505ESPEJOS", kAtras, "E504HUB"}};
    for (const Salida& s : salidas) {
        SCOPED_TRACE(std::string(s.from) + " > " + s.to);
        fresh({}, s.from);
        EXPECT_EQ(flag((std::string(s.from) + "V").c_str()), 1);
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
    }
}

TEST_F(Espejos, TheMuralShowsItsRemarkOnceAtATime) {
    fresh({}, "E504MURAL");
    tap({240, 150});
    EXPECT_TRUE(showing("mural"));
    wait(2000);
    tap({240, 150});
    wait(1000);
    EXPECT_FALSE(showing("mural"));  // not restarted at 2000
}

TEST_F(Espejos, ThePedestalTakesOnlyTheHandMirror) {
    fresh({}, "E505ESPEJOS");
    tap(kPedestal);
    EXPECT_TRUE(showing(kPedestalM));
    holding(kLingote);
    tap(kPedestal);
    EXPECT_EQ(flag("espejoc"), 0);
    EXPECT_EQ(held(kLingote), 1);
    holding(kEspejoDeMano);
    audio().clearEvents();
    tap(kPedestal);
    EXPECT_EQ(flag("espejoc"), 1);
    EXPECT_EQ(held(kEspejoDeMano), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    wait(400);
    EXPECT_EQ(all("Graficos/e505espejo.png").at(0)->alpha, 1);  // right pose
    EXPECT_EQ(all("Graficos/e505rayod1.png").at(0)->alpha, 1);  // ray R1
    // The pedestal zone is gone: the touch reaches the mirror, which turns.
    tap(kPedestal);
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 1);
}

// A reflector turned from 0 by a number of taps, with the mirror on the
// pedestal (or not) facing one side: which torch the last tap lit ("" none).
struct Giro {
    const char* name;
    bool espejo, haciaIzquierda, izquierdo;
    int taps;
    float angulo;
    const char* enciende;
};
const Giro kGiros[] = {
    {"right at 180 lights torch 4", true, false, false, 6, 180, "4"},
    {"right at 240 lights torch 3", true, false, false, 8, 240, "3"},
    {"right at 210 lights nothing", true, false, false, 7, 210, ""},
    {"right at 360 is a stop of its own", true, false, false, 12, 360, ""},
    {"right past 360 goes to 30", true, false, false, 13, 30, ""},
    {"right round again to 180", true, false, false, 18, 180, "4"},
    {"right with the mirror facing left", true, true, false, 6, 180, ""},
    {"right before the mirror is set", false, false, false, 6, 180, ""},
    {"left at -180 lights torch 1", true, true, true, 6, -180, "1"},
    {"left at -240 lights torch 2", true, true, true, 8, -240, "2"},
    {"left at -360 is a stop of its own", true, true, true, 12, -360, ""},
    {"left past -360 goes to -30", true, true, true, 13, -30, ""},
    {"left round again to -240", true, true, true, 20, -240, "2"},
    {"left with the mirror facing right", true, false, true, 6, -180, ""},
    {"left before the mirror is set", false, false, true, 8, -240, ""},
};

TEST_F(Espejos, EachReflectorLightsItsTorchesAtItsAnglesOnlyWhileTheMirrorFacesItsSide) {
    for (const Giro& g : kGiros) {
        SCOPED_TRACE(g.name);
        if (g.espejo) fresh({"espejoc"}, "E505ESPEJOS");
        else fresh({}, "E505ESPEJOS");
        if (g.haciaIzquierda) tap(kEspejoD);
        wait(400);
        taps(g.izquierdo ? kControlI : kControlD, g.taps - 1);
        audio().clearEvents();
        tap(g.izquierdo ? kControlI : kControlD);
        EXPECT_EQ(reflector(g.izquierdo ? 0 : 1), g.angulo);
        EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 1);
        const bool enciende = *g.enciende != 0;
        EXPECT_EQ(plays("Audio/SItem.wav"), enciende ? 1 : 0);
        wait(500);
        if (enciende) EXPECT_NE(llamas().find(g.enciende), std::string::npos) << llamas();
        else if (!g.espejo || g.haciaIzquierda != g.izquierdo) { EXPECT_EQ(llamas(), ""); }  // never lit
        EXPECT_EQ(flag("antorcha"), 0);
    }
}

TEST_F(Espejos, TheShortestSolutionSlidesTheStoneAndOpensThePassage) {
    fresh({}, "E505ESPEJOS");
    holding(kEspejoDeMano);
    tap(kPedestal);
    wait(400);
    taps(kControlD, 8);
    tap(kEspejoD);
    wait(400);
    EXPECT_EQ(reflector(1), 0);  // set back as the mirror turned away
    EXPECT_EQ(all("Graficos/e505rayod2.png").at(0)->alpha, 0);
    audio().clearEvents();
    taps(kControlI, 8);
    EXPECT_EQ(flag("antorcha"), 1);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    EXPECT_EQ(alpha("Graficos/e505entrada.png"), 1);
    wait(500);
    EXPECT_EQ(llamas(), "1234");
    EXPECT_GT(x("Graficos/e505piedra.png"), -80);  // still sliding
    // The passage leads on while the stone still slides, also through torch zone 1.
    tapAndWait(kAntorchas[0]);
    EXPECT_EQ(scene(), "E506TEMBLOR");
}

// The mirror turned away from a side with one of its rays lit: that side's
// three rays fade out and its reflector goes back to 0, so turned back again
// the same six taps reach 180 (or -180) and light the torch once more.
struct Vuelta {
    const char* name;
    bool izquierdo;  // the left side (rays L1-L3) or the right (R1-R3)
    int taps;
    const char* rayo;  // the one lit when the mirror turns
};
const Vuelta kVueltas[] = {
    {"right, R2 lit", false, 6, "Graficos/e505rayod2.png"},
    {"right, R3 lit", false, 8, "Graficos/e505rayod3.png"},
    {"left, L2 lit", true, 6, "Graficos/e505rayod2.png"},
    {"left, L3 lit", true, 8, "Graficos/e505rayod3.png"},
};

TEST_F(Espejos, TurningTheMirrorAwayDarkensThatSideAndSetsItsReflectorBack) {
    for (const Vuelta& v : kVueltas) {
        SCOPED_TRACE(v.name);
        const int lado = v.izquierdo ? 1 : 0;  // the side's rays, in drawing order: R first, then L
        const Point control = v.izquierdo ? kControlI : kControlD;
        const Point haciaEl = v.izquierdo ? kEspejoD : kEspejoI;  // the pose that turns the mirror to the side
        const Point lejos = v.izquierdo ? kEspejoI : kEspejoD;    // and the one that turns it away
        fresh({"espejoc"}, "E505ESPEJOS");
        if (v.izquierdo) tap(haciaEl);
        wait(400);
        taps(control, v.taps);
        wait(400);
        ASSERT_EQ(all(v.rayo).at(lado)->alpha, 1);
        ASSERT_EQ(all("Graficos/e505rayod1.png").at(lado)->alpha, 1);
        tap(lejos);
        wait(400);
        EXPECT_EQ(reflector(v.izquierdo ? 0 : 1), 0);
        for (const char* rayo : {"Graficos/e505rayod1.png", "Graficos/e505rayod2.png", "Graficos/e505rayod3.png"})
            EXPECT_EQ(all(rayo).at(lado)->alpha, 0) << rayo;
        tap(haciaEl);
        wait(400);
        audio().clearEvents();
        taps(control, 6);
        EXPECT_EQ(reflector(v.izquierdo ? 0 : 1), v.izquierdo ? -180 : 180);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    }
}

TEST_F(Espejos, LitTorchesStayLitAndLightingOneAgainReplaysTheSlide) {
    fresh({"espejoc"}, "E505ESPEJOS");
    taps(kControlD, 6);  // torch 4
    taps(kControlD, 1);  // 210: its ray fades, the torch burns on
    wait(400);
    EXPECT_EQ(all("Graficos/e505rayod2.png").at(0)->alpha, 0);
    taps(kControlD, 1);  // 240: torch 3
    tap(kEspejoD);
    taps(kControlI, 8);  // torches 1 and 2
    EXPECT_EQ(flag("antorcha"), 1);
    wait(2100);
    EXPECT_EQ(x("Graficos/e505piedra.png"), -80);
    audio().clearEvents();
    tap(kEspejoI);  // the mirror still turns; back to the right and light torch 4 again
    wait(400);
    taps(kControlD, 6);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    EXPECT_EQ(x("Graficos/e505piedra.png"), -80);
}

TEST_F(Espejos, TheTorchesAnswerUntilTheRoomIsSolvedAndTheMessagesClearEachOther) {
    fresh({}, "E505ESPEJOS");
    for (Point p : kAntorchas) {
        tap(p);
        EXPECT_TRUE(showing(kAntorchasM));
        wait(3100);
    }
    tap(kAntorchas[1]);
    tap(kPedestal);
    EXPECT_TRUE(showing(kPedestalM));
    EXPECT_FALSE(showing(kAntorchasM));
    wait(1000);
    tap(kPedestal);  // not restarted
    wait(2100);
    EXPECT_FALSE(showing(kPedestalM));
}

TEST_F(Espejos, LeavingBeforeTheFourthTorchForgetsTheVisit) {
    fresh({"espejoc"}, "E505ESPEJOS");
    taps(kControlD, 8);
    tapAndWait(kAtras);
    tapAndWait({230, 150});
    ASSERT_EQ(scene(), "E505ESPEJOS");
    EXPECT_EQ(reflector(1), 0);
    EXPECT_EQ(llamas(), "");
    EXPECT_EQ(all("Graficos/e505espejo.png").at(0)->alpha, 1);  // facing right again
    EXPECT_EQ(all("Graficos/e505rayod3.png").at(0)->alpha, 0);
}

TEST_F(Espejos, TheSolvedRoomIsDrawnOpenWithItsFlamesAndNothingTurns) {
    fresh({"espejoc", "antorcha"}, "E505ESPEJOS");
    EXPECT_EQ(alpha("Graficos/e505entrada.png"), 1);
    EXPECT_FALSE(drawn("Graficos/e505piedra.png"));
    EXPECT_FALSE(drawn(all("Graficos/e505rayod1.png").at(0)));
    EXPECT_EQ(all("Graficos/e505espejo.png").at(0)->alpha, 1);
    wait(500);
    EXPECT_EQ(llamas(), "1234");
    tap(kControlD);
    tap(kControlI);
    tap(kEspejoD);
    tap(kAntorchas[2]);
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 0);
    EXPECT_EQ(reflector(1), 0);
    EXPECT_FALSE(showing(kAntorchasM));
    tapAndWait(kPasaje);
    EXPECT_EQ(scene(), "E506TEMBLOR");
}

}  // namespace
}  // namespace area5_test
