// A double tap on a corridor's right door: the right doors of the first three
// corridors lie over a wrong door of the next, and the next corridor takes
// touches as soon as its cross-fade begins. The second tap must not carry the
// player through that wrong door; once the cross-fade is over the door works.

#include "tests/finale/finale.h"

namespace finale_test {
namespace {

struct DobleToque {
    const char* pasaje;
    Point puerta;          // its right door
    const char* siguiente;
    const char* debajo;    // where the next corridor's door under it leads
};
// clang-format off
const DobleToque kDobles[] = {
    {"E701PASAJEA", {297, 139}, "E702PASAJEB", "E506TEMBLOR"},
    {"E702PASAJEB", { 63, 139}, "E703PASAJEC", "E226HABITACION"},
    {"E703PASAJEC", {190, 129}, "E704PASAJED", "E613SEGUNDO"},
};
// clang-format on

using DobleToquePasajes = Finale;

TEST_F(DobleToquePasajes, ASecondTapDuringTheCrossFadeGoesThroughNoSecondDoor) {
    for (const DobleToque& d : kDobles) {
        SCOPED_TRACE(d.pasaje);
        fresh(d.pasaje);
        fuera.clear();
        tap(d.puerta);
        ASSERT_EQ(scene(), d.siguiente);
        wait(150);
        ASSERT_TRUE(e().scenes().transitioning());
        tap(d.puerta);
        EXPECT_EQ(scene(), d.siguiente);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        wait(e().scenes().transitionTime());
        EXPECT_EQ(scene(), d.siguiente);
        EXPECT_TRUE(fuera.empty());
        EXPECT_EQ(estado().text("escena"), d.siguiente);
        // Once the corridor is in, the door beneath is an ordinary door again.
        tap(d.puerta);
        EXPECT_EQ(scene(), d.debajo);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 2);
    }
}

}  // namespace
}  // namespace finale_test
