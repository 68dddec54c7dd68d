// The note by the throne and the clock of the upper floor, one pattern: the
// clue noted on the first entry only, the remark on a touch of the picture
// (again once it has faded), and the back button that shows no remark.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

struct Nota {
    const char* scene;
    const char* clue;
    const char* key;
    double hold;
    const char* parent;
};
const Nota kNotas[] = {
    {"E614PISTA", "pista9a", "Una nota con unas marcas, me pregunto que significan?", 4500, "E614TRONO"},
    {"E614RELOJ", "pista9b", "Que reloj tan raro, tiene 4 agujas", 4000, "E613SEGUNDO"},
};

class PistaReloj : public Palacio {};

TEST_F(PistaReloj, TheClueIsNotedOnTheFirstEntryOnly) {
    for (const Nota& n : kNotas) {
        SCOPED_TRACE(n.scene);
        estado().reset(shell::Reset::Options);
        audio().clearEvents();
        enter(n.scene);
        EXPECT_EQ(flag(n.clue), 1);
        EXPECT_EQ(plays(kDibujar), 1);
        EXPECT_EQ(estado().text("escena"), n.scene);
        EXPECT_EQ(flag((std::string(n.scene) + "V").c_str()), 0);
        tapAndWait(kAtras);
        EXPECT_EQ(where(), n.parent);
        enter(n.scene);
        EXPECT_EQ(plays(kDibujar), 1);
    }
}

TEST_F(PistaReloj, ATouchOnThePictureShowsTheRemarkAgainOnceFaded) {
    for (const Nota& n : kNotas) {
        SCOPED_TRACE(n.scene);
        fresh({}, n.scene);
        for (Point at : {Point{240, 160}, Point{450, 20}}) {
            tap(at);
            EXPECT_TRUE(showing(n.key));
            wait(n.hold);
            EXPECT_TRUE(showing(n.key));
            wait(550);
            EXPECT_FALSE(showing(n.key));
        }
    }
}

TEST_F(PistaReloj, TheBackButtonShowsNoRemark) {
    for (const Nota& n : kNotas) {
        SCOPED_TRACE(n.scene);
        fresh({}, n.scene);
        wait(2200);  // the notebook's drawing is over and its button down again
        DisplayObject* remark = find(n.key);
        ASSERT_NE(remark, nullptr);
        tap(kAtras);
        EXPECT_FLOAT_EQ(remark->alpha, 0);
        wait(600);
        EXPECT_EQ(where(), n.parent);
        EXPECT_EQ(plays(kBoton), 1);
    }
}

}  // namespace
}  // namespace area6_test
