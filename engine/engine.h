#pragma once
// The engine: one stage, one fixed 30 fps clock, and the services the game
// calls. A backend (SDL window or headless) draws frames, feeds input and
// says whether time runs by itself.

#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scenes.h"
#include "engine/system.h"
#include "engine/timing.h"
#include "engine/touch.h"

namespace engine {

class Audio;
class AudioDevice;
class Backend;
class Particles;

class Engine {
public:
    // Takes the backend; the audio device comes from it.
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The root of everything drawn.
    Group& stage() { return *stage_; }
    const Clock& clock() const { return clock_; }
    double now() const { return clock_.now(); }

    Tweens& tweens() { return tweens_; }
    Timers& timers() { return timers_; }
    // Called once per frame, after timers and tweens.
    Listeners<>& frameListeners() { return frame_; }
    // Called on every device shake.
    Listeners<>& shakeListeners() { return shake_; }
    // Called on suspend, resume and exit.
    Listeners<SystemEvent>& systemListeners() { return systemEvents_; }

    TouchDispatcher& touches() { return touches_; }
    SceneManager& scenes() { return *scenes_; }
    Audio& audio() { return *audio_; }
    Particles& particles() { return *particles_; }
    System& system() { return system_; }
    Backend& backend() { return *backend_; }

    // A fresh owner for a scene's tweens, timers and listeners.
    Owner newOwner() { return nextOwner_++; }
    // Ends every tween, timer, frame and shake listener of the owner.
    void endOwned(Owner owner);

    // Input entry points (the backends and the script driver call these).
    bool touch(Phase phase, int id, float x, float y) { return touches_.dispatch(phase, id, x, y); }
    void shake() { shake_.call(); }
    void systemEvent(SystemEvent e);

    // Advances the clock by one frame and runs everything due in it.
    void step();
    // Draws the stage through the backend.
    void render();
    // Window backends: runs frames against real time until exit is asked for.
    void run();
    // Asks run() to stop after the current frame.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // Outlines every touchable object with its owner's name when drawing.
    void setDebugView(bool on) { debugView_ = on; }
    bool debugView() const { return debugView_; }

private:
    std::unique_ptr<Backend> backend_;
    std::shared_ptr<Group> stage_;
    Clock clock_;
    Tweens tweens_;
    Timers timers_;
    Listeners<> frame_;
    Listeners<> shake_;
    Listeners<SystemEvent> systemEvents_;
    TouchDispatcher touches_;
    System system_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Particles> particles_;
    std::unique_ptr<SceneManager> scenes_;
    Owner nextOwner_ = 1;
    bool exitRequested_ = false;
    bool debugView_ = false;
};

}  // namespace engine
