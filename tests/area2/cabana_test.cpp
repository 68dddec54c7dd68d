// The cabin grounds: the fork and the cart with their falling leaves, the
// emerald in the cart, the sundial's clue, the door without a handle and the
// handle that opens it; what the flags draw and every way out.

#include <initializer_list>
#include <string>

#include "tests/area2/cabana.h"

namespace area2_test {
namespace {

constexpr Point kCarreta{50, 81};     // E213DCABANA: the way to the cart
constexpr Point kCabana{346, 70};     // E213DCABANA: the way to the cabin
constexpr Point kCaja{194, 236};      // E214CARRETA: the cart's bed
constexpr Point kPuerta{225, 200};    // E215CABANA: the way to the door
constexpr Point kSol{413, 216};       // E215CABANA: the sundial
constexpr Point kGema{246, 135};      // E214ICARRETA: the emerald
constexpr Point kLado{420, 60};       // somewhere on a close-up's picture, away from its objects
constexpr Point kEntrada{230, 110};   // E216ENTRADAC: the door zone, above the open door's picture
constexpr Point kAbierta{232, 202};   // E216ENTRADAC: the open door
constexpr Point kCerradura{78, 97};   // E216PUERTA: the lock zone

constexpr const char* kCayo = "La esmeralda del arbol cayo en esta carreta";
constexpr const char* kVacia = "Al parecer esta carreta esta vacia";
constexpr const char* kHoraSol = "Un reloj de sol si no me equivoco marca las 3:00 P.M.";
constexpr const char* kSinManecilla = "No puedo abrir esta puerta, no tiene manecilla";
constexpr const char* kEsmeralda = "Graficos/e214gema.png";
constexpr const char* kManecilla = "Graficos/e216manecilla.png";
constexpr const char* kPuertaAbierta = "Graficos/e216pabierta.png";
constexpr const char* kDibujar = "Audio/sdibujar.wav";

using Terreno = Cabana;

struct Salida {
    const char* from;
    Point at;
    std::initializer_list<const char*> set;
    const char* to;
};
const Salida kSalidas[] = {
    {"E213DCABANA", kCarreta, {}, "E214CARRETA"},
    {"E213DCABANA", kCabana, {}, "E215CABANA"},
    {"E214CARRETA", kCaja, {}, "E214ICARRETA"},
    {"E214CARRETA", kAtras, {}, "E213DCABANA"},
    {"E214ICARRETA", kAtras, {}, "E214CARRETA"},
    {"E215CABANA", kPuerta, {}, "E216ENTRADAC"},  // above the open bar
    {"E215CABANA", kSol, {}, "E215RELOJS"},
    {"E215CABANA", kAtras, {}, "E213DCABANA"},
    {"E215RELOJS", kAtras, {}, "E215CABANA"},
    {"E216ENTRADAC", kEntrada, {}, "E216PUERTA"},
    {"E216ENTRADAC", kAtras, {"manecillac"}, "E215CABANA"},
    {"E216PUERTA", kAtras, {}, "E216ENTRADAC"},
};

TEST_F(Terreno, EveryWayOutLeadsOnWhateverIsSelected) {
    for (const Salida& s : kSalidas) {
        for (int item : {0, 26}) {
            SCOPED_TRACE(std::string(s.from) + " to " + s.to + " holding " + std::to_string(item));
            fresh(s.set);
            give(26);
            enter(s.from);
            if (item) select(item);
            tapAndGo(s.at);
            EXPECT_EQ(scene(), s.to);
            EXPECT_EQ(estado().text("escena"), s.to);
            EXPECT_FALSE(shell::barraAbierta());
        }
    }
}

TEST_F(Terreno, TheForkLeadsBackToTheWoods) {
    fresh({});
    enter("E213DCABANA");
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E203BOSQUES");
    EXPECT_EQ(estado().text("escena"), "E203BOSQUES");
}

TEST_F(Terreno, EachSceneRecordsItselfAndItsVisitButTheCartsInside) {
    for (const char* name : {"E213DCABANA", "E214CARRETA", "E215CABANA", "E215RELOJS", "E216ENTRADAC", "E216PUERTA"}) {
        SCOPED_TRACE(name);
        fresh({});
        enter(name);
        EXPECT_EQ(estado().text("escena"), name);
        EXPECT_EQ(flag((std::string(name) + "V").c_str()), 1);
        EXPECT_TRUE(hudShown());
    }
    fresh({});
    enter("E214ICARRETA");
    EXPECT_EQ(estado().text("escena"), "E214ICARRETA");
    EXPECT_EQ(flag("E214ICARRETAV"), 0);
}

TEST_F(Terreno, LeavesFallOnThePathAndAtTheCartOnly) {
    struct Row {
        const char* from;
        Point at;  // the way to the scene, or none
        const char* scene;
        bool leaves;
    };
    for (const Row& r : {Row{nullptr, {}, "E213DCABANA", true}, Row{"E213DCABANA", kCabana, "E215CABANA", false},
                         Row{"E213DCABANA", kCarreta, "E214CARRETA", true},
                         Row{"E214CARRETA", kCaja, "E214ICARRETA", false}}) {
        SCOPED_TRACE(r.scene);
        fresh({});
        if (r.from) {
            enter(r.from);
            tapAndGo(r.at);
        } else {
            enter(r.scene);
        }
        ASSERT_EQ(scene(), r.scene);
        wait(3000);
        EXPECT_EQ(e().particles().hasEmitter("EHOJAS"), r.leaves);
        if (r.leaves) {
            EXPECT_GT(e().particles().bornCount("EHOJAS"), 0);
            EXPECT_TRUE(e().particles().hasType("hojas"));
            EXPECT_TRUE(e().particles().hasType("hojas3"));
            EXPECT_FALSE(e().particles().hasType("hojas2"));
        }
    }
}

// ------------------------------------------------------------ the cart's inside

struct CarretaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool gema;           // the emerald drawn at once
    const char* picture; // shown by a tap on the picture, or null
    const char* onGema;  // shown by a tap on the emerald's place, or null
    int takes;           // emeralds held after the taps
    int taken;           // `gemavt` after the taps
};
const CarretaRow kCarretas[] = {
    {"rope not cut", {}, false, kVacia, kVacia, 0, 0},
    {"emerald fallen", {"egemav"}, true, nullptr, kCayo, 1, 1},
    {"emerald taken", {"egemav", "gemavt"}, false, nullptr, nullptr, 0, 1},
};

TEST_F(Terreno, TheCartShowsTheEmeraldOnlyOnceItFellAndGivesItOnce) {
    for (const CarretaRow& r : kCarretas) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E214ICARRETA");
        EXPECT_EQ(drawn(kEsmeralda), r.gema);
        if (r.gema) {
            EXPECT_EQ(alpha(kEsmeralda), 1);  // no falling: drawn at once
        }
        audio().clearEvents();
        tap(kLado);
        for (const char* m : {kCayo, kVacia}) EXPECT_EQ(showing(m), r.picture && std::string(m) == r.picture) << m;
        wait(3600);
        tap(kGema);
        tap(kGema);  // a second tap while it fades gives nothing more
        for (const char* m : {kCayo, kVacia}) EXPECT_EQ(showing(m), r.onGema && std::string(m) == r.onGema) << m;
        EXPECT_EQ(held(47), r.takes);
        EXPECT_EQ(plays("Audio/SItem.wav"), r.takes);
        wait(200);
        EXPECT_FALSE(drawn(kEsmeralda));
        EXPECT_EQ(flag("gemavt"), r.taken);
        wait(3600);
    }
}

TEST_F(Terreno, TheBackButtonOfTheCartNeverShowsTheRemark) {
    fresh({});
    enter("E214ICARRETA");
    tap(kAtras);
    EXPECT_FALSE(showing(kVacia));
    wait(600);
    EXPECT_EQ(scene(), "E214CARRETA");
}

// ------------------------------------------------------------ the sundial

TEST_F(Terreno, TheSundialNotesItsClueAsTheFingerLandsAndShowsItsHourLater) {
    fresh({});
    enter("E215RELOJS");
    audio().clearEvents();
    e().touch(engine::Phase::Began, 1, kLado.x, kLado.y);
    e().step();
    EXPECT_EQ(flag("pista3a"), 1);  // before the finger lifts
    EXPECT_EQ(plays(kDibujar), 1);
    EXPECT_FALSE(showing(kHoraSol));
    e().touch(engine::Phase::Ended, 1, kLado.x, kLado.y);
    e().step();
    wait(400);
    EXPECT_FALSE(showing(kHoraSol));  // it fades in from 500 ms on
    wait(400);
    EXPECT_TRUE(showing(kHoraSol));
    tap(kLado);  // showing: not restarted, and the clue is not noted again
    EXPECT_EQ(plays(kDibujar), 1);
    wait(3100);  // 3967 ms after the touch: still held
    EXPECT_NEAR(find(kHoraSol)->alpha, 1, 0.01);
    wait(600);
    EXPECT_FALSE(showing(kHoraSol));
    // Once it has gone a later touch shows it again, with no new drawing.
    tap(kLado);
    wait(800);
    EXPECT_TRUE(showing(kHoraSol));
    EXPECT_EQ(plays(kDibujar), 1);
}

TEST_F(Terreno, ACancelledTouchOnTheSundialStillNotesTheClueButShowsNothing) {
    fresh({});
    enter("E215RELOJS");
    touchAndCancel(kLado);
    EXPECT_EQ(flag("pista3a"), 1);
    wait(800);
    EXPECT_FALSE(showing(kHoraSol));
}

TEST_F(Terreno, TheSundialsBackButtonNeverNotesTheClue) {
    fresh({});
    enter("E215RELOJS");
    tap(kAtras);
    wait(600);
    EXPECT_EQ(scene(), "E215CABANA");
    EXPECT_EQ(flag("pista3a"), 0);
}

// ------------------------------------------------------------ the door and its handle

TEST_F(Terreno, TheHandleIsRefusedForAnyOtherItemOrNoneAndStays) {
    fresh({});
    give(26);
    give(24);
    enter("E216PUERTA");
    for (int item : {0, 26}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        audio().clearEvents();
        tap(kCerradura);
        EXPECT_TRUE(showing(kSinManecilla));
        EXPECT_EQ(selected(), item);
        EXPECT_EQ(held(26), 1);
        EXPECT_EQ(flag("manecillac"), 0);
        EXPECT_FALSE(drawn(kManecilla));
        EXPECT_EQ(audio().events().size(), 0u);  // no locked sound
        wait(4600);
        EXPECT_FALSE(showing(kSinManecilla));
    }
}

TEST_F(Terreno, TheHandleIsFittedWobblesAndIsUsedUp) {
    fresh({});
    give(24);
    enter("E216PUERTA");
    select(24);
    audio().clearEvents();
    tap(kCerradura);
    EXPECT_EQ(flag("manecillac"), 1);
    EXPECT_EQ(held(24), 0);
    EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), 1);
    EXPECT_FALSE(showing(kSinManecilla));
    DisplayObject* manecilla = find(kManecilla);
    // Three swings about its top-left corner, which stays where it was.
    const Point esquina{86.37f, 67.62f};
    struct Paso {
        double ms;  // since the tap
        float rotation;
    };
    tap(kCerradura);  // during the wobble: the lock is done with
    EXPECT_FALSE(showing(kSinManecilla));
    EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), 1);
    double t = 3 * engine::kFrameMs;  // since the finger lifted
    for (const Paso& p : {Paso{200, 10}, Paso{400, -5}, Paso{600, 0}}) {
        wait(p.ms - t);
        t = p.ms;
        EXPECT_NEAR(manecilla->rotation, p.rotation, 1.0) << p.ms;
        EXPECT_NEAR(at(manecilla, 0, 0).x, esquina.x, 0.01);
        EXPECT_NEAR(at(manecilla, 0, 0).y, esquina.y, 0.01);
    }
    wait(100);
    EXPECT_EQ(manecilla->rotation, 0);
    EXPECT_EQ(manecilla->alpha, 1);
    // Used up: a tap now counts as no item, and the zone no longer reacts.
    tap(kCerradura);
    EXPECT_FALSE(showing(kSinManecilla));
}

TEST_F(Terreno, AFittedHandleIsDrawnOnEveryReturnAndTheLockIsDead) {
    fresh({"manecillac"});
    enter("E216PUERTA");
    EXPECT_EQ(alpha(kManecilla), 1);
    EXPECT_EQ(find(kManecilla)->rotation, 0);
    tap(kCerradura);
    EXPECT_FALSE(showing(kSinManecilla));
    // The way the notebook and the menu come back: the scene named in `escena`.
    enter(estado().text("escena"));
    EXPECT_EQ(scene(), "E216PUERTA");
    EXPECT_EQ(alpha(kManecilla), 1);
}

TEST_F(Terreno, WithTheHandleFittedTheEntranceDoorOpensOnceEachVisitAndLeadsIn) {
    fresh({"manecillac"});
    for (int visita = 0; visita < 2; ++visita) {
        SCOPED_TRACE(visita);
        enter("E216ENTRADAC");
        EXPECT_EQ(alpha(kPuertaAbierta), 0);  // shut again on every visit
        audio().clearEvents();
        tap(kEntrada);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(scene(), "E216ENTRADAC");
        tap(kAbierta);  // within the first 100 ms: the open door is not there yet
        wait(50);
        EXPECT_EQ(scene(), "E216ENTRADAC");
        tap(kEntrada);  // the door zone no longer reacts
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        wait(600);
        EXPECT_NEAR(alpha(kPuertaAbierta), 1, 0.01);
        if (visita == 0) {
            tapAndGo(kAtras);
            EXPECT_EQ(scene(), "E215CABANA");
        } else {
            tapAndGo(kAbierta);
            EXPECT_EQ(scene(), "E217INTERIOR");
        }
    }
}

}  // namespace
}  // namespace area2_test
