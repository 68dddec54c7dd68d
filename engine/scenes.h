#pragma once
// The scene manager: a registry of scene constructors by name, scene changes
// with transition effects, and one pop-up scene over the current one.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/timing.h"

namespace engine {

class Engine;

// Builds a scene into `scene` (an empty group already in the view). Everything
// the scene starts (tweens, timers, frame and shake listeners) should carry `owner`.
using SceneFactory = std::function<void(Group& scene, Owner owner)>;

// The transition effects a scene change can ask for.
bool isKnownEffect(const std::string& effect);

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registers (or replaces) the constructor of a scene name.
    void registerScene(const std::string& name, SceneFactory factory);
    bool hasScene(const std::string& name) const { return factories_.count(name) != 0; }

    // Changes to the named scene with an effect ("crossfade", "moveFromLeft",
    // "moveFromRight", "moveFromTop", "moveFromBottom", "downFlip"; an unknown
    // effect crossfades). Ends everything the old scene owns, builds the new one
    // and runs the transition; the old scene takes no touches meanwhile and is
    // disposed when it ends. A change asked for during a transition first
    // finishes that one, unless a touch asks for it: see refusesTouchChange.
    // An unknown scene name is logged and refused (false).
    bool gotoScene(const std::string& name, const std::string& effect = "crossfade");
    // True while a touch may not change scene: a transition runs and a touch
    // is being delivered. The incoming scene takes touches from its first
    // frame, so a double tap would otherwise go through a second way out that
    // happens to lie under the first; such a change is refused (false).
    // Changes asked for from timers, tween ends or frame callbacks go ahead.
    bool refusesTouchChange() const;

    // Shows a pop-up scene above the current one (replacing an open pop-up).
    bool showOverlay(const std::string& name);
    // Closes the pop-up scene; does nothing when none is open.
    void hideOverlay();
    bool overlayOpen() const { return overlay_ != nullptr; }
    const std::string& overlayName() const { return overlayName_; }

    // The scene the manager shows (the new one as soon as a change is asked for).
    const std::string& currentName() const { return currentName_; }
    // The owner of the current scene's tweens, timers and listeners.
    Owner currentOwner() const { return currentOwner_; }
    Group* currentGroup() const { return current_; }
    bool transitioning() const { return transition_.active; }
    // The group that holds every scene; the game puts it where scenes belong.
    Group& view() { return *view_; }

    // Transition time in ms (one setting for every effect).
    void setTransitionTime(double ms) { transitionMs_ = ms; }
    double transitionTime() const { return transitionMs_; }

    // Advances a running transition; called by the engine every frame.
    void update();

private:
    struct Transition {
        bool active = false;
        std::string effect;
        double start = 0;
        Group* from = nullptr;
        Group* to = nullptr;
    };
    void applyTransition(double p);
    void finishTransition();
    // Removes a scene that was left and frees the pictures only it showed.
    void dispose(Group* scene);
    bool build(const std::string& name, Group& into, Owner owner);

    Engine& engine_;
    std::map<std::string, SceneFactory> factories_;
    Group* view_ = nullptr;
    Group* scenesLayer_ = nullptr;
    Group* overlayLayer_ = nullptr;
    Group* current_ = nullptr;
    Group* overlay_ = nullptr;
    std::string currentName_;
    std::string overlayName_;
    Owner currentOwner_ = kGlobalOwner;
    Owner overlayOwner_ = kGlobalOwner;
    Transition transition_;
    double transitionMs_ = 500;
    int building_ = 0;
    std::string pendingName_, pendingEffect_;
};

}  // namespace engine
