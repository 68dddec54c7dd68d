// The hatter's door: led to its bolt while the bolt is shut, then a door
// opened by a touch on every visit; the rocks broken by the pickaxe, which is
// kept, and the rune behind them.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kPuerta{233, 160};
constexpr Point kMargen{233, 47};  // in the door zone, above the open door's picture
constexpr Point kRocas{42, 79};    // the rocks, and the rune behind them
constexpr const char* kMovidas = "Parece que estas rocas fueron movidas recientemente";
constexpr const char* kRuna = "Encontre una vieja runa de piedra";
constexpr const char* kAbierta = "Graficos/e314pabierta.png";

using Puerta = Tercera;

TEST_F(Puerta, WhileTheBoltIsShutTheDoorLeadsToIt) {
    fresh({}, "E314PUERTA");
    EXPECT_EQ(flag("E314PUERTAV"), 1);
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E315CERROJO");
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
}

TEST_F(Puerta, OnceTheBoltIsOpenATouchOpensTheDoorOnEveryVisitAndTheOpenDoorLeadsIn) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        fresh({"cerrojoa"}, "E314PUERTA");
        EXPECT_FALSE(drawn(kAbierta));
        tap(kPuerta);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E314PUERTA");
        tap(kPuerta);  // while the open door waits to fade in: nothing
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E314PUERTA");
        EXPECT_FALSE(drawn(kAbierta));  // fades in after 100 ms
        wait(600);
        EXPECT_FLOAT_EQ(alpha(kAbierta), 1);
        tapAndWait(kMargen);  // the zone no longer reacts
        EXPECT_EQ(scene(), "E314PUERTA");
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        tapAndWait(kPuerta);
        EXPECT_EQ(scene(), "E316INTERIORS");
    }
}

TEST_F(Puerta, TheRocksRefuseAnythingButThePickaxeAndSayTheyWereMoved) {
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        if (item) give(item);
        enter("E314PUERTA");
        if (item) select(item);
        audio().clearEvents();
        tap(kRocas);
        EXPECT_TRUE(showing(kMovidas));
        EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 0);
        EXPECT_EQ(flag("muror3a"), 0);
        EXPECT_EQ(shell::inventario::ItemSeleccionado(), item);
        EXPECT_EQ(held(17), item ? 1 : 0);
        wait(400);
        EXPECT_FALSE(drawn("Graficos/e314agujero.png"));
    }
}

TEST_F(Puerta, ThePickaxeBreaksTheRocksAndStaysSelectedAndTheRuneIsTakenOnce) {
    fresh({}, "E314PUERTA");
    give(10);
    select(10);
    audio().clearEvents();
    tap(kRocas);
    EXPECT_EQ(flag("muror3a"), 1);
    EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 1);
    EXPECT_FALSE(showing(kMovidas));
    EXPECT_EQ(held(10), 1);
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 10);
    EXPECT_TRUE(shell::barraAbierta());
    wait(400);
    EXPECT_FLOAT_EQ(alpha("Graficos/e314agujero.png"), 1);
    EXPECT_FLOAT_EQ(alpha("Graficos/e314runa.png"), 1);
    tap(kRocas);  // now the rune
    EXPECT_EQ(held(52), 1);
    EXPECT_EQ(flag("runa3t"), 1);
    EXPECT_TRUE(showing(kRuna));
    tap(kRocas);  // during its fade
    EXPECT_EQ(held(52), 1);
    EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 1);
}

struct Fila {
    const char* name;
    std::initializer_list<const char*> set;
    bool agujero, runa;  // drawn
    bool toma;           // a tap on the rocks takes the rune
};
const Fila kFilas[] = {
    {"rocks whole", {}, false, false, false},
    {"rocks broken", {"muror3a"}, true, true, true},
    {"rune taken", {"muror3a", "runa3t"}, true, false, false},
};

TEST_F(Puerta, TheRocksAndTheRuneAsTheFlagsLeaveThem) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E314PUERTA");
        EXPECT_EQ(drawn("Graficos/e314agujero.png"), r.agujero);
        EXPECT_EQ(drawn("Graficos/e314runa.png"), r.runa);
        tap(kRocas);
        EXPECT_EQ(held(52), r.toma ? 1 : 0);
        EXPECT_EQ(showing(kMovidas), !r.agujero);
    }
}

TEST_F(Puerta, TheBackButtonLeadsToTheHouseFront) {
    fresh({}, "E314PUERTA");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E313SOMBRERERO");
}

}  // namespace
}  // namespace area3_test
