// Things lying about in the later areas, each taken with one tap: the item
// and its flag, the found message for as long as it holds, nothing more from
// a second tap while the picture fades, and gone on every later entry. One
// row for every such pick-up of every area.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/articulos.h"
#include "shell/hud.h"
#include "tests/area3/tercera.h"

namespace recogidas_test {
namespace {

using engine::Point;
using namespace shell;

constexpr const char* kUtil = "Esto puede ser util!";

struct Recogida {
    const char* name;   // the area first, so that a run of one area finds its rows
    const char* entra;  // the scene entered, which `escena` keeps
    Point camino;       // a tap there leads on to the scene of the thing ({-1, -1}: it lies in `entra`)
    const char* lugar;  // that scene, or nullptr for `entra`
    Point en;
    const char* imagen;
    const char* flag;
    int item;
    const char* mensaje;  // the found message, or nullptr for none
    double dura;          // how long it holds
    double fundido;       // how long the picture takes to fade out
    const char* callado;  // a remark of the scene the tap must not bring up, or nullptr
};
constexpr Point kAqui{-1, -1};
// clang-format off
const Recogida kRecogidas[] = {
    {"area3_E304POZO_log",            "E304POZO",       kAqui, nullptr, {136, 181},      "Graficos/e304tronco.png",   "troncotomado", kMadero,         kUtil, 2500, 100, nullptr},
    {"area3_E310IMADRIGUERA_bar",     "E310IMADRIGUERA", kAqui, nullptr, {380, 260},    "Graficos/e310barra.png",    "barrat",       kBarraDeMetal,   kUtil, 2500, 100, nullptr},
    {"area3_E311SENDERO_watering_can", "E311SENDERO",   kAqui, nullptr, {121, 158.5f},   "Graficos/e311regadera.png", "regaderat",    kRegaderaVacia,  kUtil, 2500, 100, nullptr},
    {"area3_E313SOMBRERERO_bucket",   "E313SOMBRERERO", kAqui, nullptr, {101, 206},      "Graficos/e313cubo.png",     "cubot",        kCubo,
        "Este cubo tiene un agujero en el fondo, pero aun puede ser util", 3000, 100, nullptr},
    {"area4_E403CANON_cannonball",    "E403CANON",      kAqui, nullptr, {263, 102},      "Graficos/e403bala.png",     "balat",        kBala,           "Una pesada bala de canon", 2500, 200, nullptr},
    {"area4_E408CUBETA_spoon",        "E408CUBETA",     kAqui, nullptr, {237, 178},      "Graficos/e408cuchara.png",  "cucharat",     kCuchara,        kUtil, 2500, 100, nullptr},
    {"area5_E501ENTRADA_mallet",      "E501ENTRADA",    kAqui, nullptr, {276, 282},      "Graficos/e501mazo.png",     "mazot",        kMazo,           kUtil, 2500, 100, nullptr},
    {"area5_E503JABBER_sword",        "E503JABBER",     kAqui, nullptr, {209, 148},      "Graficos/e503espada.png",   "espadat",      kEspadaVorpica,
        "Tomas la espada Vorpica de los restos del Jabberwocky", 3500, 100, nullptr},
    {"area5_E506TEMBLOR_white_emblem", "E506TEMBLOR",   kAqui, nullptr, {211, 239},      "Graficos/e506emblema.png",  "eblancot",     kEmblemaBlanco,  nullptr, 0, 100,
        "Al tocar la estalatica toda la caverna vibra, quizas si logro hacerla temblar lo suficiente podria hacer caer ese diamante"},
    {"area5_E514MURO_black_emblem",   "E514MURO",       kAqui, nullptr, {338, 240},      "Graficos/e513emblema.png",  "enegrot",      kEmblemaNegro,   nullptr, 0, 100,
        "Hay un agujero en este pesado muro de piedra"},
    {"area6_E610PA3_heart_key",       "E610A3",         {423, 125}, "E610PA3", {242.37f, 179},  "Graficos/e610llave.png",    "llavect",      kLlaveDeCorazones, kUtil, 2500, 100, nullptr},
    {"area6_E614TRONO_royal_key",     "E614TRONO",      kAqui, nullptr, {315, 235},      "Graficos/e614llave.png",    "llavedt",      kLlaveReal,      kUtil, 2500, 100, nullptr},
};
// clang-format on
void PrintTo(const Recogida& r, std::ostream* os) { *os << r.name; }

// The scene of the thing, as the player reaches it.
std::string escenaDe(const Recogida& r) { return r.lugar ? r.lugar : r.entra; }

class Recogidas : public area3_test::Tercera, public ::testing::WithParamInterface<Recogida> {
protected:
    void llegar(const Recogida& r) {
        enter(r.entra);
        if (r.lugar) tapAndWait(r.camino);
        ASSERT_EQ(scene(), escenaDe(r));
        audio().clearEvents();
    }
};

TEST_P(Recogidas, OneTapTakesItOnceWithItsMessage) {
    const Recogida& r = GetParam();
    estado().reset(Reset::Options);
    inventario::reiniciar();
    ASSERT_NO_FATAL_FAILURE(llegar(r));
    ASSERT_TRUE(drawn(r.imagen));
    tap(r.en);
    EXPECT_EQ(flag(r.flag), 1);
    EXPECT_EQ(held(r.item), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    if (r.mensaje) {
        EXPECT_TRUE(showing(r.mensaje));
    }
    if (r.callado) {
        EXPECT_FALSE(showing(r.callado));
    }
    EXPECT_EQ(estado().text("escena"), r.entra);
    EXPECT_TRUE(drawn(r.imagen));  // fading out, not gone at once
    tap(r.en);                     // while it fades: nothing more
    EXPECT_EQ(held(r.item), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(r.fundido);
    EXPECT_FALSE(drawn(r.imagen));
    if (r.mensaje) {
        wait(r.dura - r.fundido - 200);
        EXPECT_TRUE(showing(r.mensaje));
        wait(800);
        EXPECT_FALSE(showing(r.mensaje));
    }
    EXPECT_EQ(scene(), escenaDe(r));
}

TEST_P(Recogidas, TakenItIsGoneOnEveryLaterEntry) {
    const Recogida& r = GetParam();
    estado().reset(Reset::Options);
    inventario::reiniciar();
    estado().set(r.flag, "1");  // as a loaded state holds it
    ASSERT_NO_FATAL_FAILURE(llegar(r));
    EXPECT_FALSE(drawn(r.imagen));
    tap(r.en);
    EXPECT_EQ(held(r.item), 0);
    EXPECT_EQ(sounds(), 0);
    if (r.mensaje) {
        EXPECT_FALSE(showing(r.mensaje));
    }
    EXPECT_EQ(scene(), escenaDe(r));
}

INSTANTIATE_TEST_SUITE_P(, Recogidas, ::testing::ValuesIn(kRecogidas),
                         [](const ::testing::TestParamInfo<Recogida>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace recogidas_test
