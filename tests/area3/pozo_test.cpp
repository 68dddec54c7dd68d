// The well: the restore step, the crank fitted and refused, turns that move
// chain, bucket and pliers together between exact stops, the hook that takes
// the bucket only at the top, and the pliers that come up in it.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

constexpr Point kManivela{388, 100};  // the crank, under the socket zone
constexpr Point kGancho{250, 120};    // the hook zone, left of the chain
constexpr const char* kCadena = "Graficos/e304cadena.png";
constexpr const char* kCubo = "Graficos/e304cubo.png";
constexpr const char* kPalanca = "Graficos/e304palanca.png";
constexpr const char* kGirada = "Graficos/e304palancam.png";
constexpr const char* kAlicate = "Graficos/e304alicate.png";
constexpr const char* kLeno = "Graficos/e304tronco.png";
constexpr const char* kSinPalanca = "Hace falta una palanca para hacer funcionar este pozo";
constexpr const char* kSubir = "Tengo que subir la cadena para poder colocar el cubo";
constexpr const char* kVacio = "El gancho esta vacio";
constexpr const char* kUtil = "Esto puede ser util!";

class Pozo : public Villa {
protected:
    float y(const char* name) { return find(name)->y; }
    // Chain, bucket and pliers: the chain's and the bucket's top edges, the pliers' centre.
    void expectAt(float cadena, float cubo, float alicate) {
        EXPECT_FLOAT_EQ(y(kCadena), cadena);
        EXPECT_FLOAT_EQ(y(kCubo), cubo);
        EXPECT_FLOAT_EQ(y(kAlicate), alicate);
    }
    // A tap on the crank and the whole turn.
    void turn() {
        tap(kManivela);
        wait(1000);
    }
};

TEST_F(Pozo, TheRestoreStepDrawsEachFlagsEndState) {
    struct Case {
        std::initializer_list<const char*> set;
        bool leno, manivela, cubo, alicateVisible;
    };
    const Case cases[] = {
        {{}, true, false, false, true},
        {{"troncotomado"}, false, false, false, true},
        {{"manivelac"}, true, true, false, true},
        {{"cuboc"}, true, false, true, true},
        {{"alicatet"}, true, false, false, false},
        {{"troncotomado", "manivelac", "cuboc", "alicatet"}, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(listed(c.set));
        fresh(c.set, "E304POZO");
        EXPECT_EQ(drawn(kLeno), c.leno);
        EXPECT_FLOAT_EQ(alphaOf(kPalanca), c.manivela ? 1 : 0);
        EXPECT_FLOAT_EQ(alphaOf(kCubo), c.cubo ? 1 : 0);
        EXPECT_FLOAT_EQ(alphaOf(kAlicate), 0);  // never at entry
        EXPECT_EQ(find(kAlicate)->isVisible, c.alicateVisible);
        EXPECT_FALSE(drawn(kGirada));
        expectAt(34.5f, 118, 138.25f);          // the chain at its top stop
    }
}

TEST_F(Pozo, TheSocketTakesOnlyTheCrankAndItsTouchDoesNotTurnTheWell) {
    fresh({}, "E304POZO");
    give(30);
    holding(19);
    audio().clearEvents();
    tap(kManivela);  // the bucket on the socket
    EXPECT_TRUE(showing(kSinPalanca));
    EXPECT_EQ(held(19), 1);
    shell::cerrarinventario();
    wait(3000);
    tap(kManivela);  // nothing selected
    EXPECT_TRUE(showing(kSinPalanca));
    EXPECT_EQ(flag("manivelac"), 0);
    wait(3000);
    select(30);
    tap(kManivela);
    EXPECT_EQ(flag("manivelac"), 1);
    EXPECT_EQ(held(30), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 0);
    EXPECT_LT(alphaOf(kPalanca), 1);  // fading in over 300 ms
    wait(300);
    EXPECT_FLOAT_EQ(alphaOf(kPalanca), 1);
    EXPECT_FLOAT_EQ(y(kCadena), 34.5f);
    tap(kManivela);  // the next touch turns it down
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 1);
    wait(1000);
    EXPECT_FLOAT_EQ(y(kCadena), 90);
}

TEST_F(Pozo, ATurnMovesChainBucketAndPliersTogetherBetweenExactStops) {
    fresh({"manivelac"}, "E304POZO");
    audio().clearEvents();
    tap(kManivela);
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 1);
    wait(434);  // half way: 500 ms after the touch ended
    EXPECT_NEAR(y(kCadena), 34.5f + 55.5f / 2, 0.01);
    EXPECT_NEAR(y(kCubo), 118 + 55.5f / 2, 0.01);   // moving unseen
    EXPECT_NEAR(alphaOf(kPalanca), 0, 0.01);
    EXPECT_NEAR(alphaOf(kGirada), 1, 0.01);
    wait(250);
    tap(kManivela);  // between the stops a touch does nothing
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 1);
    wait(300);
    expectAt(90, 173.5f, 193.75f);
    EXPECT_FLOAT_EQ(alphaOf(kPalanca), 1);
    EXPECT_FLOAT_EQ(alphaOf(kGirada), 0);
    turn();
    expectAt(34.5f, 118, 138.25f);
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 2);
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 0);  // no bucket: nothing comes up
    EXPECT_FLOAT_EQ(alphaOf(kCubo), 0);
}

TEST_F(Pozo, TheHookTakesTheBucketOnlyWhileTheChainIsUp) {
    fresh({"manivelac"}, "E304POZO");
    give(5);
    turn();
    holding(19);
    tap(kGancho);  // the chain is down
    EXPECT_TRUE(showing(kSubir));
    EXPECT_EQ(held(19), 1);
    EXPECT_EQ(flag("cuboc"), 0);
    wait(3000);
    select(5);
    tap(kGancho);
    EXPECT_TRUE(showing(kVacio));
    wait(3000);
    shell::cerrarinventario();
    turn();
    select(19);
    audio().clearEvents();
    tap(kGancho);
    EXPECT_EQ(flag("cuboc"), 1);
    EXPECT_EQ(held(19), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    wait(300);
    EXPECT_FLOAT_EQ(alphaOf(kCubo), 1);
    EXPECT_FLOAT_EQ(y(kCubo), 118);
    EXPECT_FALSE(showing(kVacio));
}

TEST_F(Pozo, ThePliersComeUpInTheBucketAndAreTakenForGood) {
    fresh({"manivelac", "cuboc"}, "E304POZO");
    turn();
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 0);  // down: still unseen
    tap(kManivela);                         // the turn up shows them at once
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 1);
    wait(500);
    audio().clearEvents();
    tap({296.5f, y(kAlicate)});             // taken while still rising
    EXPECT_EQ(held(31), 1);
    EXPECT_EQ(flag("alicatet"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kUtil));
    EXPECT_FALSE(drawn(kAlicate));          // hidden at once
    wait(600);
    turn();
    turn();
    EXPECT_FALSE(drawn(kAlicate));          // hidden for good, whatever its opacity
    EXPECT_EQ(held(31), 1);
}

TEST_F(Pozo, PliersLeftInTheBucketAreUnseenOnTheNextEntry) {
    fresh({"manivelac", "cuboc"}, "E304POZO");
    turn();
    turn();
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 1);
    tapAndWait(kAtras);
    enter("E304POZO");
    EXPECT_FLOAT_EQ(alphaOf(kCubo), 1);
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 0);
    turn();
    turn();
    EXPECT_FLOAT_EQ(alphaOf(kAlicate), 1);
}

TEST_F(Pozo, ATurnUnderWayEndsWithTheScene) {
    fresh({"manivelac"}, "E304POZO");
    tap(kManivela);
    tap(kAtras);
    wait(600);
    EXPECT_EQ(scene(), "E303ENTRADA");
    enter("E304POZO");
    expectAt(34.5f, 118, 138.25f);
    tap(kManivela);  // from the top: down again
    wait(1000);
    EXPECT_FLOAT_EQ(y(kCadena), 90);
}

}  // namespace
}  // namespace area3_test
