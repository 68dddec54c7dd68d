#pragma once
// The scene kit: what every scene of the game is built from. A scene is one
// function that receives a SceneBuilder and writes, in drawing order, one line
// per object of its table, then one kit call per mechanism:
//
//     // The key table: a close-up of the little glass table in the hall.
//     void E102LLAVE(SceneBuilder& s) {
//         auto key = s.prop("Graficos/E102llave.png", {213, 67}, TopLeft{138.75f, 145.5f});
//         auto found = s.message("He encontrado una pequena llave de oro!", kWhite, 2500, {.backdrop = 0.6f});
//         s.back("E101SALON");
//         s.pickUp(key, "llaveorot", 1, found);
//     }
//     static const bool registered = shell::registrarEscena("E102LLAVE", &E102LLAVE);
//
// Before the function runs the kit has shown the HUD, set `escena` and the
// visited flag (as the scene's row of the construction variants says) and
// drawn the picture named after the scene. The timers, per-frame and shake
// callbacks the scene starts through the kit end when the scene is left,
// whichever way it is left; its tweens (fades, slides, swings, messages) go on
// drawing the outgoing scene under the transition and end with it, but what
// their ends were to draw no longer runs (a swing or a glow only goes on to
// its next leg). What a tween's end records (`Motion::sets`, `notes`,
// `records`) is never lost: it is recorded at the end, or at the leave, or
// before a suspend or an exit writes the state file, whichever comes first.
// Callbacks given to the kit outlive the scene function: capture the builder
// by reference and objects by value ([&s, key]), never locals by reference.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/timing.h"
#include "shell/registry.h"
#include "shell/texts.h"

namespace shell {

class SceneBuilder;

// Where an object goes: by its top-left corner, its centre, or the middle of its top edge.
struct TopLeft {
    float x = 0, y = 0;
};
struct Centre {
    float x = 0, y = 0;
};
struct TopCentre {
    float x = 0, y = 0;
};
using Place = std::variant<TopLeft, Centre, TopCentre>;

// How a prop starts: shown, at opacity 0 (it takes touches once faded in), or invisible.
enum class Start { Shown, Faded, Invisible };

// The point a prop turns and scales about, as fractions of its width and height.
struct Pivot {
    float x = 0.5f, y = 0.5f;
    static constexpr Pivot topCentre() { return {0.5f, 0}; }
    static constexpr Pivot topRight() { return {1, 0}; }
    static constexpr Pivot topLeft() { return {0, 0}; }
    static constexpr Pivot centre() { return {0.5f, 0.5f}; }
};

// The two colours of messages: white for finds and results, green for remarks and refusals.
inline constexpr engine::Color kWhite{255, 255, 255};
inline constexpr engine::Color kGreen{88, 251, 76};

// A zone's or prop's action: runs on its phase and reports the touch handled,
// unless it returns false (then the touch goes on to what lies beneath).
class Action {
public:
    Action() = default;
    template <class F>
        requires std::invocable<F&>
    Action(F f) {
        if constexpr (std::is_convertible_v<std::invoke_result_t<F&>, bool>)
            fn_ = std::move(f);
        else
            fn_ = [g = std::move(f)]() mutable {
                g();
                return true;
            };
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator()() const { return fn_(); }

private:
    std::function<bool()> fn_;
};

// A handler that sees every phase of a touch (drags, rubbing); it returns
// whether it handled the phase.
using TouchAction = std::function<bool(const engine::TouchEvent&)>;

struct ZoneOptions {
    bool oneShot = false;                       // made untouchable as its action starts
    bool touchable = true;                      // false: starts untouchable
    engine::Phase phase = engine::Phase::Ended;  // the phase the action runs on
};

// The steps a leave sequence joins before its change, and what a way out needs.
struct Leave {
    std::string effect = "crossfade";
    std::string sound{};                 // played before the change; the back button's default is SBoton
    std::vector<int> stopAmbience{};     // ambience channels stopped
    std::string startAmbience{};         // an ambience loop started again ...
    int startChannel = 0;                // ... on this channel
    float zoom = 0;                      // the picture zooms to this scale over 200 ms as the change runs
    std::function<void()> first{};       // any other joined step
    std::string until{};                 // exits: untouchable from the build on once this flag is 1
    // Exits whose touch goes on to what lies beneath (the scene's other
    // handlers under it still get that touch as the scene is left).
    bool passes = false;
    // Exits that sound like a back button (SBoton) without being one.
    bool button = false;
};

// The scene an exit leads to, read at the moment of the touch; an empty name
// means the way is closed.
class Target {
public:
    Target(const char* scene) : scene_(scene) {}
    Target(std::string scene) : scene_(std::move(scene)) {}
    Target(std::function<std::string()> choose) : choose_(std::move(choose)) {}
    std::string resolve() const { return choose_ ? choose_() : scene_; }

private:
    std::string scene_;
    std::function<std::string()> choose_;
};

// While `flag` is 1 the exit leads to `ifSet`, otherwise to `otherwise` ("" closed).
Target byFlag(std::string flag, std::string ifSet, std::string otherwise);

class Message;

// A message overlay: a black band across the top of the screen and a text.
struct MessageOptions {
    float backdrop = 0.7f;      // the band's opacity while shown
    double delay = 0;           // ms before the fade-in; the hold counts from the show
    float size = 18;            // text size
    bool restarts = false;      // shows again while it is showing
    bool clearsOthers = true;   // clears the scene's other messages when shown
    std::vector<const Message*> keeps{};  // messages it leaves showing while it clears the others
};

class Message {
public:
    // Shows the message, unless it is showing already (and does not restart).
    void show();
    // Takes it off at once: both parts to opacity 0, its fades dropped.
    void clear();
    // True while the message is neither fading in, held nor fading out.
    bool idle() const { return state_ == State::Idle; }
    engine::RectShape* backdrop() const { return backdrop_; }
    engine::Text* text() const { return text_; }

private:
    friend class SceneBuilder;
    enum class State { Idle, Showing };
    void dropTweens();

    SceneBuilder* kit_ = nullptr;
    engine::RectShape* backdrop_ = nullptr;
    engine::Text* text_ = nullptr;
    double hold_ = 2500;
    MessageOptions options_{};
    State state_ = State::Idle;
    std::vector<engine::TweenId> tweens_;
};

// What becomes of a lock's item once used: consumed, kept (it stays selected
// with the bar open), or kept with the bar closed.
enum class Tool { Consumed, Kept, KeptAndClose };

// One item an item lock accepts, with what it opens.
struct Unlock {
    int item = 0;
    std::string flag;
    std::string sound{};                              // success sound
    std::vector<engine::DisplayObject*> shows{};      // faded in on success, drawn at build once solved
    double fade = 300;
    Tool tool = Tool::Consumed;
    std::function<void()> then{};                     // further steps of the success
    std::function<void()> solved{};                   // further drawing of the solved look at build
    bool keepsListening = false;                      // once opened, answers (as refused) for the rest of the visit
};

// What a lock answers to another item or none.
struct Refusal {
    Message* message = nullptr;
    std::string sound{};  // the locked sound, if any
};

struct PickUpOptions {
    double fade = 100;                         // ms to opacity 0; 0 hides the prop at once
    engine::DisplayObject* zone = nullptr;     // a zone over the prop that takes the touch
    std::function<bool()> when{};              // a gate: the pick-up works only while it holds
    Message* otherwise = nullptr;              // shown while the gate does not hold
    std::function<void()> then{};              // further steps once the item is added
    bool passes = false;                       // the touch goes on to what lies beneath
};

struct DoorOptions {
    std::string sound = "Audio/AbrirPuerta.wav";
    double delay = 100;          // before the open door fades in
    double fade = 500;
    std::string gate{};          // the lock's flag: while 0 the zone leads to the lock's close-up
    std::string lockScene{};
    Leave leave{};               // the way through the open door
    std::vector<engine::DisplayObject*> hides{};  // faded out with the open door's delay and time
};

// A tween of the kit, with what its end records and what it draws.
struct Motion {
    double time = 500;
    double delay = 0;
    std::string sets{};            // a progress flag set to 1 at the end
    std::string notes{};           // a clue noted at the end
    // The rest of what the end records (a solution test and the flag it
    // sets, an item given): only state, nothing drawn or played. Run at the
    // end, or first at the leave, suspend or exit; then it sees the scene's
    // moves standing at their ends, in the order they end.
    std::function<void()> records{};
    // The end's drawing steps (sounds, messages, further moves, a change of
    // scene), run only while the scene lives; a flag set here is a fault the
    // kit logs, as a leave would lose it.
    std::function<void()> then{};
};

// Construction forms: a scene of the game, or a notebook page (hides the HUD,
// sets neither `escena` nor a visited flag).
enum class Form { Scene, Page };

// The scene that is being built, and afterwards its live context.
class SceneBuilder : public std::enable_shared_from_this<SceneBuilder> {
public:
    SceneBuilder(std::string name, engine::Group& group, engine::Owner owner);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    const std::string& name() const { return name_; }
    engine::Group& group() { return group_; }
    engine::Owner owner() const { return owner_; }
    // The scene's picture, the group's first child.
    engine::Image* picture() const { return picture_; }
    // Shows another picture than the one named after the scene.
    void background(std::string path);

    // A flag as 0 or 1 (loaded values are texts, fresh ones numbers).
    int flag(std::string_view name) const;
    // Sets a progress or clue flag to 1.
    void set(std::string_view name);
    // The restore step: 0 arms the mechanism, 1 draws its end state.
    void restore(std::string_view flag, const std::function<void()>& arm, const std::function<void()>& drawEnd);
    // A reveal that plays once: with the flag 0 the flag is set and it plays;
    // with 1 its end is drawn at once.
    void playOnce(std::string_view flag, const std::function<void()>& play, const std::function<void()>& drawEnd);

    // A picture at a display size, placed and started as its row says.
    engine::Image* prop(std::string path, engine::Size size, Place at, Start start = Start::Shown,
                        std::optional<Pivot> pivot = {});
    // Sets the point an object turns and scales about, without moving it.
    void pivot(engine::DisplayObject* obj, Pivot p);
    // Makes a prop invisible: it draws nothing and takes no touch.
    void hide(engine::DisplayObject* obj);

    // An invisible touchable rectangle with no action yet.
    engine::DisplayObject* zone(engine::Size size, Place at, ZoneOptions options = {});
    // A zone with its action.
    engine::DisplayObject* zone(engine::Size size, Place at, Action action, ZoneOptions options = {});
    // Gives an object (a zone, a prop, the picture) its action.
    void on(engine::DisplayObject* obj, Action action, ZoneOptions options = {});
    // Gives an object a handler of every phase.
    void onTouch(engine::DisplayObject* obj, TouchAction handler);
    // The object stops taking touches (a shown prop loses its handler).
    void untouchable(engine::DisplayObject* obj);
    // An invisible object takes touches again.
    void touchable(engine::DisplayObject* obj);

    // The leave sequence: clear the effects, the joined steps, close the bar,
    // change scene. Once per scene; nothing while the scene is being left,
    // nor for a touch while the scene still comes in (a double tap takes one
    // way out); what the scene schedules leaves at any time.
    void leave(const std::string& target, const Leave& steps = {});
    // An exit on an object, or on a new zone.
    void exit(engine::DisplayObject* obj, Target target, Leave steps = {}, Message* closed = nullptr);
    engine::DisplayObject* exit(engine::Size size, Place at, Target target, Leave steps = {},
                                Message* closed = nullptr);
    // The back button to the parent scene (created here, so write it above every zone).
    // It claims every phase of its touches; it leaves on the end phase.
    engine::Image* back(std::string parent, Leave steps = {}, Place at = TopLeft{30, 200});

    // A message overlay; the key is checked against the text table while compiling.
    Message* message(Clave key, engine::Color colour = kWhite, double hold = 2500, MessageOptions options = {});

    // Pick-up: the prop gives its item once; with the flag 1 it is not drawn.
    void pickUp(engine::DisplayObject* prop, std::string flag, int item, Message* found = nullptr,
                PickUpOptions options = {});
    // Item lock: the selected item opens it; any other, or none, is refused.
    void lock(engine::DisplayObject* on, Unlock accepted, Refusal refusal = {});
    void lock(engine::DisplayObject* on, std::vector<Unlock> accepted, Refusal refusal = {});
    // Touch-to-open door: the zone opens it, the open picture leads on.
    void door(engine::DisplayObject* zone, engine::DisplayObject* open, std::string target, DoorOptions options = {});
    // Clue noting: with the clue flag 0, the notebook draws it and the flag is
    // set; true when it was noted now.
    bool noteClue(std::string_view clue);

    // Tweens of the scene; what `Motion` records at the end is recorded when the
    // scene is left, suspended or quit first.
    engine::TweenId tween(engine::DisplayObject* obj, const engine::TweenTo& to, Motion motion = {});
    engine::TweenId fadeIn(engine::DisplayObject* obj, double time, double delay = 0);
    engine::TweenId fadeOut(engine::DisplayObject* obj, double time, double delay = 0);
    // Calls once after a delay; a scheduled scene change is dropped when the scene is left.
    engine::TimerId after(double ms, std::function<void()> fn);
    // Calls every `ms`, `times` times (0: for ever).
    engine::TimerId every(double ms, std::function<void()> fn, int times = 0);
    void cancel(engine::TimerId timer);
    // Calls once per frame until the scene is left or stopEveryFrame.
    engine::ListenerId everyFrame(std::function<void()> fn);
    void stopEveryFrame(engine::ListenerId id);
    // Calls on every device shake while the scene lasts.
    engine::ListenerId onShake(std::function<void()> fn);

    // Swing: rotation A, then after each pause a leg of `time` ms to the other
    // angle, for ever; followers run the same legs.
    void swing(engine::DisplayObject* obj, float a, float b, double time, double pauseBeforeB, double pauseBeforeA,
               std::vector<engine::DisplayObject*> followers = {});
    // Bob: each frame y grows by cos(2 pi n / 360) / k; a shadow's scale breathes
    // by a 300th of it. Each object is moved only while it exists. The id
    // stops it early (stopEveryFrame).
    engine::ListenerId bob(std::vector<engine::DisplayObject*> objects, double k, engine::DisplayObject* shadow = nullptr);
    // Frame cycle: three stacked frames fade in and out in turn, every 4 steps.
    void frameCycle(engine::DisplayObject* f1, engine::DisplayObject* f2, engine::DisplayObject* f3, double step);
    // Glow: between opacity 0 and 1 for ever, waiting and fading as given.
    void glow(engine::DisplayObject* obj, float start, double wait0, double fade0, double wait1, double fade1);
    // Spin: rotation n * step modulo 360 on frame n.
    void spin(engine::DisplayObject* obj, float step = 1);

    // Ends every tween on an object where it stands, its swing included;
    // what their ends were to do does not run.
    void stopMotion(engine::DisplayObject* obj);
    // The owner of the scene's tweens: they outlive the leave and end with the
    // outgoing scene's pictures when the transition is over.
    engine::Owner motionOwner() const { return motion_; }

    // Loads the scene's sounds while it is built.
    void sounds(std::initializer_list<std::string_view> paths);
    // Plays a sound of the scene once (loaded if it was not).
    void play(std::string_view path);
    void play(const engine::Sound& sound);
    // Plays a sound of the scene once on a given channel (the gate's gears).
    void play(std::string_view path, int channel);
    // Starts the ambience loop of the scene's place (never doubled).
    void ambience(std::string_view path, int channel);
    // Stops what plays on a channel: an ambience loop, or a gear's sound as
    // its finger lets go.
    void stopAmbience(int channel);

    // Sets up the effects of the scene's rows of the effect table (or of
    // another scene's rows) here in the drawing order; once per scene.
    void effects(std::string_view scene = {});
    // Starts or stops an emitter the scene set up.
    void startEmitter(std::string_view name);
    void stopEmitter(std::string_view name);
    // Sets a burst off again from its start, also while the last one runs.
    void restartEmitter(std::string_view name);

    // Clue touch (kit_clues.cpp): the object notes its clue as soon as a finger
    // touches it (any phase, so also a touch that is then cancelled), and shows
    // its message on the end phase. It claims every phase of the touch.
    void clueTouch(engine::DisplayObject* obj, std::string clue, Message* message);

    // Fingers of their own (kit_fingers.cpp): every later phase of finger
    // `finger` goes to `obj` wherever it moves, whatever the other fingers
    // do; null lets it go.
    void focus(int finger, engine::DisplayObject* obj);
    // The platform's name as the system gives it ("Android" on those devices).
    std::string platform() const;
    // Clue close-up (kit_clues.cpp): a page, a note, a stone or a clock that
    // the notebook sketches as the close-up is entered; a touch anywhere on
    // its picture shows the remark, and its back button, which keeps its
    // touches from the picture, leads to the parent.
    void clueCloseUp(std::string_view clue, Message* remark, std::string parent);

    // False once the scene is being left: its handlers and callbacks do nothing.
    bool live() const;

    // Internal steps of construction, run by the registration.
    void begin(Form form);
    void finish();

private:
    friend class Message;
    friend struct EndAllAccess;
    // What a tween's end records, until it is recorded.
    struct Commit {
        std::string sets, notes;
        std::function<void()> records;
    };
    // A tween of the kit while it may run: where it takes its object.
    struct Move {
        std::weak_ptr<engine::DisplayObject> obj;
        engine::TweenTo to;
        double endsAt = 0;
        int commit = 0;  // its key in commits_, 0 when its end records nothing
    };
    friend void recordPendingEnds();
    void recordPending();
    bool takesTouches() const;
    bool mayLeave() const;
    void endAll();
    void hookLeaving();
    void runCommit(int key, bool animate);
    const engine::Sound& local(std::string_view path);
    engine::Engine& motor() const;
    void doLeave(const std::string& target, const Leave& steps, bool backButton);
    void unlocked(engine::DisplayObject* on, const Unlock& u, bool last);
    // A touch that a way out let pass as the scene was left: the scene's other
    // handlers under it still get it.
    struct Passing {
        int id;
        engine::Phase phase;
        float x, y;
    };
    bool passingOn(const engine::TouchEvent& e) const;

    std::string name_;
    engine::Group& group_;
    engine::Owner owner_;
    engine::Owner motion_ = engine::kGlobalOwner;
    engine::Image* picture_ = nullptr;
    std::vector<std::unique_ptr<Message>> messages_;
    std::map<std::string, engine::Sound, std::less<>> sounds_;
    std::map<int, Commit> commits_;
    int nextCommit_ = 1;
    std::map<engine::TweenId, Move> moves_;
    bool drawing_ = false;  // a tween's drawing steps run
    std::vector<std::string> emitters_;
    bool layers_ = false;
    bool leaving_ = false;
    bool left_ = false;
    const engine::TouchEvent* touch_ = nullptr;  // the touch being handled
    std::optional<Passing> passing_;
};

// The constructor the scene manager calls for a kit scene.
engine::SceneFactory kitScene(std::string name, std::function<void(SceneBuilder&)> build, Form form = Form::Scene);
// Registers a kit scene under its name (see shell/registry.h).
bool registrarEscena(std::string_view name, void (*build)(SceneBuilder&), Form form = Form::Scene);

// A scene's row of the construction variants.
struct Variant {
    enum class Hud { Show, Untouched, Hide };
    Hud hud = Hud::Show;
    std::string_view escena = kOwnName;  // the name written to `escena`, kOwnName, or kKeep (not set)
    bool visited = true;
    static constexpr std::string_view kOwnName = "=";
    static constexpr std::string_view kKeep = "-";
};
Variant variantOf(std::string_view scene, Form form = Form::Scene);

// Whether a saved `escena` may name the scene: a game scene built by the kit
// whose construction writes its own name there. Notebook pages, front-end
// screens, the introduction screens that write "EINTRO", the pedestals that
// keep the cell's name and the epilogue never stand in the state file.
bool escenaReanudable(std::string_view scene);

// Before a suspend or an exit writes the state file: what the live scenes'
// tweens were to record at their ends is recorded now, as a leave would.
void recordPendingEnds();

// Ambience loops outlive scenes; these work from anywhere.
void startAmbience(std::string_view path, int channel);
void stopAmbience(int channel);
// Stops the ambience channels (2 to 5) and the gate's gear channels (10 to 12):
// a new game, the options reset and the epilogue's restart call it.
void stopAllAmbience();

// Loads and plays a sound once (for steps outside scenes, such as the resets).
void playSound(std::string_view path);

}  // namespace shell
