// The floating wardrobe: its bob and its shadow's breath, the floating key's
// lock and the refusal, the shard taken wherever the bob has carried it, and
// the restore steps.

#include <algorithm>

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr const char* kArmario = "Graficos/e319armario.png";
constexpr const char* kAbierto = "Graficos/e319abierto.png";
constexpr const char* kTrozo = "Graficos/e319espejo.png";
constexpr const char* kSombra = "Graficos/e319sombra.png";
constexpr const char* kCerrado =
    "Un armario flotante!, esta cerrado supongo que para abrirlo voy a necesitar una llave flotante...";
constexpr const char* kEncontrado = "Encontre un trozo de espejo";
constexpr float kArmarioY = 34.75f + 223 / 2.0f, kTrozoY = 179.37f;  // their centres at the build
constexpr Point kPuertas{146, 90};

using Mezzanine = Tercera;

TEST_F(Mezzanine, TheWardrobeFloatsOnceEveryTwelveSecondsAndItsShadowBreathes) {
    fresh({}, "E319MEZZANINE");
    EXPECT_EQ(flag("E319MEZZANINEV"), 1);
    float baja = 0, sube = 0, grande = 1, chica = 1;
    for (int i = 0; i < 400; ++i) {
        e().step();
        const float d = find(kArmario)->y - kArmarioY;
        baja = std::max(baja, d);
        sube = std::max(sube, -d);
        grande = std::max(grande, find(kSombra)->xScale);
        chica = std::min(chica, find(kSombra)->xScale);
        // The open doors and the shard float with it.
        ASSERT_NEAR(find(kTrozo)->y - kTrozoY, d, 1e-3);
        ASSERT_NEAR(find(kAbierto)->y - 134.5f, d, 1e-3);
    }
    EXPECT_NEAR(baja, 18.93f, 0.02f);
    EXPECT_NEAR(sube, 19.26f, 0.02f);
    EXPECT_NEAR(grande, 1.189f, 0.002f);
    EXPECT_NEAR(chica, 0.807f, 0.002f);
}

TEST_F(Mezzanine, TheWardrobeRefusesAnythingButTheFloatingKey) {
    for (int item : {0, 17}) {
        SCOPED_TRACE(item);
        fresh({}, "E319MEZZANINE");
        if (item) {
            give(item);
            select(item);
        }
        audio().clearEvents();
        tap(kPuertas);
        EXPECT_TRUE(showing(kCerrado));
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
        EXPECT_EQ(flag("armariofa"), 0);
        EXPECT_EQ(held(17), item ? 1 : 0);
        tap(kPuertas);  // showing: not restarted, but the locked sound plays
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 2);
    }
}

TEST_F(Mezzanine, TheFloatingKeyOpensTheWardrobeAndTheShardIsTakenWhereverTheBobCarriedIt) {
    fresh({}, "E319MEZZANINE");
    give(39);
    select(39);
    audio().clearEvents();
    tap(kPuertas);
    EXPECT_EQ(flag("armariofa"), 1);
    EXPECT_EQ(plays("Audio/AbrirCloset.wav"), 1);
    EXPECT_EQ(held(39), 0);
    wait(400);
    EXPECT_FLOAT_EQ(alpha(kAbierto), 1);
    EXPECT_FLOAT_EQ(alpha(kTrozo), 1);
    // A point below the shard at rest, that it covers only while sunk low.
    const Point bajo{159.62f, kTrozoY + 33 + 14};
    for (int i = 0; i < 400 && find(kTrozo)->y - kTrozoY > -5; ++i) e().step();
    tap(bajo);
    EXPECT_EQ(held(61), 0);
    for (int i = 0; i < 400 && find(kTrozo)->y - kTrozoY < 17; ++i) e().step();
    tap(bajo);
    EXPECT_EQ(held(61), 1);
    EXPECT_EQ(flag("espejo6t"), 1);
    EXPECT_TRUE(showing(kEncontrado));
}

struct Fila {
    const char* name;
    std::initializer_list<const char*> set;
    bool abierto, trozo;  // drawn
};
const Fila kFilas[] = {
    {"locked", {}, false, false},
    {"opened", {"armariofa"}, true, true},
    {"shard taken", {"armariofa", "espejo6t"}, true, false},
};

TEST_F(Mezzanine, TheWardrobeAsTheFlagsLeaveIt) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E319MEZZANINE");
        EXPECT_EQ(drawn(kAbierto), r.abierto);
        EXPECT_EQ(drawn(kTrozo), r.trozo);
        tap(kPuertas);
        EXPECT_EQ(showing(kCerrado), !r.abierto);
        const float y = find(kArmario)->y;
        wait(300);
        EXPECT_NE(find(kArmario)->y, y);  // it floats in every row
    }
}

TEST_F(Mezzanine, TheBackButtonLeadsToTheHall) {
    fresh({}, "E319MEZZANINE");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E316INTERIORS");
}

}  // namespace
}  // namespace area3_test
