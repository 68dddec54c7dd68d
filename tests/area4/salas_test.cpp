// The two side halls: the painting leads to its close-up, the way back is a
// door with its sound and there is no back button; the small solved picture
// hangs there once the painting's puzzle is solved.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

using Salas = Dentro;

TEST_F(Salas, ThePaintingLeadsCloseAndTheWayBackIsADoor) {
    expectWays({
        {"E412IZQUIERDA", {50, 80}, "E413CUADROI"},
        {"E412IZQUIERDA", {410, 120}, "E411INTERIOR", "Audio/AbrirPuerta.wav"},
        {"E415DERECHA", {430, 80}, "E416CUADROD"},
        {"E415DERECHA", {70, 120}, "E411INTERIOR", "Audio/AbrirPuerta.wav"},
    });
    for (const char* hall : {"E412IZQUIERDA", "E415DERECHA"}) {
        fresh({}, hall);
        EXPECT_EQ(flag(std::string(hall) + "V"), 1);
    }
    // No back button in the left hall: its place leads nowhere.
    fresh({}, "E412IZQUIERDA");
    EXPECT_EQ(find("Batras"), nullptr);
    expectStays("E412IZQUIERDA", kAtras);
}

struct Fila {
    const char* hall;
    const char* flag;
    const char* picture;
};
const Fila kFilas[] = {
    {"E412IZQUIERDA", "parbolr", "Graficos/e412resuelto.png"},
    {"E415DERECHA", "pfloresr", "Graficos/e415resuelto.png"},
};

TEST_F(Salas, TheSolvedPictureHangsOnlyOnceItsPuzzleIsSolved) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.hall);
        fresh({}, r.hall);
        EXPECT_FLOAT_EQ(alphaOf(r.picture), 0);
        fresh({r.flag == std::string("parbolr") ? "pfloresr" : "parbolr"}, r.hall);  // the other puzzle
        EXPECT_FLOAT_EQ(alphaOf(r.picture), 0);
        fresh({r.flag}, r.hall);
        EXPECT_FLOAT_EQ(alphaOf(r.picture), 1);
    }
}

}  // namespace
}  // namespace area4_test
