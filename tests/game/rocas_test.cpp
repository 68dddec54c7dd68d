// The heaps of rocks, moved not long ago, that the kept pickaxe breaks open
// on a stone rune: one row for every scene of every area that has one, each
// played with the same refusals, break, rune and restore.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/articulos.h"
#include "tests/area3/rocas.h"
#include "tests/area3/tercera.h"

namespace rocas_test {
namespace {

struct Caso {
    const char* name;  // the area first, so that a run of one area finds its rows
    Rocas rocas;
    int otro;  // an item the rocks refuse
};
// clang-format off
const Caso kCasos[] = {
    {"area3_E314PUERTA_rocks", {"E314PUERTA", { 42,  79}, "Graficos/e314agujero.png", "Graficos/e314runa.png", "muror3a", "runa3t", shell::kRuna3}, shell::kBarraDeMetal},
    {"area4_E420PASAJE_rocks", {"E420PASAJE", {141, 142}, "Graficos/e420agujero.png", "Graficos/e420runa.png", "muror1a", "runa1t", shell::kRuna1}, shell::kEspadaVorpica},
    {"area5_E513YUNQUE_rocks", {"E513YUNQUE", {374, 139}, "Graficos/e512agujero.png", "Graficos/e512runa.png", "muror2a", "runa2t", shell::kRuna2}, shell::kBarraDeMetal},
    {"area6_E609PUERTA_rocks", {"E609PUERTA", {131, 205}, "Graficos/e609agujero.png", "Graficos/e609runa.png", "muror4a", "runa4t", shell::kRuna4}, shell::kBarraDeMetal},
};
// clang-format on
void PrintTo(const Caso& c, std::ostream* os) { *os << c.name; }

class RocasYRuna : public ConRocas<area3_test::Tercera>, public ::testing::WithParamInterface<Caso> {};

TEST_P(RocasYRuna, TheRocksRefuseAnythingButThePickaxeAndSayTheyWereMoved) { expectRefusals(GetParam().rocas, GetParam().otro); }

TEST_P(RocasYRuna, ThePickaxeBreaksThemAndStaysSelectedAndTheRuneIsTakenOnce) { expectPickaxe(GetParam().rocas); }

TEST_P(RocasYRuna, AsTheFlagsLeaveThem) { expectRestore(GetParam().rocas); }

INSTANTIATE_TEST_SUITE_P(, RocasYRuna, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rocas_test
