// The hall and the golden key table: what the flags draw and what then
// reacts, the big doors' two answers, the tiny door's lock and way out, the
// candle flames, and the pick-up of the golden key with its tip balloon.

#include <algorithm>

#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area1_test {
namespace {

constexpr Point kMesa{240, 280};       // the key table zone
constexpr Point kPuertita{279, 205};   // the tiny door, zone and open picture
constexpr Point kPuertaGrande1{120, 170};
constexpr Point kPuertaGrande2{200, 170};
constexpr Point kLlave{245, 179};      // the golden key on the table close-up

constexpr const char* kCerrada = "Esta puerta esta firmemente cerrada";
constexpr const char* kPequena =
    "La puerta esta abierta pero es muy pequena y no puedo salir, al menos no con este tamano";
constexpr const char* kNoFunciona = "No funciona";
constexpr const char* kHallada = "He encontrado una pequena llave de oro!";

int held(int id) { return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id)); }

using Salon = Casa;

// The hall's restore steps: the flags, what is drawn, and what a tap on the
// table and on the tiny door then does.
struct SalonRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool llave;           // the key on the table drawn
    bool abierta;         // the open tiny door drawn
    const char* mesa;     // the scene after a tap on the table
    const char* puerta;   // the message a tap on the tiny door shows, or "" when it leads out
};
const SalonRow kSalon[] = {
    {"nothing done", {}, true, false, "E102LLAVE", kCerrada},
    {"key taken", {"llaveorot"}, false, false, "E101SALON", kCerrada},
    {"tiny door open", {"llaveorot", "ppabierta"}, false, true, "E101SALON", kPequena},
    {"bottle drunk", {"llaveorot", "ppabierta", "botellatomada"}, false, true, "E101SALON", ""},
    {"back to normal size", {"llaveorot", "ppabierta", "botellatomada", "hongotomado"}, false, true, "E101SALON", ""},
};

TEST_F(Salon, RestoreStepDrawsTheFlagsAndArmsWhatIsLeft) {
    for (const SalonRow& r : kSalon) {
        SCOPED_TRACE(r.name);
        estado().reset(shell::Reset::Options);
        flags(r.set);
        fuera.clear();
        enter("E101SALON");
        EXPECT_EQ(drawn("Graficos/E101llave.png"), r.llave);
        EXPECT_EQ(drawn("Graficos/E101salida.png"), r.abierta);
        tap(kPuertita);
        if (*r.puerta) {
            EXPECT_TRUE(showing(r.puerta));
            EXPECT_EQ(scene(), "E101SALON");
        } else {
            wait(600);
            EXPECT_EQ(fuera, std::vector<std::string>{"E109ENTRADA"});
            continue;
        }
        tap(kMesa);
        wait(600);
        EXPECT_EQ(scene(), r.mesa);
    }
}

TEST_F(Salon, EightCandleFlamesOnEveryEntry) {
    const char* const llamas[] = {"Ellama", "Ellama2", "Ellama3", "Ellama4", "Ellama5", "Ellama6", "Ellama7", "Ellama8"};
    enter("E101SALON");
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        for (const char* l : llamas) EXPECT_TRUE(e().particles().hasEmitter(l)) << l;
        EXPECT_FALSE(e().particles().hasEmitter("Ellama9"));
        tap({37, 150});  // into the bookcase: the leave clears them
        wait(600);
        ASSERT_EQ(scene(), "E105LIBRERO");
        EXPECT_FALSE(e().particles().hasEmitter("Ellama"));
        tap({420, 100});  // and back into the hall
        wait(600);
        ASSERT_EQ(scene(), "E101SALON");
    }
}

// The big doors never open; the two keys get their own answer, and nothing is used up.
struct PuertaGrande {
    int item;  // selected, 0 none
    const char* message;
};
const PuertaGrande kPuertasGrandes[] = {{0, kCerrada}, {1, kNoFunciona}, {2, kNoFunciona}, {3, kCerrada}};

TEST_F(Salon, BigDoorsRefuseWithTheirMessage) {
    give(1);
    give(2);
    give(3);
    for (const PuertaGrande& p : kPuertasGrandes) {
        SCOPED_TRACE(p.item);
        enter("E101SALON");
        if (p.item) select(p.item);
        audio().clearEvents();
        tap(kPuertaGrande1);
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
        EXPECT_TRUE(showing(p.message));
        EXPECT_EQ(shell::inventario::ItemSeleccionado(), p.item);
        EXPECT_EQ(held(1) + held(2) + held(3), 3);
    }
}

TEST_F(Salon, ABigDoorsMessageIsNotRestartedByAnotherBigDoor) {
    enter("E101SALON");
    tap(kPuertaGrande1);
    wait(1000);
    tap(kPuertaGrande2);
    EXPECT_TRUE(showing(kCerrada));
    wait(2200);  // 2500 after the first touch, and its 500 ms fade out
    EXPECT_FALSE(showing(kCerrada));
    tap(kPuertaGrande2);  // once faded out it shows again
    EXPECT_TRUE(showing(kCerrada));
}

TEST_F(Salon, TheTinyDoorTakesOnlyTheGoldenKey) {
    give(2);
    enter("E101SALON");
    select(2);
    audio().clearEvents();
    tap(kPuertita);
    EXPECT_TRUE(showing(kCerrada));
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
    EXPECT_EQ(estado().number("ppabierta"), 0);
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 2);
    EXPECT_EQ(held(2), 1);
}

TEST_F(Salon, TheGoldenKeyOpensTheTinyDoorWhichShowsAtOnce) {
    give(2);
    give(1);
    enter("E101SALON");
    select(1);
    audio().clearEvents();
    tap(kPuertita);
    EXPECT_EQ(estado().number("ppabierta"), 1);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(held(1), 0);
    EXPECT_EQ(shell::Inventario(), std::vector<int>{2});  // the later items moved down
    EXPECT_FALSE(shell::barraAbierta());
    DisplayObject* abierta = find("Graficos/E101salida.png");
    wait(270);
    EXPECT_GT(abierta->alpha, 0.3f);
    EXPECT_LT(abierta->alpha, 0.7f);
    // Half faded in, the open door already answers; the lock's zone has gone.
    audio().clearEvents();
    tap(kPuertita);
    EXPECT_TRUE(showing(kPequena));
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 0);
    wait(400);
    EXPECT_FLOAT_EQ(abierta->alpha, 1);
}

// The table close-up's restore step.
struct MesaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool llave;
};
const MesaRow kMesas[] = {{"key on the table", {}, true}, {"key taken", {"llaveorot"}, false}};

TEST_F(Salon, TheKeyTableShowsTheKeyUntilItIsTaken) {
    for (const MesaRow& r : kMesas) {
        SCOPED_TRACE(r.name);
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(r.set);
        enter("E102LLAVE");
        EXPECT_EQ(drawn("Graficos/E102llave.png"), r.llave);
        EXPECT_FALSE(drawn("Graficos/e000globo.png"));
        tap(kLlave);
        EXPECT_EQ(held(1), r.llave ? 1 : 0);
        wait(2000);
        EXPECT_EQ(drawn("Graficos/e000globo.png"), r.llave);  // the balloon only with the pick-up
    }
}

TEST_F(Salon, TakingTheGoldenKeyShowsTheTipBalloonLater) {
    enter("E102LLAVE");
    audio().clearEvents();
    tap(kLlave);
    tap(kLlave);  // a second quick tap gives nothing more
    EXPECT_EQ(held(1), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(estado().number("llaveorot"), 1);
    EXPECT_TRUE(showing(kHallada));
    EXPECT_TRUE(shell::barraAbierta());
    DisplayObject* globo = find("Graficos/e000globo.png");
    DisplayObject* consejo = find("items");
    ASSERT_NE(globo, nullptr);
    ASSERT_NE(consejo, nullptr);
    wait(1000);
    EXPECT_FALSE(drawn(find("Graficos/E102llave.png")));
    EXPECT_EQ(globo->alpha, 0);
    wait(400);
    EXPECT_GT(globo->alpha, 0);
    wait(10000);  // it stays while the player remains
    EXPECT_FLOAT_EQ(globo->alpha, 1);
    EXPECT_FLOAT_EQ(consejo->alpha, 1);
    tap(kAtras);
    wait(600);
    EXPECT_EQ(scene(), "E101SALON");
    EXPECT_FALSE(drawn("Graficos/E101llave.png"));
}

}  // namespace
}  // namespace area1_test
