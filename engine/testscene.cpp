/*
 * Builds two small scenes that exercise touch, sound, alerts, scene changes, shakes and system
 * events. One DemoState, shared through a shared_ptr, outlives the scenes: the builders read it to
 * restore what they show, and the handlers update it. Registration only stores the builders, and
 * each visit to a scene builds its objects anew from that state. Per-frame and shake listeners are
 * tied to the scene's owner, while the system listener belongs to no scene and writes the totals
 * on exit.
 */
#include "engine/testscene.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace engine {

namespace {

constexpr const char* kFont = "DejaVu Sans";
constexpr const char* kLoopSound = "Audio/demo-loop-missing.wav";
constexpr const char* kMissingPicture = "Graficos/demo-missing-picture.png";

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{30, 30, 30, 255};
constexpr Color kBackground1{32, 72, 96, 255};
constexpr Color kBackground2{96, 40, 72, 255};
constexpr Color kZoneFill{240, 200, 80, 255};
constexpr Color kBoxFill{240, 140, 40, 255};
constexpr Color kSwatchNone{128, 128, 128, 255};
constexpr Color kSwatchRed{210, 40, 40, 255};
constexpr Color kSwatchBlue{40, 80, 220, 255};

// What the demo counts across scene changes; written out on exit.
struct DemoState {
    int hiddenTaps = 0;
    int suspends = 0;
    int shakes = 0;
    int drops = 0;
    std::string answer = "none";
};

// Any answer other than the two buttons, including the initial "none", gives the grey swatch.
Color swatchColor(const std::string& answer) {
    if (answer == "Red") return kSwatchRed;
    if (answer == "Blue") return kSwatchBlue;
    return kSwatchNone;
}

// Both scenes call this first, so everything else is added after the full-size rectangle.
void addBackground(Group& scene, Color fill, const std::string& title) {
    RectShape* bg = scene.addRect(Letterbox::kContentW, Letterbox::kContentH, fill);
    bg->name = "background";
    bg->placeTopLeft(0, 0);
    Text* t = scene.addText(title, kFont, 16, kWhite);
    t->x = Letterbox::kContentW / 2;
    t->y = 18;
}

// A yellow zone with a label that acts when a finger is lifted on it.
void addZone(Group& scene, const std::string& label, float cx, float cy, std::function<void()> onTap) {
    RectShape* zone = scene.addRoundedRect(90, 50, 8, kZoneFill);
    zone->name = "zone " + label;
    zone->x = cx;
    zone->y = cy;
    Text* t = scene.addText(label, kFont, 16, kInk);
    t->x = cx;
    t->y = cy;
    // Every phase is reported as handled, but only Ended acts, so a cancelled touch changes
    // nothing.
    zone->setTouchHandler([onTap = std::move(onTap)](const TouchEvent& e) {
        if (e.phase == Phase::Ended) onTap();
        return true;
    });
}

PushButton* addButton(Engine& engine, Group& scene, const std::string& label, float cx, float cy,
                      std::function<void()> onRelease) {
    PushButtonOptions o;
    o.label = label;
    o.font = kFont;
    o.fontSize = 16;
    o.width = 120;
    o.height = 40;
    // The layout gives centres while the button wants its top left corner, so width and height
    // must be set before this. A centre of 80, 75 with a size of 120 by 40 gives left 20 and top
    // 55.
    o.left = cx - o.width / 2;
    o.top = cy - o.height / 2;
    o.onRelease = std::move(onRelease);
    auto* b = scene.add<PushButton>(widgetContext(engine), std::move(o));
    b->name = "button " + label;
    return b;
}

// An orange box that follows the finger that grabbed it; the finger keeps it
// even when it moves faster than the box.
void addDraggableBox(Engine& engine, Group& scene, const std::shared_ptr<DemoState>& state) {
    Group* box = scene.addGroup();
    box->name = "box";
    box->x = TestSceneLayout::kBoxX;
    box->y = TestSceneLayout::kBoxY;
    box->addRect(TestSceneLayout::kBoxSize, TestSceneLayout::kBoxSize, kBoxFill);
    box->addText("drag", kFont, 12, kInk);
    struct Grab {
        // 0 means that nobody holds the box.
        int finger = 0;
        Point offset;
    };
    // Shared, so the grab lasts from one touch event to the next and copies of the handler would
    // see the same one.
    auto grab = std::make_shared<Grab>();
    box->setTouchHandler([&engine, box, grab, state](const TouchEvent& e) {
        if (e.phase == Phase::Began) {
            if (grab->finger != 0) return false;  // already held by another finger
            grab->finger = e.id;
            // Keeps the grabbed spot under the finger instead of jumping the box's centre to it. A
            // box at 330, 160 grabbed at 340, 150 stores -10, 10; moving the finger to 400, 200
            // then puts the box at 390, 210.
            grab->offset = {box->x - e.x, box->y - e.y};
            box->toFront();
            // Focus sends this finger's later events to the box even when they fall outside it.
            engine.touches().setFocus(e.id, box);
            return true;
        }
        // Events of other fingers must not move the box or end the grab.
        if (e.id != grab->finger) return false;
        box->x = e.x + grab->offset.x;
        box->y = e.y + grab->offset.y;
        if (e.phase == Phase::Ended || e.phase == Phase::Cancelled) {
            // Both endings must free the box, or no finger could grab it again; only a real lift
            // counts as a drop.
            grab->finger = 0;
            if (e.phase == Phase::Ended) ++state->drops;
        }
        return true;
    });
}

// Runs on each visit to the first scene. The box returns to its starting place, while the answer
// and the counters come back from the shared state.
void buildScene1(Engine& engine, Group& scene, Owner owner, const std::shared_ptr<DemoState>& state) {
    using L = TestSceneLayout;
    addBackground(scene, kBackground1, "TEST1 - engine demo");

    // Starts empty; showStatus below fills it.
    Text* status = scene.addText("", kFont, 12, kWhite);
    status->name = "status";
    status->x = 240;
    status->y = 42;

    Image* missing = scene.addImage(kMissingPicture, 110, 60);
    missing->name = "missing picture";
    missing->x = 230;
    missing->y = 255;

    addButton(engine, scene, "Play loop", L::kPlayX, L::kPlayY, [&engine] {
        // The fixed channel is what links this button to the stop button and to the status line,
        // which both address the sound by channel number.
        engine.audio().play(engine.audio().loadSound(kLoopSound),
                            PlayOptions{.channel = kTestSceneLoopChannel, .loops = -1});
    });
    addButton(engine, scene, "Stop loop", L::kStopX, L::kStopY,
              [&engine] { engine.audio().stop(kTestSceneLoopChannel); });

    // Built from the stored answer, so coming back to the scene shows the last choice, with the
    // swatch to match.
    Text* answer = scene.addText("Answer: " + state->answer, kFont, 14, kWhite);
    answer->name = "answer";
    answer->x = L::kAskX;
    answer->y = 225;
    RectShape* swatch = scene.addRect(40, 30, swatchColor(state->answer));
    swatch->name = "swatch";
    swatch->x = L::kAskX;
    swatch->y = 258;
    // The alert may be answered after the scene is gone: touch the texts only while they live.
    const WeakObject answerRef = answer->weak_from_this();
    const WeakObject swatchRef = swatch->weak_from_this();
    addButton(engine, scene, "Ask", L::kAskX, L::kAskY, [&engine, state, answerRef, swatchRef] {
        Alert a;
        a.title = "Question";
        a.message = "Which colour should the swatch be?";
        a.buttons = {"Red", "Blue"};
        // Holds the state itself but only weak references to the scene's objects, so a late answer
        // is still recorded and shows on the next visit.
        a.onPress = [state, answerRef, swatchRef](int button) {
            // The index is 1-based and follows the order of the buttons list above; reordering
            // that list would swap the colours.
            state->answer = button == 1 ? "Red" : "Blue";
            // A successful lock is not enough: an object can be disposed while something still
            // holds a reference to it.
            if (auto t = answerRef.lock(); t && !t->disposed())
                static_cast<Text*>(t.get())->setText("Answer: " + state->answer);
            if (auto s = swatchRef.lock(); s && !s->disposed())
                static_cast<RectShape*>(s.get())->fill = swatchColor(state->answer);
        };
        engine.system().showAlert(std::move(a));
    });

    addDraggableBox(engine, scene, state);

    // Invisible but touchable: the debug view shows where it is.
    RectShape* hidden = scene.addRect(60, 50, kWhite);
    hidden->name = "hidden zone";
    hidden->x = L::kHiddenX;
    hidden->y = L::kHiddenY;
    hidden->alpha = 0;
    hidden->isHitTestable = true;
    hidden->setTouchHandler([state](const TouchEvent& e) {
        // Counts when the finger lands, unlike the zones, which wait for it to lift.
        if (e.phase == Phase::Began) ++state->hiddenTaps;
        return true;
    });

    addZone(scene, "Next >", L::kNextX, L::kNextY, [&engine] { engine.scenes().gotoScene(kTestScene2, "moveFromRight"); });

    // The status line follows the loop, the hidden zone, suspends and drops.
    auto showStatus = [&engine, status, state] {
        const std::string line =
            std::string("loop ") + (engine.audio().isChannelPlaying(kTestSceneLoopChannel) ? "playing" : "silent") +
            "  |  hidden taps " + std::to_string(state->hiddenTaps) + "  |  suspends " +
            std::to_string(state->suspends) + "  |  drops " + std::to_string(state->drops);
        // This runs every frame, so the text is set only when the line has changed.
        if (status->text() != line) status->setText(line);
    };
    // Fills the line at once instead of waiting for the first frame.
    showStatus();
    // The listener keeps a raw pointer to this scene's text, so it must be registered under the
    // scene's owner and must not outlive it.
    engine.frameListeners().add(showStatus, owner);
}

void buildScene2(Engine& engine, Group& scene, Owner owner, const std::shared_ptr<DemoState>& state) {
    addBackground(scene, kBackground2, "TEST2 - shake the device");
    Text* shakes = scene.addText("shakes " + std::to_string(state->shakes), kFont, 24, kWhite);
    shakes->name = "shakes";
    shakes->x = 240;
    shakes->y = 160;
    // Also holds a raw pointer to a scene object, hence the owner. Shakes are counted only while
    // this scene's listener is registered, but the total survives leaving it.
    engine.shakeListeners().add(
        [shakes, state] {
            ++state->shakes;
            shakes->setText("shakes " + std::to_string(state->shakes));
        },
        owner);
    addZone(scene, "< Back", TestSceneLayout::kBackX, TestSceneLayout::kBackY,
            [&engine] { engine.scenes().gotoScene(kTestScene1, "moveFromLeft"); });
}

void writeReport(Engine& engine, const DemoState& state) {
    // With no documents folder set there is nowhere to write, and the report is silently skipped.
    if (engine.system().documentsDir().empty()) return;
    const auto path = std::filesystem::path(engine.system().documentsDir()) / kTestSceneReport;
    std::ofstream out(path);
    // One name and value per line, such as "drops 2".
    out << "hidden-taps " << state.hiddenTaps << "\n"
        << "suspends " << state.suspends << "\n"
        << "shakes " << state.shakes << "\n"
        << "drops " << state.drops << "\n"
        << "answer " << state.answer << "\n";
    // If the file could not be opened, the writes above do nothing and the stream is in a failed
    // state here.
    if (!out) logOnce("testscene-report", "testscene: cannot write " + path.string());
}

}  // namespace

void registerTestScenes(Engine& engine) {
    // Both builders and the system listener share this object, which keeps the counts alive
    // between scenes.
    auto state = std::make_shared<DemoState>();
    engine.scenes().registerScene(kTestScene1, [&engine, state](Group& scene, Owner owner) {
        buildScene1(engine, scene, owner, state);
    });
    engine.scenes().registerScene(kTestScene2, [&engine, state](Group& scene, Owner owner) {
        buildScene2(engine, scene, owner, state);
    });
    // Added without an owner, so suspends are counted in either scene and the exit report does not
    // depend on which one is showing.
    engine.systemListeners().add([&engine, state](SystemEvent e) {
        if (e == SystemEvent::Suspend) ++state->suspends;
        if (e == SystemEvent::Exit) writeReport(engine, *state);
    });
}

}  // namespace engine
