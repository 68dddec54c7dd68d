// The river path, its barrel and the frozen river: what the flags draw and
// what then reacts, the staff, the metal bar and the ice pick with their
// refusals, the pick-ups taken while they fade, the loops of the path, the
// glint's pulse and every way out.

#include <initializer_list>

#include "tests/area1/rio.h"

namespace area1_test {
namespace {

constexpr Point kBarril{430, 135};   // the barrel on the current, in its zone
constexpr Point kSendero{150, 100};  // the path on towards the frozen river
constexpr Point kTapa{266, 94};      // the barrel's lid, over the shard
constexpr Point kBrillo{130, 140};   // the glint on the ice, beside the hole
constexpr Point kZafiro{180, 165};   // the sapphire, over the glint

constexpr const char* kLejos = "No puedo llegar hasta el barril, podria caer al agua";
constexpr const char* kSellado = "El barril esta sellado!";
constexpr const char* kTrozo = "Encontre un trozo de espejo";
constexpr const char* kHielo =
    "Algo brilla debajo del hielo que se formo en el rio, que raro este sitio no solia ser tan frio...";
constexpr const char* kZafiroMsg = "He encontrado un zafiro azul";

constexpr const char* kBaston = "Graficos/e118baston.png";
constexpr const char* kAbierto = "Graficos/e118babierto.png";
constexpr const char* kEspejo4 = "Graficos/e118espejo4.png";
constexpr const char* kAgujero = "Graficos/e119agujero.png";
constexpr const char* kGema = "Graficos/e119gema.png";

using Sendero = Rio;

// ------------------------------------------------------------ river path

TEST_F(Sendero, AFreshPathRocksTheBarrelAloneAndRefusesTheBarrel) {
    fresh({});
    give(17);
    enter("E118SENDERO");
    EXPECT_EQ(estado().text("escena"), "E118SENDERO");
    EXPECT_EQ(estado().number("E118SENDEROV"), 1);
    EXPECT_FALSE(drawn(kBaston));
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        tap(kBarril);
        EXPECT_TRUE(showing(kLejos));
        EXPECT_EQ(estado().number("bastonusado"), 0);
        EXPECT_EQ(held(17), 1);
        EXPECT_EQ(shell::inventario::ItemSeleccionado(), item);
        wait(4100);
        EXPECT_EQ(scene(), "E118SENDERO");
    }
}

TEST_F(Sendero, TheStaffHooksTheBarrelAndLeadsToItAtOnce) {
    fresh({});
    give(11);
    enter("E118SENDERO");
    select(11);
    DisplayObject* colgado = find(kBaston);
    audio().clearEvents();
    tap(kBarril);
    tap(kBarril);  // during the cross-fade: nothing more
    EXPECT_EQ(estado().number("bastonusado"), 1);
    EXPECT_EQ(held(11), 0);
    EXPECT_EQ(plays("Audio/BoteRemos.wav"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(showing(kLejos));
    EXPECT_FALSE(shell::barraAbierta());
    wait(250);  // the staff fades in on the barrel as the path fades out
    EXPECT_FLOAT_EQ(colgado->alpha, 1);
    wait(350);
    EXPECT_EQ(scene(), "E118BARRIL");
    // Back on the path the staff hangs from the barrel and turns with it.
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E118SENDERO");
    DisplayObject* baston = find(kBaston);
    DisplayObject* barril = find("Graficos/e118barril.png");
    ASSERT_NE(baston, nullptr);
    EXPECT_EQ(baston->alpha, 1);
    for (int n = 0; n < 5; ++n) {
        wait(900);
        EXPECT_EQ(baston->rotation, barril->rotation);
    }
    give(17);
    select(17);
    tapAndGo(kBarril);  // whatever is selected
    EXPECT_EQ(scene(), "E118BARRIL");
}

TEST_F(Sendero, TheBarrelSwingsBetweenTwoAndMinusTwo) {
    fresh({});
    enter("E118SENDERO");
    DisplayObject* barril = find("Graficos/e118barril.png");
    float lo = 90, hi = -90;
    for (int n = 0; n < 150; ++n) {  // over a period and more
        e().step();
        lo = std::min(lo, barril->rotation);
        hi = std::max(hi, barril->rotation);
    }
    EXPECT_NEAR(lo, -2, 0.01);
    EXPECT_NEAR(hi, 2, 0.01);
}

TEST_F(Sendero, TheWaterFramesTakeTurnsEveryTwoSeconds) {
    fresh({});
    ASSERT_TRUE(e().scenes().gotoScene("E118SENDERO", "crossfade"));
    DisplayObject* f1 = find("Graficos/e118agua1.jpg");
    DisplayObject* f3 = find("Graficos/e118agua3.jpg");
    ASSERT_NE(f1, nullptr);
    wait(1000);  // frame 1 full, frame 3 still out
    EXPECT_NEAR(f1->alpha, 1, 0.05);
    EXPECT_EQ(f3->alpha, 0);
    wait(1000);  // frame 1 out, frame 3 full
    EXPECT_NEAR(f1->alpha, 0, 0.05);
    EXPECT_NEAR(f3->alpha, 1, 0.05);
    wait(1000);  // the next turn: frame 1 full again
    EXPECT_NEAR(f1->alpha, 1, 0.05);
}

TEST_F(Sendero, ComingBackStartsOneSetOfLoopsOnly) {
    fresh({});
    enter("E118SENDERO");
    wait(700);
    const Running first = running();
    for (const char* via : {"E119RIO", "E118BARRIL", "E118SENDERO"}) {
        enter(via);
        enter("E118SENDERO");
        wait(700);
        EXPECT_EQ(running(), first) << "back from " << via;
    }
}

struct Salida {
    const char* from;
    Point at;
    std::initializer_list<const char*> set;
    const char* to;
};
const Salida kSalidas[] = {
    {"E118SENDERO", kSendero, {}, "E119RIO"},
    {"E118SENDERO", kAtras, {}, "E110PUERTA"},
    {"E118SENDERO", kBarril, {"bastonusado"}, "E118BARRIL"},
    {"E118BARRIL", kAtras, {"bastonusado"}, "E118SENDERO"},
    {"E119RIO", {50, 100}, {}, "E121CAVERNA"},
    {"E119RIO", {100, 262}, {}, "E121CAVERNA"},
    {"E119RIO", {420, 150}, {}, "E123LAGO"},
    {"E119RIO", {290, 150}, {}, "E120ESPEJO"},
    {"E119RIO", kAtras, {}, "E118SENDERO"},
};

TEST_F(Sendero, EveryWayOutLeadsOnWithACrossFade) {
    for (const Salida& s : kSalidas) {
        SCOPED_TRACE(std::string(s.from) + " to " + s.to);
        fresh(s.set);
        enter(s.from);
        tapAndGo(s.at);
        EXPECT_EQ(scene(), s.to);
    }
}

// ------------------------------------------------------------ barrel close-up

struct BarrilRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool abierto, trozo;  // drawn
    const char* mensaje;  // shown by a tap on the lid, or null
    bool toma;            // the tap takes the shard
};
const BarrilRow kBarriles[] = {
    {"sealed", {"bastonusado"}, false, false, kSellado, false},
    {"open", {"bastonusado", "barrila"}, true, true, kTrozo, true},
    {"shard taken", {"bastonusado", "barrila", "espejo4t"}, true, false, nullptr, false},
};

TEST_F(Sendero, BarrelRestoreStepDrawsTheFlagsAndArmsWhatIsLeft) {
    for (const BarrilRow& r : kBarriles) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E118BARRIL");
        EXPECT_EQ(estado().number("E118BARRILV"), 1);
        EXPECT_EQ(drawn(kAbierto), r.abierto);
        EXPECT_EQ(drawn(kEspejo4), r.trozo);
        tap(kTapa);
        for (const char* m : {kSellado, kTrozo}) EXPECT_EQ(showing(m), r.mensaje && std::string(m) == r.mensaje) << m;
        EXPECT_EQ(held(59), r.toma ? 1 : 0);
        wait(3100);
    }
}

TEST_F(Sendero, TheLidRefusesAnythingButTheMetalBar) {
    fresh({"bastonusado"});
    give(22);
    enter("E118BARRIL");
    select(22);
    tap(kTapa);
    EXPECT_TRUE(showing(kSellado));
    EXPECT_EQ(estado().number("barrila"), 0);
    EXPECT_EQ(held(22), 1);
    EXPECT_FALSE(drawn(kEspejo4));
}

TEST_F(Sendero, TheMetalBarPriesTheLidAndStaysAndTheShardIsTakenOnceAsItShows) {
    fresh({"bastonusado"});
    give(17);
    enter("E118BARRIL");
    select(17);
    audio().clearEvents();
    tap(kTapa);
    EXPECT_EQ(estado().number("barrila"), 1);
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 1);
    EXPECT_EQ(held(17), 1);  // not consumed, the bar neither closed nor changed
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 17);
    EXPECT_TRUE(shell::barraAbierta());
    EXPECT_FALSE(showing(kSellado));
    wait(100);
    DisplayObject* trozo = find(kEspejo4);
    EXPECT_GT(trozo->alpha, 0);
    EXPECT_LT(trozo->alpha, 1);
    tap(kTapa);  // half shown: taken
    tap(kTapa);  // during its fade: nothing more
    EXPECT_EQ(held(59), 1);
    EXPECT_EQ(estado().number("espejo4t"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kTrozo));
    wait(400);
    EXPECT_FALSE(drawn(trozo));
    EXPECT_TRUE(drawn(kAbierto));
}

// ------------------------------------------------------------ frozen river

struct RioRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool agujero, gema;     // drawn
    const char* onBrillo;   // shown by a tap on the glint, or null
    const char* onZafiro;   // shown by a tap on the sapphire's place, or null
};
const RioRow kRios[] = {
    {"frozen", {}, false, false, kHielo, kHielo},
    {"ice broken", {"egazul"}, true, true, nullptr, kZafiroMsg},
    {"sapphire taken", {"egazul", "gemaat"}, true, false, nullptr, nullptr},
};

TEST_F(Sendero, RiverRestoreStepDrawsTheFlagsAndArmsWhatIsLeft) {
    for (const RioRow& r : kRios) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E119RIO");
        EXPECT_EQ(estado().number("E119RIOV"), 1);
        EXPECT_EQ(drawn(kAgujero), r.agujero);
        EXPECT_EQ(drawn(kGema), r.gema);
        tap(kBrillo);
        for (const char* m : {kHielo, kZafiroMsg}) EXPECT_EQ(showing(m), r.onBrillo && std::string(m) == r.onBrillo) << m;
        wait(4100);
        tap(kZafiro);
        for (const char* m : {kHielo, kZafiroMsg}) EXPECT_EQ(showing(m), r.onZafiro && std::string(m) == r.onZafiro) << m;
        EXPECT_EQ(held(46), r.onZafiro == kZafiroMsg ? 1 : 0);
        wait(4100);
        EXPECT_EQ(scene(), "E119RIO");
    }
}

TEST_F(Sendero, TheIcePickBreaksTheIceOnceAndTheSapphireIsTakenAsItShows) {
    fresh({});
    give(17);
    give(45);
    enter("E119RIO");
    select(17);
    tap(kBrillo);
    EXPECT_TRUE(showing(kHielo));
    EXPECT_EQ(held(17), 1);
    select(45);
    audio().clearEvents();
    tap(kBrillo);
    EXPECT_EQ(estado().number("egazul"), 1);
    EXPECT_EQ(held(45), 0);
    EXPECT_EQ(plays("Audio/Cavar.wav"), 1);
    wait(200);
    DisplayObject* gema = find(kGema);
    EXPECT_GT(gema->alpha, 0);
    EXPECT_LT(gema->alpha, 1);
    tap(kZafiro);  // still fading in: taken, hidden at once
    tap(kZafiro);
    EXPECT_EQ(held(46), 1);
    EXPECT_EQ(estado().number("gemaat"), 1);
    EXPECT_FALSE(drawn(gema));
    EXPECT_TRUE(showing(kZafiroMsg));
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(3100);
    // The glint no longer reacts, whatever is selected.
    select(17);
    tap(kBrillo);
    EXPECT_FALSE(showing(kHielo));
    EXPECT_EQ(held(17), 1);
    EXPECT_TRUE(drawn(kAgujero));
}

TEST_F(Sendero, TheGlintPulsesAlsoOnceTheIceIsBroken) {
    for (bool roto : {false, true}) {
        SCOPED_TRACE(roto);
        fresh({});
        if (roto) flags({"egazul", "gemaat"});
        ASSERT_TRUE(e().scenes().gotoScene("E119RIO", "crossfade"));
        DisplayObject* brillo = find("Graficos/e119cgema.png");
        ASSERT_NE(brillo, nullptr);
        wait(200);
        EXPECT_EQ(brillo->alpha, 1);  // held at full
        wait(550);
        EXPECT_NEAR(brillo->alpha, 0, 0.05);
        wait(1000);
        EXPECT_NEAR(brillo->alpha, 1, 0.05);
        wait(500);
        EXPECT_LT(brillo->alpha, 1);  // and out again
        wait(600);
    }
}

}  // namespace
}  // namespace area1_test
