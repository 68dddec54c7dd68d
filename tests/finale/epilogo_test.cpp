// The epilogue: its two texts fading in over its own picture with the HUD
// hidden, the restart that writes a fresh state file but for the language and
// leaves the volumes heard as they were, the main menu that then offers a new
// game, and a suspend during the epilogue that continues in the last room.

#include <fstream>
#include <iterator>
#include <sstream>

#include "shell/fields.h"
#include "shell/game.h"
#include "shell/texts.h"
#include "tests/finale/finale.h"

namespace finale_test {
namespace {

namespace fs = std::filesystem;

constexpr Point kReiniciar{415, 295};
constexpr Point kContinuar{392, 161};  // the main menu's first button: new game or continue

class Epilogo : public Finale {
protected:
    // Through the fourth corridor and the last room into the epilogue.
    void alEpilogo() {
        enter("E704PASAJED");
        tap({414, 139});
        wait(600);
        tap({240, 230});
        wait(600);
        ASSERT_EQ(scene(), "EEPILOGO");
        audio().clearEvents();
    }
    std::string archivo() {
        std::ifstream in(fs::path(e().system().documentsDir()) / "datos.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::Text* text(std::string_view name) { return dynamic_cast<engine::Text*>(find(name)); }
};
TEST_F(Epilogo, BothTextsFadeInOverItsOwnPictureWithTheHudHidden) {
    fresh("E705FINAL");
    alEpilogo();
    auto* fondo = dynamic_cast<engine::Image*>(group()->child(0));
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->path(), "Graficos/E706EPILOGO.jpg");
    struct Caso {
        const char* clave;
        float tamano, ancho;
        Point centro;
    };
    const Caso casos[] = {{"epilogo", 18, 320, {245, 150}}, {"reiniciar", 20, 370, {415, 295}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        engine::Text* t = text(c.clave);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), shell::texto(shell::Clave::calculada(c.clave), "es"));
        EXPECT_EQ(t->style().font, shell::fuente);
        EXPECT_FLOAT_EQ(t->style().size, c.tamano);
        EXPECT_FLOAT_EQ(t->style().wrapWidth, c.ancho);
        EXPECT_EQ(t->color.r, 120);
        EXPECT_EQ(t->color.g, 50);
        EXPECT_EQ(t->color.b, 0);
        EXPECT_FLOAT_EQ(t->x, c.centro.x);
        EXPECT_FLOAT_EQ(t->y, c.centro.y);
        EXPECT_FLOAT_EQ(t->alpha, 1);  // faded in 500 ms after the build, before alEpilogo returned
    }
    EXPECT_EQ(find("Batras"), nullptr);  // no way back
    // The bag is gone with the HUD (the menu button's corner is the label's now).
    tap({43, 290});
    wait(600);
    EXPECT_EQ(scene(), "EEPILOGO");
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(shell::barraAbierta());
}

TEST_F(Epilogo, TheTextsStartUnseenAndTakeHalfASecond) {
    fresh("E705FINAL");
    tap({240, 230});
    // One frame into the fade.
    EXPECT_LT(text("epilogo")->alpha, 0.1f);
    EXPECT_LT(text("reiniciar")->alpha, 0.1f);
    wait(250);
    EXPECT_GT(text("reiniciar")->alpha, 0.3f);
    EXPECT_LT(text("reiniciar")->alpha, 0.7f);
    wait(300);
    EXPECT_FLOAT_EQ(text("epilogo")->alpha, 1);
}

// The state file after the restart, group by group: the language kept, the
// rest as a fresh start writes it.
struct Grupo {
    const char* nombre;
    int desde, hasta;
    const char* valor;
};
const Grupo kFresco[] = {
    {"scene", 1, 1, "EINTRO"},       {"language", 2, 2, "it"},       {"music", 3, 3, "Audio/intro.mp3"},
    {"progress", 4, 179, "0"},       {"clue", 180, 199, "0"},        {"slot", 200, 219, "0"},
    {"visited", 220, 362, "0"},      {"music volume", 363, 363, "0.6"}, {"sound volume", 364, 364, "0.9"},
};

TEST_F(Epilogo, TheRestartWritesEveryFieldButTheLanguageFreshAndShowsTheMenu) {
    fresh("E705FINAL");
    give(5);
    give(17);
    // A finished game: every saved field away from its fresh value, as a load leaves them.
    for (const shell::Field& f : shell::kFields) {
        using enum shell::FieldKind;
        switch (f.kind) {
        case Scene: estado().set(f.name, "E307CUARTO"); break;
        case Language: estado().set(f.name, "it"); break;
        case Music: estado().set(f.name, "Audio/otra.mp3"); break;
        case Slot: estado().set(f.name, "12"); break;
        case Volume: estado().set(f.name, "0.25"); break;
        default: estado().set(f.name, "1"); break;
        }
    }
    e().audio().setVolume(0.25f, shell::kCanalMusica);
    e().audio().setMasterVolume(0.4f);
    enter("E705FINAL");
    tap({240, 230});
    wait(600);
    audio().clearEvents();
    tap(kReiniciar);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(scene(), "E000MENU");
    EXPECT_TRUE(shell::Inventario().empty());
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 0);

    const std::string escrito = archivo();
    const auto piezas = shell::explode(", ", escrito);
    ASSERT_TRUE(piezas);
    ASSERT_EQ(piezas->size(), 364u);
    for (const Grupo& g : kFresco) {
        SCOPED_TRACE(g.nombre);
        for (int k = g.desde; k <= g.hasta; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ((*piezas)[k - 1], g.valor);
            EXPECT_EQ(estado().at(k).text(), g.valor);
        }
    }
    // The flags and slots in memory are numbers again, as on a fresh start.
    for (int k = 4; k <= 362; ++k) EXPECT_TRUE(estado().at(k).isNumber()) << k;
    // The volumes are stored, not applied.
    EXPECT_FLOAT_EQ(e().audio().volume(shell::kCanalMusica), 0.25f);
    EXPECT_FLOAT_EQ(e().audio().masterVolume(), 0.4f);
}

TEST_F(Epilogo, AfterTheRestartTheMenuOffersANewGameInTheKeptLanguage) {
    fresh("E705FINAL");
    estado().set("idioma", "it");
    tap({240, 230});
    wait(600);
    tap(kReiniciar);
    wait(1500);
    ASSERT_EQ(scene(), "E000MENU");
    EXPECT_TRUE(drawn("nuevo"));
    EXPECT_FALSE(drawn("continuar"));
    auto* rotulo = dynamic_cast<engine::Text*>(find("rotulo nuevo"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), shell::texto("nuevo", "it"));
    tap(kContinuar);
    wait(600);
    EXPECT_EQ(scene(), "EINTRO");
    EXPECT_EQ(estado().text("idioma"), "it");
}

TEST_F(Epilogo, ARestartTappedWhileTheEpilogueFadesInWipesNothingUntilItIsIn) {
    fresh("E705FINAL");
    estado().set("portonma", 1);
    enter("E704PASAJED");
    tap({414, 139});
    wait(600);
    tap({240, 230});
    ASSERT_EQ(scene(), "EEPILOGO");
    audio().clearEvents();
    wait(100);
    ASSERT_TRUE(e().scenes().transitioning());
    ASSERT_GT(text("reiniciar")->alpha, 0);
    tap(kReiniciar);
    EXPECT_EQ(scene(), "EEPILOGO");
    EXPECT_EQ(flag("portonma"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    wait(600);
    tap(kReiniciar);
    EXPECT_EQ(scene(), "E000MENU");
    EXPECT_EQ(flag("portonma"), 0);
}

TEST_F(Epilogo, ASuspendDuringTheEpilogueKeepsTheLastRoomAndAContinueReturnsThere) {
    fresh("E705FINAL");
    alEpilogo();
    e().systemEvent(engine::SystemEvent::Suspend);
    EXPECT_EQ(archivo().rfind("E705FINAL, es, Audio/intro.mp3, ", 0), 0u) << archivo().substr(0, 40);
    // Back on the main menu (the next launch), the continue rebuilds the last room with the HUD.
    enter("E000MENU");
    wait(1500);
    EXPECT_TRUE(drawn("continuar"));
    tap(kContinuar);
    wait(600);
    EXPECT_EQ(scene(), "E705FINAL");
    EXPECT_TRUE(hudShown());
    tap({240, 230});
    EXPECT_EQ(scene(), "EEPILOGO");
}

TEST_F(Epilogo, ACorridorLeftByASuspendIsWhereAContinueReturns) {
    for (const char* pasaje : {"E701PASAJEA", "E702PASAJEB", "E703PASAJEC", "E704PASAJED"}) {
        SCOPED_TRACE(pasaje);
        fresh(pasaje);
        e().systemEvent(engine::SystemEvent::Suspend);
        EXPECT_EQ(archivo().rfind(std::string(pasaje) + ", es, ", 0), 0u);
        shell::ocultarhud();  // as the menu button leaves it
        enter("E000MENU");
        wait(1500);
        tap(kContinuar);
        wait(600);
        EXPECT_EQ(scene(), pasaje);
        EXPECT_TRUE(hudShown());
    }
}

}  // namespace
}  // namespace finale_test
