// The introduction screens and the first area's construction rows: what each
// screen writes and shows while it is built, the note's jiggle, the gates, the
// rain and its sound, and the fall into the hall, also when it is cut short.

#include <algorithm>

#include "engine/particles.h"
#include "shell/hud.h"
#include "tests/area1/casa.h"

namespace area1_test {
namespace {

constexpr const char* kLluvia = "Audio/SonidoEstanque.wav";
constexpr const char* kClaveIntro = "Una tarde de lluvia";  // the start of the story's key

// What entering a scene writes and shows, with the HUD hidden and another name in `escena` before.
struct Construccion {
    const char* scene;
    const char* escena;  // written to `escena`
    bool visited;        // the scene's visited flag set to 1
    bool hud;            // the HUD shown afterwards
};
const Construccion kConstrucciones[] = {
    {"EINTRO", "EINTRO", false, false},
    {"EINTROB", "EINTRO", false, false},
    {"E000PORTONES", "E000PORTONES", false, false},
    {"E001ENTRADA", "E001ENTRADA", false, false},
    {"E002ARBOL", "E002ARBOL", false, false},
    {"E003MADRIGUERA", "E003MADRIGUERA", false, false},
    {"E101SALON", "E101SALON", true, true},
    {"E102LLAVE", "E102LLAVE", true, true},
    {"E103SECRETER", "E103SECRETER", true, true},
    {"E103CARTA", "E103CARTA", true, true},
    {"E104MAPA", "E104MAPA", true, true},
    {"E105LIBRERO", "E105LIBRERO", true, true},
    {"E106LROJO", "E106LROJO", true, true},
    {"E107LAZUL", "E107LAZUL", true, true},
    {"E108LMORADO", "E108LMORADO", true, true},
    {"E106LIBROR", "E106LIBROR", true, true},
    {"E107LIBROA", "E107LIBROA", true, true},
    {"E108LIBROM", "E108LIBROM", true, true},
};

using Introduccion = Casa;

TEST_F(Introduccion, EveryScreenWritesItsRowOfTheConstructionVariants) {
    for (const Construccion& c : kConstrucciones) {
        SCOPED_TRACE(c.scene);
        shell::ocultarhud();
        estado().set("escena", "E000MENU");
        enter(c.scene);
        ASSERT_EQ(scene(), c.scene);
        EXPECT_EQ(estado().text("escena"), c.escena);
        EXPECT_EQ(estado().number(std::string(c.scene) + "V"), c.visited ? 1 : 0);
        EXPECT_EQ(hudShown(), c.hud);
        // The picture named after the scene is its first child.
        ASSERT_GT(group()->numChildren(), 0);
        EXPECT_EQ(group()->children().front()->name, c.scene);
    }
}

TEST_F(Introduccion, TheStoryStaysShownAndTheNoteJigglesUntilItIsTaken) {
    const std::size_t timersBefore = e().timers().count();
    ASSERT_TRUE(e().scenes().gotoScene("EINTRO", "crossfade"));
    DisplayObject* nota = find("Graficos/e000papiro.png");
    ASSERT_NE(nota, nullptr);
    // Still for the first 225 ms.
    for (double t = 0; t < 200; t += engine::kFrameMs) {
        e().step();
        ASSERT_EQ(nota->rotation, 0);
    }
    // Then swinging both ways, within 3 and -3 degrees, without end (on the
    // frame grid the 75 ms legs do not always reach their ends).
    float lo = 0, hi = 0;
    for (int n = 0; n < 300; ++n) {
        e().step();
        lo = std::min(lo, nota->rotation);
        hi = std::max(hi, nota->rotation);
        ASSERT_GE(nota->rotation, -3.0f);
        ASSERT_LE(nota->rotation, 3.0f);
    }
    EXPECT_LE(lo, -1.5f);
    EXPECT_GE(hi, 2.5f);

    // The story, 10 s on: still fully shown over its band.
    DisplayObject* banda = find("mensaje");
    ASSERT_NE(banda, nullptr);
    EXPECT_FLOAT_EQ(banda->alpha, 0.7f);
    DisplayObject* relato = nullptr;
    for (const auto& c : group()->children())
        if (c->name.starts_with(kClaveIntro)) relato = c.get();
    ASSERT_NE(relato, nullptr);
    EXPECT_FLOAT_EQ(relato->alpha, 1);

    audio().clearEvents();
    tap({310.5f, 193.25f});
    EXPECT_EQ(plays("Audio/SoltarPagina.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "EINTROB");
    EXPECT_EQ(e().timers().count(), timersBefore);  // the jiggle ended with the screen
}

TEST_F(Introduccion, TheRainPlaysOnceOnChannel4FromTheRoomToTheFall) {
    audio().clearEvents();
    enter("EINTRO");
    enter("EINTRO");  // a second new game while it plays
    EXPECT_EQ(plays(kLluvia), 1);
    EXPECT_TRUE(e().audio().isChannelPlaying(4));
    EXPECT_EQ(audio().channel(4).path, kLluvia);
    for (const char* s : {"EINTROB", "E000PORTONES", "E001ENTRADA", "E002ARBOL", "E003MADRIGUERA"}) {
        SCOPED_TRACE(s);
        enter(s);
        EXPECT_TRUE(e().audio().isChannelPlaying(4));
    }
    EXPECT_EQ(plays(kLluvia), 1);
}

TEST_F(Introduccion, TheLetterFadesInAndItsContinueShowsTheHud) {
    shell::ocultarhud();
    ASSERT_TRUE(e().scenes().gotoScene("EINTROB", "crossfade"));
    e().step();
    std::vector<DisplayObject*> textos;
    for (const auto& c : group()->children())
        if (c.get() != group()->children().front().get()) textos.push_back(c.get());
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_LT(textos[0]->alpha, 0.2f);
    wait(500);
    EXPECT_FLOAT_EQ(textos[0]->alpha, 1);
    EXPECT_FLOAT_EQ(textos[1]->alpha, 1);
    EXPECT_FALSE(hudShown());
    audio().clearEvents();
    tap({440, 270});
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "E000PORTONES");
}

TEST_F(Introduccion, FootprintsFadeInOneAfterAnotherAndTheGatesSwingOpen) {
    audio().clearEvents();
    ASSERT_TRUE(e().scenes().gotoScene("E000PORTONES", "crossfade"));
    EXPECT_EQ(plays("Audio/sintro.wav"), 1);
    EXPECT_TRUE(e().particles().hasEmitter("Elluvia"));
    std::vector<DisplayObject*> pasos = all("Graficos/e000pasos.png");
    ASSERT_EQ(pasos.size(), 4u);
    // Nearest first: mirrored or smaller as they go.
    const float escalas[4][2] = {{1, 1}, {-1, 1}, {0.75f, 0.75f}, {-0.5f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_FLOAT_EQ(pasos[k]->xScale, escalas[k][0]);
        EXPECT_FLOAT_EQ(pasos[k]->yScale, escalas[k][1]);
    }
    std::vector<DisplayObject*> puertas = all("Graficos/e000portoni.png");
    ASSERT_EQ(puertas.size(), 2u);
    EXPECT_FLOAT_EQ(puertas[1]->xScale, -1);
    const double t0 = e().now();
    auto until = [&](double ms) {
        while (e().now() - t0 < ms) e().step();
    };
    // Just after footprint k starts: the one before has come in whole, the next not yet.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        until(600.0 * k + 20);
        EXPECT_GT(pasos[k]->alpha, 0);
        EXPECT_LT(pasos[k]->alpha, 0.1f);
        if (k > 0) {
            EXPECT_FLOAT_EQ(pasos[k - 1]->alpha, 1);
        }
        if (k < 3) {
            EXPECT_EQ(pasos[k + 1]->alpha, 0);
        }
    }
    until(2360);
    EXPECT_FLOAT_EQ(puertas[0]->xScale, 1);
    until(3740);
    EXPECT_FLOAT_EQ(puertas[0]->xScale, 0.1f);
    EXPECT_FLOAT_EQ(puertas[1]->xScale, 0.1f);
}

TEST_F(Introduccion, TheGatesLeadOnBeforeTheyHaveOpened) {
    ASSERT_TRUE(e().scenes().gotoScene("E000PORTONES", "crossfade"));
    wait(600);  // the cross-fade is over; the gates swing from 2400 ms
    tap({230, 140});
    EXPECT_EQ(scene(), "E001ENTRADA");
}

// The ways on and back between the opening screens, each in the rain.
struct Camino {
    const char* from;
    Point at;
    const char* to;
};
const Camino kCaminos[] = {
    {"E001ENTRADA", {230, 140}, "E002ARBOL"},
    {"E002ARBOL", {250, 120}, "E003MADRIGUERA"},
    {"E002ARBOL", kAtras, "E001ENTRADA"},
    {"E003MADRIGUERA", kAtras, "E002ARBOL"},
    {"E001ENTRADA", kAtras, "E001ENTRADA"},  // the entrance has no back button
};

TEST_F(Introduccion, TheOpeningScreensLeadOnAndBack) {
    for (const Camino& c : kCaminos) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        enter(c.from);
        EXPECT_TRUE(e().particles().hasEmitter("Elluvia"));
        tap(c.at);
        wait(600);
        EXPECT_EQ(scene(), c.to);
    }
}

TEST_F(Introduccion, TheFallTakesOneTouchAndLandsInTheHallAsTheRainStops) {
    enter("EINTRO");
    enter("E003MADRIGUERA");
    DisplayObject* fondo = group()->children().front().get();
    audio().clearEvents();
    tap({250, 120});
    EXPECT_EQ(plays("Audio/MaquinaDelTiempo.wav"), 1);
    wait(1000);
    tap({250, 120});  // the hole no longer reacts
    EXPECT_EQ(plays("Audio/MaquinaDelTiempo.wav"), 1);
    wait(3700);
    EXPECT_EQ(scene(), "E003MADRIGUERA");
    EXPECT_TRUE(e().audio().isChannelPlaying(4));
    EXPECT_GT(fondo->rotation, 600);
    wait(300);
    EXPECT_EQ(scene(), "E101SALON");
    EXPECT_FALSE(e().audio().isChannelPlaying(4));
    EXPECT_FALSE(e().particles().hasEmitter("Elluvia"));
    wait(600);
    EXPECT_EQ(estado().text("escena"), "E101SALON");
    EXPECT_TRUE(hudShown());
}

// The fall's change is scheduled in its turn's end: taking the back button
// first, even in its last moments while the hole still fades out behind the
// tree, leaves to the tree only, and the rain plays on there.
TEST_F(Introduccion, TheBackButtonDuringTheFallDropsTheFall) {
    enter("EINTRO");
    enter("E003MADRIGUERA");
    tap({250, 120});
    wait(4700);
    ASSERT_EQ(scene(), "E003MADRIGUERA");
    tap(kAtras);
    wait(4000);
    EXPECT_EQ(scene(), "E002ARBOL");
    EXPECT_EQ(estado().text("escena"), "E002ARBOL");
    EXPECT_TRUE(e().audio().isChannelPlaying(4));
    EXPECT_EQ(estado().number("E101SALONV"), 0);
}

TEST_F(Introduccion, TheMenusContinueReturnsToTheScreenLeftWithTheHud) {
    shell::mostrarhud();
    enter("E001ENTRADA");
    tap({446, 291});  // the HUD's menu button
    wait(1500);
    ASSERT_EQ(scene(), "E000MENU");
    EXPECT_FALSE(hudShown());
    tap({392, 161});  // continue
    wait(600);
    EXPECT_EQ(scene(), "E001ENTRADA");
    EXPECT_TRUE(hudShown());
}

}  // namespace
}  // namespace area1_test
