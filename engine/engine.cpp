#include "engine/engine.h"

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/log.h"
#include "engine/particles.h"

namespace engine {

Letterbox Letterbox::fit(int windowW, int windowH) {
    Letterbox lb;
    if (windowW <= 0 || windowH <= 0) return lb;
    lb.scale = std::min(windowW / kContentW, windowH / kContentH);
    lb.offsetX = (windowW - kContentW * lb.scale) / 2;
    lb.offsetY = (windowH - kContentH * lb.scale) / 2;
    return lb;
}

Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)),
      stage_(std::make_shared<Group>()),
      tweens_(clock_),
      timers_(clock_),
      touches_(*stage_) {
    stage_->name = "stage";
    backend_->attach(*this);
    system_.setShell(&backend_->shell());
    // Without a window, alerts wait for the script (or test) to answer them.
    system_.setScriptedAlerts(!backend_->realTime());
    audio_ = std::make_unique<Audio>(backend_->makeAudioDevice());
    particles_ = std::make_unique<Particles>(clock_, frame_);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Scenes and particles reference display objects and listeners; drop them first.
    particles_->cleanUp();
    scenes_.reset();
    stage_->clear();
}

void Engine::endOwned(Owner owner) {
    if (owner == kGlobalOwner) return;  // the game's own things outlive every scene
    tweens_.cancelOwned(owner);
    timers_.cancelOwned(owner);
    frame_.removeOwned(owner);
    shake_.removeOwned(owner);
}

void Engine::systemEvent(SystemEvent e) {
    systemEvents_.call(e);
    if (e == SystemEvent::Exit) requestExit();
}

void Engine::step() {
    clock_.tick();
    timers_.update();
    tweens_.update();
    frame_.call();
    forEachSprite(*stage_, [&](Sprite& s) { s.advance(clock_.now()); });
    scenes_->update();
    audio_->update(clock_.now());
}

void Engine::render() { backend_->render(*stage_, debugView_); }

void Engine::run() {
    // Fixed frames paced against real time: the clock never runs faster than
    // 30 fps, and a slow frame is caught up by stepping without drawing.
    while (!exitRequested_) {
        backend_->pumpEvents();
        if (exitRequested_) break;
        step();
        render();
        backend_->waitFrame(kFrameMs);
    }
}

}  // namespace engine
