// The kit's message overlay and its item interactions: the pick-up, the item
// lock, the touch-to-open door and clue noting.

#include <algorithm>

#include "engine/log.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/state.h"

namespace shell {

namespace {
constexpr const char* kItemSound = "Audio/SItem.wav";
constexpr double kFadeInMs = 200;
constexpr double kFadeOutMs = 500;
}  // namespace

// ------------------------------------------------------------ message overlay

void Message::dropTweens() {
    if (hayMotor())
        for (engine::TweenId id : tweens_) motor().tweens().cancel(id);
    tweens_.clear();
}

void Message::clear() {
    // A cleared message's pending fades would bring it back, or cut the
    // next showing short: they go with it.
    dropTweens();
    backdrop_->alpha = 0;
    text_->alpha = 0;
    state_ = State::Idle;
}

void Message::show() {
    if (!kit_ || !kit_->live()) return;
    // A message that is showing is not restarted, also while its fade-in waits.
    if (state_ != State::Idle && !options_.restarts) return;
    dropTweens();
    if (options_.clearsOthers)
        for (const auto& m : kit_->messages_) {
            if (m.get() == this) continue;
            if (std::find(options_.keeps.begin(), options_.keeps.end(), m.get()) != options_.keeps.end()) continue;
            m->clear();
        }
    state_ = State::Showing;
    engine::Tweens& tw = motor().tweens();
    const engine::Owner owner = kit_->motionOwner();
    const double delay = options_.delay;
    tweens_.push_back(tw.to(backdrop_, {.alpha = options_.backdrop}, {.time = kFadeInMs, .delay = delay, .owner = owner}));
    tweens_.push_back(tw.to(text_, {.alpha = 1}, {.time = kFadeInMs, .delay = delay, .owner = owner}));
    // The hold counts from the show, the fade-in's delay included.
    tweens_.push_back(tw.to(backdrop_, {.alpha = 0},
                            {.time = kFadeOutMs,
                             .delay = hold_,
                             .onComplete =
                                 [kit = kit_->shared_from_this(), this] {
                                     state_ = State::Idle;
                                     tweens_.clear();
                                 },
                             .owner = owner}));
    tweens_.push_back(tw.to(text_, {.alpha = 0}, {.time = kFadeOutMs, .delay = hold_, .owner = owner}));
}

Message* SceneBuilder::message(Clave key, engine::Color colour, double hold, MessageOptions options) {
    auto m = std::make_unique<Message>();
    m->kit_ = this;
    m->hold_ = hold;
    m->options_ = options;
    m->backdrop_ = group_.addRect(600, 250, {0, 0, 0, 255});
    m->backdrop_->name = "mensaje";
    m->backdrop_->x = 240;
    m->backdrop_->y = 0;
    m->backdrop_->alpha = 0;
    m->text_ = group_.addText(texto(key), fuente, options.size, colour, 370);
    m->text_->name = std::string(key.texto());
    m->text_->x = 240;
    m->text_->y = 64;
    m->text_->alpha = 0;
    messages_.push_back(std::move(m));
    return messages_.back().get();
}

// ------------------------------------------------------------ items

void SceneBuilder::pickUp(engine::DisplayObject* prop, std::string f, int item, Message* found, PickUpOptions o) {
    if (!prop) return;
    local(kItemSound);
    if (flag(f)) {
        hide(prop);
        if (o.zone) untouchable(o.zone);
        return;
    }
    engine::DisplayObject* target = o.zone ? o.zone : prop;
    on(target, [this, prop, f = std::move(f), item, found, o = std::move(o)] {
        if (flag(f)) return !o.passes;  // a second tap while it fades gives nothing
        if (o.when && !o.when()) {
            if (o.otherwise) o.otherwise->show();
            return !o.passes;
        }
        // With no room the item would be lost behind a set flag: it stays where it lies.
        if (!inventario::tiene(item) && !inventario::hayEspacio()) {
            engine::logOnce("kit:lleno:" + f, "kit: the inventory is full; " + name_ + " leaves item " +
                                                  std::to_string(item) + " where it is");
            return !o.passes;
        }
        play(kItemSound);
        if (found) found->show();
        // A fade still bringing the prop in (a drawer just opened) must not bring it back.
        motor().tweens().cancelOn(prop);
        if (o.fade > 0) fadeOut(prop, o.fade);
        else hide(prop);
        set(f);
        inventario::agregarItem(item);
        if (o.then) o.then();
        return !o.passes;
    });
}

void SceneBuilder::lock(engine::DisplayObject* target, Unlock accepted, Refusal refusal) {
    std::vector<Unlock> one;
    one.push_back(std::move(accepted));
    lock(target, std::move(one), std::move(refusal));
}

void SceneBuilder::lock(engine::DisplayObject* target, std::vector<Unlock> accepted, Refusal refusal) {
    if (!target) return;
    for (const Unlock& u : accepted)
        if (!u.sound.empty()) local(u.sound);
    if (!refusal.sound.empty()) local(refusal.sound);
    bool allSolved = true;
    for (const Unlock& u : accepted) {
        if (!flag(u.flag)) {
            allSolved = false;
            continue;
        }
        for (engine::DisplayObject* o : u.shows)
            if (o) o->alpha = 1;
        if (u.solved) u.solved();
    }
    if (allSolved) return;  // solved: no handler, touches pass on to what lies beneath
    on(target, [this, target, accepted = std::move(accepted), refusal = std::move(refusal)] {
        const int selected = inventario::ItemSeleccionado();
        for (const Unlock& u : accepted) {
            if (selected == 0 || u.item != selected || flag(u.flag)) continue;
            bool last = true;
            for (const Unlock& other : accepted)
                if (&other != &u && !flag(other.flag)) last = false;
            unlocked(target, u, last);
            return true;
        }
        if (!refusal.sound.empty()) play(refusal.sound);
        if (refusal.message) refusal.message->show();
        return true;
    });
}

void SceneBuilder::unlocked(engine::DisplayObject* target, const Unlock& u, bool last) {
    if (last && !u.keepsListening) {
        target->isHitTestable = false;
        target->clearTouchHandler();
    }
    set(u.flag);
    play(u.sound);
    for (engine::DisplayObject* o : u.shows) {
        if (!o) continue;
        if (u.fade > 0) fadeIn(o, u.fade);
        else o->alpha = 1;
    }
    switch (u.tool) {
    case Tool::Consumed:
        inventario::removerItem();
        break;
    case Tool::Kept:
        break;  // stays selected, with the bar open
    case Tool::KeptAndClose:
        cerrarinventario();
        break;
    }
    if (u.then) u.then();
}

void SceneBuilder::door(engine::DisplayObject* z, engine::DisplayObject* open, std::string target, DoorOptions o) {
    if (!z || !open) return;
    if (!o.gate.empty() && !flag(o.gate)) {
        // Still locked: the door's place leads to the lock's close-up.
        exit(z, o.lockScene);
        return;
    }
    local(o.sound);
    on(z, [this, z, open, o] {
        untouchable(z);
        play(o.sound);
        tween(open, {.alpha = 1}, {.time = o.fade, .delay = o.delay});
        for (engine::DisplayObject* h : o.hides) tween(h, {.alpha = 0}, {.time = o.fade, .delay = o.delay});
        return true;
    });
    exit(open, std::move(target), o.leave);
}

bool SceneBuilder::noteClue(std::string_view clue) {
    if (flag(clue)) return false;
    dibujarn();
    set(clue);
    return true;
}

}  // namespace shell
