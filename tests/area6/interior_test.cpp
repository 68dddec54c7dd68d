// Inside the chest: its restore table, the scepter taken above the rod
// without a message and without taking the rod, the rod taken through the
// scepter's place once it has gone, and the back button over the rod.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kCana = "Graficos/e617cana.png";
constexpr const char* kCetro = "Graficos/e617runa.png";
constexpr Point kEnCetro{184, 187};   // the scepter, over the rod
constexpr Point kSoloCana{380, 100};  // the rod alone

class Interior : public Palacio {};

TEST_F(Interior, TheWayBackAndThePicture) {
    expectWays({{"E617INTERIOR", kAtras, "E615COFRE", kBoton}});
    fresh({}, "E617INTERIOR");
    EXPECT_EQ(picturePath(), "Graficos/E214ICARRETA.jpg");
    EXPECT_EQ(flag("E617INTERIORV"), 0);
    EXPECT_EQ(held(kCanaItem), 0);  // the button kept the touch from the rod beneath
}

TEST_F(Interior, RestoreTable) {
    struct Case {
        std::initializer_list<const char*> set;
        bool cana, cetro;
    };
    const Case cases[] = {
        {{}, true, true},
        {{"canat"}, false, true},
        {{"cetrot"}, true, false},
        {{"canat", "cetrot"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cana << c.cetro);
        fresh(c.set, "E617INTERIOR");
        EXPECT_EQ(drawn(kCana), c.cana);
        EXPECT_EQ(drawn(kCetro), c.cetro);
        tap(kSoloCana);
        EXPECT_EQ(held(kCanaItem), c.cana ? 1 : 0);
    }
}

TEST_F(Interior, TheScepterComesFirstAndAloneThenTheRodThroughItsPlace) {
    fresh({}, "E617INTERIOR");
    tap(kEnCetro);
    EXPECT_EQ(held(kCetroItem), 1);
    EXPECT_EQ(flag("cetrot"), 1);
    EXPECT_EQ(held(kCanaItem), 0);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(showing(kUtil));  // the scepter shows no message
    tap(kEnCetro);  // still fading: it keeps the touch
    EXPECT_EQ(held(kCanaItem), 0);
    wait(100);
    EXPECT_FALSE(drawn(kCetro));
    tap(kEnCetro);
    EXPECT_EQ(held(kCanaItem), 1);
    EXPECT_EQ(flag("canat"), 1);
    EXPECT_TRUE(showing(kUtil));
    EXPECT_EQ(held(kCetroItem), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 2);
}

}  // namespace
}  // namespace area6_test
