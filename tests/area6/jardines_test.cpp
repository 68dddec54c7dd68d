// The tower landing and the palace grounds: every way between them with its
// sound, what each scene records and shows as it is entered, the mist, the
// machine's flight, the stone's and the clock's clues, and the table chest,
// the rocks and the palace door from their flags.

#include <memory>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "shell/game.h"
#include "shell/articulos.h"
#include "tests/area6/sexta.h"

namespace area6_test {
namespace {

constexpr const char* kPasos = "Audio/PasosMetal.wav";
constexpr const char* kBoton = "Audio/SBoton.wav";
constexpr const char* kMaquinaPng = "Graficos/e601maquina.png";
constexpr Point kMaquina{316, 100};
constexpr Point kPatio{86, 160};

// One touch and where it leads: from is entered with flags set, at is tapped and to is the scene
// expected. A null sound means that neither the metal steps nor the button may play.
struct Way {
    const char* from;
    std::vector<const char*> flags;
    Point at;
    const char* to;
    const char* sound;  // the one sound of the way, or none
};
// clang-format off
const Way kWays[] = {
    {"E601TORRE",     {},           kPatio,     "E602ENTRADA",   kPasos},
    {"E602ENTRADA",   {},           {124, 200}, "E601TORRE",     kPasos},
    {"E602ENTRADA",   {},           {450, 218}, "E603PIEDRA",    nullptr},
    {"E602ENTRADA",   {},           {286, 191}, "E604PORTON",    nullptr},
    {"E602ENTRADA",   {"portonma"}, {286, 191}, "E604PORTON",    nullptr},
    {"E603PIEDRA",    {},           kAtras,     "E602ENTRADA",   kBoton},
    {"E604PORTON",    {},           kAtras,     "E602ENTRADA",   kBoton},
    {"E605JARDINES",  {},           {207, 76},  "E608FRENTE",    nullptr},
    {"E605JARDINES",  {},           {426, 139}, "E606SENDERO",   nullptr},
    {"E605JARDINES",  {},           kAtras,     "E604PORTON",    kBoton},
    {"E606SENDERO",   {},           {231, 232}, "E607MESA",      nullptr},
    {"E606SENDERO",   {},           kAtras,     "E605JARDINES",  kBoton},
    {"E607MESA",      {},           kAtras,     "E606SENDERO",   kBoton},
    {"E608FRENTE",    {},           {240, 227}, "E609PUERTA",    nullptr},
    {"E608FRENTE",    {},           {408, 227}, "E610LABERINTO", nullptr},
    {"E608FRENTE",    {},           kAtras,     "E605JARDINES",  kBoton},
    {"E609PUERTA",    {},           kAtras,     "E608FRENTE",    kBoton},
    {"E609PUERTA",    {"puertaca"}, {237, 210}, "E611PALACIO",   nullptr},
    {"E610LABERINTO", {},           {291, 160}, "E610A2",        nullptr},
    {"E610LABERINTO", {},           kAtras,     "E608FRENTE",    kBoton},
};
// clang-format on

TEST_F(Sexta, EveryWayOfTheGroundsCrossFadesWhereItLeadsWithItsSound) {
    for (const Way& w : kWays) {
        SCOPED_TRACE(std::string(w.from) + " > " + w.to);
        fresh(w.flags, w.from);
        // Tapped without waiting, since the checks that follow need the new scene still fading in,
        // with its alpha below 1.
        tap(w.at);
        ASSERT_EQ(scene(), w.to);
        EXPECT_LT(group()->alpha, 1);  // cross-fading in
        // Both sounds are checked for each way, by their text. From E601TORRE to E602ENTRADA that
        // means 1 play of kPasos and 0 of kBoton; with a null sound both must be 0.
        for (const char* s : {kPasos, kBoton}) EXPECT_EQ(plays(s), w.sound && std::string(w.sound) == s ? 1 : 0) << s;
        wait(600);
        // With the fade over, the mist must match the scene arrived at: from E602ENTRADA to
        // E603PIEDRA the emitter has to be gone, and on the way back it has to be there again.
        EXPECT_EQ(e().particles().hasEmitter("ENEBLINA"),
                  std::string(w.to) == "E601TORRE" || std::string(w.to) == "E602ENTRADA" ||
                      std::string(w.to) == "E605JARDINES");
    }
}

struct Entry {
    const char* scene;
    bool back;      // a back button
    Point mist;     // where its mist bank stands, or {-1, -1}
};
// The test tells mist from no mist by the sign of x alone, so a real bank needs an x of 0 or more.
const Entry kEntries[] = {
    {"E601TORRE", false, {165, 25}},   {"E602ENTRADA", false, {230, 10}}, {"E603PIEDRA", true, {-1, -1}},
    {"E604PORTON", true, {-1, -1}},    {"E605JARDINES", true, {10, 10}},  {"E606SENDERO", true, {-1, -1}},
    {"E607MESA", true, {-1, -1}},      {"E608FRENTE", true, {-1, -1}},    {"E609PUERTA", true, {-1, -1}},
    {"E610LABERINTO", true, {-1, -1}},
};

TEST_F(Sexta, EachSceneRecordsItselfShowsItsPictureAndItsMist) {
    for (const Entry& en : kEntries) {
        SCOPED_TRACE(en.scene);
        // Starts in a scene without mist, then hides the HUD and clears the effects, so that what
        // is found after enter was brought by the scene itself and not left over.
        fresh({}, "E608FRENTE");
        shell::ocultarhud();
        shell::limpiarEfectos();  // as the way in would
        enter(en.scene);
        EXPECT_EQ(estado().text("escena"), en.scene);
        EXPECT_EQ(flag((std::string(en.scene) + "V").c_str()), 1);
        EXPECT_TRUE(hudShown());
        // The background must be the group's first child. The cast gives null for another kind of
        // object, and the assertion then stops the test before path is read.
        auto* picture = dynamic_cast<engine::Image*>(group()->children().front().get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path(), "Graficos/" + std::string(en.scene) + ".jpg");
        EXPECT_EQ(find("Batras") != nullptr, en.back);
        const bool mist = en.mist.x >= 0;
        ASSERT_EQ(e().particles().hasEmitter("ENEBLINA"), mist);
        EXPECT_FALSE(e().particles().hasEmitter("ENEBLINAB"));
        if (mist) {
            EXPECT_TRUE(e().particles().hasType("Fog"));
            EXPECT_GT(e().particles().bornCount("ENEBLINA"), 0);
            const engine::Group* bank = e().particles().emitterGroup("ENEBLINA");
            ASSERT_NE(bank, nullptr);
            EXPECT_FLOAT_EQ(bank->x, en.mist.x);
            EXPECT_FLOAT_EQ(bank->y, en.mist.y);
            // One burst of a second: no bank is born after it.
            wait(1500);
            const int born = e().particles().bornCount("ENEBLINA");
            wait(1000);
            EXPECT_EQ(e().particles().bornCount("ENEBLINA"), born);
        }
    }
}

// ------------------------------------------------------------ tower

TEST_F(Sexta, TheMachineFloatsAndFliesOnceBackToTheLookoutTakingNoOtherTouch) {
    fresh({"maquina", "manimada"}, "E601TORRE");
    // A plain pointer to the tower's picture, meant to be read only while E601TORRE is the scene;
    // nothing below uses it after the change to the lookout.
    DisplayObject* maquina = find(kMaquinaPng);
    const float rest = maquina->y;
    wait(1000);
    EXPECT_NE(maquina->y, rest);  // floating
    tap(kMaquina);
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 1);
    const float from = maquina->y;
    // During the flight neither the machine nor the court takes a touch.
    for (int n = 0; n < 4; ++n) {
        tap(kMaquina);
        tap(kPatio);
    }
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 1);
    EXPECT_EQ(plays(kPasos), 0);
    EXPECT_EQ(scene(), "E601TORRE");
    // The loop made 8 taps, counted as 2 frames of 33.4 ms each, or 534.4 ms. Waiting 865.6 ms
    // more brings the flight to about 1400 of its 1500 ms: far above its start, yet still in the
    // tower.
    wait(1500 - 16 * 33.4 - 100);
    EXPECT_EQ(scene(), "E601TORRE");
    EXPECT_LT(maquina->y, from - 200);
    wait(200);
    ASSERT_EQ(scene(), "E211MIRADORI");
    // Kept to compare with later: a second change into the same scene would pass a check of the
    // scene's name alone.
    engine::Group* lookout = group();
    wait(2000);
    EXPECT_EQ(group(), lookout);  // one change
    EXPECT_EQ(scene(), "E211MIRADORI");
    EXPECT_EQ(estado().text("escena"), "E211MIRADORI");
}

TEST_F(Sexta, TheStairsDownEndTheFloatingAndTheMist) {
    fresh({}, "E601TORRE");
    // A shared owner keeps the picture alive after the tower has been left, so its y can still be
    // read. With a plain pointer the reads below could reach a destroyed object.
    std::shared_ptr<DisplayObject> maquina = find(kMaquinaPng)->shared_from_this();
    tap(kPatio);
    ASSERT_EQ(scene(), "E602ENTRADA");
    const float y = maquina->y;
    wait(300);
    EXPECT_EQ(maquina->y, y);  // the floating ended with the tower
    wait(300);
    EXPECT_EQ(plays("Audio/mvoladora.wav"), 0);
}

TEST_F(Sexta, TheLookoutsMachineLandsOnTheTower) {
    fresh({"maquina", "manimada"}, "E211MIRADORI");
    tap({210, 160});
    wait(1600);
    ASSERT_EQ(scene(), "E601TORRE");
    wait(600);
    EXPECT_EQ(flag("E601TORREV"), 1);
    EXPECT_TRUE(drawn(kMaquinaPng));
}

// ------------------------------------------------------------ court, stone, gardens

TEST_F(Sexta, TheCourtShowsTheGateOpenInTheDistanceOnceItIs) {
    // The flag portonma changes the picture but not the way: the tap leads to E604PORTON in both
    // rounds.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open) fresh({"portonma"}, "E602ENTRADA");
        else fresh({}, "E602ENTRADA");
        EXPECT_EQ(alpha("Graficos/e602abierta.png"), open ? 1 : 0);
        tapAndWait({367, 228});  // the distant gate is only a picture: the gate zone takes it
        EXPECT_EQ(scene(), "E604PORTON");
    }
}

TEST_F(Sexta, TheStoneIsSketchedOnTheFirstVisitAndAlwaysTellsItsSymbols) {
    constexpr const char* kSimbolos = "Una serie de simbolos franceses estan grabados sobre esta piedra";
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Only the first round wipes the state, so the second arrives with pista8a set and must
        // play no sketch sound.
        if (visit == 1) estado().reset(shell::Reset::Options);
        enter("E602ENTRADA");
        audio().clearEvents();
        tapAndWait({450, 218});
        ASSERT_EQ(scene(), "E603PIEDRA");
        EXPECT_EQ(flag("pista8a"), 1);
        EXPECT_EQ(plays("Audio/sdibujar.wav"), visit == 1 ? 1 : 0);
        wait(2500);
        tap({300, 100});
        EXPECT_TRUE(showing(kSimbolos));
        // The message has to be gone before the back button is tapped, or the check after that tap
        // would find the old one.
        wait(3100);
        EXPECT_FALSE(showing(kSimbolos));
        // The back button's tap leaves without the message.
        tap(kAtras);
        EXPECT_FALSE(showing(kSimbolos));
        wait(600);
        EXPECT_EQ(scene(), "E602ENTRADA");
    }
}

constexpr const char* kHora = "Que reloj tan particular, parece marcar la 1:00 P.M.";
constexpr Point kReloj{180, 200};

TEST_F(Sexta, TheGardenClockIsNotedAsTheFingerLandsAndTellsItsHourWhenItLifts) {
    fresh({}, "E605JARDINES");
    finger(Phase::Began, 1, kReloj);
    EXPECT_EQ(flag("pista3e"), 1);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    finger(Phase::Ended, 1, kReloj);
    // Faded in after 500 ms, held until 6000 ms from the touch.
    wait(400);
    // The waits add up to checks near 400, 800, 5900 and 6600 ms after the touch: before the
    // fade-in at 500, after it, just before the end at 6000 and past it.
    EXPECT_FALSE(showing(kHora));
    wait(400);
    EXPECT_TRUE(showing(kHora));
    wait(5100);
    EXPECT_TRUE(showing(kHora));
    wait(700);
    EXPECT_FALSE(showing(kHora));
    // Noted once.
    tap(kReloj);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
}

TEST_F(Sexta, AClockTouchLiftedElsewhereNotesTheClueButTellsNothing) {
    fresh({}, "E605JARDINES");
    finger(Phase::Began, 1, kReloj);
    finger(Phase::Moved, 1, {180, 290});
    finger(Phase::Ended, 1, {180, 290});
    EXPECT_EQ(flag("pista3e"), 1);
    // Twice the 500 ms after which the message would fade in, so its absence is not just a matter
    // of looking too early.
    wait(1000);
    EXPECT_FALSE(showing(kHora));
    EXPECT_EQ(scene(), "E605JARDINES");
}

// ------------------------------------------------------------ table chest

constexpr Point kCofre{245, 105};
// This is the point to tap, while shell::kDinamita is the item held. Keep the prefix on the item,
// as the plain name means the point here.
constexpr Point kDinamita{245, 81};
constexpr const char* kCerrado = "Esta cerrado con llave!";

struct Mesa {
    std::vector<const char*> flags;
    float chest, dynamite;  // the pictures' opacity at entry
};
// The dynamite is seen with cofrela set and dinamitat not set; a shut chest shows neither picture.
const Mesa kMesas[] = {
    {{}, 0, 0},
    {{"cofrela"}, 1, 1},
    {{"cofrela", "dinamitat"}, 1, 0},
};

TEST_F(Sexta, TheTableChestIsDrawnFromItsTwoFlags) {
    for (const Mesa& m : kMesas) {
        SCOPED_TRACE(m.flags.size());
        fresh(m.flags, "E607MESA");
        EXPECT_EQ(drawn("Graficos/e607cabierta.png"), m.chest == 1);
        EXPECT_EQ(drawn("Graficos/e607dinamita.png"), m.dynamite == 1);
        // One tap has three outcomes: the shut chest refuses with sound and message, the open one
        // yields the dynamite, and the emptied one does neither.
        tap(kDinamita);
        EXPECT_EQ(held(shell::kDinamita), m.dynamite == 1 ? 1 : 0);
        EXPECT_EQ(plays("Audio/CajaCerrada.wav"), m.chest == 0 ? 1 : 0);
        EXPECT_EQ(showing(kCerrado), m.chest == 0);
    }
}

TEST_F(Sexta, TheRoyalKeyOpensTheChestAndTheDynamiteCanBeTakenAtOnce) {
    fresh({}, "E607MESA");
    give(shell::kLlaveReal);
    give(shell::kPico);
    // A wrong item is selected first. The chest refuses it although the key is held too, so the
    // selected item is what counts, and the pick is not used up.
    select(shell::kPico);
    tap(kCofre);
    EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 1);
    EXPECT_TRUE(showing(kCerrado));
    EXPECT_EQ(held(shell::kPico), 1);
    tap(kCofre);  // a refusal while the message shows sounds again
    EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 2);
    select(shell::kLlaveReal);
    tap(kCofre);
    EXPECT_EQ(flag("cofrela"), 1);
    EXPECT_EQ(plays("Audio/AbrirCajaMadera.wav"), 1);
    EXPECT_EQ(held(shell::kLlaveReal), 0);
    wait(300);
    EXPECT_EQ(alpha("Graficos/e607cabierta.png"), 1);
    tap(kDinamita);
    // The second tap follows at once and must neither give another stick nor sound again; both
    // counts below stay at 1.
    tap(kDinamita);
    EXPECT_EQ(flag("dinamitat"), 1);
    EXPECT_EQ(held(shell::kDinamita), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 2);
}

// ------------------------------------------------------------ palace door and rocks

constexpr Point kPuerta{235, 190};
constexpr Point kRocas{131, 205};
constexpr const char* kRocasMsg = "Parece que estas rocas fueron movidas recientemente";
constexpr const char* kRunaMsg = "Encontre una vieja runa de piedra";
constexpr const char* kCerraduraMsg = "Hay un simbolo con forma de corazon en esta cerradura";

struct Puerta {
    std::vector<const char*> flags;
    float door, hole, rune;  // the pictures' opacity at entry
};
// The door follows puertaca alone and the hole muror4a alone, while the rune needs muror4a without
// runa4t. The last row sets all three flags to show that door and rocks do not disturb each other.
const Puerta kPuertas[] = {
    {{}, 0, 0, 0},
    {{"muror4a"}, 0, 1, 1},
    {{"muror4a", "runa4t"}, 0, 1, 0},
    {{"puertaca"}, 1, 0, 0},
    {{"puertaca", "muror4a", "runa4t"}, 1, 1, 0},
};

TEST_F(Sexta, ThePalaceDoorAndTheRocksAreDrawnFromTheirFlags) {
    for (const Puerta& p : kPuertas) {
        // The number tells the rows apart: ten times the flag count plus the door. The row with
        // muror4a gives 10 and the one with puertaca, also a single flag, gives 11.
        SCOPED_TRACE(p.flags.size() * 10 + p.door);
        fresh(p.flags, "E609PUERTA");
        EXPECT_EQ(drawn("Graficos/e609abierta.png"), p.door == 1);
        EXPECT_EQ(drawn("Graficos/e609agujero.png"), p.hole == 1);
        EXPECT_EQ(drawn("Graficos/e609runa.png"), p.rune == 1);
        // The rocks come before the door, because with puertaca set the tap on the door leaves the
        // scene.
        tap(kRocas);
        EXPECT_EQ(held(shell::kRuna4), p.rune == 1 ? 1 : 0);
        // The hole alone decides the remark. In the rows with a hole but no rune, this tap brings
        // neither message.
        EXPECT_EQ(showing(kRocasMsg), p.hole == 0);
        EXPECT_EQ(showing(kRunaMsg), p.rune == 1);
        tap(kPuerta);
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), p.door == 0 ? 1 : 0);
        wait(600);
        EXPECT_EQ(scene(), p.door == 1 ? "E611PALACIO" : "E609PUERTA");
    }
}

TEST_F(Sexta, OnlyTheHeartKeyOpensThePalaceDoorWhichThenLeadsIntoThePalace) {
    fresh({}, "E609PUERTA");
    give(shell::kLlaveReal);
    give(shell::kLlaveDeCorazones);
    // The heart key is held but not yet selected, and that is not enough: the door still refuses.
    tap(kPuerta);
    EXPECT_TRUE(showing(kCerraduraMsg));
    select(shell::kLlaveReal);
    tap(kPuerta);
    // The second refusal, this time with the wrong key selected. That key is kept, while the one
    // that fits is used up below.
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 2);
    EXPECT_EQ(held(shell::kLlaveReal), 1);
    select(shell::kLlaveDeCorazones);
    tap(kPuerta);
    EXPECT_EQ(flag("puertaca"), 1);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_EQ(held(shell::kLlaveDeCorazones), 0);
    // The tap that opens the door does not also lead inside; that takes another tap on the open
    // door.
    EXPECT_EQ(scene(), "E609PUERTA");
    wait(100);
    tapAndWait(kPuerta);
    EXPECT_EQ(scene(), "E611PALACIO");
}

}  // namespace
}  // namespace area6_test
