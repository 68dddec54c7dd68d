// The two clue close-ups, the decree and the paper with numbers: the clue
// noted with the notebook's drawing on the first entry only, the remark on
// every touch once the last one has faded, and the way back.

#include "tests/area3/tercera.h"

namespace area3_test {
namespace {

constexpr Point kPista{250, 160};
constexpr Point kFuera{60, 60};  // beside the clue's zone

struct Pista {
    const char* scene;
    const char* clue;
    const char* key;
    const char* back;
    bool visited;
};
const Pista kPistas[] = {
    {"E312DECRETO", "pista4b", "letras", "E312SENDERO2", true},
    {"E320PISTA", "pista4a", " Me preunto que significaran estos numeros ?", "E320TE", false},
};

using Decreto = Tercera;

TEST_F(Decreto, TheFirstEntryNotesTheClueAndEveryTouchOfItTellsTheRemark) {
    for (const Pista& p : kPistas) {
        SCOPED_TRACE(p.scene);
        estado().reset(shell::Reset::Options);
        audio().clearEvents();
        enter(p.scene);
        EXPECT_EQ(flag(p.clue), 1);
        EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
        EXPECT_EQ(flag((std::string(p.scene) + "V").c_str()), p.visited ? 1 : 0);
        EXPECT_EQ(estado().text("escena"), p.scene);
        tap(kFuera);
        EXPECT_FALSE(showing(p.key));
        tap(kPista);
        EXPECT_TRUE(showing(p.key));
        wait(3600);
        EXPECT_FALSE(showing(p.key));
        tap(kPista);
        EXPECT_TRUE(showing(p.key));
        tapAndWait(kAtras);
        EXPECT_EQ(scene(), p.back);
        audio().clearEvents();
        enter(p.scene);
        EXPECT_EQ(plays("Audio/sdibujar.wav"), 0);
        EXPECT_EQ(flag(p.clue), 1);
    }
}

}  // namespace
}  // namespace area3_test
