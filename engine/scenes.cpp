/*
 * Switches between named scenes: a change ends the old scene's owned work, runs the new scene's
 * factory on a fresh group, then blends the two groups over time. Every build gets its own owner,
 * so one scene's work can be ended apart from another's. gotoScene sets up the transition and
 * update moves it on by the engine's clock; the old group stays in the tree until the transition
 * ends or another change cuts it short. A pop-up scene has its own layer and owner, and stays up
 * when the current scene changes.
 */
#include "engine/scenes.h"

#include <algorithm>
#include <array>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr std::array<const char*, 6> kEffects = {"crossfade",      "moveFromLeft", "moveFromRight",
                                                 "moveFromTop",    "moveFromBottom", "downFlip"};
// Far enough that a scene picture with its overhang is off the content area.
constexpr float kOffX = 568;
constexpr float kOffY = 384;
constexpr float kCentreX = 240;
constexpr float kCentreY = 160;

// Undoes what an effect may have set, at whatever point it was cut short, except isVisible, which
// finishTransition restores itself.
void resetPlacement(Group* g) {
    if (!g) return;
    g->x = 0;
    g->y = 0;
    g->alpha = 1;
    g->xScale = 1;
    g->yScale = 1;
}

// Scales a scene about the content centre.
void scaleAboutCentre(Group* g, float sx, float sy) {
    g->xScale = sx;
    g->yScale = sy;
    // Scaling works from the group's origin, so the shift holds the centre still: at sx 0.5, x is
    // 120 and the centre lands at 120 + 240 * 0.5 = 240.
    g->x = kCentreX * (1 - sx);
    g->y = kCentreY * (1 - sy);
}
}  // namespace

bool isKnownEffect(const std::string& effect) {
    return std::find(kEffects.begin(), kEffects.end(), effect) != kEffects.end();
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    auto view = std::make_shared<Group>();
    view->name = "scenes";
    view_ = view.get();
    scenesLayer_ = view_->addGroup();
    overlayLayer_ = view_->addGroup();
    // The view is attached by the game where it wants it; until then the stage holds it.
    engine_.stage().attach(std::move(view), -1);
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::build(const std::string& name, Group& into, Owner owner) {
    auto it = factories_.find(name);
    if (it == factories_.end()) return false;
    // A count, not a flag, because a scene's factory may show a pop-up, whose own factory then
    // runs inside the first.
    ++building_;
    SceneFactory f = it->second;  // a scene may register others while it builds
    f(into, owner);
    --building_;
    return true;
}

bool SceneManager::gotoScene(const std::string& name, const std::string& effectIn) {
    if (!hasScene(name)) {
        logLine("scene: unknown scene \"" + name + "\"; staying on \"" + currentName_ + "\"");
        return false;
    }
    if (refusesTouchChange()) return false;
    if (building_ > 0) {
        // A scene that leaves while it is being built: go on once it is built.
        pendingName_ = name;
        // A later request during the same build overwrites this one, so the last wins.
        pendingEffect_ = effectIn;
        return true;
    }
    if (transition_.active) finishTransition();
    std::string effect = effectIn;
    if (!isKnownEffect(effect)) {
        logOnce("scene-effect:" + effect, "scene: unknown effect \"" + effect + "\", using crossfade");
        effect = "crossfade";
    }

    // Leave: everything the old scene started ends now.
    Group* old = current_;
    if (current_) engine_.endOwned(currentOwner_);
    if (old) {
        // The old scene stays in the tree during the transition but must no longer take touches.
        old->touchEnabled = false;
        engine_.touches().releaseFocusOn(old);
    }

    const Owner owner = engine_.newOwner();
    Group* fresh = scenesLayer_->addGroup();
    fresh->name = name;
    // Set before the build, so calls made from the factory already see the new scene as current.
    current_ = fresh;
    currentName_ = name;
    currentOwner_ = owner;
    build(name, *fresh, owner);

    if (!pendingName_.empty()) {
        // The new scene asked to leave at once: skip its transition.
        std::string next = std::move(pendingName_), nextEffect = std::move(pendingEffect_);
        // Cleared before the nested call, which would otherwise find the same request again after
        // its own build.
        pendingName_.clear();
        pendingEffect_.clear();
        if (old) dispose(old);
        return gotoScene(next, nextEffect);
    }

    if (!old || fresh->disposed()) {
        if (old) dispose(old);
        return true;
    }
    transition_ = Transition{true, effect, engine_.now(), old, fresh};
    // Puts the new scene at its starting state now, so it is not drawn at rest before the first
    // update.
    applyTransition(0);
    return true;
}

// Going ahead would make gotoScene finish the running transition and remove its old scene in the
// middle of touch delivery.
bool SceneManager::refusesTouchChange() const {
    return transition_.active && engine_.touches().delivering();
}

void SceneManager::applyTransition(double p) {
    Transition& t = transition_;
    p = std::clamp(p, 0.0, 1.0);
    const float f = static_cast<float>(p);
    if (t.effect == "crossfade") {
        t.from->alpha = 1 - f;
        t.to->alpha = f;
    } else if (t.effect == "moveFromLeft") {
        t.to->x = -kOffX * (1 - f);
    } else if (t.effect == "moveFromRight") {
        t.to->x = kOffX * (1 - f);
    } else if (t.effect == "moveFromTop") {
        t.to->y = -kOffY * (1 - f);
    } else if (t.effect == "moveFromBottom") {
        t.to->y = kOffY * (1 - f);
    } else if (t.effect == "downFlip") {
        // The old scene folds away to a line, then the new one unfolds from it.
        if (p < 0.5) {
            // Width shrinks to 0 but height only to 0.8: at p 0.25, s is 0.5 and the scales are
            // 0.5 and 0.9.
            const float s = 1 - f * 2;
            scaleAboutCentre(t.from, s, 1 - (1 - s) * 0.2f);
            t.to->isVisible = false;
        } else {
            const float s = (f - 0.5f) * 2;
            t.from->isVisible = false;
            t.to->isVisible = true;
            scaleAboutCentre(t.to, s, 1 - (1 - s) * 0.2f);
        }
    }
}

void SceneManager::finishTransition() {
    if (!transition_.active) return;
    Transition t = transition_;
    // Cleared before the old group is disposed of, so transition_ never refers to a removed scene.
    transition_ = Transition{};
    resetPlacement(t.to);
    if (t.to) t.to->isVisible = true;
    if (t.from) dispose(t.from);
}

void SceneManager::dispose(Group* scene) {
    scene->removeSelf();
    engine_.backend().releasePictures(engine_.stage());
}

void SceneManager::update() {
    if (!transition_.active) return;
    // The floor of 1 keeps a zero duration from dividing by zero.
    const double dur = std::max(1.0, transitionMs_);
    const double p = (engine_.now() - transition_.start) / dur;
    if (p >= 1 - 1e-9) {
        finishTransition();
        return;
    }
    applyTransition(p);
}

bool SceneManager::showOverlay(const std::string& name) {
    if (!hasScene(name)) {
        logLine("scene: unknown pop-up scene \"" + name + "\"");
        return false;
    }
    // Only one pop-up exists at a time; an unknown name has already returned and leaves the
    // present one up.
    hideOverlay();
    overlayOwner_ = engine_.newOwner();
    overlay_ = overlayLayer_->addGroup();
    overlay_->name = name;
    overlayName_ = name;
    build(name, *overlay_, overlayOwner_);
    return true;
}

void SceneManager::hideOverlay() {
    if (!overlay_) return;
    engine_.endOwned(overlayOwner_);
    Group* g = overlay_;
    overlay_ = nullptr;
    overlayName_.clear();
    dispose(g);
}

}  // namespace engine
