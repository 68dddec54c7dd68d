// The palace hall: its restore table, the crown and the scepter placed in
// either order (the panel rising only with the second), the refusals, the
// throne leading on from the moment it shows, and the two side doors shut
// again on every entry.

#include "tests/area6/palacio.h"

namespace area6_test {
namespace {

constexpr const char* kEspacios = "Parece que algo pudiera colocarse en estos espacios";
constexpr const char* kPanel = "Graficos/e611panel.jpg";
constexpr const char* kTrono = "Graficos/e611trono.jpg";
constexpr const char* kCorona = "Graficos/e611corona.png";
constexpr const char* kCetro = "Graficos/e611cetro.png";
constexpr const char* kMecanismo = "Audio/MecanismoMadera.wav";
constexpr const char* kColocar = "Audio/ColocarMetal.wav";
// The slot points double as throne points once both pieces are in: RestoreTable taps the crown's
// slot there and lands in E614TRONO.
constexpr Point kHuecoCorona{229, 82}, kHuecoCetro{243, 140}, kEnTrono{240, 200};
constexpr Point kIzquierda{53, 137}, kDerecha{426, 137};
constexpr Point kAtrasBajo{59, 250};  // the back button sits 10 lower than usual

// Readings shared by the hall's tests. Positions and alphas are looked up by picture path at the
// moment of the call, so they follow the scene that is current then.
class Hall : public Palacio {
protected:
    // The name must belong to a picture in the current scene, since the result of `find` is
    // dereferenced unchecked.
    float y(const char* name) { return find(name)->y; }
    // Whether a slot answers a touch with no item: the remark shows.
    bool armed(Point slot) {
        // The remark is read right after the tap, and the wait then lets it go before the next
        // call. Without it, the row with `cetroc` would still see the crown slot's remark when it
        // expects the scepter's slot to stay quiet. The wait also lets a scene change started by
        // the tap finish.
        tap(slot);
        const bool shown = showing(kEspacios);
        wait(3100);
        return shown;
    }
};

TEST_F(Hall, TheWaysOut) {
    expectWays({{"E611PALACIO", kAtrasBajo, "E609PUERTA", kBoton}});
    fresh({}, "E611PALACIO");
    EXPECT_EQ(flag("E611PALACIOV"), 1);
    tapAndWait({59, 205});  // where the back button of other scenes would be
    EXPECT_EQ(where(), "E611PALACIO");
}

TEST_F(Hall, RestoreTable) {
    struct Case {
        // The flags to set before entering. The list refers to an array that lives as long as
        // `cases`, so a Case copied out of the table must not outlive it.
        std::initializer_list<const char*> set;
        float corona, cetro, trono, panelY;
        bool coronaArmed, cetroArmed;
    };
    // With both flags set the pieces have alpha 0 and the panel stands at 123 - 180 = -57, its
    // place at the end of the rise.
    const Case cases[] = {
        {{}, 0, 0, 0, 123, true, true},
        {{"coronac"}, 1, 0, 0, 123, false, true},
        {{"cetroc"}, 0, 1, 0, 123, true, false},
        {{"coronac", "cetroc"}, 0, 0, 1, -57, false, false},
    };
    for (const Case& c : cases) {
        // The size is tested before `begin` is read, because the first row's list is empty.
        SCOPED_TRACE(c.set.size() == 2 ? "both" : c.set.size() ? *c.set.begin() : "none");
        fresh(c.set, "E611PALACIO");
        EXPECT_FLOAT_EQ(alpha(kCorona), c.corona);
        EXPECT_FLOAT_EQ(alpha(kCetro), c.cetro);
        EXPECT_FLOAT_EQ(alpha(kTrono), c.trono);
        EXPECT_FLOAT_EQ(y(kPanel), c.panelY);
        EXPECT_EQ(plays(kMecanismo), 0);  // drawn, never risen again
        // In the last row this tap shows no remark because it reaches the throne and leaves the
        // hall. The scepter's slot can't be tried after that, hence the `continue` below.
        EXPECT_EQ(armed(kHuecoCorona), c.coronaArmed);
        if (c.trono == 1) {
            EXPECT_EQ(where(), "E614TRONO");  // the slots' places are the throne's now
            continue;
        }
        EXPECT_EQ(armed(kHuecoCetro), c.cetroArmed);
        // Neither slot tap may have left the hall while the throne is hidden.
        EXPECT_EQ(where(), "E611PALACIO");
    }
}

TEST_F(Hall, EitherOrderTheSecondPieceRaisesThePanel) {
    struct Case {
        const char* order;
        bool revisit;  // the second piece placed on a later visit
    };
    // Both orders, first within one visit and then with the hall left and entered again between
    // the two pieces.
    for (const Case& c : {Case{"crown first", false}, Case{"scepter first", false}, Case{"crown first", true},
                          Case{"scepter first", true}}) {
        SCOPED_TRACE(std::string(c.order) + (c.revisit ? ", another visit" : ""));
        fresh({}, "E611PALACIO");
        give(kCoronaItem);
        give(kCetroItem);
        // Compared as a string_view, since == on two `const char*` would compare addresses rather
        // than text.
        const bool coronaPrimero = std::string_view(c.order) == "crown first";
        const int primero = coronaPrimero ? kCoronaItem : kCetroItem;
        const int segundo = coronaPrimero ? kCetroItem : kCoronaItem;
        auto hueco = [](int item) { return item == kCoronaItem ? kHuecoCorona : kHuecoCetro; };
        auto imagen = [](int item) { return item == kCoronaItem ? kCorona : kCetro; };
        select(primero);
        // Sounds from selecting the item are dropped, so the counts below belong to the tap on the
        // slot.
        audio().clearEvents();
        tap(hueco(primero));
        EXPECT_EQ(plays(kColocar), 1);
        EXPECT_EQ(held(primero), 0);
        EXPECT_EQ(flag(coronaPrimero ? "coronac" : "cetroc"), 1);
        wait(300);
        EXPECT_FLOAT_EQ(alpha(imagen(primero)), 1);
        EXPECT_FLOAT_EQ(alpha(kTrono), 0);
        EXPECT_EQ(plays(kMecanismo), 0);
        // Longer than the delay and the rise together (500 + 1400 = 1900 ms), so a panel wrongly
        // set off by one piece would have moved by now.
        wait(2000);
        EXPECT_FLOAT_EQ(y(kPanel), 123);
        if (c.revisit) {
            tapAndWait(kAtrasBajo);
            // `enter` rather than `fresh`: the first piece's flag and the second item in the bag
            // must survive the visit.
            enter("E611PALACIO");
        }
        select(segundo);
        audio().clearEvents();
        tap(hueco(segundo));
        EXPECT_EQ(plays(kColocar), 1);
        EXPECT_EQ(plays(kMecanismo), 1);
        EXPECT_EQ(held(segundo), 0);
        EXPECT_FLOAT_EQ(alpha(kTrono), 1);  // at once
        wait(450);
        EXPECT_FLOAT_EQ(y(kPanel), 123);  // the rise waits 500 ms ...
        // About 1200 ms after the tap, some 700 ms into the rise, so the panel must be strictly
        // between its two ends.
        wait(750);
        EXPECT_GT(y(kPanel), -57);  // ... and takes 1400
        EXPECT_LT(y(kPanel), 123);
        // About 2000 ms in all, past the 1900 ms at which the rise ends.
        wait(800);
        EXPECT_FLOAT_EQ(y(kPanel), -57);
        // The pieces ride up with the panel by the same 180: the crown from 83 to -97, the scepter
        // from 131.5 to -48.5.
        EXPECT_FLOAT_EQ(y(kCorona), 83 - 180);
        EXPECT_FLOAT_EQ(y(kCetro), 131.5f - 180);
        EXPECT_EQ(flag("coronac"), 1);
        EXPECT_EQ(flag("cetroc"), 1);
    }
}

TEST_F(Hall, EachSlotRefusesTheOtherPieceAndAnEmptyHand) {
    struct Case {
        Point slot;
        int item;  // 0: none selected
    };
    // The other piece, an empty hand, and an item that fits neither slot.
    for (const Case& c : {Case{kHuecoCorona, kCetroItem}, Case{kHuecoCetro, kCoronaItem},
                          Case{kHuecoCorona, 0}, Case{kHuecoCetro, 0}, Case{kHuecoCetro, kLlaveReal}}) {
        SCOPED_TRACE(testing::Message() << c.slot.y << " with " << c.item);
        fresh({}, "E611PALACIO");
        if (c.item) holding(c.item);
        tap(c.slot);
        EXPECT_TRUE(showing(kEspacios));
        EXPECT_EQ(sounds(), 0);
        EXPECT_EQ(flag("coronac") + flag("cetroc"), 0);
        // A refused item stays in the bag; with no item, id 0 counts as none held.
        EXPECT_EQ(held(c.item), c.item ? 1 : 0);
        // As long as the wait after a successful placing, by which time the piece is fully drawn,
        // so a fade started by mistake would show.
        wait(300);
        EXPECT_FLOAT_EQ(alpha(kCorona), 0);
        EXPECT_FLOAT_EQ(alpha(kCetro), 0);
    }
}

TEST_F(Hall, TheThroneLeadsOnAsSoonAsItShowsAndStaysUncoveredIfLeftDuringTheRise) {
    fresh({"coronac"}, "E611PALACIO");
    tapAndWait(kEnTrono);  // the panel covers a throne that is not shown yet
    EXPECT_EQ(where(), "E611PALACIO");
    holding(kCetroItem);
    tap(kHuecoCetro);
    // Still inside the delay before the rise: the panel has not moved, yet the throne must already
    // take the touch.
    wait(100);
    tapAndWait(kEnTrono);
    EXPECT_EQ(where(), "E614TRONO");
    // Cleared so that the count below covers the return to the hall alone.
    audio().clearEvents();
    tapAndWait(kAtras);
    ASSERT_EQ(where(), "E611PALACIO");
    EXPECT_EQ(plays(kMecanismo), 0);
    // Placing the second piece set both flags, so the new entry draws the finished state although
    // the rise was cut short.
    EXPECT_FLOAT_EQ(y(kPanel), -57);
    EXPECT_FLOAT_EQ(alpha(kTrono), 1);
    EXPECT_FLOAT_EQ(alpha(kCorona), 0);
}

TEST_F(Hall, TheSideDoorsOpenOnATouchAndAreShutOnEveryEntry) {
    struct Case {
        Point door;
        const char* to;
        float scale;  // the right one is the left one mirrored
    };
    for (const Case& c : {Case{kIzquierda, "E612IZQUIERDA", 1}, Case{kDerecha, "E612DERECHA", -1}}) {
        SCOPED_TRACE(c.to);
        fresh({}, "E611PALACIO");
        auto puertas = all("Graficos/e611puerta.png");
        ASSERT_EQ(puertas.size(), 2u);
        // Both doors share one picture path, so they are told apart by their place in the list:
        // left first, right second. The pointer belongs to this visit's scene, which is why the
        // picture is looked up again after re-entering.
        DisplayObject* abierta = puertas[c.scale > 0 ? 0 : 1];
        EXPECT_FLOAT_EQ(abierta->xScale, c.scale);
        tap(c.door);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_FLOAT_EQ(abierta->alpha, 0);  // 100 ms before the fade ...
        tap(c.door);                         // ... when a touch finds nothing
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(where(), "E611PALACIO");
        wait(600);
        EXPECT_FLOAT_EQ(abierta->alpha, 1);  // ... of 500 ms
        // The same point now leads through, because the door has finished opening.
        tapAndWait(c.door);
        EXPECT_EQ(where(), c.to);
        enter("E611PALACIO");
        EXPECT_FLOAT_EQ(all("Graficos/e611puerta.png")[c.scale > 0 ? 0 : 1]->alpha, 0);
        // One touch on a shut door opens it without passing through, so the hall is still the
        // scene afterwards.
        tapAndWait(c.door);
        EXPECT_EQ(where(), "E611PALACIO");
    }
}

}  // namespace
}  // namespace area6_test
