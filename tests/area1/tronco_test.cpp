// The log's three sockets and stone wheels: stones set over visits, wrong
// items refused, wheels turned by 45 degrees with 360 kept apart from 0, and
// the solving with its delayed return to the pond, acted on once a visit and
// dropped when the log is left first.

#include "tests/area1/jardin.h"

namespace area1_test {
namespace {

struct Hueco {
    const char* rueda;
    Point en;  // the socket zone's centre, over the wheel
    int item;
    const char* flag;
    int vueltas;  // turns to the solved angle from a fresh entry
};
const Hueco kAmarillo{"Graficos/e117ramarillo.png", {264, 85}, 6, "acolocado", 3};
const Hueco kVerde{"Graficos/e117rverde.png", {332, 191}, 7, "vcolocado", 2};
const Hueco kRojo{"Graficos/e117rrojo.png", {208, 191}, 8, "rcolocado", 7};
const Hueco* const kHuecos[] = {&kAmarillo, &kVerde, &kRojo};
constexpr Point kSolape{290, 137};  // where the yellow wheel lies over the green one

constexpr const char* kEspacios = "Parece que algo pudiera colocarse en estos espacios";

class Tronco : public Jardin {
protected:
    void allSet() { flags({"acolocado", "vcolocado", "rcolocado"}); }
    float angle(const Hueco& h) { return find(h.rueda)->rotation; }
    void turn(const Hueco& h, int n) {
        for (int i = 0; i < n; ++i) tap(h.en);
    }
};

TEST_F(Tronco, StonesStayInTheirSocketsAcrossVisits) {
    for (const Hueco* h : kHuecos) give(h->item);
    enter("E117TRONCO");
    for (const Hueco* h : kHuecos) EXPECT_FALSE(drawn(h->rueda)) << h->rueda;
    for (const Hueco* h : {&kRojo, &kAmarillo, &kVerde}) {
        SCOPED_TRACE(h->flag);
        select(h->item);
        audio().clearEvents();
        tap(h->en);
        EXPECT_EQ(estado().number(h->flag), 1);
        EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
        EXPECT_EQ(held(h->item), 0);
        wait(100);  // half faded in: a touch now turns the wheel
        EXPECT_GT(alphaOf(h->rueda), 0);
        EXPECT_LT(alphaOf(h->rueda), 1);
        tap(h->en);
        EXPECT_FLOAT_EQ(angle(*h), 45);
        EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 1);
        // Left and entered again: the stone is in, its wheel back at 0.
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), "E113ESTANQUE");
        enter("E117TRONCO");
        EXPECT_FLOAT_EQ(alphaOf(h->rueda), 1);
        EXPECT_FLOAT_EQ(angle(*h), 0);
    }
    EXPECT_EQ(estado().number("prresuelto"), 0);
}

TEST_F(Tronco, AWrongItemOrNoneIsRefusedSilently) {
    give(7);
    enter("E117TRONCO");
    select(7);
    audio().clearEvents();
    tap(kAmarillo.en);  // the green stone on the yellow socket
    EXPECT_TRUE(showing(kEspacios));
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 0);
    EXPECT_EQ(held(7), 1);
    EXPECT_EQ(estado().number("acolocado"), 0);
    wait(3000);
    shell::inventario::deseleccionar();
    tap(kRojo.en);  // nothing selected; the showing message is not restarted
    wait(1000);     // 4000 after the first: faded out
    EXPECT_FALSE(showing(kEspacios));
    EXPECT_FALSE(drawn(kAmarillo.rueda));
}

TEST_F(Tronco, EightTurnsReach360AndTheNinth45) {
    allSet();
    enter("E117TRONCO");
    for (const Hueco* h : kHuecos) EXPECT_FLOAT_EQ(angle(*h), 0);
    turn(kVerde, 8);
    EXPECT_FLOAT_EQ(angle(kVerde), 360);
    turn(kVerde, 1);
    EXPECT_FLOAT_EQ(angle(kVerde), 45);
    EXPECT_EQ(estado().number("prresuelto"), 0);
}

TEST_F(Tronco, ATouchWhereTwoWheelsOverlapTurnsBoth) {
    allSet();
    enter("E117TRONCO");
    audio().clearEvents();
    tap(kSolape);
    EXPECT_FLOAT_EQ(angle(kAmarillo), 45);
    EXPECT_FLOAT_EQ(angle(kVerde), 45);
    EXPECT_FLOAT_EQ(angle(kRojo), 0);
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 2);
}

TEST_F(Tronco, TheSolvedAnglesReturnToThePondAfter800ms) {
    allSet();
    enter("E117TRONCO");
    turn(kAmarillo, 3);
    turn(kVerde, 2);
    audio().clearEvents();
    turn(kRojo, 6);
    EXPECT_EQ(estado().number("prresuelto"), 0);
    tap(kRojo.en);
    EXPECT_EQ(estado().number("prresuelto"), 1);
    for (const char* s : {"Audio/SItem.wav", "Audio/MoverPiedra.wav", "Audio/stemblor.wav"}) EXPECT_EQ(plays(s), 1) << s;
    // Turned away and back within the 800 ms: no second solving, the return holds.
    turn(kRojo, 8);
    EXPECT_FLOAT_EQ(angle(kRojo), 315);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(scene(), "E117TRONCO");
    wait(300);
    EXPECT_EQ(scene(), "E113ESTANQUE");
    EXPECT_EQ(estado().number("prresuelto"), 1);
    wait(600);
    EXPECT_TRUE(drawn("Graficos/e113piedras.png"));
    tapAndWait({422, 150});  // the log is closed now
    EXPECT_EQ(scene(), "E113ESTANQUE");
}

TEST_F(Tronco, LeavingFirstDropsThePendingReturn) {
    allSet();
    enter("E117TRONCO");
    turn(kAmarillo, 3);
    turn(kVerde, 2);
    turn(kRojo, 7);
    ASSERT_EQ(estado().number("prresuelto"), 1);
    tap(kAtras);
    wait(600);
    ASSERT_EQ(scene(), "E113ESTANQUE");
    engine::Group* pond = group();
    wait(1000);  // past the 800 ms: no second entry into the pond
    EXPECT_EQ(group(), pond);
    EXPECT_TRUE(e().audio().isChannelPlaying(5));
}

TEST_F(Tronco, NothingTurnsUntilTheStonesAreSet) {
    enter("E117TRONCO");
    audio().clearEvents();
    tap(kSolape);
    EXPECT_EQ(plays("Audio/GiroMecanico.wav"), 0);
}

}  // namespace
}  // namespace area1_test
