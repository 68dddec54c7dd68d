// The tree, its top and the loose page: what the knife and the green stone
// leave drawn in both views, where the rope, the sign and the page lead at
// either size, and the clue noted once.

#include "tests/area1/jardin.h"

namespace area1_test {
namespace {

constexpr Point kEstanque{84, 100};   // pond zone
constexpr Point kRotulo{240, 75};     // sign zone, over the pinned note
constexpr Point kCuerda{310, 100};    // the rope
constexpr Point kPagina{190, 271};    // page zone
constexpr Point kPiedra{437, 129};    // stone zone, over the puzzle marker
constexpr Point kDaga{314, 36};       // the knife in the tree top
constexpr Point kPiedraVerde{258, 140};
constexpr Point kReverso{330, 150};   // anywhere on the loose page

constexpr const char* kNoAlcanzo = "No alcanzo a ver el rotulo desde aqui";
constexpr const char* kVerde = "He encontrado una rara piedra verde";
constexpr const char* kEscrito = "Hay algo escrito al reverso de la pagina suelta";

using Arbol = Jardin;

// The tree's restore steps.
struct ArbolRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool resuelto;     // the solved marker, else the unsolved one
    bool nota, contenedor, piedra, pagina;
    const char* rotulo;  // where the sign leads, or "" for the remark
    const char* pagina_;  // where the page zone leads, or "" nowhere
};
const ArbolRow kArboles[] = {
    {"nothing done", {}, false, true, false, false, false, "", ""},
    {"puzzle solved", {"presuelta"}, true, true, false, false, false, "", ""},
    {"knife pulled", {"dagatomada"}, false, false, true, true, true, "", "E112CLAVE"},
    {"green stone taken", {"dagatomada", "pvtomada"}, false, false, true, false, true, "", "E112CLAVE"},
    {"normal size", {"hongotomado"}, false, true, false, false, false, "E112ARBOLZ", ""},
};

TEST_F(Arbol, TreeRestoresFromItsFlags) {
    for (const ArbolRow& r : kArboles) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E112ARBOL");
        EXPECT_EQ(drawn("Graficos/e112presuelto.png"), r.resuelto);
        EXPECT_EQ(drawn("Graficos/e112pnoresuelto.png"), !r.resuelto);
        EXPECT_EQ(drawn("Graficos/e112notap.png"), r.nota);
        EXPECT_EQ(drawn("Graficos/e112contenedorp.png"), r.contenedor);
        EXPECT_EQ(drawn("Graficos/e112piedrap.png"), r.piedra);
        EXPECT_EQ(drawn("Graficos/e112notac.png"), r.pagina);
        audio().clearEvents();
        tapAndWait(kPagina);
        EXPECT_EQ(scene(), *r.pagina_ ? r.pagina_ : "E112ARBOL");
        EXPECT_EQ(plays("Audio/PasarPagina.wav"), *r.pagina_ ? 1 : 0);
        if (*r.pagina_) enter("E112ARBOL");
        tapAndWait(kRotulo);
        if (*r.rotulo) {
            EXPECT_EQ(scene(), r.rotulo);
        } else {
            EXPECT_EQ(scene(), "E112ARBOL");
            EXPECT_TRUE(showing(kNoAlcanzo));
        }
    }
}

TEST_F(Arbol, TheRopeLeadsUpAtAnySize) {
    for (bool grande : {false, true}) {
        SCOPED_TRACE(grande);
        if (grande) fresh({"hongotomado"}, "E112ARBOL");
        else fresh({}, "E112ARBOL");
        audio().clearEvents();
        tapAndWait(kCuerda);
        EXPECT_EQ(scene(), "E112ARBOLZ");
        EXPECT_EQ(plays("Audio/SonidoCuerda.wav"), 1);
    }
}

TEST_F(Arbol, TheRopeSwingsBetweenTwoAndMinusOne) {
    enter("E112ARBOL");
    DisplayObject* cuerda = find("Graficos/e112cuerda.png");
    ASSERT_NE(cuerda, nullptr);
    float lo = 99, hi = -99;
    for (int i = 0; i < 200; ++i) {
        wait(50);
        lo = std::min(lo, cuerda->rotation);
        hi = std::max(hi, cuerda->rotation);
    }
    EXPECT_NEAR(lo, -1, 0.1);
    EXPECT_NEAR(hi, 2, 0.1);
}

TEST_F(Arbol, ExitsToPondStoneAndBack) {
    const std::pair<Point, const char*> exits[] = {
        {kEstanque, "E113ESTANQUE"}, {kPiedra, "E115PIEDRA"}, {kAtras, "E110PUERTA"}};
    for (const auto& [p, to] : exits) {
        SCOPED_TRACE(to);
        fresh({}, "E112ARBOL");
        tapAndWait(p);
        EXPECT_EQ(scene(), to);
    }
}

TEST_F(Arbol, PullingTheKnifeDropsTheNoteAndUncoversTheStone) {
    enter("E112ARBOLZ");
    EXPECT_FALSE(drawn("Graficos/e112contenedor.png"));
    EXPECT_FALSE(drawn("Graficos/e112piedra.png"));
    audio().clearEvents();
    tap(kDaga);
    tap(kDaga);
    EXPECT_EQ(held(5), 1);
    EXPECT_EQ(estado().number("dagatomada"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/SoltarPagina.wav"), 1);
    EXPECT_TRUE(drawn("Graficos/e112contenedor.png"));
    EXPECT_TRUE(drawn("Graficos/e112piedra.png"));
    EXPECT_FALSE(showing(kVerde));  // no found message for the knife
    DisplayObject* nota = find("Graficos/e112nota.png");
    const float y0 = nota->y;
    wait(600);  // falling
    EXPECT_GT(nota->y, y0);
    // The stone can be taken while the note still falls in front of it.
    tap(kPiedraVerde);
    EXPECT_EQ(held(7), 1);
    EXPECT_EQ(estado().number("pvtomada"), 1);
    EXPECT_TRUE(showing(kVerde));
    wait(1000);
    EXPECT_NEAR(nota->y - y0, 400 - 4.25f, 0.01);
    EXPECT_FALSE(drawn("Graficos/e112piedra.png"));
}

struct CopaRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool nota, daga, contenedor, piedra;
};
const CopaRow kCopas[] = {
    {"pinned", {}, true, true, false, false},
    {"knife pulled", {"dagatomada"}, false, false, true, true},
    {"stone taken", {"dagatomada", "pvtomada"}, false, false, true, false},
};

TEST_F(Arbol, TreeTopRestoresFromItsFlags) {
    for (const CopaRow& r : kCopas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E112ARBOLZ");
        EXPECT_EQ(drawn("Graficos/e112nota.png"), r.nota);
        EXPECT_EQ(drawn("Graficos/e112daga.png"), r.daga);
        EXPECT_EQ(drawn("Graficos/e112contenedor.png"), r.contenedor);
        EXPECT_EQ(drawn("Graficos/e112piedra.png"), r.piedra);
        tap(kDaga);
        tap(kPiedraVerde);
        EXPECT_EQ(held(5), r.daga ? 1 : 0);
        EXPECT_EQ(held(7), r.daga || r.piedra ? 1 : 0);  // the knife uncovers it at once
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), "E112ARBOL");
    }
}

TEST_F(Arbol, TheLoosePageNotesItsClueOnce) {
    enter("E112CLAVE");
    EXPECT_EQ(estado().number("pista2a"), 1);
    EXPECT_EQ(estado().number("E112CLAVEV"), 1);
    tap(kReverso);
    EXPECT_TRUE(showing(kEscrito));
    wait(3500);
    tapAndWait(kAtras);  // the back button takes its touch alone
    EXPECT_EQ(scene(), "E112ARBOL");
    enter("E112CLAVE");
    EXPECT_EQ(estado().number("pista2a"), 1);
    wait(300);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E112ARBOL");
}

TEST_F(Arbol, TheBackButtonOfThePageShowsNoRemark) {
    estado().set("pista2a", 1);
    enter("E112CLAVE");
    e().touch(engine::Phase::Began, 1, kAtras.x, kAtras.y);
    e().step();
    e().touch(engine::Phase::Ended, 1, kAtras.x, kAtras.y);
    e().step();
    EXPECT_FALSE(showing(kEscrito));
}

}  // namespace
}  // namespace area1_test
