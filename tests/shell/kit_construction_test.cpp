// Scene construction with its variants, props, the touch rules through kit
// zones, exits, the leave sequence, the back button and the end-all.

#include <numeric>

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

using engine::Phase;

// Dereferences the HUD without a check, so it may be called only while the HUD exists.
const PartesHud& hudParts() { return *partesHud(); }

// ------------------------------------------------------------ construction

struct VariantCase {
    const char* scene;
    Form form;
    bool hudShown;            // the HUD was hidden before; does the scene show it?
    bool hudHidden;           // it was shown before; does the scene hide it?
    // Not always the scene's own name: EINTROB records EINTRO and EEPILOGO records E705FINAL,
    // while E610PC1A and EMAPA01 leave the old value.
    const char* escena;       // `escena` after the build ("PREV" kept)
    // Expected state of the flag named after the scene with a V added, such as E101SALONV.
    bool visited;
};

// Enters each scene twice, once with the HUD hidden and once with it shown, because a scene may
// show it, hide it or leave it as it was. E002ARBOL has false in both HUD columns: hidden stays
// hidden and shown stays shown.
TEST_F(KitTest, ConstructionFollowsTheVariantsTable) {
    const VariantCase cases[] = {
        {"E101SALON", Form::Scene, true, false, "E101SALON", true},
        {"EINTRO", Form::Scene, false, false, "EINTRO", false},
        {"EINTROB", Form::Scene, false, false, "EINTRO", false},
        {"E002ARBOL", Form::Scene, false, false, "E002ARBOL", false},
        {"E610B2", Form::Scene, true, false, "E610B2", false},
        {"E610PC1A", Form::Scene, true, false, "PREV", false},
        {"E703PASAJEC", Form::Scene, true, false, "E703PASAJEC", false},
        {"E705FINAL", Form::Scene, false, false, "E705FINAL", false},
        {"EEPILOGO", Form::Scene, false, false, "E705FINAL", false},
        {"EMAPA01", Form::Page, false, true, "PREV", false},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // The builder is empty, so whatever changes on entry comes from the construction itself.
        scene(c.scene, [](SceneBuilder&) {}, c.form);
        for (bool shownBefore : {false, true}) {
            // A marker no scene writes: finding it after the entry proves that the scene left the
            // value alone. The visited flag is cleared too, or the first pass would answer for the
            // second.
            estado().set("escena", "PREV");
            estado().set(std::string(c.scene) + "V", 0);
            if (shownBefore) mostrarhud();
            else ocultarhud();
            enter(c.scene);
            const bool shown = hudParts().ghud->isVisible;
            // For EMAPA01, hudHidden is true, so a HUD shown before must now be hidden; its
            // hudShown is false, so one hidden before must stay hidden.
            if (shownBefore) EXPECT_EQ(shown, !c.hudHidden);
            else EXPECT_EQ(shown, c.hudShown);
            EXPECT_EQ(estado().text("escena"), c.escena);
            EXPECT_EQ(estado().flag(std::string(c.scene) + "V"), c.visited);
        }
    }
}

// Without a call to background the picture's path comes from the scene's name. The prop is added
// in the builder, yet child 0 is still the picture, so the picture lies beneath whatever the
// builder adds.
TEST_F(KitTest, ThePictureIsTheFirstChildAndCanBeAnother) {
    scene("E103SECRETER", [](SceneBuilder& s) { s.prop("Graficos/e103gaveta.png", {125, 121}, TopLeft{335.25f, 171.25f}); });
    scene("E610A1", [](SceneBuilder& s) { s.background("Graficos/E610FLABERINTO.jpg"); });
    enter("E103SECRETER");
    auto* pic = dynamic_cast<engine::Image*>(group()->child(0));
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->path(), "Graficos/E103SECRETER.jpg");
    EXPECT_EQ(pic->width(), 568);
    EXPECT_EQ(pic->height(), 384);
    // An object's x and y mark its reference point, not its corner; adding the local bounds gives
    // the top left. A 568 by 384 picture with its corner at (-44, -32) has its centre at (240,
    // 160), since -44 + 284 = 240 and -32 + 192 = 160.
    const engine::Rect b = pic->localBounds();
    EXPECT_FLOAT_EQ(pic->x + b.x, -44);
    EXPECT_FLOAT_EQ(pic->y + b.y, -32);
    enter("E610A1");
    EXPECT_EQ(dynamic_cast<engine::Image*>(group()->child(0))->path(), "Graficos/E610FLABERINTO.jpg");
}

struct PropCase {
    const char* name;
    Place at;
    Start start;
    // The expected top-left corner, whichever corner or centre the placement was given by.
    float left, top;
    float alpha;
    bool visible;
};

// The prop is 40 by 20, so a centre at x 138 puts its left edge at 118, and a top centre at x 240
// puts it at 220. Faded and Invisible differ: the first has alpha 0 but stays visible, the second
// keeps alpha 1 with isVisible off.
TEST_F(KitTest, PropsArePlacedAndStartedAsTheirRowSays) {
    const PropCase cases[] = {
        {"top-left", TopLeft{211.75f, 258.5f}, Start::Shown, 211.75f, 258.5f, 1, true},
        {"centre", Centre{138, 201.75f}, Start::Faded, 138 - 20, 201.75f - 10, 0, true},
        {"top centre", TopCentre{240, 10}, Start::Invisible, 220, 10, 1, false},
    };
    for (const PropCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image* img = nullptr;
        // The builder holds references to the loop's locals, so the scene has to be entered within
        // the same pass, while they are alive.
        scene("KPROP", [&](SceneBuilder& s) { img = s.prop("Graficos/p.png", {40, 20}, c.at, c.start); });
        enter("KPROP");
        const engine::Rect b = img->localBounds();
        EXPECT_FLOAT_EQ(img->x + b.x, c.left);
        EXPECT_FLOAT_EQ(img->y + b.y, c.top);
        EXPECT_FLOAT_EQ(img->alpha, c.alpha);
        EXPECT_EQ(img->isVisible, c.visible);
    }
}

// Moving the pivot to the top centre of a 40 wide prop shifts x from 100 to 120, and the local
// bounds shift by -20 to match, so the left edge is still drawn at 100.
TEST_F(KitTest, APivotIsSetWithoutMovingTheProp) {
    engine::Image* rope = nullptr;
    scene("KPIVOT", [&](SceneBuilder& s) {
        rope = s.prop("Graficos/cuerda.png", {40, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
    });
    enter("KPIVOT");
    EXPECT_FLOAT_EQ(rope->x, 120);
    EXPECT_FLOAT_EQ(rope->y, 0);
    const engine::Rect b = rope->localBounds();
    EXPECT_FLOAT_EQ(rope->x + b.x, 100);
    EXPECT_FLOAT_EQ(rope->y + b.y, 0);
}

TEST_F(KitTest, RestoreAndPlayOnceReadTheirFlag) {
    std::vector<std::string> ran;
    scene("KRESTORE", [&](SceneBuilder& s) {
        // Exactly one of the two callbacks runs on each entry: the first while the flag is clear,
        // the second once it is set. playOnce chooses in the same way but also sets its flag when
        // it runs the first.
        s.restore("llaveorot", [&] { ran.push_back("arm"); }, [&] { ran.push_back("end"); });
        s.playOnce("manimada", [&] { ran.push_back("play"); }, [&] { ran.push_back("drawn"); });
    });
    estado().set("llaveorot", "1");  // loaded values are texts
    enter("KRESTORE");
    EXPECT_EQ(ran, (std::vector<std::string>{"end", "play"}));
    // The play-once flag is set as the reveal starts: a visit cut short counts as played.
    EXPECT_TRUE(estado().flag("manimada"));
    ran.clear();
    // Only llaveorot is reset. The manimada flag stays as the first visit left it, which is why
    // the second visit gives drawn and not play.
    estado().set("llaveorot", 0);
    enter("KRESTORE");
    EXPECT_EQ(ran, (std::vector<std::string>{"arm", "drawn"}));
}

// ------------------------------------------------------------ touch rules

// Two zones side by side, a zone with nothing to do over a third, a zone
// whose action declines, and a prop hidden at first.
class TouchRulesTest : public KitTest {
protected:
    // Where zones share a place, the one added later lies on top and is asked first. An action
    // that returns nothing counts as having taken the touch; returning false passes it to the zone
    // below.
    void SetUp() override {
        KitTest::SetUp();
        scene("KTOUCH", [this](SceneBuilder& s) {
            // Kept so that a test can change what is touchable after the builder has returned, as
            // the scene's own logic would.
            kit = &s;
            s.zone({100, 100}, TopLeft{0, 0}, [this] { hits.push_back("A"); });
            s.zone({100, 100}, TopLeft{100, 0}, [this] { hits.push_back("B"); });
            s.zone({100, 100}, TopLeft{200, 0}, [this] { hits.push_back("under"); });
            s.zone({100, 100}, TopLeft{200, 0});  // no handler: passed over
            s.zone({100, 100}, TopLeft{300, 0}, [this] { hits.push_back("beneath"); });
            s.zone({100, 100}, TopLeft{300, 0}, [this] {
                hits.push_back("declines");
                return false;
            });
            hidden = s.prop("Graficos/h.png", {50, 50}, TopLeft{0, 200}, Start::Faded);
            s.on(hidden, [this] { hits.push_back("hidden"); });
            gone = s.prop("Graficos/g.png", {50, 50}, TopLeft{100, 200}, Start::Invisible);
            s.on(gone, [this] { hits.push_back("gone"); });
            began = s.zone({50, 50}, TopLeft{200, 200}, [this] { hits.push_back("began"); }, {.phase = Phase::Began});
            late = s.zone({50, 50}, TopLeft{300, 200}, [this] { hits.push_back("late"); }, {.touchable = false});
        });
        enter("KTOUCH");
    }
    // The names in the order their actions ran, so a comparison checks both who reacted and who
    // was asked first.
    std::vector<std::string> hits;
    engine::Image* hidden = nullptr;
    engine::Image* gone = nullptr;
    engine::DisplayObject* began = nullptr;
    engine::DisplayObject* late = nullptr;
    SceneBuilder* kit = nullptr;
};

// The touch lands on A at x 50 and lifts on B at x 150. The release position decides, so A hears
// nothing although the touch began there.
TEST_F(TouchRulesTest, OnlyTheZoneUnderTheReleaseActsAndOnlyOnEnded) {
    eng->touch(Phase::Began, 1, 50, 50);
    eng->touch(Phase::Moved, 1, 150, 50);
    EXPECT_TRUE(hits.empty());
    eng->touch(Phase::Ended, 1, 150, 50);
    EXPECT_EQ(hits, std::vector<std::string>{"B"});
}

// At x 250 the upper zone has no handler and is skipped without a trace. At x 350 the upper action
// does run, and records itself, before its false hands the touch down to beneath.
TEST_F(TouchRulesTest, ZonesWithoutHandlersAndDecliningActionsPassTheTouchOn) {
    tap(250, 50);
    tap(350, 50);
    EXPECT_EQ(hits, (std::vector<std::string>{"under", "declines", "beneath"}));
}

TEST_F(TouchRulesTest, HiddenPropsReactOnceFadedInAndInvisibleOnesNever) {
    tap(25, 225);
    tap(125, 225);
    EXPECT_TRUE(hits.empty());
    // Any alpha above 0 is enough to make a faded prop react. The other prop has alpha 1 and still
    // ignores the tap, because its isVisible is off.
    hidden->alpha = 0.01f;
    gone->alpha = 1;
    tap(25, 225);
    tap(125, 225);
    EXPECT_EQ(hits, std::vector<std::string>{"hidden"});
}

TEST_F(TouchRulesTest, PhasesOtherThanEndedAndZonesStartingUntouchable) {
    eng->touch(Phase::Began, 1, 225, 225);
    EXPECT_EQ(hits, std::vector<std::string>{"began"});
    // The release adds nothing to hits: a zone set to Began acts when the finger lands and not
    // again when it lifts.
    eng->touch(Phase::Ended, 1, 225, 225);
    tap(325, 225);
    EXPECT_EQ(hits, std::vector<std::string>{"began"});
    kit->touchable(late);  // the scene's logic makes it touchable
    tap(325, 225);
    EXPECT_EQ(hits, (std::vector<std::string>{"began", "late"}));
}

// The first tap uses the zone up, and the next two fall through to the picture. Leaving and
// entering again builds the scene anew, and with it a fresh zone, so the one shot is per visit.
TEST_F(KitTest, AOneShotZoneLetsLaterTouchesReachWhatLiesBeneath) {
    std::vector<std::string> hits;
    scene("KONCE", [&](SceneBuilder& s) {
        s.on(s.picture(), [&] { hits.push_back("picture"); });
        s.zone({100, 100}, TopLeft{0, 0}, [&] { hits.push_back("once"); }, {.oneShot = true});
    });
    plain("KOTHER");
    enter("KONCE");
    tap(50, 50);
    tap(50, 50);
    tap(50, 50);
    EXPECT_EQ(hits, (std::vector<std::string>{"once", "picture", "picture"}));
    enter("KOTHER");
    enter("KONCE");
    hits.clear();
    tap(50, 50);
    EXPECT_EQ(hits, std::vector<std::string>{"once"});
}

TEST_F(KitTest, UntouchableWorksOnZonesAndTakesAShownPropsHandler) {
    std::vector<std::string> hits;
    engine::DisplayObject* z = nullptr;
    engine::Image* shown = nullptr;
    SceneBuilder* kit = nullptr;
    scene("KUNTOUCH", [&](SceneBuilder& s) {
        kit = &s;
        s.on(s.picture(), [&] { hits.push_back("picture"); });
        z = s.zone({100, 100}, TopLeft{0, 0}, [&] { hits.push_back("zone"); });
        shown = s.prop("Graficos/s.png", {100, 100}, TopLeft{200, 0});
        s.on(shown, [&] { hits.push_back("prop"); });
    });
    enter("KUNTOUCH");
    // Called after the build, so it must act on handlers already attached. Both taps then reach
    // the picture; touchable brings back the zone's action without attaching it again.
    kit->untouchable(z);
    kit->untouchable(shown);
    tap(50, 50);
    tap(250, 50);
    EXPECT_EQ(hits, (std::vector<std::string>{"picture", "picture"}));
    kit->touchable(z);
    tap(50, 50);
    EXPECT_EQ(hits, (std::vector<std::string>{"picture", "picture", "zone"}));
}

// ------------------------------------------------------------ exits and leaving

TEST_F(KitTest, AnExitRunsTheLeaveSequence) {
    scene("KHUB", [](SceneBuilder& s) {
        s.effects("E101SALON");
        s.exit({100, 100}, TopLeft{0, 0}, "KCLOSE", {.effect = "moveFromRight", .sound = "Audio/Pasos.wav"});
    });
    plain("KCLOSE");
    enter("KHUB");
    // The three assertions that follow fix the starting state: bar open, item 5 selected, flame
    // emitter running. Without them the checks after the tap could pass with nothing having been
    // ended.
    hold(5);
    ASSERT_TRUE(barraAbierta());
    ASSERT_EQ(inventario::ItemSeleccionado(), 5);
    ASSERT_TRUE(eng->particles().hasEmitter("Ellama"));
    tap(50, 50);
    // The current scene changes within the tap, while the transition is still running; the
    // clean-up checked below is likewise done by then.
    EXPECT_EQ(current(), "KCLOSE");
    EXPECT_TRUE(eng->scenes().transitioning());
    EXPECT_FALSE(eng->particles().hasEmitter("Ellama"));
    EXPECT_FALSE(barraAbierta());
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_EQ(plays("Audio/Pasos.wav"), 1);
    // Leaving drops the selection, not the item: the player still owns it.
    EXPECT_TRUE(inventario::tiene(5));
}

TEST_F(KitTest, AnExitChosenByFlagsAtTheTouchOrClosed) {
    engine::DisplayObject* cave = nullptr;
    Message* closed = nullptr;
    scene("KCAVE", [&](SceneBuilder& s) {
        closed = s.message("Esta puerta esta firmemente cerrada", kGreen);
        // byFlag gives its second argument while the flag is set and its third while it is clear.
        // Here the third is empty, so a touch with the flag clear goes nowhere and shows the
        // closed message instead.
        cave = s.exit({100, 100}, TopLeft{0, 0}, byFlag("cascadad", "KBEHIND", ""), {}, closed);
        s.exit({100, 100}, TopLeft{100, 0}, byFlag("cascadad", "KBEHIND", "KPASSAGE"));
    });
    plain("KBEHIND");
    plain("KPASSAGE");
    const struct {
        int cascadad;
        float x;
        const char* after;
        bool remark;
    } cases[] = {{0, 50, "KCAVE", true}, {1, 50, "KBEHIND", false}, {0, 150, "KPASSAGE", false}, {1, 150, "KBEHIND", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cascadad) + " at " + std::to_string(c.x));
        // Set back to 0 before each entry so the build sees a clear flag. A target chosen during
        // the build would then lead the cases with cascadad 1 to the wrong place.
        estado().set("cascadad", 0);
        enter("KCAVE");
        estado().set("cascadad", c.cascadad);  // read at the touch, not at the build
        tap(c.x, 50);
        EXPECT_EQ(current(), c.after);
        // Read only in the case that stays in KCAVE; in the others the scene that holds the
        // message has been left.
        if (c.remark) {
            EXPECT_FALSE(closed->idle());
        }
    }
}

// Once the flag named by until is set, the exit does not merely refuse: it lets the touch through,
// so the picture beneath receives it.
TEST_F(KitTest, AClosedUpsParentStopsLeadingThereOnceItsFlagIsSet) {
    std::vector<std::string> hits;
    scene("KHALL", [&](SceneBuilder& s) {
        s.on(s.picture(), [&] { hits.push_back("picture"); });
        s.exit({100, 100}, TopLeft{0, 0}, "KTABLE", {.until = "llaveorot"});
    });
    plain("KTABLE");
    estado().set("llaveorot", 1);
    enter("KHALL");
    tap(50, 50);
    EXPECT_EQ(current(), "KHALL");
    EXPECT_EQ(hits, std::vector<std::string>{"picture"});
}

TEST_F(KitTest, TheBackButtonReturnsToTheParentAndNothingBeneathReacts) {
    std::vector<std::string> hits;
    engine::Image* back = nullptr;
    scene("KCLOSEUP", [&](SceneBuilder& s) {
        s.on(s.picture(), [&] { hits.push_back("picture"); });
        // This exit covers x 0 to 200 and y 100 to 300, so it lies under the back button along
        // with the picture. A touch that leaked through would lead to KELSEWHERE or add a hit.
        s.exit({200, 200}, TopLeft{0, 100}, "KELSEWHERE");
        back = s.back("KPARENT");
    });
    scene("KBRANCH", [&](SceneBuilder& s) {
        back = s.back("KPARENT", {.effect = "moveFromLeft", .sound = "Audio/PasosMadera.wav", .stopAmbience = {3}},
                      TopLeft{210, 265});
    });
    plain("KPARENT");
    plain("KELSEWHERE");
    enter("KCLOSEUP");
    EXPECT_EQ(back->path(), "Graficos/Batras.png");
    EXPECT_EQ(back->width(), 58);
    const engine::Rect b = back->localBounds();
    // The default corner is (30, 200), so the taps at (59, 229) used throughout land 29 in from
    // each edge.
    EXPECT_FLOAT_EQ(back->x + b.x, 30);
    EXPECT_FLOAT_EQ(back->y + b.y, 200);
    audio().clearEvents();
    tap(59, 229);
    EXPECT_EQ(current(), "KPARENT");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    EXPECT_TRUE(hits.empty());

    startAmbience("Audio/SonidoAgua.wav", 3);
    enter("KBRANCH");
    audio().clearEvents();
    // The tap follows the button to its own corner: 210 + 29 and 265 + 29.
    tap(239, 294);
    EXPECT_EQ(current(), "KPARENT");
    // A sound given in the options replaces the button's usual one; it is not played on top of it.
    EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
    EXPECT_EQ(plays("Audio/PasosMadera.wav"), 1);
    EXPECT_FALSE(eng->audio().isChannelPlaying(3));
}

TEST_F(KitTest, TheZoomOfALabyrinthMoveRunsWhileTheChangeRuns) {
    engine::Image* pic = nullptr;
    scene("KCELL", [&](SceneBuilder& s) {
        // Keeps the old scene's picture, which is still drawn and growing after current() has
        // become KDEEPER. It may be read here only because the transition has not finished.
        pic = s.picture();
        s.exit({114, 178}, TopLeft{183, 34}, "KDEEPER", {.zoom = 2});
    });
    plain("KDEEPER");
    enter("KCELL");
    tap(240, 100);
    EXPECT_EQ(current(), "KDEEPER");
    frames(3);
    EXPECT_GT(pic->xScale, 1.4f);
    frames(4);
    EXPECT_FLOAT_EQ(pic->xScale, 2);
    EXPECT_FLOAT_EQ(pic->yScale, 2);
}

// The change is refused before anything is taken down, so the player is left in a scene that still
// runs, with the name in the log.
TEST_F(KitTest, AnUnknownTargetIsLoggedAndTheSceneStays) {
    scene("KLOST", [](SceneBuilder& s) { s.exit({100, 100}, TopLeft{0, 0}, "NOWHERE"); });
    enter("KLOST");
    tap(50, 50);
    EXPECT_EQ(current(), "KLOST");
    EXPECT_TRUE(loggedSomething("NOWHERE"));
}

// ------------------------------------------------------------ one leave per scene

TEST_F(KitTest, OnePlayerActionLeavesTheSceneOnce) {
    // Counts builds of KSECOND. The current scene alone would not show a second change that was
    // started and then overtaken, but a build would be counted.
    int secondBuilt = 0;
    plain("KFIRST");
    scene("KSECOND", [&](SceneBuilder&) { ++secondBuilt; });
    // Twice from one touch, and twice while the scene is still being built.
    scene("KTWICE", [](SceneBuilder& s) {
        s.zone({100, 100}, TopLeft{0, 0}, [&s] {
            s.leave("KFIRST");
            s.leave("KSECOND");
        });
    });
    scene("KSKIP", [](SceneBuilder& s) {
        s.leave("KFIRST");
        s.leave("KSECOND");
    });
    // The first leave wins and later ones are ignored, whether they come from a touch or, as in
    // KSKIP, from the builder before the scene has finished being built.
    enter("KTWICE");
    tap(50, 50);
    frames(20);
    EXPECT_EQ(current(), "KFIRST");
    enter("KSKIP");
    EXPECT_EQ(current(), "KFIRST");
    EXPECT_EQ(secondBuilt, 0);
}

TEST_F(KitTest, ASceneBeingLeftByTheNotesButtonTakesNoMoreTouches) {
    std::vector<std::string> hits;
    scene("KNOTES", [&](SceneBuilder& s) {
        s.zone({100, 100}, TopLeft{200, 0}, [&] { hits.push_back("remark"); });
        s.exit({100, 100}, TopLeft{300, 0}, "KAWAY");
    });
    plain("KAWAY");
    enter("KNOTES");
    tap(40, 285);  // the bag: the bar rises with the notes button
    frames(8);
    // Makes sure the button has reached its raised place, as the next tap would otherwise miss it.
    ASSERT_FLOAT_EQ(hudParts().botonnotas->y, kNotasAltaY);
    tap(40, 187);  // the notes button: the notebook's opening animation plays
    // These two taps fall within the notebook's opening animation, when the leave is already
    // decided but KNOTES is still current. A remark or an exit acting now would compete with the
    // change under way.
    tap(250, 50);
    tap(350, 50);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(current(), "KNOTES");
    frames(30);
    EXPECT_EQ(current(), "E000INDICE");
}

TEST_F(KitTest, AScheduledChangeOfASceneThatWasLeftNeverRuns) {
    scene("KFALL", [](SceneBuilder& s) {
        // The back button is tapped right after the entry, well within the 800 ms, so the timer is
        // still pending when its scene is left. The 2000 ms wait runs past the moment it would
        // have fired.
        s.after(800, [&s] { s.leave("KLANDING", {.effect = "moveFromBottom"}); });
        s.back("KTOP");
    });
    int landings = 0;
    scene("KLANDING", [&](SceneBuilder&) { ++landings; });
    plain("KTOP");
    enter("KFALL");
    tap(59, 229);
    EXPECT_EQ(current(), "KTOP");
    wait(2000);
    EXPECT_EQ(current(), "KTOP");
    EXPECT_EQ(landings, 0);
}

// ------------------------------------------------------------ the end-all

struct WayOut {
    const char* name;
    // Receives the running test, so that a way out can tap or run frames. It must return only
    // after the scene has been left.
    std::function<void(KitTest&)> take;
};

TEST_F(KitTest, EverythingTheSceneStartedEndsWhicheverWayItIsLeft) {
    // Never reset between rounds. The frame and timer counts are compared with values taken just
    // after each leave, while shakes must stay 0 because the device is shaken only once the scene
    // has been left.
    int framesSeen = 0, timerCalls = 0, shakes = 0;
    engine::Image* rope = nullptr;
    scene("KLIVELY", [&](SceneBuilder& s) {
        rope = s.prop("Graficos/cuerda.png", {20, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
        s.swing(rope, 2, -1, 2500, 50, 50);
        s.everyFrame([&] { ++framesSeen; });
        s.every(100, [&] { ++timerCalls; });
        s.onShake([&] { ++shakes; });
        // The first three ways leave long before these 3000 ms, so this change is pending then and
        // has to be dropped; the last way waits for it.
        s.after(3000, [&s] { s.leave("KELSE"); });
        s.exit({100, 100}, TopLeft{300, 0}, "KELSE");
        s.back("KELSE");
    });
    plain("KELSE");
    const WayOut ways[] = {
        {"exit", [](KitTest& t) { t.tap(350, 50); }},
        {"back button", [](KitTest& t) { t.tap(59, 229); }},
        {"HUD menu button", [](KitTest& t) { t.tap(446, 291); }},
        {"scheduled change", [](KitTest& t) {
             while (t.current() == "KLIVELY") t.frames(1);
         }},
    };
    for (const WayOut& w : ways) {
        SCOPED_TRACE(w.name);
        enter("KLIVELY");
        // The menu button can be tapped only while the HUD is up, so it is shown for each round
        // alike.
        mostrarhud();
        frames(3);
        w.take(*this);
        ASSERT_NE(current(), "KLIVELY");
        const int f = framesSeen, t = timerCalls;
        const float r = rope->rotation;
        eng->shake();
        frames(10);  // the old scene is still drawn, swinging on, while the transition runs
        EXPECT_NE(rope->rotation, r);
        EXPECT_EQ(framesSeen, f);
        // Enough frames for the transition to end and the old scene to go. The swing never
        // finishes by itself, so a tween count of 0 shows that it was stopped.
        frames(100);
        EXPECT_EQ(eng->tweens().count(), 0u);  // the swing ended with the old scene's pictures
        EXPECT_EQ(framesSeen, f);
        EXPECT_EQ(timerCalls, t);
        EXPECT_EQ(shakes, 0);
    }
}

// The reveal ends 900 ms after the tap, a delay of 300 plus a fade of 600. The first visit leaves
// at 400 ms, in mid-fade; the second waits 1000 ms in all and sees the end.
TEST_F(KitTest, AFlagOrClueATweensEndWasToRecordIsRecordedWhenTheSceneIsLeftFirst) {
    engine::Image* code = nullptr;
    int after = 0;
    scene("KMAP", [&](SceneBuilder& s) {
        code = s.prop("Graficos/e104codigo.jpg", {295, 217}, TopLeft{128.5f, 33.5f}, Start::Faded);
        s.zone({100, 100}, TopLeft{0, 0}, [&s, &code, &after] {
            s.tween(code, {.alpha = 1}, {.time = 600, .delay = 300, .sets = "mapatomado", .notes = "pista1b",
                                         .then = [&after] { ++after; }});
        });
        s.back("KDESK");
    });
    plain("KDESK");

    // Left within the reveal: the flags are recorded at the leave, nothing else runs.
    enter("KMAP");
    tap(50, 50);
    wait(400);
    tap(59, 229);
    EXPECT_TRUE(estado().flag("mapatomado"));
    EXPECT_TRUE(estado().flag("pista1b"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(hudParts().libreta->sequence(), "abrir");  // no drawing animation for a scene already left

    // Staying to the end: recorded then, and the clue is drawn in the notebook.
    estado().set("mapatomado", 0);
    estado().set("pista1b", 0);
    enter("KMAP");
    tap(50, 50);
    wait(400);
    // Still clear at 400 ms: what a tween is to record waits for its end, or for the leave if that
    // comes first.
    EXPECT_FALSE(estado().flag("pista1b"));
    wait(600);
    EXPECT_TRUE(estado().flag("mapatomado"));
    EXPECT_TRUE(estado().flag("pista1b"));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(hudParts().libreta->sequence(), "dibujar");
    // Leaving after the tween has ended must not run its end a second time.
    tap(59, 229);
    EXPECT_EQ(after, 1);
}

TEST_F(KitTest, NothingOfADisposedSceneIsTouchedAfterwards) {
    // Loops, messages in every state, timers and tweens all cut off at once;
    // the sanitizer build checks nothing reaches the freed scene.
    scene("KBUSY", [](SceneBuilder& s) {
        auto rope = s.prop("Graficos/cuerda.png", {20, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
        auto glowing = s.prop("Graficos/brillo.png", {50, 50}, Centre{300, 200}, Start::Faded);
        auto w1 = s.prop("Graficos/agua1.png", {50, 50}, Centre{50, 50}, Start::Faded);
        auto w2 = s.prop("Graficos/agua2.png", {50, 50}, Centre{50, 50}, Start::Faded);
        auto w3 = s.prop("Graficos/agua3.png", {50, 50}, Centre{50, 50}, Start::Faded);
        auto boat = s.prop("Graficos/barco.png", {80, 40}, Centre{240, 250});
        s.swing(rope, 2, -1, 2500, 50, 50);
        s.glow(glowing, 0, 0, 1250, 1250, 1250);
        s.frameCycle(w1, w2, w3, 250);
        s.bob({boat}, 3);
        s.spin(glowing);
        s.effects("E119RIO");
        auto m1 = s.message("No funciona", kWhite, 4500, {.delay = 500});
        auto m2 = s.message("Esto puede ser util!");
        m1->show();
        // Due 50 ms after the leave below, so it is a timer cut off while it holds a message of
        // the scene. m1 has been asked to show but is still within its 500 ms delay.
        s.after(300, [m2] { m2->show(); });
        s.after(250, [&s] { s.leave("KQUIET"); });
        // Starts a 100 ms tween every 50 ms, so some are still running, with a flag yet to record,
        // when the leave comes at 250 ms.
        s.every(50, [&s, boat] { s.tween(boat, {.x = 250}, {.time = 100, .sets = "llavemt"}); });
    });
    plain("KQUIET");
    // What runs while the quiet scene shows, before and after each busy visit.
    auto running = [this] {
        return std::vector<std::size_t>{eng->timers().count(), eng->tweens().count(), eng->frameListeners().count(),
                                        eng->shakeListeners().count()};
    };
    auto total = [](const std::vector<std::size_t>& v) { return std::accumulate(v.begin(), v.end(), std::size_t{0}); };
    // The baseline is taken after 60 frames, once the entry's own transition has settled; the
    // comparison in each round waits just as long.
    enter("KQUIET");
    frames(60);
    const std::vector<std::size_t> quiet = running();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Three frames in, the visit is still short of its 250 ms leave, so the counts catch the
        // scene at its busiest. If it had already left, the comparison with the quiet scene would
        // prove nothing.
        eng->scenes().gotoScene("KBUSY");
        frames(3);
        ASSERT_EQ(current(), "KBUSY");
        EXPECT_GT(total(running()), total(quiet) + 5) << "the busy scene runs its loops, messages, timers and tweens";
        frames(53);
        EXPECT_EQ(current(), "KQUIET");
        frames(60);
        EXPECT_EQ(running(), quiet) << "timers, tweens, frame and shake listeners";
    }
}

}  // namespace
}  // namespace shell::kittest
