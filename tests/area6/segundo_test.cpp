// The upper floor: its restore table, the closet leading to its panel while
// locked and opening on its first touch once unlocked (read at the touch),
// the shard taken only once the closet is open, and the clock close-up.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kAbierto = "Graficos/e613abierto.png";
constexpr const char* kTrozo = "Graficos/e613espejo.png";
constexpr const char* kLuz = "Graficos/e613activado.png";
constexpr const char* kCloset = "Audio/AbrirCloset.wav";
constexpr Point kArmario{240, 130};  // above the shard's place
constexpr Point kEnTrozo{246, 240};  // on the shard, under the closet zone

class Segundo : public Palacio {};

TEST_F(Segundo, TheWaysOut) {
    expectWays({
        {"E613SEGUNDO", {353, 138}, "E614RELOJ"},
        {"E613SEGUNDO", kArmario, "E614PANEL"},
        {"E613SEGUNDO", kAtras, "E612IZQUIERDA", kBoton},
    });
    fresh({}, "E613SEGUNDO");
    EXPECT_EQ(flag("E613SEGUNDOV"), 1);
}

TEST_F(Segundo, RestoreTableAndTheClosetOpening) {
    struct Case {
        std::initializer_list<const char*> set;
        bool shard;  // the shard shows once the closet opens
    };
    for (const Case& c : {Case{{"armariora"}, true}, Case{{"armariora", "espejo3t"}, false}}) {
        SCOPED_TRACE(c.shard ? "shard there" : "shard taken");
        fresh(c.set, "E613SEGUNDO");
        EXPECT_FLOAT_EQ(alpha(kLuz), 1);
        EXPECT_FLOAT_EQ(alpha(kAbierto), 0);
        EXPECT_FLOAT_EQ(alpha(kTrozo), 0);
        tap(kArmario);
        EXPECT_EQ(where(), "E613SEGUNDO");
        EXPECT_EQ(plays(kCloset), 1);
        wait(200);
        EXPECT_NEAR(alpha(kAbierto), 0.5f, 0.08f);  // no delay, 500 ms
        EXPECT_NEAR(alpha(kLuz), 0.5f, 0.08f);
        wait(300);
        EXPECT_FLOAT_EQ(alpha(kAbierto), 1);
        EXPECT_FLOAT_EQ(alpha(kLuz), 0);
        EXPECT_EQ(drawn(kTrozo), c.shard);
        tap(kArmario);  // the zone no longer reacts
        EXPECT_EQ(plays(kCloset), 1);
        wait(600);
        EXPECT_EQ(where(), "E613SEGUNDO");
    }
    fresh({}, "E613SEGUNDO");
    EXPECT_FLOAT_EQ(alpha(kLuz), 0);
}

TEST_F(Segundo, TheLockIsReadAtTheTouch) {
    fresh({}, "E613SEGUNDO");
    estado().set("armariora", 1);  // unlocked since the floor was entered
    tap(kArmario);
    EXPECT_EQ(plays(kCloset), 1);
    wait(600);
    EXPECT_EQ(where(), "E613SEGUNDO");
    EXPECT_FLOAT_EQ(alpha(kAbierto), 1);
    EXPECT_FLOAT_EQ(alpha(kLuz), 0);  // it was never lit on this visit
}

TEST_F(Segundo, TheShardIsTakenOnlyFromTheOpenClosetAndTheClosetShutsAgain) {
    fresh({"armariora"}, "E613SEGUNDO");
    tap(kEnTrozo);  // the closet takes this touch: it opens
    EXPECT_EQ(held(kTrozo3), 0);
    EXPECT_EQ(plays(kCloset), 1);
    wait(100);
    tap(kEnTrozo);  // fading in: already takes touches
    EXPECT_EQ(held(kTrozo3), 1);
    EXPECT_EQ(flag("espejo3t"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_TRUE(showing(kUtil));
    wait(150);
    EXPECT_FALSE(drawn(kTrozo));
    wait(500);
    EXPECT_FALSE(drawn(kTrozo));  // the closet's fade-in does not bring it back
    tap(kEnTrozo);
    EXPECT_EQ(held(kTrozo3), 1);
    // Shut again on the next visit, lit, and empty once opened.
    tapAndWait(kAtras);
    enter("E613SEGUNDO");
    EXPECT_FLOAT_EQ(alpha(kAbierto), 0);
    EXPECT_FLOAT_EQ(alpha(kLuz), 1);
    tap(kEnTrozo);
    wait(600);
    EXPECT_FALSE(drawn(kTrozo));
    EXPECT_EQ(held(kTrozo3), 1);
}

TEST_F(Segundo, LockedTheShardsPlaceLeadsToThePanel) {
    fresh({}, "E613SEGUNDO");
    tapAndWait(kEnTrozo);
    EXPECT_EQ(where(), "E614PANEL");
    EXPECT_EQ(plays(kCloset), 0);
    EXPECT_EQ(held(kTrozo3), 0);
}

}  // namespace
}  // namespace area6_test
