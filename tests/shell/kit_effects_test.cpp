// The effect presets: their table, the set-up order, the emitters that flags
// start or stop, the two layers, and the clean-up on every way out.

#include <set>

#include "shell/efectos.h"
#include "tests/shell/kit_test_fixture.h"

namespace shell::kittest {
namespace {

// Checks each row for closed references. An attachment may name only emitters and types defined in
// its own row, which is why the sets are rebuilt per row.
TEST(EffectTable, EveryRowAttachesDefinedTypesToItsOwnEmitters) {
    std::set<std::string> scenes;
    for (const EffectUse& u : effectTable()) {
        SCOPED_TRACE(u.scene);
        scenes.insert(u.scene);
        std::set<std::string> emitters, types;
        for (const EmitterAt& e : u.setUp.emitters) emitters.insert(e.name);
        for (const auto& t : u.setUp.types) types.insert(t.first);
        EXPECT_FALSE(u.setUp.attachments.empty());
        std::set<std::string> fed;
        for (const Attachment& a : u.setUp.attachments) {
            EXPECT_TRUE(emitters.count(a.emitter)) << a.emitter;
            EXPECT_TRUE(types.count(a.type)) << a.type;
            fed.insert(a.emitter);
        }
        // Equality works in both directions: besides the check above, it fails when a row defines
        // an emitter that no attachment feeds.
        EXPECT_EQ(fed, emitters);
    }
    // Scenes are gathered in a set, so two rows for one scene count once. Adding effects for a new
    // scene means raising this number.
    EXPECT_EQ(scenes.size(), 43u);
}

// A kit scene drawing a prop, a scene's effects and another prop over them.
class EffectsTest : public KitTest {
public:
    // Registers the scene without entering it. The builder runs on entry, so row is captured by
    // value, and the member pointers refer to whichever scene was built last. The effects sit
    // between two props so that tests can find the emitters by their position in the group.
    void build(const std::string& name, const std::string& row) {
        scene(name, [this, row](SceneBuilder& s) {
            kit = &s;
            below = s.prop("Graficos/abajo.png", {10, 10}, TopLeft{0, 0});
            s.effects(row);
            above = s.prop("Graficos/arriba.png", {10, 10}, TopLeft{0, 0});
            s.message("No funciona");
            back = s.back("KOUT");
        });
        plain("KOUT");
    }
    // Counts births, not living particles, so an emitter whose particles have all died still
    // counts as started.
    bool started(const std::string& emitter) { return eng->particles().bornCount(emitter) > 0; }
    SceneBuilder* kit = nullptr;
    engine::Image* below = nullptr;
    engine::Image* above = nullptr;
    engine::Image* back = nullptr;
};

TEST_F(EffectsTest, EmittersAreDrawnWhereTheSceneSetsThemUp) {
    build("KSALON", "E101SALON");
    enter("KSALON");
    engine::Group* g = group();
    const int from = g->indexOf(below) + 1;
    // With below just before from and above at from + 8, exactly eight children lie between the
    // two props. The assertion also keeps the indexed reads in the loop within the group.
    ASSERT_EQ(g->indexOf(above), from + 8);
    const char* names[] = {"Ellama", "Ellama2", "Ellama3", "Ellama4", "Ellama5", "Ellama6", "Ellama7", "Ellama8"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g->child(from + i), eng->particles().emitterGroup(names[i])) << names[i];
    EXPECT_FLOAT_EQ(eng->particles().emitterGroup("Ellama")->xScale, 0.7f);
    EXPECT_FLOAT_EQ(eng->particles().emitterGroup("Ellama8")->xScale, 0.4f);
    EXPECT_TRUE(eng->particles().autoUpdating());
}

// Each way leaves the hall by a different route and then enters it again. Emitters left over from
// the first visit or from the rain scene would show up as extra names or a wrong count of flames
// in the group.
TEST_F(EffectsTest, TheHallAlwaysShowsExactlyEightFlames) {
    build("KSALON", "E101SALON");
    build("KRAIN", "E000PORTONES");
    // In between: the rain of another scene, the HUD's menu, and a change that cleared nothing.
    const std::function<void()> ways[] = {
        [this] { enter("KRAIN"); },
        [this] { tap(446, 291); frames(16); },
        [this] { eng->scenes().gotoScene("KRAIN"); eng->scenes().gotoScene("KOUT"); frames(16); },
        [this] { enter("KOUT"); },
    };
    for (const auto& way : ways) {
        enter("KSALON");
        way();
        enter("KSALON");
        frames(60);
        EXPECT_FALSE(eng->particles().hasEmitter("Elluvia"));
        EXPECT_FALSE(eng->particles().hasEmitter("Ellama9"));
        int flames = 0;
        for (int i = 0; i < group()->numChildren(); ++i) {
            for (const char* n : {"Ellama", "Ellama2", "Ellama3", "Ellama4", "Ellama5", "Ellama6", "Ellama7", "Ellama8"})
                if (group()->child(i) == eng->particles().emitterGroup(n)) ++flames;
        }
        EXPECT_EQ(flames, 8);
    }
}

// The emitters in silent must exist without having given birth to a particle, which is different
// from not being set up at all.
struct RuleCase {
    const char* row;
    const char* flag;
    int value;
    std::vector<std::string> started, silent;
};

// The E514MURO rows expect silence for both flag values: its burst waits for an explicit
// startEmitter, which the next test makes.
TEST_F(EffectsTest, FlagsDecideWhichEmittersStartAtBuild) {
    const RuleCase cases[] = {
        {"E218COCINA", "fuegoe", 0, {}, {"Ellama"}},
        {"E218COCINA", "fuegoe", 1, {"Ellama"}, {}},
        {"E305CHIMENEA", "egroja", 0, {"Ellama"}, {}},
        {"E305CHIMENEA", "egroja", 1, {}, {"Ellama"}},
        {"E305INTERIOR", "egroja", 1, {}, {"Ellama"}},
        {"E505ESPEJOS", "antorcha", 0, {"ELUZ"}, {"Ellama", "Ellama2", "Ellama3", "Ellama4"}},
        {"E505ESPEJOS", "antorcha", 1, {"ELUZ", "Ellama", "Ellama2", "Ellama3", "Ellama4"}, {}},
        {"E514MURO", "ppcabiertas", 0, {}, {"EEXPLOSION"}},
        {"E514MURO", "ppcabiertas", 1, {}, {"EEXPLOSION"}},
        {"E121CAVERNA", "cascadad", 0, {"ECASCADA", "ECASCADAB"}, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.flag + "=" + std::to_string(c.value));
        estado().set(c.flag, c.value);
        build("KFX", c.row);
        // From the second case on, the previous KFX is still the current scene. Going through KOUT
        // first makes the next entry a fresh build that reads the new row and flag.
        enter("KOUT");
        enter("KFX");
        // Long enough for a started emitter to show its first birth, and for the silence of the
        // others to mean something.
        wait(4000);
        for (const std::string& e : c.started) EXPECT_TRUE(started(e)) << e;
        for (const std::string& e : c.silent) {
            EXPECT_TRUE(eng->particles().hasEmitter(e)) << e;
            EXPECT_FALSE(started(e)) << e;
        }
    }
}

// After each entry kit points to the builder of the scene just built, so the second startEmitter
// reaches the wall and not the kitchen.
TEST_F(EffectsTest, EmittersTheSceneStartsLater) {
    estado().set("fuegoe", 0);
    build("KKITCHEN", "E218COCINA");
    enter("KKITCHEN");
    kit->startEmitter("Ellama");  // the blower lights the stove
    wait(1500);
    EXPECT_TRUE(started("Ellama"));

    build("KWALL", "E514MURO");
    enter("KWALL");
    kit->startEmitter("EEXPLOSION");  // one start, one burst
    wait(3000);
    // The count is taken once the burst has had 3000 ms. An emitter that kept running would have
    // raised it by the end of the second wait.
    const int burst = eng->particles().bornCount("EEXPLOSION");
    EXPECT_GT(burst, 0);
    wait(3000);
    EXPECT_EQ(eng->particles().bornCount("EEXPLOSION"), burst);
}

TEST_F(EffectsTest, TheCavernWithItsWaterfallStoppedHasNoEffectsAndNoLayers) {
    estado().set("cascadad", 1);
    build("KCAVERN", "E121CAVERNA");
    enter("KCAVERN");
    EXPECT_FALSE(eng->particles().hasEmitter("ECASCADA"));
    EXPECT_FALSE(eng->particles().hasEmitter("ECASCADAB"));
    // The layers, where they exist, come after the back button, as the river test below shows. The
    // back button being last therefore proves that none was added, although the scene has a
    // message.
    EXPECT_EQ(group()->child(group()->numChildren() - 1), back);
}

// build creates the message before the back button, yet its two parts are found above it. The
// group ends with the back button, the message layer and the effects layer, in that order.
TEST_F(EffectsTest, MessagesAndEmittersGoToTheirLayersAboveEverything) {
    build("KRIVER", "E119RIO");
    enter("KRIVER");
    engine::Group* g = group();
    const int n = g->numChildren();
    auto* messages = dynamic_cast<engine::Group*>(g->child(n - 2));
    auto* effects = dynamic_cast<engine::Group*>(g->child(n - 1));
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(g->child(n - 3), back);
    EXPECT_EQ(messages->numChildren(), 2);  // backdrop and text
    ASSERT_EQ(effects->numChildren(), 3);
    EXPECT_EQ(effects->child(0), eng->particles().emitterGroup("ECASCADAA"));
    EXPECT_EQ(effects->child(2), eng->particles().emitterGroup("ECASCADAC"));
    // Neither layer takes a touch: the back button still works.
    tap(59, 229);
    EXPECT_EQ(current(), "KOUT");
}

// Both scenes call an emitter Ellama. The image path of a living particle tells whether the
// kitchen's own particle type is in use or the one set up earlier by the hall.
TEST_F(EffectsTest, TheKitchensFireIsTheLargeOneAfterTheHallsCandles) {
    estado().set("fuegoe", 1);
    build("KSALON", "E101SALON");
    build("KKITCHEN", "E218COCINA");
    enter("KSALON");
    enter("KKITCHEN");
    wait(2500);
    engine::Group* fire = eng->particles().emitterGroup("Ellama");
    ASSERT_NE(fire, nullptr);
    ASSERT_GT(fire->numChildren(), 0);
    auto* particle = dynamic_cast<engine::Image*>(fire->child(0));
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->path(), "Graficos/efllamag.png");
}

TEST_F(EffectsTest, RainStartsFromNothingInTheNextRainScene) {
    build("KGATES", "E000PORTONES");
    build("KENTRANCE", "E001ENTRADA");
    enter("KGATES");
    wait(1000);
    EXPECT_GT(eng->particles().liveCount("Elluvia"), 0);
    // No frame is run between this change and the two checks, so a count above zero could only
    // have been carried over from the gates.
    kit->leave("KENTRANCE");
    EXPECT_EQ(eng->particles().liveCount("Elluvia"), 0);
    EXPECT_EQ(eng->particles().bornCount("Elluvia"), 0);
}

TEST_F(EffectsTest, MistIsOneBurstThatIsNotRenewed) {
    build("KTOP", "E210COPA");
    enter("KTOP");
    wait(2000);
    const int banks = eng->particles().bornCount("ENEBLINA");
    EXPECT_GT(banks, 0);
    // With the first wait this makes 33 seconds. By then the births have not risen and no particle
    // is alive, so the mist has died out without being renewed.
    wait(31000);
    EXPECT_EQ(eng->particles().bornCount("ENEBLINA"), banks);
    EXPECT_EQ(eng->particles().liveCount("ENEBLINA"), 0);
}

}  // namespace
}  // namespace shell::kittest
