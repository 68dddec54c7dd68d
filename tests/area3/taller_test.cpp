// The workshop: the restore steps of the cabinet and of the heater, the
// pliers on the heater and the bronze key it frees, the key on the cabinet
// and the way to the hats, and the panel sliding from the oar once the hats
// are sorted.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

// Each point stands for one touch zone, and where zones overlap the choice of point decides which
// one answers. Moving a point can therefore change what a test proves.
constexpr Point kEstufa{100, 140};    // the heater zone, away from the key
constexpr Point kLlave{145.5f, 194};  // the key, under the heater zone
constexpr Point kArmario{371, 120};   // the cabinet, above the oar
constexpr Point kRemo{373, 229};
constexpr const char* kCerrado = "Esta cerrado con llave!";
constexpr const char* kDentro =
    "Hay una llave dentro del calentador, tengo que encontrar la manera de sarla de alli";
constexpr const char* kSinResolver = "Graficos/e317noresuelto.jpg";
constexpr const char* kResuelto = "Graficos/e317resuelto.jpg";
constexpr const char* kRemoImg = "Graficos/e317remo.png";
constexpr const char* kPanel = "Graficos/e317panel.jpg";
constexpr const char* kCaja = "Graficos/e317cpanel.jpg";
constexpr const char* kDeslizar = "Audio/DeslizarMecanismo.wav";

using Taller = Tercera;

// One stage of the cabinet: the flags set before entry, then what must be drawn and what a tap
// must do.
struct Armario {
    const char* name;
    std::initializer_list<const char*> set;
    bool sinResolver, resuelto, remo;  // drawn
    const char* lleva;                 // where a tap on the cabinet leads (null: nowhere)
    bool cerrado;                      // the tap gets the locked remark
};
// The flags build up from row to row, as they would in play. With armarioa alone a tap leads to
// the hats; adding psresuelto swaps the picture, brings out the oar and ends that way, yet the
// locked remark does not return.
const Armario kArmarios[] = {
    {"locked", {}, false, false, false, nullptr, true},
    {"opened", {"armarioa"}, true, false, false, "E318SOMBREROS", false},
    {"shelf solved", {"armarioa", "psresuelto"}, false, true, true, nullptr, false},
    {"oar taken", {"armarioa", "psresuelto", "remot"}, false, true, false, nullptr, false},
};

TEST_F(Taller, TheCabinetAsTheFlagsLeaveIt) {
    for (const Armario& r : kArmarios) {
        SCOPED_TRACE(r.name);
        // Starting each row afresh keeps the flags and the scene reached in one row out of the
        // next.
        fresh(r.set, "E317TALLER");
        EXPECT_EQ(flag("E317TALLERV"), 1);
        EXPECT_EQ(drawn(kSinResolver), r.sinResolver);
        EXPECT_EQ(drawn(kResuelto), r.resuelto);
        EXPECT_EQ(drawn(kRemoImg), r.remo);
        // The panel has no column of its own because it is drawn exactly when the oar is.
        EXPECT_EQ(drawn(kPanel), r.remo);
        tap(kArmario);
        EXPECT_EQ(showing(kCerrado), r.cerrado);
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), r.cerrado ? 1 : 0);
        wait(600);
        // A null lleva means that the workshop must still be showing after the time a cross-fade
        // takes.
        EXPECT_EQ(scene(), r.lleva ? r.lleva : "E317TALLER");
        // Even the row that leads to the hats is silent here, since the cabinet was already open
        // on entry.
        EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
    }
}

// One stage of the heater, with what a tap at the key's place must give.
struct Estufa {
    const char* name;
    std::initializer_list<const char*> set;
    bool abierta, llave;  // drawn: the open heater, the key
    bool toma;            // a tap on the key takes it
};
const Estufa kEstufas[] = {
    {"shut", {}, false, false, false},
    {"opened", {"calentadora"}, true, true, true},
    {"key taken", {"calentadora", "llaveat"}, true, false, false},
};

TEST_F(Taller, TheHeaterAsTheFlagsLeaveIt) {
    for (const Estufa& r : kEstufas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E317TALLER");
        EXPECT_EQ(drawn("Graficos/e317cllave.png"), r.abierta);
        EXPECT_EQ(drawn("Graficos/e317llave.png"), r.llave);
        tap(kLlave);
        // In the last row llaveat is set but the bag starts empty, so a count of 0 shows that the
        // spent key is not handed out again.
        EXPECT_EQ(held(21), r.toma ? 1 : 0);
        EXPECT_EQ(showing(kDentro), !r.abierta);  // shut, the heater zone takes the touch
    }
}

TEST_F(Taller, ThePliersOpenTheHeaterAndTheKeyCanBeTakenOnceItShows) {
    // 0 stands for nothing selected and 17 for an item that does not work here; both must get the
    // remark and leave the heater shut.
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        fresh({}, "E317TALLER");
        if (item) {
            give(item);
            select(item);
        }
        // Cleared after the item is given and selected, so that the count of 0 below covers the
        // tap alone.
        audio().clearEvents();
        tap(kEstufa);
        EXPECT_TRUE(showing(kDentro));
        EXPECT_EQ(sounds(), 0);
        EXPECT_EQ(flag("calentadora"), 0);
    }
    fresh({}, "E317TALLER");
    give(31);
    select(31);
    tap(kEstufa);
    EXPECT_EQ(flag("calentadora"), 1);
    EXPECT_EQ(plays("Audio/SonidoAlicate.wav"), 1);
    EXPECT_EQ(held(31), 0);
    EXPECT_FALSE(showing(kDentro));
    wait(400);
    EXPECT_FALSE(drawn("Graficos/e317cllave.png"));  // after 500 ms
    EXPECT_TRUE(drawn("Graficos/e317llave.png"));     // after 100 ms
    // By now 1600 ms have passed since the tap and both fades are over. A missing picture would
    // read as -1, so 1 also proves that it is there.
    wait(1200);
    EXPECT_FLOAT_EQ(alpha("Graficos/e317cllave.png"), 1);
    EXPECT_FLOAT_EQ(alpha("Graficos/e317llave.png"), 1);
    tap(kLlave);
    EXPECT_EQ(held(21), 1);
    EXPECT_EQ(flag("llaveat"), 1);
    EXPECT_FALSE(drawn("Graficos/e317llave.png"));  // at once
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    // held counts copies, so a second key would show as 2.
    tap(kLlave);
    EXPECT_EQ(held(21), 1);
}

TEST_F(Taller, TheBronzeKeyOpensTheCabinetWhichLeadsToTheHatsWithAButtonSoundThisVisitOnly) {
    // The flags put nothing in the bag, so the key has to be given separately.
    fresh({"calentadora", "llaveat"}, "E317TALLER");
    give(21);
    select(21);
    audio().clearEvents();
    tap(kArmario);
    EXPECT_EQ(flag("armarioa"), 1);
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 1);
    EXPECT_EQ(held(21), 0);
    EXPECT_FALSE(showing(kCerrado));
    // The tap that unlocks the cabinet does not also leave; the way to the hats takes a second
    // tap.
    EXPECT_EQ(scene(), "E317TALLER");
    wait(400);
    EXPECT_FLOAT_EQ(alpha(kSinResolver), 1);
    tap(kArmario);
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "E318SOMBREROS");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E317TALLER");
    // Drops the button sound of the first departure, so that the 0 below speaks only for this
    // later visit.
    audio().clearEvents();
    tapAndWait(kArmario);
    EXPECT_EQ(scene(), "E318SOMBREROS");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
}

TEST_F(Taller, SortedHatsSlideThePanelOnEveryVisitUntilTheOarIsTakenEvenMidSlide) {
    // The flags are set by hand because fresh clears the recorded sounds after entering, which
    // would lose the slide's sound.
    estado().reset(shell::Reset::Options);
    shell::inventario::reiniciar();
    flags({"armarioa", "psresuelto"});
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        audio().clearEvents();
        ASSERT_TRUE(e().scenes().gotoScene("E317TALLER", "crossfade"));
        EXPECT_EQ(plays(kDeslizar), 1);
        DisplayObject* panel = find(kPanel);
        // Read before any wait, so the panel must still be at its starting height.
        EXPECT_FLOAT_EQ(panel->y, 220.87f);
        EXPECT_FLOAT_EQ(alpha(kCaja), 1);
        wait(500);
        EXPECT_GT(panel->y, 225);
        EXPECT_LT(panel->y, 255);
        // The second visit stops 500 ms in, with the panel between 220.87 and 260, so that the oar
        // is tapped during the slide. The first runs on to 1100 ms to check the resting place.
        if (visit == 2) break;
        wait(600);
        EXPECT_FLOAT_EQ(panel->y, 260);
        tapAndWait(kAtras);
    }
    tap(kRemo);  // the panel still sliding over it
    EXPECT_EQ(held(22), 1);
    EXPECT_EQ(flag("remot"), 1);
    wait(200);
    EXPECT_FALSE(drawn(kRemoImg));
    tapAndWait(kAtras);
    // Cleared before entering, so that a slide started on entry would be counted.
    audio().clearEvents();
    enter("E317TALLER");
    EXPECT_EQ(plays(kDeslizar), 0);
    EXPECT_FALSE(drawn(kPanel));
    EXPECT_FALSE(drawn(kRemoImg));
    EXPECT_TRUE(drawn(kResuelto));
}

TEST_F(Taller, TheBackButtonLeadsToTheHall) {
    fresh({}, "E317TALLER");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E316INTERIORS");
}

}  // namespace
}  // namespace area3_test
