// The closet's panel: codes pressed as tables of sequences (the solution, a
// wrong digit and the solution after it), a light more at each right digit,
// the blink of a button, the code logged as it grows, and every entry
// starting dark.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr Point kBotones[] = {{}, {146, 168}, {211, 169}, {273, 169}, {337, 168}};  // by digit
constexpr const char* kMecanismo = "Audio/AbrirMecanismo.wav";

class Panel : public Palacio {
protected:
    void press(std::string_view code) {
        for (char c : code) tap(kBotones[c - '0']);
    }
    // How many lights are lit, and whether they are lit from the first on, in ring order.
    int lit() {
        int n = 0;
        for (int k = 1; k <= 8; ++k) {
            const float a = alpha("Graficos/e614luz" + std::to_string(k) + ".png");
            if (a == 1) {
                EXPECT_EQ(n, k - 1) << "light " << k << " lit out of turn";
                ++n;
            } else {
                EXPECT_FLOAT_EQ(a, 0) << "light " << k;
            }
        }
        return n;
    }
};

TEST_F(Panel, Codes) {
    struct Case {
        const char* code;
        int lit;
        int armariora;
        int wrong;  // "Audio/Incorrecto.wav" plays
    };
    const Case cases[] = {
        {"32414231", 8, 1, 0},
        {"3241423", 7, 0, 0},
        {"33", 0, 0, 1},            // the second digit wrong: all out
        {"333", 1, 0, 1},           // and the next press starts a new code
        {"1", 0, 0, 1},
        {"32414232", 0, 0, 1},      // the last digit wrong
        {"3241423232414231", 8, 1, 1},  // the solution after a wrong try
        {"324142311234", 8, 1, 0},  // presses after the solution change nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fresh({}, "E614PANEL");
        press(c.code);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(flag("armariora"), c.armariora);
        EXPECT_EQ(plays("Audio/Incorrecto.wav"), c.wrong);
        EXPECT_EQ(plays("Audio/SItem.wav"), c.armariora);
        EXPECT_EQ(plays(kMecanismo), static_cast<int>(std::string_view(c.code).size()));
    }
}

TEST_F(Panel, EachRightDigitLightsOneMore) {
    fresh({}, "E614PANEL");
    const std::string code = "32414231";
    for (std::size_t n = 1; n <= code.size(); ++n) {
        SCOPED_TRACE(n);
        press(code.substr(n - 1, 1));
        EXPECT_EQ(lit(), static_cast<int>(n));
        EXPECT_EQ(consola.back(), code.substr(0, n));
        EXPECT_EQ(flag("armariora"), n == code.size() ? 1 : 0);
    }
}

TEST_F(Panel, AButtonBlinks) {
    fresh({}, "E614PANEL");
    DisplayObject* boton = find("Graficos/e614boton2.png");
    tap(kBotones[2]);
    wait(200);
    EXPECT_GT(boton->alpha, 0);  // fading out over 300 ms ...
    EXPECT_LT(boton->alpha, 0.4f);
    wait(100);
    EXPECT_LT(boton->alpha, 0.15f);  // ... and back in over the next 300
    wait(300);
    EXPECT_FLOAT_EQ(boton->alpha, 1);
    EXPECT_FLOAT_EQ(find("Graficos/e614boton1.png")->alpha, 1);
}

TEST_F(Panel, LeavingHalfWayStartsANewCodeWithTheLightsOff) {
    fresh({}, "E614PANEL");
    press("3241");
    EXPECT_EQ(lit(), 4);
    wait(700);
    tapAndWait(kAtras);
    EXPECT_EQ(where(), "E613SEGUNDO");
    EXPECT_EQ(plays(kBoton), 1);
    enter("E614PANEL");
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(flag("E614PANELV"), 1);
    audio().clearEvents();
    press("4");  // the fifth digit, had the code been kept
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(plays("Audio/Incorrecto.wav"), 1);
}

}  // namespace
}  // namespace area6_test
