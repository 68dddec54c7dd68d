// The throne salon: the throne's message before the board game is solved,
// the slide that plays once and its opening that leads on once its fade-in
// has begun, the end state drawn on later entries, and the opening with the
// passage open.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr Point kTrono{240, 180};    // the throne below the opening
constexpr Point kAbertura{240, 112};
constexpr Point kTablero{230, 260};
constexpr Point kAtrasSobreTablero{87, 230};  // the back button where the board zone's left edge lies under it
constexpr const char* kVacio = "El trono de la reina blanca esta vacio tambien";
constexpr const char* kTronoImg = "Graficos/e418trono.png";
constexpr const char* kAbierto = "Graficos/e418abierto.png";
constexpr const char* kAbiertoR = "Graficos/e418abiertor.png";

using Salon = Dentro;

TEST_F(Salon, TheWaysOut) {
    expectWays({
        {"E418SALON", kTablero, "E418JUEGO"},
        {"E418SALON", kAtrasSobreTablero, "E411INTERIOR", kBoton},
    });
    fresh({}, "E418SALON");
    EXPECT_EQ(flag("E418SALONV"), 1);
}

struct Fila {
    const char* name;
    std::initializer_list<const char*> set;
    float tronoX, abierto, abiertoR;
    const char* opening;  // where the opening leads (the scene stays: no way)
    const char* board;    // where the board zone leads
};
const Fila kFilas[] = {
    {"unsolved", {}, 240.25f, 0, 0, "E418SALON", "E418JUEGO"},
    {"slid", {"tronor", "animart"}, 141.25f, 1, 0, "E419CAMARA", "E418SALON"},
    {"passage open", {"tronor", "animart", "pasajer"}, 141.25f, 0, 1, "E419CAMARA", "E418SALON"},
};

TEST_F(Salon, TheThroneAndTheOpeningAsTheFlagsLeaveThem) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E418SALON");
        audio().clearEvents();
        EXPECT_FLOAT_EQ(find(kTronoImg)->x, r.tronoX);
        EXPECT_FLOAT_EQ(alphaOf(kAbierto), r.abierto);
        EXPECT_FLOAT_EQ(alphaOf(kAbiertoR), r.abiertoR);
        EXPECT_EQ(plays("Audio/Arrastrar.wav"), 0);
        tapAndWait(kAbertura);
        EXPECT_EQ(scene(), r.opening);
        fresh(r.set, "E418SALON");
        tapAndWait(kTablero);
        EXPECT_EQ(scene(), r.board);
    }
}

TEST_F(Salon, TheThroneSaysItIsEmptyOnlyUntilTheBoardGameIsSolved) {
    fresh({}, "E418SALON");
    tap(kTrono);
    EXPECT_TRUE(showing(kVacio));
    EXPECT_EQ(scene(), "E418SALON");
    fresh({"tronor", "animart"}, "E418SALON");
    tap({170, 180});  // the throne where it stands now
    wait(300);
    EXPECT_FALSE(showing(kVacio));
}

TEST_F(Salon, TheFirstEntryAfterTheGameSlidesTheThroneOnceAndTheOpeningLeadsOnAsItFadesIn) {
    estado().reset(shell::Reset::Options);
    estado().set("tronor", 1);
    audio().clearEvents();
    arrive("E418SALON", 34);
    EXPECT_EQ(flag("animart"), 1);  // set as the slide starts
    EXPECT_EQ(plays("Audio/Arrastrar.wav"), 1);
    wait(900);
    EXPECT_FLOAT_EQ(alphaOf(kAbierto), 0);
    tap(kAbertura);  // not shown yet: nothing
    tap(kTablero);   // the board zone is closed
    wait(34);
    EXPECT_EQ(scene(), "E418SALON");
    wait(34);
    EXPECT_FLOAT_EQ(find(kTronoImg)->x, 141.25f);
    EXPECT_GT(alphaOf(kAbierto), 0);
    EXPECT_LT(alphaOf(kAbierto), 1);
    tapAndWait(kAbertura);  // fading in: it leads on
    EXPECT_EQ(scene(), "E419CAMARA");
}

TEST_F(Salon, LeavingDuringTheSlideDrawsTheEndStateOnReturn) {
    estado().reset(shell::Reset::Options);
    estado().set("tronor", 1);
    arrive("E418SALON", 600);  // the cross-fade is over, the slide runs to 1000 ms
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E411INTERIOR");
    audio().clearEvents();
    arrive("E418SALON", 34);
    EXPECT_EQ(plays("Audio/Arrastrar.wav"), 0);
    EXPECT_FLOAT_EQ(find(kTronoImg)->x, 141.25f);
    EXPECT_FLOAT_EQ(alphaOf(kAbierto), 1);
}

}  // namespace
}  // namespace area4_test
