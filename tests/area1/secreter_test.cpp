// The writing desk, its letter and the wall map: what the flags draw and what
// reacts, the drawer's lock and the spatula, the letter's clue and remark, and
// the map torn by the spatula, whose clue is kept when the player leaves
// before the reveal has ended.

#include <algorithm>

#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace area1_test {
namespace {

constexpr Point kCajon{414, 206};       // the drawer zone, over the spatula
constexpr Point kOtrosCajones{288, 127};
constexpr Point kMapa{276, 140};        // the map on the wall close-up, over the code

constexpr const char* kConLlave = "Esta cerrado con llave!";
constexpr const char* kUtil = "Esto puede ser util!";
constexpr const char* kNada = "No hay nada interesante en estos cajones";
constexpr const char* kNota = "Una nota que dice \"Bienvenida de nuevo al pais de las maravillas querida Brisela\"";
constexpr const char* kNumeros = "Al arrancar el mapa una serie de numeros se formo en los restos del papel";
constexpr const char* kPegado = "Este mapa podria ser util pero esta firmemente adherido a la pared.";
constexpr const char* kDibujar = "Audio/sdibujar.wav";

int held(int id) { return static_cast<int>(std::count(shell::Inventario().begin(), shell::Inventario().end(), id)); }

using Secreter = Casa;

// The desk's restore steps, and what a tap on the drawer then does.
struct DeskRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool codigo, gaveta, espatula;  // drawn: the code on the wall, the open drawer, the spatula
    const char* mensaje;            // shown by a tap on the drawer, or null
    bool toma;                      // the tap takes the spatula
};
const DeskRow kDesk[] = {
    {"locked", {}, false, false, false, kConLlave, false},
    {"map torn", {"mapatomado"}, true, false, false, kConLlave, false},
    {"drawer open", {"cajonabierto"}, false, true, true, kUtil, true},
    {"spatula taken", {"cajonabierto", "espatulat"}, false, true, false, nullptr, false},
    {"all done", {"cajonabierto", "espatulat", "mapatomado"}, true, true, false, nullptr, false},
};

TEST_F(Secreter, DeskRestoreStepDrawsTheFlagsAndArmsWhatIsLeft) {
    for (const DeskRow& r : kDesk) {
        SCOPED_TRACE(r.name);
        estado().reset(shell::Reset::Options);
        shell::inventario::reiniciar();
        flags(r.set);
        enter("E103SECRETER");
        EXPECT_EQ(drawn("Graficos/e103codigo.png"), r.codigo);
        EXPECT_EQ(drawn("Graficos/e103gaveta.png"), r.gaveta);
        EXPECT_EQ(drawn("Graficos/e103espatula.png"), r.espatula);
        audio().clearEvents();
        tap(kCajon);
        for (const char* m : {kConLlave, kUtil, kNada}) EXPECT_EQ(showing(m), r.mensaje && std::string(m) == r.mensaje) << m;
        EXPECT_EQ(held(3), r.toma ? 1 : 0);
        EXPECT_EQ(plays("Audio/CajaCerrada.wav"), r.mensaje == kConLlave ? 1 : 0);
        tap({60, 90});  // the map exit leads on in every state
        wait(600);
        EXPECT_EQ(scene(), "E104MAPA");
    }
}

struct Salida {
    Point at;
    const char* to;
    const char* sound;  // played on the way, or null
};
const Salida kSalidas[] = {
    {{200, 110}, "E101SALON", nullptr},
    {{60, 90}, "E104MAPA", nullptr},
    {{358, 111}, "E103CARTA", "Audio/PasarPagina.wav"},
};

TEST_F(Secreter, DeskExitsLeadToTheHallTheMapAndTheLetter) {
    for (const Salida& s : kSalidas) {
        SCOPED_TRACE(s.to);
        enter("E103SECRETER");
        audio().clearEvents();
        tap(s.at);
        if (s.sound) {
            EXPECT_EQ(plays(s.sound), 1);
        }
        wait(600);
        EXPECT_EQ(scene(), s.to);
    }
}

TEST_F(Secreter, TheOtherDrawersHoldNothing) {
    enter("E103SECRETER");
    tap(kOtrosCajones);
    EXPECT_TRUE(showing(kNada));
    tap({420, 90});
    EXPECT_TRUE(showing(kNada));
}

TEST_F(Secreter, TheDrawerRefusesAnythingButTheSilverKey) {
    give(1);
    enter("E103SECRETER");
    select(1);
    audio().clearEvents();
    tap(kCajon);
    EXPECT_TRUE(showing(kConLlave));
    EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 1);
    EXPECT_EQ(estado().number("cajonabierto"), 0);
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 1);
    EXPECT_EQ(held(1), 1);
}

TEST_F(Secreter, TheSilverKeyOpensTheDrawerAndTheSpatulaCanBeTakenAsItShows) {
    give(2);
    enter("E103SECRETER");
    select(2);
    audio().clearEvents();
    tap(kCajon);
    EXPECT_EQ(estado().number("cajonabierto"), 1);
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 1);
    EXPECT_EQ(held(2), 0);
    EXPECT_FALSE(shell::barraAbierta());
    DisplayObject* espatula = find("Graficos/e103espatula.png");
    wait(100);
    EXPECT_GT(espatula->alpha, 0);
    EXPECT_LT(espatula->alpha, 1);
    tap(kCajon);  // half faded in: taken
    tap(kCajon);  // a second quick tap gives nothing more
    EXPECT_EQ(held(3), 1);
    EXPECT_EQ(estado().number("espatulat"), 1);
    EXPECT_TRUE(showing(kUtil));
    EXPECT_TRUE(shell::barraAbierta());
    EXPECT_EQ(shell::pos(), 1);
    wait(400);
    EXPECT_FALSE(drawn(espatula));
    EXPECT_TRUE(drawn("Graficos/e103gaveta.png"));
}

TEST_F(Secreter, TheLetterNotesItsClueWithABalloonOnTheFirstVisitOnly) {
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        enter("E103SECRETER");
        audio().clearEvents();
        tap({358, 111});
        wait(600);
        ASSERT_EQ(scene(), "E103CARTA");
        EXPECT_EQ(estado().number("pista1a"), 1);
        EXPECT_EQ(plays(kDibujar), vez == 1 ? 1 : 0);
        wait(1000);
        EXPECT_EQ(drawn("Graficos/e000globo.png"), vez == 1);
        EXPECT_EQ(drawn("pintar"), vez == 1);
        tap(kAtras);
        wait(600);
    }
}

TEST_F(Secreter, TheLettersRemarkShowsOnceAtATime) {
    enter("E103CARTA");
    DisplayObject* nota = find(kNota);
    ASSERT_NE(nota, nullptr);
    tap({240, 160});
    EXPECT_TRUE(showing(kNota));
    wait(2000);
    tap({300, 100});  // not restarted
    wait(2100);
    EXPECT_FALSE(showing(kNota));
    tap({240, 160});
    EXPECT_TRUE(showing(kNota));
    wait(4100);
    // The back button lies over the letter: only the way back reacts.
    tap(kAtras);
    EXPECT_EQ(nota->alpha, 0);
    wait(600);
    EXPECT_EQ(scene(), "E103SECRETER");
}

// The map's restore step, and what a tap on the map then does.
struct MapaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool codigo;
    const char* mensaje;
};
const MapaRow kMapas[] = {
    {"glued", {}, false, kPegado},
    {"torn", {"mapatomado", "pista1b"}, true, kNumeros},
};

TEST_F(Secreter, MapRestoreStepDrawsTheCodeOnceTorn) {
    for (const MapaRow& r : kMapas) {
        SCOPED_TRACE(r.name);
        estado().reset(shell::Reset::Options);
        flags(r.set);
        enter("E104MAPA");
        EXPECT_EQ(drawn("Graficos/e104codigo.jpg"), r.codigo);
        tap(kMapa);
        EXPECT_TRUE(showing(r.mensaje));
        EXPECT_FALSE(showing(r.mensaje == kPegado ? kNumeros : kPegado));
        wait(2000);
        EXPECT_FALSE(drawn("Graficos/e000globo.png"));
    }
}

TEST_F(Secreter, TheSpatulaTearsTheMapAndTheRevealNotesTheClue) {
    give(3);
    enter("E104MAPA");
    tap(kMapa);  // by hand: refused, the refusal showing
    EXPECT_TRUE(showing(kPegado));
    select(3);
    audio().clearEvents();
    tap(kMapa);
    EXPECT_FALSE(showing(kPegado));  // hidden at once by the tear
    EXPECT_EQ(estado().number("mapatomado"), 1);
    EXPECT_EQ(plays("Audio/Arrancar.wav"), 1);
    EXPECT_EQ(held(3), 0);
    EXPECT_FALSE(shell::barraAbierta());
    DisplayObject* codigo = find("Graficos/e104codigo.jpg");
    DisplayObject* globo = find("Graficos/e000globo.png");
    wait(230);
    EXPECT_EQ(codigo->alpha, 0);
    tap(kMapa);  // during the reveal the map takes no touch
    EXPECT_FALSE(showing(kPegado));
    wait(500);
    EXPECT_GT(codigo->alpha, 0);
    EXPECT_EQ(estado().number("pista1b"), 0);
    EXPECT_EQ(plays(kDibujar), 0);
    wait(200);  // the reveal's end, 900 ms after the tear
    EXPECT_FLOAT_EQ(codigo->alpha, 1);
    EXPECT_EQ(estado().number("pista1b"), 1);
    EXPECT_EQ(plays(kDibujar), 1);
    EXPECT_EQ(globo->alpha, 0);
    wait(1100);
    EXPECT_FLOAT_EQ(globo->alpha, 1);
    tap(kMapa);  // the code, now seen
    EXPECT_TRUE(showing(kNumeros));
}

// The clue is noted only at the reveal's end, and no later visit notes it:
// leaving before the end still notes it.
TEST_F(Secreter, LeavingDuringTheRevealKeepsTheClue) {
    give(3);
    enter("E104MAPA");
    select(3);
    tap(kMapa);
    wait(400);
    tap(kAtras);
    wait(600);
    ASSERT_EQ(scene(), "E103SECRETER");
    EXPECT_EQ(estado().number("mapatomado"), 1);
    EXPECT_EQ(estado().number("pista1b"), 1);
    audio().clearEvents();
    tap({60, 90});
    wait(1500);
    ASSERT_EQ(scene(), "E104MAPA");
    EXPECT_TRUE(drawn("Graficos/e104codigo.jpg"));
    EXPECT_FALSE(drawn("Graficos/e000globo.png"));
    EXPECT_EQ(plays(kDibujar), 0);
}

// A suspend or a quit during the reveal writes the clue with the torn map:
// no later visit would note it.
TEST_F(Secreter, ASuspendOrAQuitDuringTheRevealSavesTheClue) {
    for (engine::SystemEvent event : {engine::SystemEvent::Suspend, engine::SystemEvent::Exit}) {
        SCOPED_TRACE(engine::systemEventName(event));
        estado().set("mapatomado", 0);
        estado().set("pista1b", 0);
        give(3);
        enter("E104MAPA");
        select(3);
        tap(kMapa);
        wait(200);
        e().systemEvent(event);
        EXPECT_EQ(saved("mapatomado"), 1);
        EXPECT_EQ(saved("pista1b"), 1);
        if (event != engine::SystemEvent::Suspend) continue;
        // The game goes on: the code is still fading in, and shows in full at its end.
        DisplayObject* codigo = find("Graficos/e104codigo.jpg");
        EXPECT_LT(codigo->alpha, 1);
        wait(800);
        EXPECT_FLOAT_EQ(codigo->alpha, 1);
        EXPECT_EQ(scene(), "E104MAPA");
    }
}

}  // namespace
}  // namespace area1_test
