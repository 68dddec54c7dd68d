// The notebook index, its close button, and what every notebook page shares.
#include <string>
#include <vector>

#include "tests/notebook/fixture.h"

namespace notebook::testing {
namespace {

// Every page of the notebook.
std::vector<std::string> paginas() {
    // Three single pages, six maps, nine notes pages and five hint pages make 23 names. A page
    // added to the notebook must be added here too, or the checks that loop over this list pass it
    // by.
    std::vector<std::string> out = {"E000INDICE", "EMAPA", "EGPISTAS"};
    for (int n = 1; n <= 6; ++n) out.push_back("EMAPA0" + std::to_string(n));
    for (int n = 1; n <= 9; ++n) out.push_back("EGUIA0" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) out.push_back("EPISTAS0" + std::to_string(n));
    return out;
}

TEST(Registry, EveryNotebookPageIsRegistered) {
    for (const std::string& p : paginas()) EXPECT_TRUE(shell::existeEscena(p)) << p;
}

TEST_F(Libreta, EveryPageHidesTheHudWritesNothingAndStartsNothing) {
    for (const std::string& p : paginas()) {
        SCOPED_TRACE(p);
        shell::estado().setFresh("es");
        shell::estado().set("escena", kEscenaDePrueba);
        shell::estado().set("E101SALONV", "1");
        // A scene with the HUD showing comes first, so that the hidden HUD checked below is the
        // work of the notebook page and not a leftover.
        entrar(kEscenaDePrueba);
        ASSERT_TRUE(hudVisible());
        // Taken after the test scene has opened, so that what that scene writes or starts on entry
        // is not blamed on the notebook page.
        const std::string antes = shell::estado().line();
        const std::size_t escuchas = motor->frameListeners().count();
        entrar(p);
        // The wait lets the work of the scene change finish; the zero counts of timers and tweens
        // below then speak of the page itself.
        esperar(1000);
        EXPECT_FALSE(hudVisible());
        EXPECT_EQ(shell::estado().line(), antes);
        EXPECT_EQ(motor->timers().count(), 0u);
        EXPECT_EQ(motor->tweens().count(), 0u);
        EXPECT_EQ(motor->frameListeners().count(), escuchas);
    }
}

class Indice : public Libreta {
protected:
    // Collects the page's text objects, hidden ones included: the English case still expects three
    // labels and checks that they are not visible.
    std::vector<engine::Text*> rotulos() { return todos<engine::Text>(pagina()); }
};

TEST_F(Indice, TheLabelsShowInEveryLanguageButEnglish) {
    for (const char* idioma : {"es", "en", "fr", "it"}) {
        SCOPED_TRACE(idioma);
        shell::estado().set("idioma", idioma);
        entrar("E000INDICE");
        const auto r = rotulos();
        ASSERT_EQ(r.size(), 3u);
        for (engine::Text* t : r) EXPECT_EQ(t->isVisible, std::string(idioma) != "en") << t->text();
    }
}

TEST_F(Indice, TheThreeAreasLeadOnInEveryLanguage) {
    struct Case {
        float x, y;
        const char* destino;
    };
    const Case cases[] = {{130, 80, "EMAPA"}, {340, 140, "EGUIA01"}, {150, 250, "EGPISTAS"}};
    for (const char* idioma : {"en", "es"}) {
        shell::estado().set("idioma", idioma);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(idioma) + " " + c.destino);
            // Each touch leaves the index, so it is opened again for every area.
            entrar("E000INDICE");
            tocarYEsperar(c.x, c.y);
            EXPECT_EQ(escena(), c.destino);
            EXPECT_FALSE(hudVisible());
        }
    }
}

TEST_F(Indice, CloseReturnsIntoTheRecordedSceneWithTheHudAndTheBarClosed) {
    shell::estado().set("E101SALONV", 1);
    entrar(kEscenaDePrueba);
    // With the bar opened beforehand, finding it closed at the end shows that closing the notebook
    // shut it.
    shell::abrirmanual(1);
    entrar("E000INDICE");
    tocarYEsperar(340, 140);  // the notes
    tocarYEsperar(456, 29);   // back
    // This point lies in the region that leads to the notes, so the touch also proves that the
    // close button wins over the area beneath it.
    tocarYEsperar(420, 80);   // where the close button lies over the notes area
    EXPECT_EQ(escena(), kEscenaDePrueba);
    EXPECT_TRUE(hudVisible());
    EXPECT_FALSE(shell::barraAbierta());
}

TEST_F(Indice, CloseWithNoGameStartedEntersTheIntroductionWithTheHudHidden) {
    entrar("EGPISTAS");  // as the main menu's help opens it
    tocarYEsperar(455, 40);
    // The next touch is meant for the index's close button, so the test stops here if the hint
    // list did not lead back to the index.
    ASSERT_EQ(escena(), "E000INDICE");
    tocarYEsperar(439, 59);
    EXPECT_EQ(escena(), "EINTRO");
    EXPECT_FALSE(hudVisible());
}

// `escena` naming no scene of the game (a script, an old file): the notebook
// never asks for it and goes where a game not yet started goes.
TEST_F(Indice, CloseIntoANameThatIsNoSceneEntersTheIntroduction) {
    // The last name differs from a real scene by its case alone, so a lookup that ignored case
    // would fail here.
    for (const char* nombre : {"E999NADA", "", "../datos", "e101salon"}) {
        SCOPED_TRACE(nombre);
        // Without this the message logged for the previous name would satisfy the check for the
        // next one.
        logged.clear();
        shell::estado().set("escena", nombre);
        entrar("E000INDICE");
        tocarYEsperar(439, 59);
        EXPECT_EQ(escena(), "EINTRO");
        EXPECT_FALSE(hudVisible());
        bool avisado = false;
        for (const std::string& l : logged) avisado |= l.find("notebook: no scene named") != std::string::npos;
        EXPECT_TRUE(avisado) << "the unknown scene is logged";
    }
}

}  // namespace
}  // namespace notebook::testing
