// The inner rooms: the hub and its ways, the planets' clue, the anvil room's
// rocks and rune, and the wall blown open with the dynamite and the blower.

#include <string>

#include "engine/particles.h"
#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

constexpr Point kPlanetas{450, 77}, kSalaYunque{150, 170}, kSalaMuro{320, 120};
constexpr Point kYunqueEn{210, 198}, kRocas{365, 80};
// kDinamitaEn lies where the wall, the dynamite and the shard overlap, so a tap there tells which
// of them takes the touch: the wall while nothing is placed, then the dynamite, then the shard
// once the wall is blown.
constexpr Point kMuroEn{260, 90}, kDinamitaEn{207, 168}, kTrozoEn{232, 196};
constexpr const char* kPlanetasM =
    "Tres planetas, uno GRANDE, uno MEDIANO y uno PEQUENO giran alrededor de esta estrella";
constexpr const char* kRocasM = "Parece que estas rocas fueron movidas recientemente";
constexpr const char* kYunqueM = "Encontre un pesado yunque, quizas en el se forjo la espada vorpica";
constexpr const char* kMuroM = "Hay un agujero en este pesado muro de piedra";
constexpr const char* kDinamitaM = "Tengo que encender la dinamita";
constexpr const char* kTrozoM = "Encontre un trozo de espejo";
constexpr const char* kMuro = "Graficos/e514muro.png";
constexpr const char* kDinamitaImg = "Graficos/e513dinamita.png";
constexpr const char* kTrozoImg = "Graficos/e514espejo.png";

TEST_F(Quinta, TheInnerHubLeadsToItsThreeRoomsAndEachLeadsBack) {
    struct Sala {
        Point at;
        const char* to;
        // Expected plays of the wooden steps on the way in: one for the wall room, none for the
        // other two.
        int pasos;
    };
    const Sala salas[] = {{kPlanetas, "E512PLANETAS", 0}, {kSalaYunque, "E513YUNQUE", 0}, {kSalaMuro, "E514MURO", 1}};
    for (const Sala& s : salas) {
        SCOPED_TRACE(s.to);
        fresh({}, "E512CUARTO");
        tapAndWait(s.at);
        EXPECT_EQ(scene(), s.to);
        EXPECT_EQ(plays("Audio/PasosMadera.wav"), s.pasos);
        EXPECT_EQ(flag((std::string(s.to) + "V").c_str()), 1);
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), "E512CUARTO");
    }
}

TEST_F(Quinta, ThePlanetsAreNotedOnTheFirstVisitAndTheirMessageShowsAsTheFingerLands) {
    estado().reset(shell::Reset::Options);
    // Cleared before the entry, so that the sketch sound which the entry itself plays is counted.
    audio().clearEvents();
    enter("E512PLANETAS");
    EXPECT_EQ(flag("pista7a"), 1);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    // The finger goes down and stays down for one step: the message is already up without waiting
    // for a lift.
    e().touch(engine::Phase::Began, 1, 240, 100);
    e().step();
    EXPECT_TRUE(showing(kPlanetasM));
    e().touch(engine::Phase::Cancelled, 1, 240, 100);
    wait(4000);
    tap({240, 100});  // at 4000 ms: not restarted
    // About 5100 ms after the landing the message is over. Had the tap at 4000 ms restarted it, it
    // would be only 1100 ms old here and still showing.
    wait(1100);
    EXPECT_FALSE(showing(kPlanetasM));
    tapAndWait(kAtras);  // the back button's touch starts nothing
    EXPECT_EQ(scene(), "E512CUARTO");
    audio().clearEvents();
    enter("E512PLANETAS");
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 0);
    EXPECT_FALSE(showing(kPlanetasM));
}

TEST_F(Quinta, TheAnvilRoomIsDrawnFromItsThreeFlags) {
    struct Caso {
        std::initializer_list<const char*> flags;
        bool yunque, agujero, runa;
    };
    // The anvil depends on yunquet alone and the hole on muror2a alone, while the rune needs
    // muror2a without runa2t. So muror2a by itself gives hole and rune with the anvil still
    // standing, and all three flags leave just the hole.
    const Caso casos[] = {{{}, true, false, false},
                          {{"yunquet"}, false, false, false},
                          {{"muror2a"}, true, true, true},
                          {{"muror2a", "runa2t", "yunquet"}, false, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.flags.size()) + (c.yunque ? " anvil" : "") + (c.runa ? " rune" : ""));
        estado().reset(shell::Reset::Options);
        flags(c.flags);
        enter("E513YUNQUE");
        EXPECT_EQ(drawn("Graficos/e513yunque.png"), c.yunque);
        EXPECT_EQ(drawn("Graficos/e512agujero.png"), c.agujero);
        EXPECT_EQ(drawn("Graficos/e512runa.png"), c.runa);
        tap(kRocas);
        EXPECT_EQ(showing(kRocasM), !c.agujero && !c.runa);
    }
}

TEST_F(Quinta, TheAnvilIsTakenWithItsLongMessage) {
    fresh({}, "E513YUNQUE");
    // The rocks' remark is put up first so that the anvil's message has one to replace; the check
    // below that it is gone would otherwise prove nothing.
    tap(kRocas);
    tap(kYunqueEn);
    EXPECT_EQ(flag("yunquet"), 1);
    EXPECT_EQ(held(kYunque), 1);
    EXPECT_TRUE(showing(kYunqueM));
    EXPECT_FALSE(showing(kRocasM));
    wait(4300);
    EXPECT_TRUE(showing(kYunqueM));  // held 4500
}

TEST_F(Quinta, TheDynamiteGoesIntoTheHoleAndTheBlowerBlowsTheWallAway) {
    fresh({}, "E514MURO");
    tap(kMuroEn);
    EXPECT_TRUE(showing(kMuroM));
    holding(kDinamita);
    tap(kMuroEn);
    EXPECT_EQ(flag("murod"), 1);
    EXPECT_EQ(held(kDinamita), 0);
    EXPECT_EQ(plays("Audio/DeslizarLibros.wav"), 1);
    wait(400);
    EXPECT_EQ(alpha(kDinamitaImg), 1);
    // Gives the hole's remark from the first tap time to go, so that its absence after the next
    // tap means that tap did not bring it.
    wait(3000);
    tap(kMuroEn);  // the wall says nothing more
    EXPECT_FALSE(showing(kMuroM));
    tap(kDinamitaEn);  // no blower: it claims the touch and asks to be lit
    EXPECT_TRUE(showing(kDinamitaM));
    EXPECT_FALSE(showing(kMuroM));
    holding(kSoplador);
    audio().clearEvents();
    tap(kDinamitaEn);
    EXPECT_EQ(flag("ppcabiertas"), 1);
    EXPECT_EQ(plays("Audio/Sfosforo.wav"), 1);
    EXPECT_EQ(plays("Audio/Explosion.wav"), 1);
    EXPECT_EQ(inventario::ItemSeleccionado(), kSoplador);  // a tool: kept, selected
    EXPECT_EQ(held(kSoplador), 1);
    wait(700);
    // Again while it fades: both sounds, the burst and the fades once more.
    ASSERT_GT(alpha(kDinamitaImg), 0);
    // The total just before the second touch. Subtracting it below leaves out the first burst, and
    // the difference must be one full burst of 49.
    const int primera = e().particles().bornCount("EEXPLOSION");
    tap(kDinamitaEn);
    EXPECT_EQ(plays("Audio/Explosion.wav"), 2);
    // Long enough for the restarted fades to end, with wall and dynamite at 0 and the shard at 1,
    // so the shard can be taken in the same visit.
    wait(1500);
    // A whole burst after the second touch: 5 flashes, 12 and 12 fireballs,
    // 10 sparks and 10 puffs of smoke.
    EXPECT_EQ(e().particles().bornCount("EEXPLOSION") - primera, 5 + 12 + 12 + 10 + 10);
    EXPECT_EQ(alpha(kMuro), 0);
    EXPECT_EQ(alpha(kDinamitaImg), 0);
    EXPECT_EQ(alpha(kTrozoImg), 1);
    tap(kTrozoEn);
    EXPECT_EQ(flag("espejo5t"), 1);
    EXPECT_EQ(held(kTrozo5), 1);
    EXPECT_TRUE(showing(kTrozoM));
}

TEST_F(Quinta, TheWallIsDrawnFromItsFlagsAndExplodesOnlyInTheVisitItIsLit) {
    struct Caso {
        const char* name;
        std::initializer_list<const char*> flags;
        float muro, dinamita, trozo;
        const char* remark;  // what a touch on the wall's middle says
    };
    const Caso casos[] = {{"nothing placed", {}, 1, 0, 0, kMuroM},
                          {"dynamite placed", {"murod"}, 1, 1, 0, kDinamitaM},
                          {"blown", {"murod", "ppcabiertas"}, 0, 0, 1, kTrozoM},
                          {"shard taken", {"murod", "ppcabiertas", "espejo5t"}, 0, 0, 0, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        estado().reset(shell::Reset::Options);
        flags(c.flags);
        // Cleared before the entry, so that an explosion played on entering a room already blown
        // open would be counted.
        audio().clearEvents();
        enter("E514MURO");
        EXPECT_EQ(alpha(kMuro), c.muro);
        EXPECT_EQ(alpha(kDinamitaImg), c.dinamita);
        EXPECT_EQ(drawn(kTrozoImg), c.trozo > 0);
        EXPECT_EQ(plays("Audio/Explosion.wav"), 0);
        EXPECT_EQ(e().particles().bornCount("EEXPLOSION"), 0);
        tap(kDinamitaEn);
        if (c.remark) { EXPECT_TRUE(showing(c.remark)); }
        // This compares pointers, not text, and works because the table holds these same named
        // constants. A null remark matches none of them, so the last case checks that all three
        // messages are absent.
        for (const char* m : {kMuroM, kDinamitaM, kTrozoM})
            if (m != c.remark) { EXPECT_FALSE(showing(m)) << m; }
    }
}

}  // namespace
}  // namespace area5_test
