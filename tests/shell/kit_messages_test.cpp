// The message overlay's timeline and its clearing, and the item interactions:
// pick-up, item lock, touch-to-open door and clue noting.

#include "shell/texts.h"
#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// ------------------------------------------------------------ message overlay

TEST_F(KitTest, AMessageIsABlackBandAndATextFromTheTable) {
    // The message is requested by its Spanish text, which serves as the key to the table, and
    // appears in the language of the state. The second message overrides only the size, 17 instead
    // of the default 18.
    Message* m = nullptr;
    Message* small = nullptr;
    scene("KMSG", [&](SceneBuilder& s) {
        m = s.message("No funciona", kGreen, 4500);
        small = s.message("Esto puede ser util!", kWhite, 2500, {.size = 17});
    });
    // Set before the scene is entered, because the texts are looked up when the builder runs.
    estado().set("idioma", "en");
    enter("KMSG");
    engine::RectShape* band = m->backdrop();
    EXPECT_EQ(band->width(), 600);
    EXPECT_EQ(band->height(), 250);
    EXPECT_FLOAT_EQ(band->x, 240);
    EXPECT_FLOAT_EQ(band->y, 0);
    EXPECT_EQ(band->fill.r + band->fill.g + band->fill.b, 0);
    EXPECT_FLOAT_EQ(band->alpha, 0);
    engine::Text* text = m->text();
    EXPECT_EQ(text->text(), "This is not the right key");
    EXPECT_FLOAT_EQ(text->x, 240);
    EXPECT_FLOAT_EQ(text->y, 64);
    EXPECT_EQ(text->style().font, fuente);
    EXPECT_EQ(text->style().size, 18);
    EXPECT_EQ(text->style().wrapWidth, 370);
    EXPECT_EQ(text->color.g, 251);
    EXPECT_FLOAT_EQ(text->alpha, 0);
    EXPECT_EQ(small->text()->style().size, 17);
    // Neither part may have a touch handler, or it would take the taps meant for the scene below
    // it.
    EXPECT_FALSE(band->hasTouchHandler());
    EXPECT_FALSE(text->hasTouchHandler());
}

// hold runs from the call of show to the start of the fade-out, so it includes the delay and the
// fade-in. The fade-out adds 500 ms: the plain message with a hold of 2500 is gone at 3000.
struct Timeline {
    const char* name;
    MessageOptions options;
    double hold;
    // (ms after the show, backdrop opacity) samples
    std::vector<std::pair<double, float>> samples;
};

// The fade-in lasts 200 ms and begins after the delay. With a delay of 1600 and a hold of 6500,
// the backdrop is full at 1800, starts to fade at 6500 and is gone at 7000.
TEST_F(KitTest, AMessageFadesInHoldsAndFadesOutOnItsTimeline) {
    const Timeline cases[] = {
        {"plain", {}, 2500, {{0, 0}, {100, 0.35f}, {200, 0.7f}, {2500, 0.7f}, {2750, 0.35f}, {3000, 0}}},
        {"backdrop 0.6", {.backdrop = 0.6f}, 3500, {{200, 0.6f}, {3500, 0.6f}, {4000, 0}}},
        // With a delay the hold still counts from the show: full strength for H - D - 200 ms.
        {"delay 500", {.delay = 500}, 4000, {{400, 0}, {600, 0.35f}, {700, 0.7f}, {4000, 0.7f}, {4500, 0}}},
        {"delay 1600", {.delay = 1600}, 6500, {{1600, 0}, {1800, 0.7f}, {6500, 0.7f}, {7000, 0}}},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.name);
        Message* m = nullptr;
        scene("KTIME", [&](SceneBuilder& s) { m = s.message("No funciona", kWhite, c.hold, c.options); });
        enter("KTIME");
        const double shown = now();
        m->show();
        for (const auto& [at, alpha] : c.samples) {
            while (now() < shown + at - 1e-6) frames(1);
            // Frames fall on thirds of 100 ms: allow what one frame moves.
            EXPECT_NEAR(m->backdrop()->alpha, alpha, 0.12f) << "at " << at;
        }
        // The last sample of each case is the end of its fade-out, so the message must be ready to
        // be shown again here.
        EXPECT_TRUE(m->idle());
    }
}

TEST_F(KitTest, AShowingMessageIsNotRestartedAndShowsAgainOnceIdle) {
    Message* m = nullptr;
    scene("KAGAIN", [&](SceneBuilder& s) {
        m = s.message("Esta puerta esta firmemente cerrada", kGreen);
        s.zone({100, 100}, TopLeft{0, 0}, [&m] { m->show(); });
    });
    enter("KAGAIN");
    tap(50, 50);
    wait(1000);
    tap(50, 50);  // no restart, no extension
    // Together with the first second this reaches 3000 ms after the first tap, the default hold of
    // 2500 plus the fade-out. Had the second tap restarted the message, it would still be held at
    // this point.
    wait(1500 + 500);
    EXPECT_FLOAT_EQ(m->backdrop()->alpha, 0);
    EXPECT_TRUE(m->idle());
    tap(50, 50);
    wait(300);
    EXPECT_FLOAT_EQ(m->backdrop()->alpha, 0.7f);
}

// A show is refused while the message is not idle, and idle cannot be judged by opacity alone,
// since both parts are still at 0 during the delay.
TEST_F(KitTest, AShowDuringTheFadeInDelayIsRefused) {
    // The backdrop is still at 0 while the delay runs; a second show then
    // would stack a second timeline and hold the message longer.
    Message* m = nullptr;
    scene("KDELAY", [&](SceneBuilder& s) { m = s.message("No funciona", kWhite, 2500, {.delay = 500}); });
    enter("KDELAY");
    m->show();
    wait(300);
    m->show();
    // Ends one frame after 3000 ms, when the first showing is over. A second showing accepted at
    // 300 ms would still be fading out.
    wait(3000 - 300 + 34);
    EXPECT_FLOAT_EQ(m->backdrop()->alpha, 0);
    EXPECT_FLOAT_EQ(m->text()->alpha, 0);
}

TEST_F(KitTest, ShowingOneMessageClearsTheOthersForGood) {
    Message* a = nullptr;
    Message* b = nullptr;
    scene("KTWO", [&](SceneBuilder& s) {
        a = s.message("No funciona", kWhite, 2500, {.delay = 500});
        b = s.message("Esto puede ser util!", kWhite, 2500);
    });
    enter("KTWO");

    // Cleared while its fade-in waits: its pending fade-in must not bring it back over the other.
    a->show();
    wait(100);
    b->show();
    EXPECT_FLOAT_EQ(a->backdrop()->alpha, 0);
    // a's fade-in was due from 500 to 700 ms after its show. At 900 ms it would be fully visible
    // if clearing had only reset the opacity and left the pending fade in place.
    wait(800);
    EXPECT_FLOAT_EQ(a->backdrop()->alpha, 0);
    EXPECT_FLOAT_EQ(a->text()->alpha, 0);
    EXPECT_TRUE(a->idle());
    wait(3000);

    // Cleared and shown again: the first showing's fade-out must not cut the second short.
    b->show();
    wait(1000);
    a->show();  // clears b
    EXPECT_FLOAT_EQ(b->backdrop()->alpha, 0);
    wait(200);
    b->show();  // clears a, shows b afresh
    // b is now 3200 ms past its first show, whose fade-out would have run from 2500 to 3000. The
    // second show came at 1200, so its own hold lasts until 3700 and b must be at full strength.
    wait(2000);  // past b's first fade-out time
    EXPECT_FLOAT_EQ(b->backdrop()->alpha, 0.7f);
    EXPECT_FLOAT_EQ(b->text()->alpha, 1);
}

// restarts lets a new show replace the running timeline, and clearsOthers = false leaves the other
// messages alone. Without the restart a would be gone at 3000 ms, when it is checked first.
TEST_F(KitTest, MessagesThatRestartOrLeaveTheOthersShown) {
    Message* a = nullptr;
    Message* b = nullptr;
    scene("KDEPART", [&](SceneBuilder& s) {
        a = s.message("No funciona", kWhite, 2500, {.restarts = true});
        b = s.message("Esto puede ser util!", kWhite, 2500, {.clearsOthers = false});
    });
    enter("KDEPART");
    a->show();
    wait(1000);
    a->show();  // starts over: held until 1000 + 2500
    wait(2000);
    EXPECT_FLOAT_EQ(a->backdrop()->alpha, 0.7f);
    b->show();  // a stays
    // This is 3300 ms after a's first show and still before the end of its renewed hold at 3500,
    // so a can only be missing if b cleared it.
    wait(300);
    EXPECT_FLOAT_EQ(a->backdrop()->alpha, 0.7f);
    EXPECT_FLOAT_EQ(b->backdrop()->alpha, 0.7f);
}

// The zone lies under the message band and the tap falls close to the text, whose centre is at y
// 64. By 300 ms the message is fully faded in, so the hit has to pass through both of its parts.
TEST_F(KitTest, AShowingMessageNeverStopsATouch) {
    int hits = 0;
    Message* m = nullptr;
    scene("KUNDER", [&](SceneBuilder& s) {
        s.zone({480, 125}, TopLeft{0, 0}, [&hits] { ++hits; });
        m = s.message("No funciona");
    });
    enter("KUNDER");
    m->show();
    wait(300);
    tap(240, 60);
    EXPECT_EQ(hits, 1);
}

// ------------------------------------------------------------ pick-up

class PickUpTest : public KitTest {
public:
    // Enters the scene at once, so start and withZone must be set before the call. The optional
    // zone reaches 10 pixels beyond the key on each side, which gives the tests points that hit
    // only the zone.
    void build(PickUpOptions options = {}) {
        scene("KTABLE", [this, options](SceneBuilder& s) {
            kit = &s;
            key = s.prop("Graficos/E102llave.png", {100, 60}, TopLeft{100, 100}, start);
            found = s.message("He encontrado una pequena llave de oro!", kWhite, 2500, {.backdrop = 0.6f});
            // The captured options are const inside the lambda, so a copy is needed to add the
            // zone.
            PickUpOptions o = options;
            if (withZone) o.zone = zone = s.zone({120, 80}, TopLeft{90, 90});
            s.pickUp(key, "llaveorot", 1, found, o);
        });
        enter("KTABLE");
    }
    Start start = Start::Shown;
    bool withZone = false;
    SceneBuilder* kit = nullptr;
    engine::Image* key = nullptr;
    engine::DisplayObject* zone = nullptr;
    Message* found = nullptr;
};

// The item is given on the first tap, while the key is still fading, so the later taps must find
// it already taken. Comparing the whole inventory with one entry would expose an item added twice.
TEST_F(PickUpTest, TheItemIsTakenOnceWithItsSoundMessageAndFade) {
    build();
    tap(150, 130);
    tap(150, 130);  // a second tap during the fade gives nothing
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_FALSE(found->idle());
    EXPECT_TRUE(estado().flag("llaveorot"));
    EXPECT_EQ(Inventario(), std::vector<int>{1});
    EXPECT_TRUE(barraAbierta());
    EXPECT_LT(key->alpha, 1);
    wait(100);
    EXPECT_FLOAT_EQ(key->alpha, 0);
    tap(150, 130);
    EXPECT_EQ(Inventario(), std::vector<int>{1});
}

struct PickUpForm {
    const char* name;
    PickUpOptions options;
    bool withZone;
    // The default fade of 100 ms takes 3 frames and a fade of 300 takes 9.
    int framesToGone;  // frames until the prop stops being drawn
};

TEST_F(PickUpTest, FadeTimesHideAtOnceAndAZoneOverTheProp) {
    const PickUpForm forms[] = {
        {"fade 300", {.fade = 300}, false, 9},
        {"hidden at once", {.fade = 0}, false, 0},
        {"zone over the prop", {}, true, 3},
    };
    for (const PickUpForm& f : forms) {
        SCOPED_TRACE(f.name);
        // Flag and inventory are reset for each form. A key marked as taken would not be drawn,
        // and the form would have nothing to pick up.
        estado().set("llaveorot", 0);
        Inventario().clear();
        withZone = f.withZone;
        build(f.options);
        // (95, 95) is within the zone from (90, 90) and outside the key from (100, 100). With a
        // zone this tap must be enough; without one the key itself needs the second tap.
        tap(95, 95);  // inside the zone, outside the key
        if (!f.withZone) tap(150, 130);
        EXPECT_TRUE(inventario::tiene(1));
        if (f.framesToGone > 1) {
            EXPECT_GT(key->alpha, 0);
            // One frame fewer than the count, because the tap has already moved the fade on.
            frames(f.framesToGone - 1);
        }
        EXPECT_TRUE(key->alpha == 0 || !key->isVisible);
    }
}

// The flag alone decides on a new visit: the key is hidden and its zone stops taking touches, so a
// tap where the key lay adds nothing.
TEST_F(PickUpTest, ATakenItemIsNotDrawnAndItsZoneIsGone) {
    estado().set("llaveorot", "1");
    withZone = true;
    build();
    EXPECT_FALSE(key->isVisible);
    EXPECT_FALSE(zone->isHitTestable);
    tap(150, 130);
    EXPECT_TRUE(Inventario().empty());
}

// A transparent item ignores the tap altogether and does not even give the refusal. Once it is
// visible, the gate is asked on each tap, so changing ready takes effect without building the
// scene again.
TEST_F(PickUpTest, AGatedPickUpAndAHiddenOneThatIsRevealed) {
    bool ready = false;
    start = Start::Faded;
    scene("KGATED", [&](SceneBuilder& s) {
        key = s.prop("Graficos/e103espatula.png", {57, 39}, TopLeft{100, 100}, Start::Faded);
        auto remark = s.message("No funciona", kGreen);
        found = remark;
        s.pickUp(key, "espatulat", 3, nullptr, {.when = [&ready] { return ready; }, .otherwise = remark});
    });
    enter("KGATED");
    tap(120, 115);  // still hidden: nothing
    EXPECT_TRUE(found->idle());
    key->alpha = 1;
    tap(120, 115);  // shown, but the gate does not hold
    EXPECT_FALSE(found->idle());
    EXPECT_FALSE(estado().flag("espatulat"));
    ready = true;
    tap(120, 115);
    EXPECT_TRUE(inventario::tiene(3));
}

// The items 40 to 59 fill the inventory with 20 entries. A refused pick-up must leave both the
// flag and the key untouched, since a flag set without the item would lose the key for good.
TEST_F(PickUpTest, AFullInventoryLeavesTheItemWhereItLies) {
    for (int id = 40; id < 60; ++id) inventario::agregarItem(id);
    ASSERT_FALSE(inventario::hayEspacio());
    build();
    tap(150, 130);
    EXPECT_FALSE(estado().flag("llaveorot"));
    EXPECT_FLOAT_EQ(key->alpha, 1);
    EXPECT_FALSE(inventario::tiene(1));
    // Selecting an item and removing it frees one place. The same tap then works without entering
    // the scene again.
    hold(40);
    inventario::removerItem();
    tap(150, 130);
    EXPECT_TRUE(estado().flag("llaveorot"));
    EXPECT_TRUE(inventario::tiene(1));
}

// ------------------------------------------------------------ item lock

struct LockCase {
    const char* name;
    int selected;       // 0: none
    Tool tool;
    bool opens;
    // This and the next field speak of the selected item or, when nothing is selected, of item 1,
    // the one the lock wants.
    bool stillHeld;
    bool stillSelected;
    bool barOpen;
};

// Each case checks the tap's immediate results first: flag, sounds, refusal and inventory. The bar
// and the fade of the open door need time and are checked after frames have run.
TEST_F(KitTest, AnItemLockTakesTheRightItemAndRefusesTheRest) {
    const LockCase cases[] = {
        {"right item", 1, Tool::Consumed, true, false, false, false},
        {"wrong item", 2, Tool::Consumed, false, true, true, true},
        {"no item", 0, Tool::Consumed, false, true, false, true},
        {"kept tool", 1, Tool::Kept, true, true, true, true},
        {"kept tool, bar closed", 1, Tool::KeptAndClose, true, true, false, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A flag left from an earlier case would show the door as solved and its zone would ignore
        // the tap.
        estado().setFresh("es");
        Inventario().clear();
        engine::Image* open = nullptr;
        Message* shut = nullptr;
        scene("KDOOR", [&](SceneBuilder& s) {
            open = s.prop("Graficos/E101salida.png", {45, 70}, TopLeft{256.5f, 169.75f}, Start::Faded);
            shut = s.message("Esta puerta esta firmemente cerrada", kGreen);
            auto tiny = s.zone({67, 87}, TopLeft{244, 156});
            s.lock(tiny, {1, "ppabierta", "Audio/AbrirPuerta.wav", {open}, 600, c.tool},
                   {shut, "Audio/PuertaCerradaB.wav"});
        });
        enter("KDOOR");
        // Both items are carried in each case, so the wrong item is refused although the right one
        // is in the inventory: what counts is the selection.
        inventario::agregarItem(2);
        inventario::agregarItem(1);
        if (c.selected) hold(c.selected);
        audio().clearEvents();
        tap(270, 200);
        EXPECT_EQ(estado().flag("ppabierta"), c.opens);
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), c.opens ? 1 : 0);
        EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), c.opens ? 0 : 1);
        EXPECT_EQ(shut->idle(), c.opens);
        const int item = c.selected ? c.selected : 1;
        EXPECT_EQ(inventario::tiene(item), c.stillHeld);
        EXPECT_EQ(inventario::ItemSeleccionado() == item, c.stillSelected);
        frames(8);
        EXPECT_EQ(barraAbierta(), c.barOpen);
        // With the 8 frames before it, this is past the 600 ms fade given to the lock. In the
        // refused cases the door must still be transparent.
        wait(600);
        EXPECT_FLOAT_EQ(open->alpha, c.opens ? 1 : 0);
    }
}

// With the flag set before entry, the lock shows the drawer at full opacity and calls solved once
// during the build. The tap at (420, 200) lies within both the zone and the drawer, and neither
// may keep it from the picture below.
TEST_F(KitTest, ASolvedLockIsDrawnAndTakesNoTouch) {
    std::vector<std::string> hits;
    engine::Image* drawer = nullptr;
    int solvedDrawn = 0;
    scene("KSOLVED", [&](SceneBuilder& s) {
        s.on(s.picture(), [&hits] { hits.push_back("picture"); });
        drawer = s.prop("Graficos/e103gaveta.png", {125, 121}, TopLeft{335.25f, 171.25f}, Start::Faded);
        auto z = s.zone({88, 91}, TopLeft{380, 158});
        s.lock(z, {.item = 2, .flag = "cajonabierto", .shows = {drawer}, .solved = [&solvedDrawn] { ++solvedDrawn; }},
               {s.message("Esta cerrado con llave!", kGreen), "Audio/CajaCerrada.wav"});
    });
    estado().set("cajonabierto", "1");
    enter("KSOLVED");
    EXPECT_FLOAT_EQ(drawer->alpha, 1);
    EXPECT_EQ(solvedDrawn, 1);
    tap(420, 200);
    EXPECT_EQ(hits, std::vector<std::string>{"picture"});
}

// One zone holds three unlocks, each with its own flag and shard. The second is solved beforehand,
// so its shard shows on entry and only 56 and 58 remain to be placed.
TEST_F(KitTest, ALockOfSeveralItemsTakesEachOnceAndRefusesOthers) {
    engine::Image* shards[3] = {};
    Message* refusal = nullptr;
    engine::DisplayObject* frame = nullptr;
    scene("KMIRROR", [&](SceneBuilder& s) {
        for (int i = 0; i < 3; ++i)
            shards[i] = s.prop("Graficos/trozo.png", {20, 20}, TopLeft{100.f + 30 * i, 100}, Start::Faded);
        refusal = s.message("No funciona", kGreen);
        frame = s.zone({200, 200}, TopLeft{50, 50});
        s.lock(frame,
               std::vector<Unlock>{{56, "trozo1c", "", {shards[0]}}, {57, "trozo2c", "", {shards[1]}},
                                   {58, "trozo3c", "", {shards[2]}}},
               {refusal});
    });
    estado().set("trozo2c", 1);
    enter("KMIRROR");
    EXPECT_FLOAT_EQ(shards[1]->alpha, 1);
    const struct {
        int item;
        const char* setsFlag;
        bool refused;
    } steps[] = {{56, "trozo1c", false}, {10, nullptr, true}, {58, "trozo3c", false}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.item);
        // Puts the message back to idle, so that the check after the tap tells of this step alone.
        refusal->clear();
        hold(st.item);
        tap(150, 150);
        if (st.setsFlag) {
            EXPECT_TRUE(estado().flag(st.setsFlag));
        }
        EXPECT_EQ(!refusal->idle(), st.refused);
        // An accepted item is used up and a refused one stays, so being held goes together with
        // being refused.
        EXPECT_EQ(inventario::tiene(st.item), st.refused);
    }
    // All placed: the frame no longer reacts.
    refusal->clear();
    hold(10);
    tap(150, 150);
    EXPECT_TRUE(refusal->idle());
}

// A kept tool stays in the inventory and also stays selected, so a single hold serves both locks.
TEST_F(KitTest, AKeptToolOpensTheNextLockThatTakesIt) {
    scene("KROCKS", [](SceneBuilder& s) {
        auto a = s.zone({100, 100}, TopLeft{0, 0});
        auto b = s.zone({100, 100}, TopLeft{200, 0});
        s.lock(a, {10, "piedrasa", "", {}, 300, Tool::Kept});
        s.lock(b, {10, "piedrasb", "", {}, 300, Tool::Kept});
    });
    enter("KROCKS");
    hold(10);
    tap(50, 50);
    EXPECT_EQ(inventario::ItemSeleccionado(), 10);
    tap(250, 50);
    EXPECT_TRUE(estado().flag("piedrasa"));
    EXPECT_TRUE(estado().flag("piedrasb"));
    EXPECT_TRUE(inventario::tiene(10));
}

// ------------------------------------------------------------ touch-to-open door

TEST_F(KitTest, ATouchToOpenDoorOpensOnItsTimesAndLeadsThrough) {
    engine::Image* open = nullptr;
    engine::DisplayObject* z = nullptr;
    scene("KGATE", [&](SceneBuilder& s) {
        open = s.prop("Graficos/e410pabierta.jpg", {245, 268}, TopLeft{118.25f, 40.25f}, Start::Faded);
        z = s.zone({230, 257}, TopLeft{125, 42});
        s.door(z, open, "KINSIDE");
    });
    plain("KINSIDE");
    enter("KGATE");
    const double start = now();
    tap(240, 150);
    EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
    EXPECT_FALSE(z->isHitTestable);
    while (now() < start + 100) frames(1);
    EXPECT_FLOAT_EQ(open->alpha, 0);
    while (now() < start + 350) frames(1);
    EXPECT_NEAR(open->alpha, 0.5f, 0.1f);
    tap(240, 150);  // touchable as soon as it shows
    EXPECT_EQ(current(), "KINSIDE");

    // The door has no gate flag and nothing about its opening is stored, so a new visit builds it
    // shut with a live zone.
    enter("KGATE");  // shut again on the next visit
    EXPECT_FLOAT_EQ(open->alpha, 0);
    EXPECT_TRUE(z->isHitTestable);
}

// While the gate flag is unset a tap goes straight to the lock's scene. Once it is set, the first
// tap only opens the door and keeps the player in the scene; the tap after 400 ms lands on the
// visible picture and leads on.
TEST_F(KitTest, AGatedDoorLeadsToItsLockUntilTheLockIsOpen) {
    scene("KCASTLE", [](SceneBuilder& s) {
        auto open = s.prop("Graficos/e410pabierta.jpg", {245, 268}, TopLeft{118.25f, 40.25f}, Start::Faded);
        auto z = s.zone({230, 257}, TopLeft{125, 42});
        s.door(z, open, "KHALLS", {.gate = "pcbabierta", .lockScene = "KBOLT"});
    });
    plain("KHALLS");
    plain("KBOLT");
    enter("KCASTLE");
    tap(240, 150);
    EXPECT_EQ(current(), "KBOLT");
    estado().set("pcbabierta", 1);
    enter("KCASTLE");
    tap(240, 150);
    EXPECT_EQ(current(), "KCASTLE");
    wait(400);
    tap(240, 150);
    EXPECT_EQ(current(), "KHALLS");
}

// ------------------------------------------------------------ clue noting

TEST_F(KitTest, AClueIsNotedOnce) {
    std::vector<bool> noted;
    scene("KLETTER", [&](SceneBuilder& s) { noted.push_back(s.noteClue("pista1a")); });
    plain("KDESK");
    for (int visit = 0; visit < 2; ++visit) {
        // Cleared before each visit, so the sound of the first is not counted again in the second.
        audio().clearEvents();
        enter("KLETTER");
        EXPECT_EQ(plays("Audio/sdibujar.wav"), visit == 0 ? 1 : 0);
        enter("KDESK");
    }
    EXPECT_EQ(noted, (std::vector<bool>{true, false}));
    EXPECT_TRUE(estado().flag("pista1a"));
}

}  // namespace
}  // namespace shell::kittest
