// The kitchen's stove: the door that an empty hand opens and shuts, the cut
// wood that goes in and the log that does not, the blower that lights it and
// stays, the teapot that is hot only once it burns; what the three flags draw.

#include <initializer_list>
#include <string>

#include "tests/area2/cabana.h"

namespace area2_test {
namespace {

constexpr Point kEstufa{340, 240};  // the stove zones, beside the wood
constexpr Point kMadera{312, 205};  // the wood in the stove
constexpr Point kTetera{306, 137};  // the teapot on the stove
constexpr Point kMolino{74, 166};   // the corner to the mill

constexpr const char* kFria = "Una tetera con agua fria!";
constexpr const char* kVacia = "La estufa esta vacia";
constexpr const char* kFuego = "Necesito fuego para encender la estufa";
constexpr const char* kGrande = "Este leno es muy grande, no cabe en la estufa";
constexpr const char* kMensajes[] = {kFria, kVacia, kFuego, kGrande};
constexpr const char* kPuerta = "Graficos/e218puerta.png";
constexpr const char* kLena = "Graficos/e218madera.png";
constexpr const char* kTeteraImg = "Graficos/e218tetera.png";
constexpr const char* kHorno = "Audio/AbrirHorno.wav";

class Cocina : public Cabana {
protected:
    // Only this message of the kitchen's four is on screen (none for null).
    void onlyShowing(const char* key) {
        for (const char* m : kMensajes) EXPECT_EQ(showing(m), key && std::string(m) == key) << m;
    }
    // Lets every message of the kitchen go.
    void quiet() { wait(5100); }
    bool burning() { return e().particles().hasEmitter("Ellama") && e().particles().bornCount("Ellama") > 0; }
};

struct Estado {
    const char* name;
    std::initializer_list<const char*> set;
    bool door, wood, fire, teapot;  // drawn (the fire: burning after a while)
    const char* onTeapot;           // shown by a tap on the teapot, or null
};
const Estado kEstados[] = {
    {"cold and empty", {}, false, false, false, true, kFria},
    {"wood in", {"maderac"}, true, true, false, true, kFria},
    {"burning", {"maderac", "fuegoe"}, true, true, true, true, nullptr},
    {"teapot taken", {"maderac", "fuegoe", "teterat"}, true, true, true, false, nullptr},
};

TEST_F(Cocina, TheFlagsDrawTheStoveAndTheTeapot) {
    for (const Estado& r : kEstados) {
        SCOPED_TRACE(r.name);
        fresh(r.set);
        enter("E218COCINA");
        EXPECT_EQ(flag("E218COCINAV"), 1);
        EXPECT_EQ(drawn(kPuerta), r.door);
        EXPECT_EQ(drawn(kLena), r.wood);
        EXPECT_EQ(drawn(kTeteraImg), r.teapot);
        // The fire is set up on every entry, lit or not, above the stove's pictures.
        const auto& hijos = group()->children();
        const auto lugar = [&](const DisplayObject* o) {
            return std::find_if(hijos.begin(), hijos.end(), [o](const auto& c) { return c.get() == o; }) - hijos.begin();
        };
        ASSERT_NE(e().particles().emitterGroup("Ellama"), nullptr);
        EXPECT_GT(lugar(e().particles().emitterGroup("Ellama")), lugar(find(kLena)));
        wait(2500);
        EXPECT_EQ(burning(), r.fire);
        tap(kTetera);
        onlyShowing(r.onTeapot);
        EXPECT_EQ(held(25), r.teapot && !r.onTeapot ? 1 : 0);
        quiet();
    }
}

TEST_F(Cocina, AnEmptyHandOpensAndShutsTheDoorAndItIsShutOnTheNextVisit) {
    fresh({});
    enter("E218COCINA");
    struct Toque {
        bool open;          // after the tap
        const char* shows;  // the message
    };
    for (const Toque& t : {Toque{true, kVacia}, Toque{false, nullptr}, Toque{true, kVacia}}) {
        SCOPED_TRACE(t.open);
        audio().clearEvents();
        tap(kEstufa);
        EXPECT_EQ(plays(kHorno), 1);
        wait(250);
        EXPECT_EQ(alpha(kPuerta), t.open ? 1 : 0);
        onlyShowing(t.shows);
        quiet();
    }
    tapAndGo(kMolino);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E218COCINA");
    EXPECT_EQ(alpha(kPuerta), 0);
    tap(kEstufa);
    wait(250);
    EXPECT_EQ(alpha(kPuerta), 1);  // shut, so the tap opens it
}

TEST_F(Cocina, TheStoveRefusesTheLogAndIgnoresOtherItems) {
    fresh({});
    give(12);
    give(30);
    enter("E218COCINA");
    for (int item : {12, 30}) {
        SCOPED_TRACE(item);
        select(item);
        audio().clearEvents();
        tap(kEstufa);
        onlyShowing(item == 12 ? kGrande : nullptr);
        EXPECT_EQ(plays(kHorno), 0);  // the door is for an empty hand
        EXPECT_EQ(held(item), 1);
        EXPECT_EQ(flag("maderac"), 0);
        EXPECT_FALSE(drawn(kPuerta));
        shell::cerrarinventario();
        quiet();
    }
}

TEST_F(Cocina, TheCutWoodGoesInWithTheDoorShutOrOpenAndTheStoveIsDoneWith) {
    for (bool abierta : {false, true}) {
        SCOPED_TRACE(abierta);
        fresh({});
        give(26);
        enter("E218COCINA");
        if (abierta) {
            tap(kEstufa);
            quiet();
            ASSERT_EQ(alpha(kPuerta), 1);
        }
        select(26);
        audio().clearEvents();
        tap(kEstufa);
        EXPECT_EQ(flag("maderac"), 1);
        EXPECT_EQ(held(26), 0);
        EXPECT_EQ(plays("Audio/Slibro.wav"), 1);
        EXPECT_EQ(plays(kHorno), 0);
        wait(350);
        EXPECT_EQ(alpha(kPuerta), 1);
        EXPECT_EQ(alpha(kLena), 1);
        // The stove zones no longer react: an empty hand there reaches the wood.
        audio().clearEvents();
        tap(kMadera);
        EXPECT_EQ(plays(kHorno), 0);
        onlyShowing(kFuego);
        EXPECT_EQ(alpha(kPuerta), 1);
        quiet();
    }
}

TEST_F(Cocina, TheBlowerDoesNothingBeforeTheWoodIsIn) {
    fresh({});
    give(27);
    enter("E218COCINA");
    select(27);
    tap(kMadera);
    EXPECT_EQ(flag("fuegoe"), 0);
    onlyShowing(nullptr);
    EXPECT_FALSE(drawn(kLena));
    wait(2500);
    EXPECT_FALSE(burning());
}

TEST_F(Cocina, TheWoodWantsTheBlowerAndTheBlowerLightsItAndStays) {
    fresh({"maderac"});
    give(26);
    give(27);
    enter("E218COCINA");
    for (int item : {0, 26}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        tap(kMadera);
        onlyShowing(kFuego);
        EXPECT_EQ(flag("fuegoe"), 0);
        quiet();
    }
    tap(kTetera);  // still cold
    onlyShowing(kFria);
    quiet();
    select(27);
    audio().clearEvents();
    tap(kMadera);
    EXPECT_EQ(flag("fuegoe"), 1);
    EXPECT_EQ(plays("Audio/Sfosforo.wav"), 1);
    EXPECT_EQ(held(27), 1);
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(shell::barraAbierta());
    onlyShowing(nullptr);
    wait(2500);
    EXPECT_TRUE(burning());
    // The wood is done with, whatever is selected.
    select(27);
    audio().clearEvents();
    tap(kMadera);
    EXPECT_EQ(plays("Audio/Sfosforo.wav"), 0);
    onlyShowing(nullptr);
    EXPECT_EQ(selected(), 27);
    // The teapot is hot now: taken, with no message, fading over 300 ms.
    tap(kTetera);
    tap(kTetera);
    EXPECT_EQ(held(25), 1);
    EXPECT_EQ(flag("teterat"), 1);
    onlyShowing(nullptr);
    EXPECT_GT(alpha(kTeteraImg), 0);
    wait(300);
    EXPECT_FALSE(drawn(kTeteraImg));
    // Back again: the fire burns at once, the teapot is gone.
    tapAndGo(kMolino);
    tapAndGo(kAtras);
    ASSERT_EQ(scene(), "E218COCINA");
    wait(1500);
    EXPECT_TRUE(burning());
    EXPECT_FALSE(drawn(kTeteraImg));
}

TEST_F(Cocina, TheTeapotIsColdWhateverIsSelectedUntilTheStoveBurns) {
    fresh({});
    give(27);
    enter("E218COCINA");
    for (int item : {0, 27}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        tap(kTetera);
        onlyShowing(kFria);
        EXPECT_EQ(held(25), 0);
        EXPECT_EQ(flag("teterat"), 0);
        wait(4000);
        EXPECT_TRUE(showing(kFria));  // a hold of 4500 ms
        wait(1100);
        EXPECT_FALSE(showing(kFria));
    }
}

TEST_F(Cocina, TheBackButtonGoesBackWithoutReachingTheMill) {
    fresh({});
    enter("E218COCINA");
    tapAndGo(kAtras);
    EXPECT_EQ(scene(), "E217INTERIOR");
    tapAndGo({58, 110});
    ASSERT_EQ(scene(), "E218COCINA");
    tapAndGo(kMolino);
    EXPECT_EQ(scene(), "E219MOLINO");
}

}  // namespace
}  // namespace area2_test
