// Inside the chest: the cart's picture, the sugar and the ice pick as their
// flags draw them, and one tap where they overlap taking both.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kAzucar{380, 240};
constexpr Point kPicahielo{150, 150};
constexpr Point kAmbos{270, 150};
constexpr const char* kUtil = "Esto puede ser util!";

using Interior = Tercera;

TEST_F(Interior, ShowsTheCartsPictureAndKeepsNoVisit) {
    fresh({}, "E310INTERIOR");
    auto* fondo = static_cast<engine::Image*>(group()->child(0));
    EXPECT_EQ(fondo->path(), "Graficos/E214ICARRETA.jpg");
    EXPECT_EQ(estado().text("escena"), "E310INTERIOR");
    EXPECT_EQ(flag("E310INTERIORV"), 0);
    EXPECT_TRUE(hudShown());
}

struct Toque {
    const char* name;
    std::initializer_list<const char*> set;
    Point at;
    bool azucar, picahielo;  // taken by the tap
};
const Toque kToques[] = {
    {"sugar", {}, kAzucar, true, false},
    {"ice pick", {}, kPicahielo, false, true},
    {"both where they overlap", {}, kAmbos, true, true},
    {"overlap, sugar taken before", {"terront"}, kAmbos, false, true},
    {"overlap, ice pick taken before", {"picat"}, kAmbos, true, false},
    {"overlap, both taken before", {"terront", "picat"}, kAmbos, false, false},
};

TEST_F(Interior, EachPropIsDrawnByItsFlagAndATapTakesWhatLiesUnderIt) {
    for (const Toque& t : kToques) {
        SCOPED_TRACE(t.name);
        fresh(t.set, "E310INTERIOR");
        const bool azucar = !flag("terront"), pica = !flag("picat");
        EXPECT_EQ(drawn("Graficos/e310azucar.png"), azucar);
        EXPECT_EQ(drawn("Graficos/e310picador.png"), pica);
        tap(t.at);
        EXPECT_EQ(held(44), t.azucar ? 1 : 0);
        EXPECT_EQ(held(45), t.picahielo ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), (t.azucar ? 1 : 0) + (t.picahielo ? 1 : 0));
        EXPECT_EQ(showing(kUtil), t.picahielo);  // the sugar has no message
        tap(t.at);  // a second tap during the fades gives nothing more
        EXPECT_EQ(held(44), t.azucar ? 1 : 0);
        EXPECT_EQ(held(45), t.picahielo ? 1 : 0);
    }
}

TEST_F(Interior, TheBackButtonLeadsToTheBurrow) {
    fresh({}, "E310INTERIOR");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E310IMADRIGUERA");
}

}  // namespace
}  // namespace area3_test
