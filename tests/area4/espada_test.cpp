// The sword room: the slot refuses anything but the vorpal sword, which it
// takes and which raises pedestal, sword and shard; the shard is out of reach
// until then, also in the margin below the screen; the rock any time; the
// room as the flags leave it.

#include "tests/area4/dentro.h"

namespace area4_test {
namespace {

constexpr Point kRanura{244, 210};  // the slot zone, above where the shard comes up
constexpr Point kTrozo{244, 270};   // the shard raised
constexpr Point kRoca{395, 232};
constexpr const char* kVacia = "Este pedestal tiene una ranura vacia";
constexpr const char* kEspejo = "Encontre un trozo de espejo";
constexpr const char* kGancho = "Que raro esta roca tiene un gancho incustrado!";
constexpr const char* kPedestal = "Graficos/e421pedestal.png";
constexpr const char* kEspadaImg = "Graficos/e421espada.png";
constexpr const char* kTrozoImg = "Graficos/e421espejo.png";
constexpr const char* kRocaImg = "Graficos/e308roca.png";

// Height tells sunk from raised here: the rise lifts pedestal, sword and shard by the same 102.75,
// from 335.25 to 232.5, from 180.87 to 78.12 and from 371.5 to 268.75.
class Espada : public Dentro {
protected:
    float y(const char* name) { return find(name)->y; }
};

TEST_F(Espada, TheBackButtonLeadsToThePassage) {
    expectWays({{"E421ESPADA", kAtras, "E420PASAJE", kBoton}});
    fresh({}, "E421ESPADA");
    EXPECT_EQ(flag("E421ESPADAV"), 1);
}

TEST_F(Espada, TheSlotRefusesAnythingButTheSword) {
    // 0 stands for an empty hand, which is why nothing is given for it; 10 is an item the slot
    // does not take. After the refusal it must be both still selected and still held.
    for (int item : {0, 10}) {
        SCOPED_TRACE(item);
        fresh({}, "E421ESPADA");
        if (item) holding(item);
        audio().clearEvents();
        tap(kRanura);
        EXPECT_TRUE(showing(kVacia));
        EXPECT_EQ(flag("espadac"), 0);
        EXPECT_EQ(plays("Audio/ColocarEspada.wav"), 0);
        EXPECT_EQ(shell::inventario::ItemSeleccionado(), item);
        EXPECT_EQ(held(10), item ? 1 : 0);
        // Longer than the whole rise, which the next test finds finished after 200 + 34 + 1350 =
        // 1584 ms, so a rise wrongly started would show here.
        wait(2000);
        EXPECT_FLOAT_EQ(y(kPedestal), 335.25f);
    }
}

TEST_F(Espada, TheSwordIsTakenAndRaisesPedestalSwordAndShardWhichIsThenTaken) {
    fresh({}, "E421ESPADA");
    holding(36);
    audio().clearEvents();
    tap(kRanura);
    // The flag and the loss of the item come with the touch itself, before anything moves.
    EXPECT_EQ(flag("espadac"), 1);
    EXPECT_EQ(held(36), 0);
    EXPECT_EQ(plays("Audio/ColocarEspada.wav"), 1);
    EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 1);
    EXPECT_FALSE(showing(kVacia));
    wait(200);
    EXPECT_FLOAT_EQ(y(kPedestal), 335.25f);  // the rise waits 300 ms
    tap(kRanura);                             // the slot no longer reacts
    EXPECT_FALSE(showing(kVacia));
    // At 234 ms the sword is already fully visible while the rise is still waiting, so it appears
    // in the slot first and then rides up.
    wait(34);
    EXPECT_FLOAT_EQ(alphaOf(kEspadaImg), 1);
    wait(1350);
    EXPECT_FLOAT_EQ(y(kPedestal), 232.5f);
    EXPECT_FLOAT_EQ(y(kEspadaImg), 78.12f);
    EXPECT_FLOAT_EQ(y(kTrozoImg), 268.75f);
    tap(kTrozo);
    EXPECT_EQ(held(62), 1);
    EXPECT_EQ(flag("espejo7t"), 1);
    EXPECT_TRUE(showing(kEspejo));
}

TEST_F(Espada, TheSunkShardCannotBeTakenBeforeTheSwordNotEvenInTheMarginBelow) {
    fresh({}, "E421ESPADA");
    // 372 falls on the sunk shard at 371.5, and 330 and 410 lie about 40 above and below it.
    for (Point p : {Point{244, 330}, Point{244, 372}, Point{244, 410}}) {
        SCOPED_TRACE(p.y);
        tap(p);
        EXPECT_EQ(held(62), 0);
        EXPECT_EQ(flag("espejo7t"), 0);
        EXPECT_FALSE(showing(kEspejo));
    }
}

TEST_F(Espada, TheRockIsTakenAnyTime) {
    for (bool sword : {false, true}) {
        SCOPED_TRACE(sword);
        // Braces alone cannot be an operand of ?:, so both arms name the list type.
        fresh(sword ? std::initializer_list<const char*>{"espadac"} : std::initializer_list<const char*>{},
              "E421ESPADA");
        audio().clearEvents();
        tap(kRoca);
        EXPECT_EQ(held(16), 1);
        EXPECT_EQ(flag("rocat"), 1);
        EXPECT_TRUE(showing(kGancho));
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        tap(kRoca);  // during its fade
        EXPECT_EQ(held(16), 1);
    }
}

// One state of the room and what it should show. The array behind set lives as long as its row
// because kFilas is initialised in place; a copy of a shorter-lived row would keep a dangling
// list.
struct Fila {
    const char* name;
    std::initializer_list<const char*> set;
    float pedestal, espada, trozo;  // y
    float espadaAlpha;
    bool trozoDrawn, rocaDrawn;
    bool takesShard;
};
const Fila kFilas[] = {
    {"untouched", {}, 335.25f, 180.87f, 371.5f, 0, true, true, false},
    {"sword set", {"espadac"}, 232.5f, 78.12f, 268.75f, 1, true, true, true},
    {"shard taken", {"espadac", "espejo7t"}, 232.5f, 78.12f, 268.75f, 1, false, true, false},
    {"shard taken, sword not set", {"espejo7t"}, 335.25f, 180.87f, 371.5f, 0, false, true, false},
    {"rock taken", {"rocat"}, 335.25f, 180.87f, 371.5f, 0, true, false, false},
    {"everything", {"espadac", "espejo7t", "rocat"}, 232.5f, 78.12f, 268.75f, 1, false, false, false},
};

TEST_F(Espada, TheRoomAsTheFlagsLeaveIt) {
    for (const Fila& r : kFilas) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E421ESPADA");
        audio().clearEvents();
        EXPECT_FLOAT_EQ(y(kPedestal), r.pedestal);
        EXPECT_FLOAT_EQ(y(kEspadaImg), r.espada);
        EXPECT_FLOAT_EQ(y(kTrozoImg), r.trozo);
        EXPECT_FLOAT_EQ(alphaOf(kEspadaImg), r.espadaAlpha);
        EXPECT_EQ(drawn(kTrozoImg), r.trozoDrawn);
        EXPECT_EQ(drawn(kRocaImg), r.rocaDrawn);
        EXPECT_EQ(plays("Audio/DeslizarPiedra.wav"), 0);
        // The tap goes to the raised place, so it must give nothing while the shard is sunk at
        // 371.5 or already taken.
        tap(kTrozo);
        EXPECT_EQ(held(62), r.takesShard ? 1 : 0);
        tap(kRanura);
        // The message depends on the sword and not on the shard: with only espejo7t set the slot
        // still answers.
        EXPECT_EQ(showing(kVacia), r.espadaAlpha == 0 && !r.takesShard);
    }
}

}  // namespace
}  // namespace area4_test
