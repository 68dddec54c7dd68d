// The tea pit: the four tea things thrown in any order, the tally marks by
// the pit and on the sign, and the floating key that rises and bobs.

#include <string>
#include <vector>

#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

using namespace shell;

constexpr Point kFoso{380, 150};  // clear of the open bar and of the key
constexpr Point kLlave{282, 191};
constexpr Point kRotulo{130, 60};
constexpr const char* kLlaveImg = "Graficos/e507llave.png";
constexpr const char* kFondoM = "Parece que este foso no tiene fondo..";
constexpr const char* kLlaveM = "He encontrado una llave flotante";
constexpr const char* kTeM = "Mmmh parece que alguien quiere tomar el te";

struct Cosa {
    int item;
    const char* flag;
    const char* img;
};
constexpr Cosa kCosas[] = {{kTetera, "teteral", "Graficos/e218tetera.png"},
                           {kTaza, "tazal", "Graficos/e320taza.png"},
                           {kCuchara, "cucharal", "Graficos/cuchara.png"},
                           {kAzucar, "azucarl", "Graficos/azucar.png"}};

class Foso : public Quinta {
protected:
    // The tally marks drawn, as the digits 1 to 4.
    std::string marcas() {
        std::string m;
        auto v = all("Graficos/e507marca.png");
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i]->alpha == 1) m += std::to_string(i + 1);
        return m;
    }
};

TEST_F(Foso, TheFourThingsInAnyOrderRaiseTheKeyAfterTheLast) {
    const std::vector<std::vector<int>> ordenes = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}};
    for (const auto& orden : ordenes) {
        SCOPED_TRACE(std::to_string(orden[0]) + std::to_string(orden[1]) + std::to_string(orden[2]) +
                     std::to_string(orden[3]));
        fresh({}, "E507FOSO");
        std::string esperadas;
        for (std::size_t k = 0; k < orden.size(); ++k) {
            const Cosa& c = kCosas[orden[k]];
            holding(c.item);
            audio().clearEvents();
            tap(kFoso);
            EXPECT_EQ(flag(c.flag), 1);
            EXPECT_EQ(held(c.item), 0);
            EXPECT_EQ(plays("Audio/caida.wav"), 1);
            const bool ultima = k == 3;
            EXPECT_EQ(plays("Audio/SItem.wav"), ultima ? 1 : 0);  // at once with the fourth
            EXPECT_FALSE(showing(kFondoM));
            wait(1500);
            EXPECT_EQ(marcas(), esperadas);  // the mark waits 1600 ms
            wait(700);
            esperadas = "";
            for (int i = 0; i < 4; ++i)
                if (flag(kCosas[i].flag)) esperadas += std::to_string(i + 1);
            EXPECT_EQ(marcas(), esperadas);
            EXPECT_EQ(alpha(kLlaveImg) > 0, ultima);  // fading in from 2000 ms
        }
        EXPECT_EQ(marcas(), "1234");
        wait(1500);
        EXPECT_NEAR(y(kLlaveImg), 147, 1);  // risen, bobbing
        tap(kLlave);
        EXPECT_EQ(flag("llaveft"), 1);
        EXPECT_EQ(held(kLlaveFlotante), 1);
        EXPECT_TRUE(showing(kLlaveM));
    }
}

TEST_F(Foso, EachThingFallsFromThePitsMouthAndShrinks) {
    for (const Cosa& c : kCosas) {
        SCOPED_TRACE(c.img);
        fresh({}, "E507FOSO");
        EXPECT_EQ(alpha(c.img), 0);
        const float startX = x(c.img), startY = y(c.img);
        const float startScale = find(c.img)->xScale;
        EXPECT_EQ(startX, 240);  // placed and scaled by the top-left corner
        EXPECT_EQ(startY, 50);
        EXPECT_EQ(startScale, c.item == kCuchara ? -1.2f : 1.2f);
        holding(c.item);
        tap(kFoso);
        wait(1600);
        EXPECT_EQ(x(c.img), 250);
        EXPECT_EQ(y(c.img), 300);
        EXPECT_EQ(find(c.img)->xScale, 0.5f);
        EXPECT_EQ(find(c.img)->yScale, 0.5f);
        EXPECT_EQ(alpha(c.img), 1);  // behind the rim
    }
}

TEST_F(Foso, ThePitRefusesAnythingElseAndStaysArmedUntilTheFourth) {
    fresh({"teteral", "tazal", "cucharal"}, "E507FOSO");
    tap(kFoso);
    EXPECT_TRUE(showing(kFondoM));
    holding(kLingote);
    wait(3100);
    tap(kFoso);
    EXPECT_TRUE(showing(kFondoM));
    EXPECT_EQ(held(kLingote), 1);
    EXPECT_EQ(alpha(kLlaveImg), 0);
    holding(kAzucar);
    tap(kFoso);
    wait(3100);
    select(kLingote);
    tap(kFoso);  // untouchable at once
    EXPECT_FALSE(showing(kFondoM));
    // Once the key shows, a touch on it takes the key instead.
    wait(2500);
    tap(kLlave);
    EXPECT_EQ(flag("llaveft"), 1);
}

TEST_F(Foso, TheKeyFloatsAtRestOnEveryLaterVisitAndLeavingDuringTheRiseChangesNothing) {
    fresh({"teteral", "tazal", "cucharal"}, "E507FOSO");
    holding(kAzucar);
    tap(kFoso);
    wait(2500);  // rising
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E504HUB");
    audio().clearEvents();
    enter("E507FOSO");
    EXPECT_EQ(alpha(kLlaveImg), 1);
    EXPECT_NEAR(y(kLlaveImg), 147.12f, 4);  // its top, moved on by the bob of the entry's frames
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    const float antes = find(kLlaveImg)->y;
    wait(1000);
    EXPECT_NE(find(kLlaveImg)->y, antes);  // bobbing
    tap(kFoso);
    EXPECT_FALSE(showing(kFondoM));
    fresh({"teteral", "tazal", "cucharal", "azucarl", "llaveft"}, "E507FOSO");
    EXPECT_FALSE(drawn(kLlaveImg));
    EXPECT_EQ(marcas(), "1234");
}

TEST_F(Foso, TheTwoMessagesClearEachOtherAndNeitherRestarts) {
    fresh({}, "E507FOSO");
    tap(kFoso);
    wait(2000);
    tap(kFoso);
    wait(1100);
    EXPECT_FALSE(showing(kFondoM));  // not restarted at 2000

    fresh({"teteral", "tazal", "cucharal"}, "E507FOSO");
    give(kLingote);
    give(kAzucar);
    select(kLingote);
    tap(kFoso);  // refused: the pit message
    select(kAzucar);
    tap(kFoso);  // the fourth
    wait(2100);
    ASSERT_TRUE(showing(kFondoM));
    tap({282, y(kLlaveImg) + 44});  // the key, still low in its rise
    EXPECT_TRUE(showing(kLlaveM));
    EXPECT_FALSE(showing(kFondoM));  // cleared at once
}

TEST_F(Foso, TheSignsMarksMatchThePitsForEveryCombination) {
    for (int mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        estado().reset(shell::Reset::Options);
        std::string esperadas;
        for (int i = 0; i < 4; ++i) {
            if (mask & (1 << i)) {
                estado().set(kCosas[i].flag, 1);
                esperadas += std::to_string(i + 1);
            }
        }
        enter("E507FOSO");
        EXPECT_EQ(marcas(), esperadas);
        tapAndWait(kRotulo);
        ASSERT_EQ(scene(), "E507ROTULO");
        EXPECT_EQ(marcas(), esperadas);
        EXPECT_EQ(find("Graficos/e507marca.png")->xScale, 2);
    }
}

TEST_F(Foso, TheSignShowsItsRemarkAnywhereButTheBackButtonOnlyLeaves) {
    fresh({}, "E507ROTULO");
    EXPECT_EQ(flag("E507ROTULOV"), 1);
    tap({190, 150});  // over a mark
    EXPECT_TRUE(showing(kTeM));
    wait(5000);
    EXPECT_TRUE(showing(kTeM));  // held 5500
    wait(1100);
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E507FOSO");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
}

}  // namespace
}  // namespace area5_test
