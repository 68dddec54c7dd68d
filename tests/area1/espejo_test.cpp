// The broken mirror: the eight shards go in in any order and over any number
// of visits, the two remarks tell a bare mirror from an unfinished one, and the
// spinning portal shows and takes touches only once all eight are in.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/area1/rio.h"

namespace area1_test {
namespace {

constexpr Point kEspejo{250, 150};      // the mirror zone, over the portal
constexpr Point kPortalFuera{110, 150}; // the portal beside the mirror zone

constexpr const char* kQuebrado =
    "Al parecer este espejo se quebro en multiples pedazos, me pregunto quien pudo haber hecho algo como esto?";
constexpr const char* kFaltan = "Todavia faltan algunas piezas para completar el espejo";
constexpr const char* kPortal = "Graficos/e120portal.png";

std::string trozoFlag(int n) { return "trozo" + std::to_string(n) + "c"; }
std::string trozoImagen(int n) { return "Graficos/e120trozo" + std::to_string(n) + ".png"; }

using Espejo = Rio;

struct EspejoRow {
    const char* name;
    std::vector<int> placed;  // shards already in
    const char* mensaje;      // shown by a tap on the mirror, or null
    bool portal;              // the portal fades in, and the tap enters it
};
const EspejoRow kEspejos[] = {
    {"bare", {}, kQuebrado, false},
    {"one in", {4}, kFaltan, false},
    {"seven in", {1, 2, 3, 5, 6, 7, 8}, kFaltan, false},
    {"mended", {1, 2, 3, 4, 5, 6, 7, 8}, nullptr, true},
};

TEST_F(Espejo, RestoreStepDrawsThePlacedShardsAndOpensTheMendedMirror) {
    for (const EspejoRow& r : kEspejos) {
        SCOPED_TRACE(r.name);
        fresh({});
        for (int n : r.placed) estado().set(trozoFlag(n), 1);
        audio().clearEvents();
        enter("E120ESPEJO");
        EXPECT_EQ(estado().number("E120ESPEJOV"), 1);
        for (int n = 1; n <= 8; ++n) {
            const bool in = std::find(r.placed.begin(), r.placed.end(), n) != r.placed.end();
            EXPECT_EQ(drawn(trozoImagen(n)), in) << n;
        }
        EXPECT_EQ(plays("Audio/SItem.wav"), r.portal ? 1 : 0);
        EXPECT_EQ(drawn(kPortal), r.portal);
        wait(1000);
        tap(kEspejo);
        for (const char* m : {kQuebrado, kFaltan}) EXPECT_EQ(showing(m), r.mensaje && std::string(m) == r.mensaje) << m;
        wait(600);
        EXPECT_EQ(scene(), r.portal ? "E701PASAJEA" : "E120ESPEJO");
    }
}

// Orders in which the player may bring the shards, over one or more visits
// (0 leaves the mirror and comes back).
const std::vector<int> kOrdenes[] = {
    {1, 2, 3, 4, 5, 6, 7, 8},
    {8, 7, 6, 5, 4, 3, 2, 1},
    {4, 0, 1, 6, 0, 3, 8, 2, 0, 7, 5},
};

TEST_F(Espejo, TheShardsGoInInAnyOrderAndOnlyAllEightOpenThePortal) {
    for (const auto& orden : kOrdenes) {
        SCOPED_TRACE(testing::PrintToString(orden));
        fresh({});
        enter("E120ESPEJO");
        int puestos = 0;
        for (int n : orden) {
            if (n == 0) {
                tapAndGo(kAtras);
                ASSERT_EQ(scene(), "E119RIO");
                enter("E120ESPEJO");
                continue;
            }
            give(55 + n);
            select(55 + n);
            audio().clearEvents();
            tap(kEspejo);
            ++puestos;
            EXPECT_EQ(estado().number(trozoFlag(n)), 1) << n;
            EXPECT_EQ(held(55 + n), 0) << n;
            EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1) << n;
            EXPECT_FALSE(showing(kQuebrado));
            EXPECT_FALSE(showing(kFaltan));
            wait(100);
            DisplayObject* trozo = find(trozoImagen(n));
            EXPECT_GT(trozo->alpha, 0) << n;
            EXPECT_LT(trozo->alpha, 1) << n;
            EXPECT_EQ(plays("Audio/SItem.wav"), puestos == 8 ? 1 : 0) << n;
            wait(300);
            EXPECT_EQ(trozo->alpha, 1);
            EXPECT_EQ(drawn(kPortal), puestos == 8);
            if (puestos == 8) break;
            // The portal beside the mirror takes no touch until it shows.
            tap(kPortalFuera);
            wait(100);
            EXPECT_EQ(scene(), "E120ESPEJO");
        }
        wait(1000);
        EXPECT_EQ(find(kPortal)->alpha, 1);
        give(17);
        select(17);
        tapAndGo(kEspejo);  // whatever is selected
        EXPECT_EQ(scene(), "E701PASAJEA");
    }
}

TEST_F(Espejo, TheBareMirrorRefusesAnythingButAShard) {
    fresh({});
    give(17);
    enter("E120ESPEJO");
    select(17);
    tap(kEspejo);
    EXPECT_TRUE(showing(kQuebrado));
    EXPECT_EQ(held(17), 1);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(estado().number(trozoFlag(n)), 0);
    // A shard still goes in while the remark shows.
    give(60);
    select(60);
    tap(kEspejo);
    EXPECT_EQ(estado().number("trozo5c"), 1);
    EXPECT_EQ(held(60), 0);
    wait(400);
    EXPECT_TRUE(drawn(trozoImagen(5)));
    // Once the remark has gone the next one is the unfinished mirror's.
    wait(3000);
    tap(kEspejo);
    EXPECT_TRUE(showing(kFaltan));
    EXPECT_FALSE(showing(kQuebrado));
}

TEST_F(Espejo, ThePortalSpinsFromNaughtOnEveryVisitAndShowsAgain) {
    fresh({});
    for (int n = 1; n <= 8; ++n) estado().set(trozoFlag(n), 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        audio().clearEvents();
        ASSERT_TRUE(e().scenes().gotoScene("E120ESPEJO", "crossfade"));
        DisplayObject* portal = find(kPortal);
        ASSERT_NE(portal, nullptr);
        for (int f = 1; f <= 400; ++f) {
            e().step();
            if (f == 15) {
                EXPECT_NEAR(portal->alpha, 0.5, 0.05);  // halfway through its 1000 ms fade
            }
        }
        EXPECT_NEAR(portal->rotation, 40, 1.01);  // 400 frames, one degree each
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        EXPECT_EQ(portal->alpha, 1);
        tapAndGo(kPortalFuera);
        EXPECT_EQ(scene(), "E701PASAJEA");
    }
}

}  // namespace
}  // namespace area1_test
