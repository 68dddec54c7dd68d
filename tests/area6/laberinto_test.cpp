// The labyrinth: the entrance view, every way of the nine cells with its slide
// or zoom, the nine pedestals with the heart key on one, what `escena` keeps
// in a pedestal, and exits of a scene being left that never fire again.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/area6/sexta.h"

namespace area6_test {
namespace {

constexpr Point kAdelante{240, 123};
constexpr Point kIzquierda{57, 125};
constexpr Point kDerecha{423, 125};
constexpr Point kAtrasCelda{239, 294};
constexpr Point kLlave{242.37f, 179};
constexpr const char* kLlavePng = "Graficos/e610llave.png";

// A way out of a cell: the point tapped, where it leads, the slide and the
// zoom of the cell's picture as the change runs (1 none).
struct Camino {
    const char* from;
    Point at;
    const char* to;
    const char* effect;
    float zoom;
};
// clang-format off
const Camino kCaminos[] = {
    {"E610A1", kAdelante,   "E610B1",        "crossfade",     2},
    {"E610A1", kIzquierda,  "E610PA1",       "crossfade",     1},
    {"E610A1", kDerecha,    "E610A2",        "moveFromRight", 1},
    {"E610A2", kAdelante,   "E610B2",        "crossfade",     2},
    {"E610A2", kIzquierda,  "E610A1",        "moveFromLeft",  1},
    {"E610A2", kDerecha,    "E610A3",        "moveFromRight", 1},
    {"E610A2", kAtrasCelda, "E610LABERINTO", "crossfade",     1},
    {"E610A3", kAdelante,   "E610B3",        "crossfade",     2},
    {"E610A3", kIzquierda,  "E610A2",        "moveFromLeft",  1},
    {"E610A3", kDerecha,    "E610PA3",       "crossfade",     1},
    {"E610B1", kAdelante,   "E610C1",        "crossfade",     2},
    {"E610B1", kIzquierda,  "E610PB1",       "crossfade",     1},
    {"E610B1", kDerecha,    "E610B2",        "moveFromRight", 1},
    {"E610B1", kAtrasCelda, "E610A1",        "crossfade",     0.7f},
    {"E610B2", kAdelante,   "E610C2",        "crossfade",     2},
    {"E610B2", kIzquierda,  "E610B1",        "moveFromLeft",  1},
    {"E610B2", kDerecha,    "E610B3",        "moveFromRight", 1},
    {"E610B2", {239, 289},  "E610A2",        "crossfade",     0.7f},
    {"E610B3", kAdelante,   "E610C3",        "crossfade",     2},
    {"E610B3", kIzquierda,  "E610B2",        "moveFromLeft",  1},
    {"E610B3", kDerecha,    "E610PB3",       "crossfade",     1},
    {"E610B3", kAtrasCelda, "E610A3",        "crossfade",     0.7f},
    {"E610C1", kAdelante,   "E610PC1A",      "crossfade",     1},
    {"E610C1", kIzquierda,  "E610PC1B",      "crossfade",     1},
    {"E610C1", kDerecha,    "E610C2",        "moveFromRight", 1},
    {"E610C1", kAtrasCelda, "E610B1",        "crossfade",     0.7f},
    {"E610C2", kAdelante,   "E610PC2",       "crossfade",     1},
    {"E610C2", kIzquierda,  "E610C1",        "moveFromLeft",  1},
    {"E610C2", kDerecha,    "E610C3",        "moveFromRight", 1},
    {"E610C2", kAtrasCelda, "E610B2",        "crossfade",     0.7f},
    {"E610C3", kAdelante,   "E610PC3A",      "crossfade",     1},
    {"E610C3", kIzquierda,  "E610C2",        "moveFromLeft",  1},
    {"E610C3", kDerecha,    "E610PC3B",      "crossfade",     1},
    {"E610C3", kAtrasCelda, "E610B3",        "crossfade",     0.7f},
};
// clang-format on

bool backButton(Point p) { return p.y > 250; }

// The current scene's picture, the first child of its group.
std::string picturePath(engine::Group* g) {
    auto* img = dynamic_cast<engine::Image*>(g->children().front().get());
    return img ? img->path() : std::string{};
}

TEST_F(Sexta, EveryWayOfEveryCellLeadsWhereItShouldSlidingOrZoomingAsItGoes) {
    for (const Camino& c : kCaminos) {
        SCOPED_TRACE(std::string(c.from) + " > " + c.to);
        fresh({}, c.from);
        EXPECT_EQ(estado().text("escena"), c.from);
        ASSERT_EQ(picturePath(group()), "Graficos/E610FLABERINTO.jpg");  // one picture for all nine
        std::shared_ptr<DisplayObject> picture = group()->children().front();
        tap(c.at);
        ASSERT_EQ(scene(), c.to);
        EXPECT_EQ(plays("Audio/SBoton.wav"), backButton(c.at) ? 1 : 0);
        // One frame into the change: where the new scene's group stands tells the slide.
        const engine::Group* g = group();
        const std::string effect = c.effect;
        if (effect == "moveFromRight") { EXPECT_GT(g->x, 0); }
        if (effect == "moveFromLeft") { EXPECT_LT(g->x, 0); }
        if (effect == "crossfade") { EXPECT_LT(g->alpha, 1); }
        // The cell left zooms as the cross-fade runs, over 200 ms.
        wait(100);
        if (c.zoom == 1) EXPECT_EQ(picture->xScale, 1);
        else EXPECT_LT(std::abs(picture->xScale - 1), std::abs(c.zoom - 1) - 0.05);  // on its way
        wait(150);
        EXPECT_FLOAT_EQ(picture->xScale, c.zoom);
        EXPECT_FLOAT_EQ(picture->yScale, c.zoom);
        wait(400);
        // The next scene shows its picture at its own size.
        EXPECT_FLOAT_EQ(group()->children().front()->xScale, 1);
    }
}

TEST_F(Sexta, TheFirstRowsOuterCellsHaveNoBackButtonAndTheLabyrinthIsEnteredInTheMiddle) {
    for (const char* cell : {"E610A1", "E610A3"}) {
        SCOPED_TRACE(cell);
        fresh({}, cell);
        EXPECT_EQ(find("Batras"), nullptr);
        tapAndWait(kAtrasCelda);
        EXPECT_EQ(scene(), cell);
    }
    fresh({}, "E608FRENTE");
    tapAndWait({408, 227});
    ASSERT_EQ(scene(), "E610LABERINTO");
    EXPECT_EQ(flag("E610LABERINTOV"), 1);
    tapAndWait({291, 160});
    EXPECT_EQ(scene(), "E610A2");
    tapAndWait(kAtrasCelda);
    EXPECT_EQ(scene(), "E610LABERINTO");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E608FRENTE");
}

struct Pedestal {
    const char* name;
    const char* cell;
    Point way;  // the cell's zone that leads there
};
const Pedestal kPedestales[] = {
    {"E610PA1", "E610A1", kIzquierda},  {"E610PA3", "E610A3", kDerecha},  {"E610PB1", "E610B1", kIzquierda},
    {"E610PB3", "E610B3", kDerecha},    {"E610PC1A", "E610C1", kAdelante}, {"E610PC1B", "E610C1", kIzquierda},
    {"E610PC2", "E610C2", kAdelante},   {"E610PC3A", "E610C3", kAdelante}, {"E610PC3B", "E610C3", kDerecha},
};

TEST_F(Sexta, EveryPedestalKeepsItsCellInEscenaAndLeadsBackToIt) {
    for (const Pedestal& p : kPedestales) {
        SCOPED_TRACE(p.name);
        fresh({"llavect"}, p.cell);
        tapAndWait(p.way);
        ASSERT_EQ(scene(), p.name);
        EXPECT_EQ(estado().text("escena"), p.cell);
        EXPECT_EQ(picturePath(group()), "Graficos/E610PEDESTAL.jpg");
        EXPECT_TRUE(hudShown());
        EXPECT_FALSE(drawn(kLlavePng));
        // Nothing but the back button reacts.
        for (Point q : {kLlave, kAdelante, kIzquierda, kDerecha, kAtrasCelda}) tap(q);
        wait(600);
        EXPECT_EQ(scene(), p.name);
        EXPECT_TRUE(audio().events().empty());
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), p.cell);
        EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    }
}

TEST_F(Sexta, TheCellsAndPedestalsSetNoVisitedFlag) {
    fresh({}, "E610A2");
    const std::string saved = estado().line();
    for (const char* cell : {"E610A3", "E610B2", "E610C3"}) enter(cell);
    enter("E610PC3B");
    // Only `escena` differs from the state of the first cell, saved or in memory.
    EXPECT_EQ(estado().text("escena"), "E610C3");
    estado().set("escena", "E610A2");
    EXPECT_EQ(estado().line(), saved);
    for (const char* name : {"E610A2V", "E610A3V", "E610C3V", "E610PC3BV"}) EXPECT_EQ(flag(name), 0) << name;
}

TEST_F(Sexta, AMenuContinueFromAPedestalReturnsToItsCell) {
    fresh({}, "E610B3");
    tapAndWait(kDerecha);
    ASSERT_EQ(scene(), "E610PB3");
    tapAndWait({440, 285});  // the menu button
    ASSERT_EQ(scene(), "E000MENU");
    EXPECT_FALSE(shell::escenaReanudable("E610PB3"));
    EXPECT_TRUE(shell::escenaReanudable("E610B3"));
    ASSERT_TRUE(e().scenes().gotoScene(estado().text("escena"), "crossfade"));
    EXPECT_EQ(scene(), "E610B3");
}

// The zones of the scene being left, touched again during its cross-fade or
// its zoom: the one leave holds and no second change starts.
TEST_F(Sexta, ExitsOfACellBeingLeftNeverFireAgain) {
    for (Point first : {kAdelante, kIzquierda, kAtrasCelda}) {
        SCOPED_TRACE(first.x + first.y);
        fresh({}, "E610B2");
        std::vector<std::shared_ptr<DisplayObject>> ways;
        for (DisplayObject* z : all("zona")) ways.push_back(z->shared_from_this());
        ways.push_back(find("Batras")->shared_from_this());
        tap(first);
        const std::string to = scene();
        ASSERT_NE(to, "E610B2");
        engine::Group* next = group();
        for (int f = 0; f < 10; ++f) {
            for (const auto& w : ways)
                for (Phase ph : {Phase::Began, Phase::Ended}) {
                    engine::TouchEvent ev;
                    ev.phase = ph;
                    ev.id = 2;
                    ev.x = w->x;
                    ev.y = w->y;
                    EXPECT_FALSE(w->deliverTouch(ev));
                }
            e().step();
        }
        wait(600);
        EXPECT_EQ(scene(), to);
        EXPECT_EQ(group(), next);
        EXPECT_EQ(plays("Audio/SBoton.wav"), first.y > 250 ? 1 : 0);
    }
}

}  // namespace
}  // namespace area6_test
