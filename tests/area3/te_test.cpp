// The tea table: the cup's pick-up, which claims its touch from the table
// beneath, the empty table's remark, and the paper with numbers.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kTaza{280, 225};
constexpr Point kTazaSobreMesa{280, 204};  // the cup where the table zone lies beneath it
constexpr Point kMesa{300, 120};
constexpr Point kPapel{200, 235};
constexpr const char* kVacia = "mesa vacia";
constexpr const char* kTazaMsg = "Taza para Te";

using Te = Tercera;

TEST_F(Te, ATapOnTheCupTakesItAndSaysNothingOfTheTable) {
    for (Point at : {kTaza, kTazaSobreMesa}) {
        SCOPED_TRACE(at.y);
        fresh({}, "E320TE");
        EXPECT_EQ(flag("E320TEV"), 1);
        tap(at);
        EXPECT_EQ(held(20), 1);
        EXPECT_EQ(flag("tazat"), 1);
        EXPECT_TRUE(showing(kTazaMsg));
        EXPECT_FALSE(showing(kVacia));
        tap(at);  // during the fade it gives nothing
        EXPECT_EQ(held(20), 1);
    }
}

TEST_F(Te, TheTableIsEmptyAndTheTwoMessagesClearEachOther) {
    fresh({}, "E320TE");
    tap(kMesa);
    EXPECT_TRUE(showing(kVacia));
    tap(kTaza);
    EXPECT_TRUE(showing(kTazaMsg));
    EXPECT_FALSE(showing(kVacia));
    wait(3100);
    tap(kMesa);
    EXPECT_TRUE(showing(kVacia));
    EXPECT_FALSE(showing(kTazaMsg));
}

TEST_F(Te, TakenTheCupIsGoneOnTheNextVisit) {
    fresh({"tazat"}, "E320TE");
    EXPECT_FALSE(drawn("Graficos/e320taza.png"));
    tap(kTazaSobreMesa);
    EXPECT_EQ(held(20), 0);
    EXPECT_TRUE(showing(kVacia));
}

TEST_F(Te, ThePaperIsTurnedToWithAPageSoundAndTheBackButtonLeadsToTheHouse) {
    fresh({}, "E320TE");
    tap(kPapel);
    EXPECT_EQ(plays("Audio/PasarPagina.wav"), 1);
    wait(600);
    EXPECT_EQ(scene(), "E320PISTA");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E320TE");
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E313SOMBRERERO");
}

}  // namespace
}  // namespace area3_test
