// What goes on of a scene while the transition draws it going away: its
// tweens, but none of their ends, no timer and no per-frame callback; and the
// kit's forms for stopping motion early, a message that spares another, and a
// lock that still answers once opened.

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

TEST_F(KitTest, AFadeStartedAsTheSceneIsLeftShowsUnderTheCrossFade) {
    engine::Image* staff = nullptr;
    int ends = 0, timers = 0;
    scene("KBANK", [&](SceneBuilder& s) {
        staff = s.prop("Graficos/e118baston.png", {90, 70}, Centre{400, 137}, Start::Faded);
        s.zone({100, 100}, TopLeft{350, 90}, [&s, &ends, &timers, st = staff] {
            s.tween(st, {.alpha = 1}, {.time = 200, .sets = "bastonusado", .then = [&ends] { ++ends; }});
            s.after(100, [&timers] { ++timers; });
            s.leave("KBARREL");
        });
    });
    int barrelBuilt = 0;
    scene("KBARREL", [&](SceneBuilder&) { ++barrelBuilt; });
    enter("KBANK");
    tap(400, 137);
    ASSERT_EQ(current(), "KBARREL");
    EXPECT_TRUE(estado().flag("bastonusado"));  // recorded at the leave
    wait(250);                                  // the transition takes 500 ms
    EXPECT_FLOAT_EQ(staff->alpha, 1);
    EXPECT_TRUE(staff->visibleInTree());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(timers, 0);
    wait(400);
    EXPECT_EQ(eng->tweens().count(), 0u);
    EXPECT_EQ(barrelBuilt, 1);
}

TEST_F(KitTest, ATweenWhoseEndLeavesDoesNothingOnceTheSceneWasLeft) {
    // The slide ends under the cross-fade of the back button's change: its
    // end must neither change scene nor build the scene it led to.
    int landed = 0;
    scene("KSLIDE", [&](SceneBuilder& s) {
        auto piece = s.prop("Graficos/p4.png", {73, 210}, TopLeft{339.25f, 43.25f});
        s.tween(piece, {.y = 400}, {.time = 1000, .delay = 200, .then = [&s] { s.leave("KLANDED"); }});
        s.back("KUP");
    });
    scene("KLANDED", [&](SceneBuilder&) { ++landed; });
    plain("KUP");
    enter("KUP");
    eng->scenes().gotoScene("KSLIDE");
    frames(16);
    tap(59, 229);
    ASSERT_EQ(current(), "KUP");
    wait(2000);
    EXPECT_EQ(current(), "KUP");
    EXPECT_EQ(landed, 0);
}

TEST_F(KitTest, StopMotionEndsASwingAndABobStopsByItsId) {
    engine::Image* rope = nullptr;
    engine::Image* boat = nullptr;
    SceneBuilder* kit = nullptr;
    engine::ListenerId bob = 0;
    scene("KSTOP", [&](SceneBuilder& s) {
        kit = &s;
        rope = s.prop("Graficos/cuerda.png", {20, 200}, TopLeft{100, 0}, Start::Shown, Pivot::topCentre());
        boat = s.prop("Graficos/barco.png", {80, 40}, Centre{240, 250});
        s.swing(rope, 2, -1, 500, 50, 50);
        bob = s.bob({boat}, 3);
    });
    enter("KSTOP");
    ASSERT_NE(bob, 0u);
    wait(300);
    kit->stopMotion(rope);
    kit->stopEveryFrame(bob);
    const float r = rope->rotation, y = boat->y;
    wait(3000);
    EXPECT_EQ(rope->rotation, r);
    EXPECT_EQ(boat->y, y);
    // The object can be moved afresh.
    kit->tween(rope, {.rotation = 0}, {.time = 100});
    wait(200);
    EXPECT_FLOAT_EQ(rope->rotation, 0);
}

TEST_F(KitTest, AMessageCanLeaveOneOtherShowingWhileItClearsTheRest) {
    Message *hatch = nullptr, *machine = nullptr, *tower = nullptr;
    scene("KLOOKOUT", [&](SceneBuilder& s) {
        hatch = s.message("Esto parece ser una compuerta, esta cerrada", kGreen);
        machine = s.message("Esto parece una rara maquina voladora");
        tower = s.message("A lo lejos se puede ver lo que parece ser la torre de un castillo", kWhite, 2500,
                          {.keeps = {machine}});
    });
    enter("KLOOKOUT");
    hatch->show();
    machine->show();
    wait(300);
    tower->show();
    wait(300);
    EXPECT_FLOAT_EQ(machine->backdrop()->alpha, 0.7f);
    EXPECT_FLOAT_EQ(tower->backdrop()->alpha, 0.7f);
    hatch->show();  // the hatch clears both
    EXPECT_TRUE(machine->idle());
    EXPECT_TRUE(tower->idle());
    wait(3000);
    tower->show();
    machine->show();  // the machine's own message clears the tower's
    EXPECT_TRUE(tower->idle());
    EXPECT_FALSE(machine->idle());
}

TEST_F(KitTest, ALockThatKeepsListeningAnswersAsRefusedWhileItsResultFades) {
    engine::Image* wall = nullptr;
    Message* remark = nullptr;
    scene("KWALL", [&](SceneBuilder& s) {
        wall = s.prop("Graficos/e204muro.png", {144, 124}, TopLeft{24, 55.5f});
        remark = s.message("Me pregunto que habra detras de este muro de ladrillos", kGreen, 3000);
        s.lock(wall, {.item = 35, .flag = "muroabierto", .sound = "Audio/PicarMuro.wav", .fade = 0,
                      .then = [&s, w = wall] { s.fadeOut(w, 1000); }, .keepsListening = true},
               {.message = remark});
    });
    enter("KWALL");
    hold(35);
    tap(90, 110);
    EXPECT_TRUE(estado().flag("muroabierto"));
    EXPECT_FALSE(inventario::tiene(35));
    EXPECT_TRUE(remark->idle());
    wait(300);
    tap(90, 110);  // still fading: the remark
    EXPECT_FALSE(remark->idle());
    EXPECT_EQ(plays("Audio/PicarMuro.wav"), 1);
}

}  // namespace
}  // namespace shell::kittest
