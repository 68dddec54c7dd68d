// The garden front: the entrance with its glows and the red stone, the garden
// door with its lock, its out-of-reach table and its portal, and the table top
// with the purple key.

#include "engine/particles.h"
#include "tests/area1/jardin.h"

namespace area1_test {
namespace {

constexpr Point kPiedraRoja{349, 300};  // the red stone at the entrance
constexpr Point kSendero{261, 175};     // the entrance's path zone
constexpr Point kCerradura{380, 173};   // the lock zone, over the portal
constexpr Point kMesa{256, 250};        // the table zone
constexpr Point kArbol{100, 100};       // the tree zone
constexpr Point kLlaveMesa{255, 182};   // the purple key on the table top

constexpr const char* kRoja = "He encontrado una rara piedra roja";
constexpr const char* kCerrada =
    "Otra puerta cerrada, me pregunto porque se ocupan tanto en cerrarlas si de todas formas dejan las llaves "
    "tiradas por ahi";
constexpr const char* kPequena =
    "Desde cierta distancia puedo observar algo sobre la mesa, pero no puedo alcanzarlo.. al menos no con este "
    "tamano.";
constexpr const char* kDescuidados = "Pero que descuidados son con las llaves en este lugar!";

using Entrada = Jardin;

TEST_F(Entrada, GlowsLightInTurnFromDark) {
    enter("E109ENTRADA");
    EXPECT_EQ(estado().number("E109ENTRADAV"), 1);
    EXPECT_EQ(estado().text("escena"), "E109ENTRADA");
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(e().particles().hasEmitter("ELUZ"));
    EXPECT_EQ(find("Batras"), nullptr);  // no way back into the house
    // Entered 700 ms ago (the transition and its margin).
    EXPECT_GT(alphaOf("Graficos/e109morado.png"), 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e109verde.png"), 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e109marron.png"), 0);
    wait(2500);
    EXPECT_GT(alphaOf("Graficos/e109verde.png"), 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e109marron.png"), 0);
    wait(2500);
    EXPECT_GT(alphaOf("Graficos/e109marron.png"), 0);
}

TEST_F(Entrada, TheRedStoneIsTakenOnce) {
    enter("E109ENTRADA");
    audio().clearEvents();
    tap(kPiedraRoja);
    tap(kPiedraRoja);
    EXPECT_EQ(held(8), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(estado().number("prtomada"), 1);
    EXPECT_TRUE(showing(kRoja));
    wait(300);
    EXPECT_FALSE(drawn("Graficos/e109piedra.png"));
    // Left and entered again: no stone, the glows and motes as before.
    tapAndWait(kSendero);
    EXPECT_EQ(scene(), "E110PUERTA");
    enter("E109ENTRADA");
    EXPECT_FALSE(drawn("Graficos/e109piedra.png"));
    EXPECT_TRUE(e().particles().hasEmitter("ELUZ"));
    tap(kPiedraRoja);
    EXPECT_EQ(held(8), 1);
}

// What the garden door draws from its flags, and what its table and its lock
// zone (nothing selected) then do: lead to a scene, or show a message.
struct PuertaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool portal;               // the opened door drawn
    bool llave;                // the key on the table drawn
    float contenedor;          // the container's opacity
    const char* mesaLleva;     // the table leads here, or stays ("")
    const char* mesaMuestra;   // ... showing this, or nothing ("")
    const char* puertaLleva;   // the lock zone leads here, or stays ("")
};
const PuertaRow kPuertas[] = {
    {"nothing done", {}, false, true, 0, "", kPequena, ""},
    {"knife pulled", {"dagatomada"}, false, true, 0.9f, "", kPequena, ""},
    {"normal size", {"hongotomado"}, false, true, 0, "E111MESA", "", ""},
    {"key taken", {"hongotomado", "llavemt"}, false, false, 0, "", "", ""},
    {"door opened", {"hongotomado", "llavemt", "pmabierta"}, true, false, 0, "", "", "E118SENDERO"},
};

TEST_F(Jardin, GardenDoorRestoresFromItsFlags) {
    for (const PuertaRow& r : kPuertas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E110PUERTA");
        EXPECT_EQ(drawn("Graficos/e110portal.png"), r.portal);
        EXPECT_EQ(drawn("Graficos/e110llave.png"), r.llave);
        EXPECT_FLOAT_EQ(alphaOf("Graficos/e112contenedorp.png"), r.contenedor);
        EXPECT_TRUE(e().particles().hasEmitter("ELUZ"));
        tapAndWait(kMesa);
        EXPECT_EQ(scene(), *r.mesaLleva ? r.mesaLleva : "E110PUERTA");
        if (*r.mesaMuestra) EXPECT_TRUE(showing(r.mesaMuestra));
        else EXPECT_FALSE(showing(kPequena));
        if (*r.mesaLleva) enter("E110PUERTA");
        audio().clearEvents();
        tapAndWait(kCerradura);
        if (*r.puertaLleva) {
            EXPECT_EQ(where(), r.puertaLleva);
            EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 0);
        } else {
            EXPECT_EQ(scene(), "E110PUERTA");
            EXPECT_TRUE(showing(kCerrada));
            EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
        }
    }
}

TEST_F(Jardin, TheSizeOverlayIsNotRestartedBySecondTouch) {
    enter("E110PUERTA");
    tap(kMesa);
    EXPECT_TRUE(showing(kPequena));
    wait(3000);
    tap(kMesa);
    EXPECT_TRUE(showing(kPequena));
    wait(2600);  // a restart would keep it until 8500 ms after the first
    EXPECT_FALSE(showing(kPequena));
}

TEST_F(Jardin, WrongItemOnTheGardenDoorIsRefusedAndStays) {
    give(8);
    enter("E110PUERTA");
    select(8);
    audio().clearEvents();
    tap(kCerradura);
    EXPECT_TRUE(showing(kCerrada));
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
    EXPECT_EQ(estado().number("pmabierta"), 0);
    EXPECT_EQ(held(8), 1);
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 8);
}

TEST_F(Jardin, ThePurpleKeyOpensThePortalWhichLeadsOn) {
    give(4);
    enter("E110PUERTA");
    select(4);
    audio().clearEvents();
    tap(kCerradura);
    EXPECT_EQ(estado().number("pmabierta"), 1);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(held(4), 0);
    wait(300);  // half faded in
    const float a = alphaOf("Graficos/e110portal.png");
    EXPECT_GT(a, 0.3f);
    EXPECT_LT(a, 0.7f);
    tap(kCerradura);  // a touch during the fade: no locked sound, the portal leads on
    wait(600);
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 0);
    EXPECT_EQ(where(), "E118SENDERO");
}

TEST_F(Jardin, TheBackButtonInsideTheTreeZoneLeadsToTheEntrance) {
    enter("E110PUERTA");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E109ENTRADA");
    enter("E110PUERTA");
    tapAndWait(kArbol);
    EXPECT_EQ(scene(), "E112ARBOL");
}

TEST_F(Jardin, ThePurpleKeyOnTheTableTop) {
    struct Row {
        const char* name;
        std::initializer_list<const char*> set;
        bool llave;
    };
    const Row rows[] = {{"key there", {"hongotomado"}, true}, {"key taken", {"hongotomado", "llavemt"}, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E111MESA");
        EXPECT_EQ(drawn("Graficos/e111llavem.png"), r.llave);
        EXPECT_TRUE(drawn("Batras"));
        audio().clearEvents();
        tap(kLlaveMesa);
        tap(kLlaveMesa);
        EXPECT_EQ(held(4), r.llave ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), r.llave ? 1 : 0);
        EXPECT_EQ(showing(kDescuidados), r.llave);
        if (r.llave) {
            EXPECT_EQ(estado().number("llavemt"), 1) << "taking the key notes it";
        }
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), "E110PUERTA");
        EXPECT_FALSE(drawn("Graficos/e110llave.png"));
    }
}

}  // namespace
}  // namespace area1_test
