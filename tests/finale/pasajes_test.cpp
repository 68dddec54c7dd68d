// The four corridors: each door and the scene it leads to, the zoom that runs
// under the cross-fade, the back button over door 1, the effects of each
// corridor, and corridors that keep nothing between entries.

#include "shell/kit.h"
#include "tests/finale/finale.h"

namespace finale_test {
namespace {

struct Puerta {
    const char* pasaje;
    int puerta;  // from the left
    Point en;    // the middle of its zone
    const char* destino;
};
// clang-format off
const Puerta kPuertas[] = {
    {"E701PASAJEA", 1, { 63, 139}, "E319MEZZANINE"},
    {"E701PASAJEA", 2, {177, 139}, "E101SALON"},
    {"E701PASAJEA", 3, {297, 139}, "E702PASAJEB"},
    {"E701PASAJEA", 4, {414, 139}, "E212MIRADORD"},
    {"E702PASAJEB", 1, { 63, 139}, "E703PASAJEC"},
    {"E702PASAJEB", 2, {177, 139}, "E407ITORRE"},
    {"E702PASAJEB", 3, {297, 139}, "E506TEMBLOR"},
    {"E702PASAJEB", 4, {414, 139}, "E610LABERINTO"},
    {"E703PASAJEC", 1, { 68, 129}, "E226HABITACION"},
    {"E703PASAJEC", 2, {190, 129}, "E704PASAJED"},
    {"E703PASAJEC", 3, {310, 129}, "E310IMADRIGUERA"},
    {"E703PASAJEC", 4, {412, 129}, "E421ESPADA"},
    {"E704PASAJED", 1, { 63, 139}, "E514MURO"},
    {"E704PASAJED", 2, {177, 139}, "E613SEGUNDO"},
    {"E704PASAJED", 3, {297, 139}, "E307CUARTO"},
    {"E704PASAJED", 4, {414, 139}, "E705FINAL"},
};
// clang-format on

struct Atras {
    const char* pasaje;
    const char* atras;
    const char* puerta1;
};
const Atras kAtrasDe[] = {
    {"E701PASAJEA", "E120ESPEJO", "E319MEZZANINE"},
    {"E702PASAJEB", "E701PASAJEA", "E703PASAJEC"},
    {"E703PASAJEC", "E702PASAJEB", "E226HABITACION"},
    {"E704PASAJED", "E703PASAJEC", "E514MURO"},
};

using Pasajes = Finale;

TEST_F(Pasajes, EachDoorLeadsToItsSceneAtOnceWhileThePictureZoomsUnderTheCrossFade) {
    for (const Puerta& p : kPuertas) {
        SCOPED_TRACE(std::string(p.pasaje) + " door " + std::to_string(p.puerta));
        fresh(p.pasaje);
        EXPECT_EQ(estado().text("escena"), p.pasaje);
        EXPECT_EQ(flag(std::string(p.pasaje) + "V"), 0);
        EXPECT_TRUE(hudShown());
        auto* fondo = dynamic_cast<engine::Image*>(group()->child(0));  // the picture, first child
        ASSERT_NE(fondo, nullptr);
        EXPECT_EQ(fondo->path(), "Graficos/" + std::string(p.pasaje) + ".jpg");
        tap(p.en);
        // The change did not wait for the zoom: the next scene is built already.
        EXPECT_EQ(scene(), p.destino);
        EXPECT_EQ(estado().text("escena"), p.destino);  // a game left there resumes there
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
        e().step();
        EXPECT_GT(fondo->xScale, 1.1f);
        EXPECT_LT(fondo->xScale, 2);
        wait(200);
        EXPECT_FLOAT_EQ(fondo->xScale, 2);
        EXPECT_FLOAT_EQ(fondo->yScale, 2);
        EXPECT_FLOAT_EQ(fondo->x, 240);  // about its centre
        EXPECT_FLOAT_EQ(fondo->y, 160);
        wait(e().scenes().transitionTime());
        EXPECT_EQ(scene(), p.destino);
    }
}

TEST_F(Pasajes, TheBackButtonGoesOneStepBackAndClaimsItsTouchOverDoorOne) {
    for (const Atras& a : kAtrasDe) {
        SCOPED_TRACE(a.pasaje);
        fresh(a.pasaje);
        tap(kAtras);
        EXPECT_EQ(scene(), a.atras);
        EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
        wait(600);
        // Inside the button's square over the lower left of door 1: back.
        fresh(a.pasaje);
        tap({40, 240});
        EXPECT_EQ(scene(), a.atras);
        wait(600);
        // Just left of the square, still on door 1: the door.
        fresh(a.pasaje);
        tap({22, 230});
        EXPECT_EQ(scene(), a.puerta1);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        wait(600);
    }
}

TEST_F(Pasajes, ADoorActsOnTheEndOfEveryTouchAndCanBeTakenAgainAndAgain) {
    fresh("E701PASAJEA");
    e().touch(engine::Phase::Began, 1, 177, 139);
    e().step();
    e().touch(engine::Phase::Moved, 1, 180, 150);
    e().step();
    EXPECT_EQ(scene(), "E701PASAJEA");
    e().touch(engine::Phase::Cancelled, 1, 180, 150);
    e().step();
    EXPECT_EQ(scene(), "E701PASAJEA");
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        fresh("E701PASAJEA");
        tap({177, 139});
        EXPECT_EQ(scene(), "E101SALON");
        EXPECT_EQ(estado().text("escena"), "E101SALON");
        EXPECT_EQ(flag("E101SALONV"), 1);
        wait(600);
    }
}

TEST_F(Pasajes, ADoorClosesTheBarAndForgetsTheSelection) {
    fresh("E703PASAJEC");
    give(17);
    select(17);
    ASSERT_EQ(shell::inventario::ItemSeleccionado(), 17);
    tap({190, 129});
    EXPECT_EQ(scene(), "E704PASAJED");
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 0);
    wait(600);
    EXPECT_EQ(shell::Inventario(), std::vector<int>{17});  // nothing is taken or given
}

TEST_F(Pasajes, EachCorridorShowsItsEffectAndTheFourthNone) {
    struct Caso {
        const char* pasaje;
        const char* emisor;
    };
    const Caso casos[] = {{"E701PASAJEA", "ELUZ"}, {"E702PASAJEB", "EHOJAS"}, {"E703PASAJEC", "EPOLVO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pasaje);
        fresh(c.pasaje);
        for (const char* emisor : {"ELUZ", "EHOJAS", "EPOLVO"})
            EXPECT_EQ(particles().hasEmitter(emisor), std::string_view(emisor) == c.emisor) << emisor;
        wait(2000);
        EXPECT_GT(particles().bornCount(c.emisor), 0);
    }
    // The third corridor's door clears its dust; the fourth adds nothing.
    fresh("E703PASAJEC");
    tap({190, 129});
    wait(600);
    ASSERT_EQ(scene(), "E704PASAJED");
    for (const char* emisor : {"ELUZ", "EHOJAS", "EPOLVO"}) EXPECT_FALSE(particles().hasEmitter(emisor)) << emisor;
    // Entered without a door (a continue), it does not clear what is there either.
    fresh("E703PASAJEC");
    enter("E704PASAJED");
    EXPECT_TRUE(particles().hasEmitter("EPOLVO"));
}

TEST_F(Pasajes, ACorridorKeepsNothingAndReadsNothing) {
    for (const Atras& a : kAtrasDe) {
        SCOPED_TRACE(a.pasaje);
        fresh(a.pasaje);
        const int hijos = group()->numChildren();
        tap({297, 139});
        wait(600);
        // A finished game's state builds the same corridor.
        for (const shell::Field& f : shell::kFields)
            if (f.kind == shell::FieldKind::Progress || f.kind == shell::FieldKind::Clue) estado().set(f.name, 1);
        enter(a.pasaje);
        EXPECT_EQ(group()->numChildren(), hijos);
        tap({297, 139});
        EXPECT_NE(scene(), a.pasaje);
        wait(600);
    }
}

// A wrong door enters the earlier area's real scene as any entry does: it
// records its own name and its visit and builds itself from the state. Each
// row plays one corridor's three wrong doors, a cross-fade apart.
struct Errada {
    const char* pasaje;
    struct {
        Point en;
        const char* destino;
    } puertas[3];
};
// clang-format off
const Errada kErradas[] = {
    {"E701PASAJEA", {{{ 63, 139}, "E319MEZZANINE"},  {{177, 139}, "E101SALON"},       {{414, 139}, "E212MIRADORD"}}},
    {"E702PASAJEB", {{{177, 139}, "E407ITORRE"},     {{297, 139}, "E506TEMBLOR"},     {{414, 139}, "E610LABERINTO"}}},
    {"E703PASAJEC", {{{ 68, 129}, "E226HABITACION"}, {{310, 129}, "E310IMADRIGUERA"}, {{412, 129}, "E421ESPADA"}}},
    {"E704PASAJED", {{{ 63, 139}, "E514MURO"},       {{177, 139}, "E613SEGUNDO"},     {{297, 139}, "E307CUARTO"}}},
};
// clang-format on

TEST_F(Pasajes, EachWrongDoorEntersTheRealSceneOfAnEarlierArea) {
    for (const Errada& r : kErradas) {
        for (const auto& p : r.puertas) {
            SCOPED_TRACE(std::string(r.pasaje) + " > " + p.destino);
            fresh(r.pasaje);
            const std::string visita = std::string(p.destino) + "V";
            ASSERT_EQ(flag(visita), 0);
            tap(p.en);
            wait(e().scenes().transitionTime());
            EXPECT_EQ(scene(), p.destino);
            EXPECT_EQ(estado().text("escena"), p.destino);
            EXPECT_EQ(flag(visita), 1);
            EXPECT_GT(group()->numChildren(), 0);  // built, not an empty stand-in
            EXPECT_TRUE(fuera.empty());
            EXPECT_TRUE(hudShown());
        }
    }
}

}  // namespace
}  // namespace finale_test
