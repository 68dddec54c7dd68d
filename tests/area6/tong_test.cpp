// The gong room: tunes struck as tables of sequences (the solution, a wrong
// strike and the solution after it), the flash and tone of each gong, the
// tune written to the console as it grows, and no visited flag.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr Point kGong[] = {{}, {284, 155}, {201, 161}, {250, 259}};  // by digit: small, medium, big
constexpr const char* kImagen[] = {nullptr, "Graficos/e612pequeno.png", "Graficos/e612mediano.png",
                                   "Graficos/e612grande.png"};
constexpr const char* kTono[] = {nullptr, "Audio/alto.wav", "Audio/medio.wav", "Audio/bajo.wav"};

class Tong : public Palacio {
protected:
    void strike(std::string_view tune) {
        for (char c : tune) tap(kGong[c - '0']);
    }
};

TEST_F(Tong, Tunes) {
    struct Case {
        const char* tune;
        int pra;
        int wrong;  // "Audio/Incorrecto.wav" plays
        int right;  // the success sounds play
    };
    const Case cases[] = {
        {"321213", 1, 0, 1},
        {"32121", 0, 0, 0},          // five strikes wait for a sixth
        {"321211", 0, 1, 0},
        {"121213", 0, 1, 0},         // the first strike wrong: found out at the sixth
        {"1321213", 0, 1, 0},        // the seventh starts a new tune
        {"121213321213", 1, 1, 1},   // the solution after a wrong tune
        {"321213321213", 1, 0, 1},   // strikes after the solution only ring
        {"3212133", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        fresh({}, "E612TONG");
        strike(c.tune);
        EXPECT_EQ(flag("pra"), c.pra);
        EXPECT_EQ(plays("Audio/Incorrecto.wav"), c.wrong);
        EXPECT_EQ(plays("Audio/SItem.wav"), c.right);
        EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), c.right);
        int tones = 0;
        for (const char* t : {kTono[1], kTono[2], kTono[3]}) tones += plays(t);
        EXPECT_EQ(tones, static_cast<int>(std::string_view(c.tune).size()));
    }
}

TEST_F(Tong, TheTuneIsLoggedAsItGrowsAndStartsAgainAfterAWrongOne) {
    fresh({}, "E612TONG");
    strike("1212133");
    const std::vector<std::string> expected = {"1", "12", "121", "1212", "12121", "121213", "3"};
    EXPECT_EQ(consola, expected);
}

TEST_F(Tong, EachGongFlashesAndRingsItsOwnTone) {
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(kImagen[g]);
        fresh({}, "E612TONG");
        EXPECT_FLOAT_EQ(alpha(kImagen[g]), 0);
        tap(kGong[g]);
        EXPECT_EQ(plays(kTono[g]), 1);
        EXPECT_EQ(sounds(), 1);
        EXPECT_GT(alpha(kImagen[g]), 0.95f);
        wait(1000);
        EXPECT_NEAR(alpha(kImagen[g]), 0.5f, 0.05f);
        tap(kGong[g]);  // struck again mid-fade: full again
        EXPECT_GT(alpha(kImagen[g]), 0.95f);
        wait(2100);
        EXPECT_FLOAT_EQ(alpha(kImagen[g]), 0);
        for (int other = 1; other <= 3; ++other)
            if (other != g) {
                EXPECT_FLOAT_EQ(alpha(kImagen[other]), 0);
            }
    }
}

TEST_F(Tong, EveryEntryStartsANewTuneAndSetsNoVisitedFlag) {
    fresh({}, "E612TONG");
    EXPECT_EQ(estado().text("escena"), "E612TONG");
    EXPECT_EQ(flag("E612TONGV"), 0);
    strike("3212");
    tapAndWait(kAtras);
    EXPECT_EQ(where(), "E612IZQUIERDA");
    EXPECT_EQ(plays(kBoton), 1);
    enter("E612TONG");
    audio().clearEvents();
    strike("13");  // "321213" only if the tune had been kept
    EXPECT_EQ(flag("pra"), 0);
    strike("3212");
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 1);
    // Struck right on a later visit, with pra already 1: the same sounds again.
    strike("321213");
    EXPECT_EQ(flag("pra"), 1);
    tapAndWait(kAtras);
    enter("E612TONG");
    audio().clearEvents();
    strike("321213");
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/AbrirCajaMetal.wav"), 1);
    EXPECT_EQ(flag("pra"), 1);
}

}  // namespace
}  // namespace area6_test
