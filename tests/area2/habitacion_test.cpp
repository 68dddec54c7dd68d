// The cabin's interior and its bedroom: the ways out of the hub with the
// creaking steps to the bedroom, the hand mirror, and the bedside clock's clue.

#include <initializer_list>
#include <string>

#include "tests/area2/cabana.h"

namespace area2_test {
namespace {

// The first three points are tapped in E217INTERIOR, the last two in E226HABITACION.
constexpr Point kCocina{58, 110};
constexpr Point kRelojes{452, 138};
constexpr Point kDormitorio{253, 128};
constexpr Point kEspejo{316, 206};  // the hand mirror on the bed
constexpr Point kReloj{425, 137};   // the bedside clock

constexpr const char* kUtil = "Esto puede ser util!";
constexpr const char* kHora = "Un reloj de noche, marca las 8:30 P.M.";
constexpr const char* kPasos = "Audio/PasosMadera.wav";
constexpr const char* kDibujar = "Audio/sdibujar.wav";

using Habitacion = Cabana;

TEST_F(Habitacion, TheInteriorLeadsToItsThreeRoomsAndBack) {
    struct Salida {
        Point at;
        const char* to;
        bool steps;
    };
    for (const Salida& s : {Salida{kCocina, "E218COCINA", false}, Salida{kRelojes, "E220RELOJES", false},
                            Salida{kDormitorio, "E226HABITACION", true}, Salida{kAtras, "E216ENTRADAC", false}}) {
        SCOPED_TRACE(s.to);
        // Each row needs its own start, because the tap of the row before has left the interior.
        fresh({});
        give(26);
        enter("E217INTERIOR");
        EXPECT_EQ(flag("E217INTERIORV"), 1);
        // An item is in hand at every exit, so the row also proves that a selection neither blocks
        // the way nor leaves the bar open.
        select(26);
        // Cleared after the selection, so that the counts below hold only the sounds of leaving.
        audio().clearEvents();
        tapAndGo(s.at);
        EXPECT_EQ(scene(), s.to);
        EXPECT_EQ(plays(kPasos), s.steps ? 1 : 0);
        // The std::string makes this compare the text; two const char* would compare addresses.
        EXPECT_EQ(plays("Audio/SBoton.wav"), s.to == std::string("E216ENTRADAC") ? 1 : 0);
        EXPECT_FALSE(shell::barraAbierta());
    }
}

TEST_F(Habitacion, TheBedroomGoesBackToTheInteriorHoweverItWasEntered) {
    fresh({});
    // With the salon as the scene before, a back button that merely returned to the previous scene
    // would fail here.
    enter("E101SALON");  // from anywhere else (the finale has a door into it)
    enter("E226HABITACION");
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E217INTERIOR");
}

TEST_F(Habitacion, TheHandMirrorIsTakenOnce) {
    for (bool tomado : {false, true}) {
        SCOPED_TRACE(tomado);
        fresh({});
        // Set before entering, since the picture is checked right after the scene is built.
        if (tomado) flags({"espejot"});
        enter("E226HABITACION");
        EXPECT_EQ(flag("E226HABITACIONV"), 1);
        EXPECT_EQ(drawn("Graficos/e226espejo.png"), !tomado);
        audio().clearEvents();
        tap(kEspejo);
        // The second tap must add neither a mirror nor a sound: one of each when it was there,
        // none when already taken.
        tap(kEspejo);
        EXPECT_EQ(held(28), tomado ? 0 : 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), tomado ? 0 : 1);
        EXPECT_EQ(showing(kUtil), !tomado);
        if (!tomado) { EXPECT_EQ(flag("espejot"), 1); }
        wait(150);
        EXPECT_FALSE(drawn("Graficos/e226espejo.png"));
    }
}

TEST_F(Habitacion, TheBedsideClockIsNotedAsTheFingerLandsAndTellsItsHourLater) {
    fresh({});
    enter("E226HABITACION");
    // Puts the mirror's message on screen, so that the clock has something to clear.
    tap(kEspejo);
    ASSERT_TRUE(showing(kUtil));
    audio().clearEvents();
    // Began and Ended are sent apart so that the flag and the sound can be checked while the
    // finger is still down.
    e().touch(engine::Phase::Began, 1, kReloj.x, kReloj.y);
    e().step();
    EXPECT_EQ(flag("pista3c"), 1);
    EXPECT_EQ(plays(kDibujar), 1);
    e().touch(engine::Phase::Ended, 1, kReloj.x, kReloj.y);
    e().step();
    EXPECT_FALSE(showing(kUtil));  // cleared at once
    wait(400);
    EXPECT_FALSE(showing(kHora));
    wait(400);
    EXPECT_TRUE(showing(kHora));
    wait(2600);  // 3467 ms after the touch: still held
    // Full alpha means the fade-out has not begun; 600 ms later the message must be gone.
    EXPECT_NEAR(find(kHora)->alpha, 1, 0.01);
    wait(600);
    EXPECT_FALSE(showing(kHora));
    tap(kReloj);  // again: shown, not noted again
    wait(800);
    EXPECT_TRUE(showing(kHora));
    // The events were last cleared before the first touch, so a count of one covers both.
    EXPECT_EQ(plays(kDibujar), 1);
}

TEST_F(Habitacion, ACancelledTouchOnTheBedsideClockStillNotesIt) {
    fresh({});
    enter("E226HABITACION");
    touchAndCancel(kReloj);
    EXPECT_EQ(flag("pista3c"), 1);
    // As long as the wait after which a completed touch shows the hour, so its absence here is no
    // matter of timing.
    wait(800);
    EXPECT_FALSE(showing(kHora));
}

}  // namespace
}  // namespace area2_test
