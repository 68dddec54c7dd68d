// A tap on the incoming scene while its cross-fade runs: no way out of the
// scene (an exit, the back button, the HUD's menu and notes buttons) is taken,
// none of the leave sequence runs, and the scene goes on taking touches.
// Once the cross-fade is over every way works; what the scene schedules
// itself leaves even during the cross-fade.

#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

constexpr engine::Point kDoor{350, 150};
constexpr engine::Point kRemarkZone{240, 40};
constexpr engine::Point kBack{59, 229};
constexpr engine::Point kBag{43.5f, 285};

struct Way {
    const char* name;
    std::function<void(KitTest&)> take;  // one or more taps that take the way
    const char* leadsTo;
};

class DoubleTap : public KitTest {
public:
    void SetUp() override {
        KitTest::SetUp();
        scene("KHALL", [this](SceneBuilder& s) {
            s.effects("E110PUERTA");  // light motes: the leave sequence would clear them
            remark = s.message("Me pregunto que habra detras de este muro de ladrillos", kGreen, 3000);
            s.zone({100, 40}, Centre{kRemarkZone.x, kRemarkZone.y}, [m = remark] { m->show(); });
            s.exit({100, 100}, Centre{kDoor.x, kDoor.y}, "KBEYOND", {.sound = "Audio/AbrirPuerta.wav"});
            s.back("KFROM");
        });
        plain("KFROM");
        plain("KBEYOND");
        enter("KFROM");
        audio().clearEvents();
    }
    void tapAt(engine::Point p) { tap(p.x, p.y); }
    void tapNotes() {
        const PartesHud* p = partesHud();
        tap(p->botonnotas->x + 30, p->botonnotas->y + 17);
    }
    bool hudShown() const { return partesHud() && partesHud()->ghud->isVisible; }
    Message* remark = nullptr;
};

const Way kWays[] = {
    {"the door", [](KitTest& t) { static_cast<DoubleTap&>(t).tapAt(kDoor); }, "KBEYOND"},
    {"the back button", [](KitTest& t) { static_cast<DoubleTap&>(t).tapAt(kBack); }, "KFROM"},
    {"the menu button", [](KitTest& t) { t.tap(446, 291); }, "E000MENU"},
    {"the notes button",
     [](KitTest& t) {
         auto& d = static_cast<DoubleTap&>(t);
         d.tapAt(kBag);  // the bar opens and the notes button rises in 200 ms
         d.wait(engine::kFrameMs * 7);
         d.tapNotes();
     },
     "E000INDICE"},
};

TEST_F(DoubleTap, NoWayOutIsTakenWhileTheSceneFadesInAndEveryWayWorksOnceItIsIn) {
    for (const Way& w : kWays) {
        SCOPED_TRACE(w.name);
        cerrarinventario();
        enter("KFROM");
        eng->scenes().gotoScene("KHALL");
        audio().clearEvents();
        frames(2);
        w.take(*this);
        ASSERT_TRUE(eng->scenes().transitioning());
        wait(1500);  // past the notebook's opening animation too
        EXPECT_EQ(current(), "KHALL");
        EXPECT_TRUE(hudShown());
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 0);
        EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
        EXPECT_EQ(plays("Audio/PasarPagina.wav"), 0);
        EXPECT_TRUE(eng->particles().hasEmitter("ELUZ")) << "the effects were cleared";
        tapAt(kRemarkZone);  // the scene is live
        EXPECT_FALSE(remark->idle());
        cerrarinventario();
        wait(300);
        w.take(*this);
        wait(600);
        EXPECT_EQ(current(), w.leadsTo);
    }
}

TEST_F(DoubleTap, AChangeTheSceneSchedulesLeavesDuringItsCrossFade) {
    scene("KFALL", [](SceneBuilder& s) { s.after(200, [&s] { s.leave("KBEYOND", {.effect = "moveFromBottom"}); }); });
    eng->scenes().gotoScene("KFALL");
    wait(250);
    EXPECT_EQ(current(), "KBEYOND");
}

}  // namespace
}  // namespace shell::kittest
