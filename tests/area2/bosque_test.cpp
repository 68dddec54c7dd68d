// The passage, the chest, the woods, the chopping block and the mine: what
// the flags draw and what then reacts, every item lock with its refusal, the
// staff taken in its tilted frame, the wall's fade and the way into the mine.

#include <initializer_list>
#include <string>

#include "engine/particles.h"
#include "tests/area2/bosque.h"

namespace area2_test {
namespace {

// ------------------------------------------------------------ passage and chest

constexpr const char* kCerrado = "Esta cerrado con llave!";
constexpr const char* kAbierto = "Graficos/e202abierto.jpg";
constexpr const char* kEmblema = "Graficos/e202emblema.png";
constexpr Point kCofre{253, 148};  // the chest zone, over the emblem

TEST_F(Bosque, ThePassageIsEnteredFromTheCavernAndLeadsOnAndBack) {
    visit("E121CAVERNA", {});
    EXPECT_TRUE(e().audio().isChannelPlaying(2));
    tapAndGo({260, 100});  // the cavern's upper passage
    ASSERT_EQ(scene(), "E201PASAJE");
    EXPECT_EQ(estado().text("escena"), "E201PASAJE");
    EXPECT_EQ(flag("E201PASAJEV"), 1);
    EXPECT_TRUE(hudShown());
    EXPECT_FALSE(e().audio().isChannelPlaying(2));
    EXPECT_NE(e().particles().emitterGroup("EHOJAS"), nullptr);
    struct Way {
        Point at;
        const char* to;
    };
    for (const Way& w : {Way{{226, 135}, "E203BOSQUES"}, Way{{126, 198}, "E202COFRE"}, Way{kAtras, "E121CAVERNA"}}) {
        SCOPED_TRACE(w.to);
        enter("E201PASAJE");
        tapAndGo(w.at);
        EXPECT_EQ(scene(), w.to);
    }
    // The chest's back button returns to the passage.
    enter("E202COFRE");
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E201PASAJE");
}

struct CofreRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool abierto, emblema;  // drawn
};
const CofreRow kCofres[] = {
    {"shut", {}, false, false},
    {"open, emblem inside", {"cofrepa"}, true, true},
    {"open, emblem taken", {"cofrepa", "emblemat"}, true, false},
};

TEST_F(Bosque, TheChestIsDrawnFromItsFlagsAndTheEmblemTakenThroughTheOpenZone) {
    for (const CofreRow& r : kCofres) {
        SCOPED_TRACE(r.name);
        visit("E202COFRE", r.set);
        EXPECT_EQ(flag("E202COFREV"), 1);
        EXPECT_EQ(drawn(kAbierto), r.abierto);
        EXPECT_EQ(drawn(kEmblema), r.emblema);
        audio().clearEvents();
        tap(kCofre);
        if (!r.abierto) {
            EXPECT_TRUE(showing(kCerrado));  // the invisible emblem takes no touch
            EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 1);
        } else {
            EXPECT_FALSE(showing(kCerrado));
            EXPECT_EQ(held(34), r.emblema ? 1 : 0);
            EXPECT_EQ(flag("emblemat"), 1);
        }
    }
}

TEST_F(Bosque, TheMetalKeyOpensTheChestOthersAreRefusedAndStay) {
    fresh({});
    give(12);
    give(15);
    enter("E202COFRE");
    select(12);
    audio().clearEvents();
    tap(kCofre);
    EXPECT_TRUE(showing(kCerrado));
    EXPECT_EQ(plays("Audio/CajaCerrada.wav"), 1);
    EXPECT_EQ(held(12), 1);
    EXPECT_EQ(selected(), 12);
    EXPECT_EQ(flag("cofrepa"), 0);

    select(15);
    audio().clearEvents();
    tap(kCofre);
    EXPECT_EQ(flag("cofrepa"), 1);
    EXPECT_EQ(plays("Audio/AbrirCajaMadera.wav"), 1);
    EXPECT_EQ(held(15), 0);
    wait(300);
    EXPECT_FLOAT_EQ(find(kAbierto)->alpha, 1);
    EXPECT_FLOAT_EQ(find(kEmblema)->alpha, 1);
    tap(kCofre);
    EXPECT_EQ(held(34), 1);
    EXPECT_EQ(flag("emblemat"), 1);
    tap(kCofre);
    EXPECT_EQ(held(34), 1);
}

// ------------------------------------------------------------ woods

constexpr const char* kAtascado = "Esto baston puede ser util pero no puedo sacarlo de esta roca";
constexpr const char* kBaston = "Graficos/e203baston.png";
constexpr const char* kAgujero = "Graficos/e203agujero.png";
constexpr Point kRoca{180, 200};          // the rock zone, beside the staff
constexpr Point kBastonInclinado{151, 232};  // on the tilted staff only, below its upright frame
constexpr Point kBastonDerecho{150, 175};    // on the upright staff only

struct BosqueRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool agujero, baston;
    float angulo;
};
const BosqueRow kBosques[] = {
    {"rock whole", {}, false, true, 0},
    {"rock broken", {"rocapicada"}, true, true, 14},
    {"staff taken", {"rocapicada", "bastontomado"}, true, false, 14},
};

TEST_F(Bosque, TheWoodsDrawTheRockAndStaffFromTheirFlags) {
    for (const BosqueRow& r : kBosques) {
        SCOPED_TRACE(r.name);
        visit("E203BOSQUES", r.set);
        EXPECT_EQ(flag("E203BOSQUESV"), 1);
        EXPECT_EQ(drawn(kAgujero), r.agujero);
        EXPECT_EQ(drawn(kBaston), r.baston);
        EXPECT_FLOAT_EQ(find(kBaston)->rotation, r.angulo);
        EXPECT_NE(find("capa efectos"), nullptr);  // the leaves above everything
        audio().clearEvents();
        tap(kRoca);
        EXPECT_EQ(showing(kAtascado), !r.agujero);
        EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 0);
    }
}

TEST_F(Bosque, TheStaffIsTakenByATouchOnItsTiltedShape) {
    visit("E203BOSQUES", {"rocapicada"});
    DisplayObject* baston = find(kBaston);
    EXPECT_TRUE(covers(baston, kBastonInclinado));
    EXPECT_FALSE(covers(baston, kBastonDerecho));
    tap(kBastonDerecho);  // where it stood upright: nothing there now
    EXPECT_EQ(held(11), 0);
    tap(kBastonInclinado);
    EXPECT_EQ(held(11), 1);
    EXPECT_EQ(flag("bastontomado"), 1);
}

TEST_F(Bosque, ThePickaxeBreaksTheRockAndStaysTheStaffTiltsThenCanBeTaken) {
    fresh({});
    give(10);
    give(12);
    enter("E203BOSQUES");
    select(12);
    tap(kRoca);
    EXPECT_TRUE(showing(kAtascado));
    EXPECT_EQ(flag("rocapicada"), 0);
    EXPECT_EQ(selected(), 12);
    wait(4000);

    select(10);
    audio().clearEvents();
    tap(kRoca);
    EXPECT_EQ(flag("rocapicada"), 1);
    EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 1);
    EXPECT_FALSE(showing(kAtascado));
    EXPECT_EQ(held(10), 1);  // a kept tool: held, selected, the bar open
    EXPECT_EQ(selected(), 10);
    EXPECT_TRUE(shell::barraAbierta());
    tap(kRoca);  // the rock answers no more
    EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 1);
    // During the hole's fade and the staff's turn the staff gives nothing.
    wait(400);
    DisplayObject* baston = find(kBaston);
    EXPECT_FLOAT_EQ(baston->rotation, 0);
    tap({130, 200});
    wait(300);
    tap({130, 200});  // 900 ms after the blow, the staff still turning
    EXPECT_EQ(held(11), 0);
    EXPECT_LT(baston->rotation, 14);
    wait(200);
    EXPECT_FLOAT_EQ(baston->rotation, 14);
    EXPECT_FLOAT_EQ(find(kAgujero)->alpha, 1);
    tap(kBastonInclinado);
    EXPECT_EQ(held(11), 1);
    EXPECT_EQ(held(10), 1);

    // Back again: the hole, no staff, no sound.
    audio().clearEvents();
    enter("E203BOSQUES");
    EXPECT_TRUE(drawn(kAgujero));
    EXPECT_FALSE(drawn(kBaston));
    EXPECT_EQ(plays("Audio/PicarPiedra.wav"), 0);
}

TEST_F(Bosque, LeavingDuringTheStaffsTurnDrawsItTiltedOnTheNextVisit) {
    fresh({});
    give(10);
    enter("E203BOSQUES");
    select(10);
    tap(kRoca);
    wait(200);
    tapAndGo({60, 80});  // to the block, with the turn under way
    ASSERT_EQ(scene(), "E204TRONCO");
    enter("E203BOSQUES");
    EXPECT_FLOAT_EQ(find(kBaston)->rotation, 14);
    tap(kBastonInclinado);
    EXPECT_EQ(held(11), 1);
}

TEST_F(Bosque, TheWoodsLeadToTheBlockTheTreeAndTheCabinAndBack) {
    struct Way {
        Point at;
        const char* to;
    };
    const Way ways[] = {
        {{60, 80}, "E204TRONCO"}, {{240, 80}, "E206BARBOL1"}, {{430, 80}, "E213DCABANA"}, {{30, 205}, "E201PASAJE"}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.to);
        visit("E203BOSQUES", {});
        tapAndGo(w.at);
        EXPECT_EQ(scene(), w.to);
    }
    // The back button at (25, 200) keeps the touch from the rock beneath its right edge.
    visit("E203BOSQUES", {});
    tapAndGo({80, 210});
    EXPECT_EQ(scene(), "E201PASAJE");
    EXPECT_FALSE(showing(kAtascado));
}

// ------------------------------------------------------------ chopping block

constexpr const char* kHachaMsg = "Esta hacha puede resultar util";
constexpr const char* kMuroMsg = "Me pregunto que habra detras de este muro de ladrillos";
constexpr const char* kPrimero = "Tengo que quitar el hacha primero";
constexpr const char* kMuro = "Graficos/e204muro.png";
constexpr const char* kHacha = "Graficos/e204hacha.png";
constexpr const char* kTronco = "Graficos/e204tronco.png";
constexpr const char* kCortada = "Graficos/e204troncoc.png";
constexpr Point kMuroSolo{60, 100};     // the wall, under the mine zone
constexpr Point kHachaSola{240, 150};   // the axe (later the log), outside the block and mine zones
constexpr Point kBloque{330, 210};      // the block zone beside the axe
constexpr Point kBloqueHacha{220, 200}; // the block zone over the axe
constexpr Point kLena{260, 215};        // the cut wood

struct TroncoRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool muro, hacha, tronco, cortada;
    const char* onMuro;  // a tap on the wall: the remark shown, or the scene it leads to
};
const TroncoRow kTroncos[] = {
    {"as found", {}, true, true, false, false, kMuroMsg},
    {"axe taken", {"hachatomada"}, true, false, false, false, kMuroMsg},
    {"log placed", {"hachatomada", "mcolocada"}, true, false, true, false, kMuroMsg},
    {"log chopped", {"hachatomada", "mcolocada", "mcortada"}, true, false, false, true, kMuroMsg},
    {"wood taken", {"hachatomada", "mcolocada", "mcortada", "maderact"}, true, false, false, false, kMuroMsg},
    {"wall broken", {"muroabierto"}, false, true, false, false, "E205MINA"},
};

TEST_F(Bosque, TheBlockAndTheWallAreDrawnFromTheirFlags) {
    for (const TroncoRow& r : kTroncos) {
        SCOPED_TRACE(r.name);
        visit("E204TRONCO", r.set);
        EXPECT_EQ(flag("E204TRONCOV"), 1);
        EXPECT_EQ(drawn(kMuro), r.muro);
        EXPECT_EQ(drawn(kHacha), r.hacha);
        EXPECT_EQ(drawn(kTronco), r.tronco);
        EXPECT_EQ(drawn(kCortada), r.cortada);
        tap(kMuroSolo);
        wait(600);
        const std::string on = r.onMuro;
        if (on == kMuroMsg) {
            EXPECT_TRUE(showing(kMuroMsg));
            EXPECT_EQ(scene(), "E204TRONCO");
        } else {
            EXPECT_EQ(scene(), on);
        }
    }
}

TEST_F(Bosque, TheLogWaitsForTheAxeThenIsChoppedIntoWood) {
    fresh({});
    give(12);
    enter("E204TRONCO");
    // The log on the block with the axe still there: refused, still held and selected.
    select(12);
    tap(kBloque);
    EXPECT_TRUE(showing(kPrimero));
    EXPECT_EQ(flag("mcolocada"), 0);
    EXPECT_EQ(held(12), 1);
    EXPECT_EQ(selected(), 12);
    // The axe, and a second quick tap while it fades.
    tap(kHachaSola);
    tap(kHachaSola);
    EXPECT_EQ(held(9), 1);
    EXPECT_EQ(flag("hachatomada"), 1);
    EXPECT_TRUE(showing(kHachaMsg));
    EXPECT_FALSE(showing(kPrimero));
    // Another item on the block: nothing.
    select(9);
    audio().clearEvents();
    tap(kBloque);
    EXPECT_EQ(flag("mcolocada"), 0);
    EXPECT_EQ(held(9), 1);
    // The log goes on.
    select(12);
    tap(kBloque);
    EXPECT_EQ(flag("mcolocada"), 1);
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 1);
    EXPECT_EQ(held(12), 0);
    wait(200);
    EXPECT_FLOAT_EQ(find(kTronco)->alpha, 1);
    // No item on the log: nothing; the axe chops it.
    tap(kHachaSola);
    EXPECT_EQ(flag("mcortada"), 0);
    select(9);
    tap(kHachaSola);
    EXPECT_EQ(flag("mcortada"), 1);
    EXPECT_EQ(plays("Audio/CortarMadera.wav"), 1);
    EXPECT_EQ(held(9), 0);
    tap(kLena);  // the wood still fading in takes no touch
    EXPECT_EQ(held(26), 0);
    wait(700);
    EXPECT_FLOAT_EQ(find(kTronco)->alpha, 0);
    EXPECT_FLOAT_EQ(find(kCortada)->alpha, 1);
    tap(kLena);
    tap(kLena);
    EXPECT_EQ(held(26), 1);
    EXPECT_EQ(flag("maderact"), 1);
}

// Where the block zone lies over the axe, a tap reaches the axe too, with
// nothing selected and with the log refused because the axe is still there.
TEST_F(Bosque, ATapOnTheBlockOverTheAxeAlsoReachesTheAxe) {
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log ? "log selected" : "nothing selected");
        fresh({});
        if (log) holding(12);
        enter("E204TRONCO");
        audio().clearEvents();
        tap(kBloqueHacha);
        EXPECT_EQ(held(9), 1);
        EXPECT_EQ(flag("hachatomada"), 1);
        EXPECT_TRUE(showing(kHachaMsg));
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        // The log stays in the bag, not on the block.
        EXPECT_EQ(flag("mcolocada"), 0);
        EXPECT_EQ(held(12), log ? 1 : 0);
        EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 0);
    }
}

TEST_F(Bosque, TheMalletBreaksTheWallAndTheMineOpensOnlyOnceItHasFaded) {
    fresh({});
    give(35);
    enter("E204TRONCO");
    tap(kMuroSolo);
    EXPECT_TRUE(showing(kMuroMsg));
    wait(3600);
    select(35);
    audio().clearEvents();
    tap(kMuroSolo);
    EXPECT_EQ(flag("muroabierto"), 1);
    EXPECT_EQ(plays("Audio/PicarMuro.wav"), 1);
    EXPECT_EQ(held(35), 0);
    EXPECT_FALSE(showing(kMuroMsg));
    // During the fade: no way in, the wall's remark instead.
    wait(300);
    tap(kMuroSolo);
    wait(300);
    EXPECT_EQ(scene(), "E204TRONCO");
    EXPECT_TRUE(showing(kMuroMsg));
    wait(500);
    EXPECT_FLOAT_EQ(find(kMuro)->alpha, 0);
    tapAndGo(kMuroSolo);
    EXPECT_EQ(scene(), "E205MINA");
    // And at once on every later visit. The zone never takes the touch: where
    // it lies over the axe, the same tap leads in and takes the axe.
    enter("E204TRONCO");
    tapAndGo({150, 150});  // the mine zone over the axe
    EXPECT_EQ(scene(), "E205MINA");
    EXPECT_EQ(held(9), 1);
    EXPECT_EQ(flag("hachatomada"), 1);
}

// ------------------------------------------------------------ mine

TEST_F(Bosque, TheMineNotesItsClueOnceAndGivesThePickaxe) {
    visit("E205MINA", {});
    EXPECT_EQ(flag("E205MINAV"), 1);
    EXPECT_EQ(flag("pista6c"), 1);
    EXPECT_EQ(shell::partesHud()->libreta->sequence(), "dibujar");
    ASSERT_TRUE(drawn("Graficos/e205pico.png"));
    tap({150, 180});
    tap({150, 180});
    EXPECT_EQ(held(10), 1);
    EXPECT_EQ(flag("picotomado"), 1);
    EXPECT_TRUE(showing("He encontrado un pico de mineria"));
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E204TRONCO");

    audio().clearEvents();
    enter("E205MINA");
    EXPECT_FALSE(drawn("Graficos/e205pico.png"));
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 0);
}

}  // namespace
}  // namespace area2_test

namespace area2_test {
namespace {

// ------------------------------------------------------------ one flag, one prop

struct OneFlagRow {
    const char* scene;
    const char* flag;
    const char* prop;
    bool drawnAt0, drawnAt1;
};
const OneFlagRow kOneFlag[] = {
    {"E205MINA", "picotomado", "Graficos/e205pico.png", true, false},
    {"E208RAMA", "egemav", "Graficos/e208colgante.png", true, false},
    {"E209TABLA", "tablac", "Graficos/e209tabla.png", false, true},
    {"E210COPA", "panela", "Graficos/e210acertijo.jpg", false, true},
    {"E212MIRADORD", "engranajet", "Graficos/engranaje.png", true, false},
    {"E212VENTANA", "ventanar", "Graficos/e212clave.jpg", false, true},
};

TEST_F(Bosque, EachCloseUpDrawsItsPropFromItsOneFlag) {
    for (const OneFlagRow& r : kOneFlag) {
        for (bool set : {false, true}) {
            SCOPED_TRACE(std::string(r.scene) + (set ? " with " : " without ") + r.flag);
            if (set) visit(r.scene, {r.flag});
            else visit(r.scene, {});
            EXPECT_EQ(estado().text("escena"), r.scene);
            EXPECT_EQ(flag((std::string(r.scene) + "V").c_str()), 1);
            EXPECT_TRUE(hudShown());
            EXPECT_EQ(drawn(r.prop), set ? r.drawnAt1 : r.drawnAt0);
        }
    }
}

}  // namespace
}  // namespace area2_test
