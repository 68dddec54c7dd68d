// The last room: the HUD as the way in left it, the zone that hides the HUD
// and starts the epilogue, and the back button that leaves the HUD shown.

#include "tests/finale/finale.h"

namespace finale_test {
namespace {

constexpr Point kBolsa{43, 290};  // the closed bag of the HUD
constexpr Point kZona{240, 230};

using Final = Finale;

TEST_F(Final, TheFourthCorridorsRightDoorOpensTheLastRoomWithTheHudShown) {
    fresh("E704PASAJED");
    tap({414, 139});
    wait(600);
    ASSERT_EQ(scene(), "E705FINAL");
    EXPECT_EQ(estado().text("escena"), "E705FINAL");
    EXPECT_EQ(flag("E705FINALV"), 0);
    EXPECT_TRUE(hudShown());
    tap(kBolsa);  // the bag opens the bar there
    EXPECT_TRUE(shell::barraAbierta());
    EXPECT_TRUE(inventoryShown());
    for (const char* emisor : {"ELUZ", "EHOJAS", "EPOLVO"}) EXPECT_FALSE(particles().hasEmitter(emisor)) << emisor;
    // Its construction neither shows nor hides the HUD.
    shell::ocultarhud();
    enter("E705FINAL");
    EXPECT_FALSE(hudShown());
}

TEST_F(Final, TheZoneBelowTheMiddleHidesTheHudAndStartsTheEpilogue) {
    fresh("E704PASAJED");
    tap({414, 139});
    wait(600);
    give(5);
    select(5);
    ASSERT_TRUE(shell::barraAbierta());
    audio().clearEvents();
    tap({135, 230});  // left of the zone: nothing
    tap({240, 178});  // above it: nothing
    EXPECT_EQ(scene(), "E705FINAL");
    EXPECT_EQ(plays("Audio/SoltarPagina.wav"), 0);
    tap({141, 181});  // its upper left corner (the open bar lies over its lower part)
    EXPECT_EQ(scene(), "EEPILOGO");
    EXPECT_EQ(plays("Audio/SoltarPagina.wav"), 1);
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(inventoryShown());
    EXPECT_FALSE(shell::barraAbierta());
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 0);
    wait(600);
    EXPECT_EQ(estado().text("escena"), "E705FINAL");  // the epilogue records the last room
    EXPECT_EQ(flag("EEPILOGOV"), 0);
    EXPECT_FALSE(hudShown());
}

TEST_F(Final, TheBackButtonReturnsToTheFourthCorridorWithTheHudAndTheBagUsable) {
    fresh("E704PASAJED");
    tap({414, 139});
    wait(600);
    give(5);
    audio().clearEvents();
    tap(kAtras);
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    EXPECT_EQ(plays("Audio/SoltarPagina.wav"), 0);
    wait(600);
    ASSERT_EQ(scene(), "E704PASAJED");
    EXPECT_TRUE(hudShown());
    tap(kBolsa);
    wait(300);
    EXPECT_TRUE(shell::barraAbierta());
}

}  // namespace
}  // namespace finale_test
