// The passage: the rocks refuse anything but the pickaxe, which breaks them
// and stays selected; the rune behind them is taken once, at once or later;
// the way on and back.

#include "tests/area3/rocas.h"
#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

const rocas_test::Rocas kRocas{"E420PASAJE", {141, 142}, "Graficos/e420agujero.png", "Graficos/e420runa.png",
                               "muror1a", "runa1t", 50};

using Pasaje = rocas_test::ConRocas<Dentro>;

TEST_F(Pasaje, TheWaysOut) {
    expectWays({
        {"E420PASAJE", {330, 140}, "E421ESPADA"},
        {"E420PASAJE", kAtras, "E419CAMARA", kBoton},
    });
    fresh({}, "E420PASAJE");
    EXPECT_EQ(flag("E420PASAJEV"), 1);
}

TEST_F(Pasaje, TheRocksRefuseAnythingButThePickaxeAndSayTheyWereMoved) { expectRefusals(kRocas, 36); }

TEST_F(Pasaje, ThePickaxeBreaksTheRocksAndStaysAndTheRuneIsTakenAtOnceAndOnce) { expectPickaxe(kRocas); }

TEST_F(Pasaje, TheRocksAndTheRuneAsTheFlagsLeaveThem) { expectRestore(kRocas); }

}  // namespace
}  // namespace area4_test
