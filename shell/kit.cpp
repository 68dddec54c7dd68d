// The scene kit's construction, zones, exits, timers, loops and sounds. Messages
// and item interactions are in kit_messages.cpp, the effects in efectos.cpp.

#include "shell/kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/scenes.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/state.h"

namespace shell {
namespace {

using Hud = Variant::Hud;
constexpr std::string_view kOwn = Variant::kOwnName;
constexpr std::string_view kKeep = Variant::kKeep;

// Construction variants: the scenes that do not show the HUD, write their own
// name to `escena` and set their visited flag. Every other scene does all three.
struct VariantRow {
    std::string_view scene;
    Variant variant;
};
// clang-format off
constexpr VariantRow kVariants[] = {
    // scene            HUD               escena        visited flag
    {"EINTRO",          {Hud::Untouched, "EINTRO",     false}},  // the HUD is hidden since the main menu
    {"EINTROB",         {Hud::Untouched, "EINTRO",     false}},
    {"E000PORTONES",    {Hud::Untouched, kOwn,         false}},  // EINTROB showed the HUD
    {"E001ENTRADA",     {Hud::Untouched, kOwn,         false}},
    {"E002ARBOL",       {Hud::Untouched, kOwn,         false}},
    {"E003MADRIGUERA",  {Hud::Untouched, kOwn,         false}},
    {"E214ICARRETA",    {Hud::Show,      kOwn,         false}},  // close-ups the state file keeps no visit of
    {"E310INTERIOR",    {Hud::Show,      kOwn,         false}},
    {"E320PISTA",       {Hud::Show,      kOwn,         false}},
    {"E408CUBETA",      {Hud::Show,      kOwn,         false}},
    {"E414PA",          {Hud::Show,      kOwn,         false}},
    {"E414PB",          {Hud::Show,      kOwn,         false}},
    {"E417PMURAL",      {Hud::Show,      kOwn,         false}},
    {"E610A1",          {Hud::Show,      kOwn,         false}},  // the labyrinth cells
    {"E610A2",          {Hud::Show,      kOwn,         false}},
    {"E610A3",          {Hud::Show,      kOwn,         false}},
    {"E610B1",          {Hud::Show,      kOwn,         false}},
    {"E610B2",          {Hud::Show,      kOwn,         false}},
    {"E610B3",          {Hud::Show,      kOwn,         false}},
    {"E610C1",          {Hud::Show,      kOwn,         false}},
    {"E610C2",          {Hud::Show,      kOwn,         false}},
    {"E610C3",          {Hud::Show,      kOwn,         false}},
    {"E610PA1",         {Hud::Show,      kKeep,        false}},  // the pedestals keep the cell's name
    {"E610PA3",         {Hud::Show,      kKeep,        false}},
    {"E610PB1",         {Hud::Show,      kKeep,        false}},
    {"E610PB3",         {Hud::Show,      kKeep,        false}},
    {"E610PC1A",        {Hud::Show,      kKeep,        false}},
    {"E610PC1B",        {Hud::Show,      kKeep,        false}},
    {"E610PC2",         {Hud::Show,      kKeep,        false}},
    {"E610PC3A",        {Hud::Show,      kKeep,        false}},
    {"E610PC3B",        {Hud::Show,      kKeep,        false}},
    {"E612TONG",        {Hud::Show,      kOwn,         false}},  // palace close-ups the state file keeps no visit of
    {"E614PISTA",       {Hud::Show,      kOwn,         false}},
    {"E614RELOJ",       {Hud::Show,      kOwn,         false}},
    {"E616CERROJO",     {Hud::Show,      kOwn,         false}},
    {"E617INTERIOR",    {Hud::Show,      kOwn,         false}},
    {"E701PASAJEA",     {Hud::Show,      kOwn,         false}},  // the finale corridors
    {"E702PASAJEB",     {Hud::Show,      kOwn,         false}},
    {"E703PASAJEC",     {Hud::Show,      kOwn,         false}},
    {"E704PASAJED",     {Hud::Show,      kOwn,         false}},
    {"E705FINAL",       {Hud::Untouched, kOwn,         false}},
    {"EEPILOGO",        {Hud::Untouched, "E705FINAL",  false}},
};
// clang-format on
constexpr Variant kPageVariant{Hud::Hide, kKeep, false};

// Ambience loops by channel: what the kit started there.
std::map<int, std::string>& ambienceTable() {
    static std::map<int, std::string> table;
    return table;
}
constexpr int kAmbienceChannels[] = {2, 3, 4, 5, 10, 11, 12};

void place(engine::DisplayObject* o, const Place& at) {
    if (const auto* p = std::get_if<TopLeft>(&at)) o->placeTopLeft(p->x, p->y);
    else if (const auto* c = std::get_if<Centre>(&at)) o->placeCentre(c->x, c->y);
    else if (const auto* t = std::get_if<TopCentre>(&at)) o->placeTopLeft(t->x - o->width() / 2, t->y);
}

// True while the notes button's opening animation runs: the HUD leaves the
// scene for the notebook when it ends, so the scene is being left already.
bool notebookOpening() {
    const PartesHud* p = partesHud();
    return p && p->libreta->sequence() == "abrir" && p->libreta->isPlaying();
}

// Released when the scene manager ends the scene's owner, which it does
// whenever the scene is left, by any way: the kit's signal for the end-all.
// It keeps the scene's kit (its messages and sounds) alive until then.
struct LeaveSignal {
    std::shared_ptr<SceneBuilder> kit;
    explicit LeaveSignal(std::shared_ptr<SceneBuilder> k) : kit(std::move(k)) {}
    LeaveSignal(const LeaveSignal&) = delete;
    LeaveSignal& operator=(const LeaveSignal&) = delete;
    ~LeaveSignal();
};

}  // namespace

// The end-all runs from inside the engine's ending of the owner: it only
// records state and marks the scene left; of the engine it only reads which
// tweens still run, and it puts back every property it stands at an end.
struct EndAllAccess {
    static void run(SceneBuilder& k) { k.endAll(); }
};

namespace {
LeaveSignal::~LeaveSignal() {
    if (kit) EndAllAccess::run(*kit);
}
}  // namespace

namespace {
// Every kit scene built and not yet gone: a suspend or an exit records what
// their tweens' ends were to record.
std::vector<std::weak_ptr<SceneBuilder>>& builtKits() {
    static std::vector<std::weak_ptr<SceneBuilder>> kits;
    return kits;
}
}  // namespace

void recordPendingEnds() {
    for (const auto& w : std::vector<std::weak_ptr<SceneBuilder>>(builtKits()))
        if (auto kit = w.lock(); kit && !kit->left_) kit->recordPending();
}

Variant variantOf(std::string_view scene, Form form) {
    if (form == Form::Page) return kPageVariant;
    for (const VariantRow& r : kVariants)
        if (r.scene == scene) return r.variant;
    return Variant{};
}

Target byFlag(std::string flag, std::string ifSet, std::string otherwise) {
    return Target(std::function<std::string()>([flag = std::move(flag), ifSet = std::move(ifSet),
                                                otherwise = std::move(otherwise)] {
        return estado().flag(flag) ? ifSet : otherwise;
    }));
}

// ------------------------------------------------------------ scenes a saved game resumes in

namespace {
// The form of every scene the kit builds, by name: which scenes are the game's.
std::map<std::string, Form, std::less<>>& kitForms() {
    static std::map<std::string, Form, std::less<>> forms;
    return forms;
}
}  // namespace

bool escenaReanudable(std::string_view scene) {
    const auto it = kitForms().find(scene);
    return it != kitForms().end() && it->second == Form::Scene && variantOf(scene).escena == kOwn;
}

// ------------------------------------------------------------ registration

engine::SceneFactory kitScene(std::string name, std::function<void(SceneBuilder&)> build, Form form) {
    kitForms()[name] = form;
    return [name = std::move(name), build = std::move(build), form](engine::Group& group, engine::Owner owner) {
        if (!hayMotor()) {
            engine::logOnce("kit:sin-motor", "kit: the scene " + name + " was built without an engine; it stays empty");
            return;
        }
        auto kit = std::make_shared<SceneBuilder>(name, group, owner);
        kit->begin(form);
        if (build) build(*kit);
        kit->finish();
    };
}

bool registrarEscena(std::string_view name, void (*build)(SceneBuilder&), Form form) {
    return registrarEscena(name, kitScene(std::string(name), build, form));
}

// ------------------------------------------------------------ construction

SceneBuilder::SceneBuilder(std::string name, engine::Group& group, engine::Owner owner)
    : name_(std::move(name)), group_(group), owner_(owner) {}

SceneBuilder::~SceneBuilder() = default;

engine::Engine& SceneBuilder::motor() const { return shell::motor(); }

void SceneBuilder::begin(Form form) {
    motion_ = motor().newOwner();
    const Variant v = variantOf(name_, form);
    if (v.hud == Hud::Show) mostrarhud();
    else if (v.hud == Hud::Hide) ocultarhud();
    if (v.escena == kOwn) estado().set("escena", name_);
    else if (v.escena != kKeep) estado().set("escena", std::string(v.escena));
    if (v.visited) estado().set(name_ + "V", 1);
    picture_ = group_.addImage("Graficos/" + name_ + ".jpg", 568, 384);
    picture_->placeCentre(240, 160);
    picture_->name = name_;
    hookLeaving();
    // The scenes gone are dropped here too, so the list stays as short as the
    // scenes alive however long the game runs without a suspend.
    auto& kits = builtKits();
    std::erase_if(kits, [](const std::weak_ptr<SceneBuilder>& w) { return w.expired(); });
    kits.push_back(weak_from_this());
}

void SceneBuilder::hookLeaving() {
    auto signal = std::make_shared<LeaveSignal>(shared_from_this());
    motor().frameListeners().add([signal] {}, owner_);
}

void SceneBuilder::finish() {
    if (!layers_ || left_) return;
    // The message layer and above it the effects layer, above everything else.
    engine::Group* messageLayer = group_.addGroup();
    messageLayer->name = "capa mensajes";
    engine::Group* effectsLayer = group_.addGroup();
    effectsLayer->name = "capa efectos";
    for (const auto& m : messages_) {
        messageLayer->insert(m->backdrop_);
        messageLayer->insert(m->text_);
    }
    for (const std::string& e : emitters_)
        if (engine::Group* g = motor().particles().emitterGroup(e)) effectsLayer->insert(g);
}

void SceneBuilder::endAll() {
    if (left_) return;
    left_ = true;
    // A tween whose end records progress records it now: the next visit's
    // restore step draws the end state and never repeats the tween.
    recordPending();
    moves_.clear();
    sounds_.clear();
}

void SceneBuilder::recordPending() {
    if (commits_.empty()) return;
    // The moves still under way, in the order they end: each end records with
    // the moves that end before it, and itself, standing at their ends.
    struct Under {
        std::shared_ptr<engine::DisplayObject> obj;
        const Move* move;
    };
    std::vector<Under> under;
    for (const auto& [id, m] : moves_) {
        auto obj = m.obj.lock();
        // Reads only: the engine may be ending the scene's owner as this runs.
        if (obj && !obj->disposed() && motor().tweens().running(id)) under.push_back({obj, &m});
    }
    std::stable_sort(under.begin(), under.end(),
                     [](const Under& a, const Under& b) { return a.move->endsAt < b.move->endsAt; });
    // What is drawn stays as it is: the moves go on from where they stand.
    std::vector<std::pair<engine::DisplayObject*, engine::TweenTo>> drawn;
    for (const Under& u : under) drawn.emplace_back(u.obj.get(), engine::valuesOf(*u.obj, u.move->to));
    for (const Under& u : under) {
        engine::setValues(*u.obj, u.move->to);
        if (u.move->commit) runCommit(u.move->commit, false);
    }
    // Ends whose move was stopped record as things stand.
    while (!commits_.empty()) runCommit(commits_.begin()->first, false);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) engine::setValues(*it->first, it->second);
}

bool SceneBuilder::live() const { return !left_ && !leaving_; }

bool SceneBuilder::mayLeave() const {
    return live() && hayMotor() && motor().scenes().currentOwner() == owner_ && !notebookOpening();
}

bool SceneBuilder::takesTouches() const { return mayLeave(); }

bool SceneBuilder::passingOn(const engine::TouchEvent& e) const {
    // The scene left stops taking touches as a whole, so only the rest of the
    // delivery that left it can match.
    return passing_ && passing_->id == e.id && passing_->phase == e.phase && passing_->x == e.x &&
           passing_->y == e.y;
}

void SceneBuilder::background(std::string path) {
    if (picture_) picture_->setPath(std::move(path));
}

// ------------------------------------------------------------ flags

int SceneBuilder::flag(std::string_view name) const { return estado().flag(name) ? 1 : 0; }

void SceneBuilder::set(std::string_view name) {
    if (drawing_)
        engine::logOnce("kit:dibujo:" + name_ + ":" + std::string(name),
                        "kit: " + name_ + " sets " + std::string(name) +
                            " in a tween's drawing steps; a leave before the end would lose it");
    estado().set(name, 1);
}

void SceneBuilder::restore(std::string_view f, const std::function<void()>& arm, const std::function<void()>& drawEnd) {
    if (flag(f) == 0) {
        if (arm) arm();
    } else if (drawEnd) {
        drawEnd();
    }
}

void SceneBuilder::playOnce(std::string_view f, const std::function<void()>& playIt,
                            const std::function<void()>& drawEnd) {
    if (flag(f) == 0) {
        // Set as the reveal starts: a visit cut short counts as played.
        set(f);
        if (playIt) playIt();
    } else if (drawEnd) {
        drawEnd();
    }
}

// ------------------------------------------------------------ props and zones

engine::Image* SceneBuilder::prop(std::string path, engine::Size size, Place at, Start start,
                                  std::optional<Pivot> p) {
    engine::Image* img = group_.addImage(path, size.w, size.h);
    img->name = std::move(path);
    place(img, at);
    if (p) pivot(img, *p);
    if (start == Start::Faded) img->alpha = 0;
    if (start == Start::Invisible) img->isVisible = false;
    return img;
}

void SceneBuilder::pivot(engine::DisplayObject* obj, Pivot p) {
    if (obj) obj->setAnchor(engine::Anchor{p.x, p.y});
}

void SceneBuilder::hide(engine::DisplayObject* obj) {
    if (obj) obj->isVisible = false;
}

engine::DisplayObject* SceneBuilder::zone(engine::Size size, Place at, ZoneOptions options) {
    engine::RectShape* z = group_.addRect(size.w, size.h, {255, 0, 0, 255});
    z->name = "zona";
    z->alpha = 0;
    z->isHitTestable = options.touchable;
    place(z, at);
    return z;
}

engine::DisplayObject* SceneBuilder::zone(engine::Size size, Place at, Action action, ZoneOptions options) {
    engine::DisplayObject* z = zone(size, at, options);
    on(z, std::move(action), options);
    return z;
}

void SceneBuilder::on(engine::DisplayObject* obj, Action action, ZoneOptions options) {
    if (!obj || !action) return;
    auto self = shared_from_this();
    obj->setTouchHandler([self, obj, action = std::move(action), options](const engine::TouchEvent& e) {
        if (e.phase != options.phase || !(self->takesTouches() || self->passingOn(e))) return false;
        if (options.oneShot) self->untouchable(obj);
        self->touch_ = &e;
        const bool claimed = action();
        self->touch_ = nullptr;
        return claimed;
    });
    if (!options.touchable) obj->isHitTestable = false;
}

void SceneBuilder::onTouch(engine::DisplayObject* obj, TouchAction handler) {
    if (!obj || !handler) return;
    auto self = shared_from_this();
    obj->setTouchHandler([self, handler = std::move(handler)](const engine::TouchEvent& e) {
        if (!self->takesTouches() && !self->passingOn(e)) return false;
        return handler(e);
    });
}

void SceneBuilder::untouchable(engine::DisplayObject* obj) {
    if (!obj) return;
    obj->isHitTestable = false;
    // A shown object is always touchable; it stops reacting by losing its handler.
    if (obj->isVisible && obj->alpha > 0) obj->clearTouchHandler();
}

void SceneBuilder::touchable(engine::DisplayObject* obj) {
    if (obj) obj->isHitTestable = true;
}

// ------------------------------------------------------------ ways out

void SceneBuilder::leave(const std::string& target, const Leave& steps) { doLeave(target, steps, false); }

void SceneBuilder::doLeave(const std::string& target, const Leave& steps, bool backButton) {
    if (!mayLeave()) return;
    engine::Engine& e = motor();
    // A touch while the scene is still coming in takes no second way out; the
    // scene stays as it is, with nothing of the sequence run.
    if (e.scenes().refusesTouchChange()) return;
    if (!e.scenes().hasScene(target)) {
        engine::logOnce("kit:salida:" + name_ + ">" + target,
                        "kit: " + name_ + " leads to the unknown scene \"" + target + "\"; staying");
        return;
    }
    leaving_ = true;
    limpiarEfectos();
    if (steps.zoom > 0 && picture_) {
        // Not the scene's own: the zoom goes on through the transition and
        // ends with the picture when the old scene is disposed.
        e.tweens().to(picture_, {.xScale = steps.zoom, .yScale = steps.zoom}, {.time = 200});
    }
    if (steps.first) steps.first();
    for (int ch : steps.stopAmbience) shell::stopAmbience(ch);
    if (!steps.startAmbience.empty()) shell::startAmbience(steps.startAmbience, steps.startChannel);
    if (!steps.sound.empty()) play(steps.sound);
    else if (backButton || steps.button) reproducir(sonidos().SBoton);
    cerrarinventario();
    e.scenes().gotoScene(target, steps.effect);
}

void SceneBuilder::exit(engine::DisplayObject* obj, Target target, Leave steps, Message* closed) {
    if (!obj) return;
    if (!steps.sound.empty()) local(steps.sound);
    if (!steps.until.empty() && flag(steps.until)) {
        // The close-up's object is finished: the way there is gone.
        untouchable(obj);
        return;
    }
    on(obj, [this, target = std::move(target), steps = std::move(steps), closed] {
        const std::string to = target.resolve();
        if (to.empty()) {
            if (closed) closed->show();
            return true;
        }
        const engine::TouchEvent* touch = touch_;
        leave(to, steps);
        if (!steps.passes) return true;
        if (touch && !live()) passing_ = Passing{touch->id, touch->phase, touch->x, touch->y};
        return false;
    });
}

engine::DisplayObject* SceneBuilder::exit(engine::Size size, Place at, Target target, Leave steps, Message* closed) {
    engine::DisplayObject* z = zone(size, at);
    exit(z, std::move(target), std::move(steps), closed);
    return z;
}

engine::Image* SceneBuilder::back(std::string parent, Leave steps, Place at) {
    engine::Image* b = group_.addImage("Graficos/Batras.png", 58, 58);
    b->name = "Batras";
    place(b, at);
    if (!steps.sound.empty()) local(steps.sound);
    // It claims every phase of its touches, so that what lies beneath (a
    // clue that notes itself as a finger lands) never sees one.
    onTouch(b, [this, parent = std::move(parent), steps = std::move(steps)](const engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Ended) doLeave(parent, steps, true);
        return true;
    });
    return b;
}

// ------------------------------------------------------------ time

void SceneBuilder::runCommit(int key, bool animate) {
    auto it = commits_.find(key);
    if (it == commits_.end()) return;
    const Commit c = std::move(it->second);
    commits_.erase(it);
    // Recording is never a drawing step, even when a drawing step left the scene.
    const bool drawing = std::exchange(drawing_, false);
    if (!c.sets.empty()) estado().set(c.sets, 1);
    if (!c.notes.empty()) {
        if (animate) noteClue(c.notes);
        else estado().set(c.notes, 1);
    }
    if (c.records) c.records();
    drawing_ = drawing;
}

engine::TweenId SceneBuilder::tween(engine::DisplayObject* obj, const engine::TweenTo& to, Motion m) {
    if (!obj || left_) return 0;
    int key = 0;
    if (!m.sets.empty() || !m.notes.empty() || m.records) {
        key = nextCommit_++;
        commits_[key] = {m.sets, m.notes, std::move(m.records)};
    }
    auto self = shared_from_this();
    auto own = std::make_shared<engine::TweenId>(0);
    const engine::TweenId id =
        motor().tweens().to(obj, to,
                            {.time = m.time,
                             .delay = m.delay,
                             .onComplete =
                                 [self, own, key, then = std::move(m.then)] {
                                     self->moves_.erase(*own);
                                     if (key) self->runCommit(key, true);
                                     if (!then || !self->live()) return;
                                     self->drawing_ = true;
                                     then();
                                     self->drawing_ = false;
                                 },
                             .owner = motion_});
    *own = id;
    if (id) moves_[id] = {obj->weak_from_this(), to, motor().now() + m.delay + m.time, key};
    else if (key) runCommit(key, false);  // no move: it has ended already
    return id;
}

engine::TweenId SceneBuilder::fadeIn(engine::DisplayObject* obj, double time, double delay) {
    return tween(obj, {.alpha = 1}, {.time = time, .delay = delay});
}

engine::TweenId SceneBuilder::fadeOut(engine::DisplayObject* obj, double time, double delay) {
    return tween(obj, {.alpha = 0}, {.time = time, .delay = delay});
}

engine::TimerId SceneBuilder::after(double ms, std::function<void()> fn) { return every(ms, std::move(fn), 1); }

engine::TimerId SceneBuilder::every(double ms, std::function<void()> fn, int times) {
    if (!fn || left_) return 0;
    auto self = shared_from_this();
    return motor().timers().after(
        ms,
        [self, fn = std::move(fn)] {
            if (self->live()) fn();
        },
        times, owner_);
}

void SceneBuilder::cancel(engine::TimerId timer) {
    if (timer) motor().timers().cancel(timer);
}

engine::ListenerId SceneBuilder::everyFrame(std::function<void()> fn) {
    if (!fn || left_) return 0;
    auto self = shared_from_this();
    return motor().frameListeners().add(
        [self, fn = std::move(fn)] {
            if (self->live()) fn();
        },
        owner_);
}

void SceneBuilder::stopEveryFrame(engine::ListenerId id) {
    if (id) motor().frameListeners().remove(id);
}

engine::ListenerId SceneBuilder::onShake(std::function<void()> fn) {
    if (!fn || left_) return 0;
    auto self = shared_from_this();
    return motor().shakeListeners().add(
        [self, fn = std::move(fn)] {
            if (self->live()) fn();
        },
        owner_);
}

// ------------------------------------------------------------ motion loops

namespace {

// Each leg of a swing starts when the one before it ends.
// The followers are held weakly: one the scene removes simply drops out.
struct SwingLoop : std::enable_shared_from_this<SwingLoop> {
    std::shared_ptr<SceneBuilder> kit;
    std::vector<std::weak_ptr<engine::DisplayObject>> objects;
    float a, b;
    double time, pauseBeforeB, pauseBeforeA;

    void leg(bool toB) {
        engine::Tweens& tweens = motor().tweens();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            auto obj = objects[i].lock();
            if (!obj || obj->disposed()) continue;
            engine::TweenOptions o{.time = time, .delay = toB ? pauseBeforeB : pauseBeforeA,
                                   .owner = kit->motionOwner()};
            if (i == 0) o.onComplete = [self = shared_from_this(), toB] { self->leg(!toB); };
            tweens.to(obj.get(), {.rotation = toB ? b : a}, std::move(o));
        }
    }
};

// Each fade of a glow starts when the one before it ends, from the state reached.
struct GlowLoop : std::enable_shared_from_this<GlowLoop> {
    std::shared_ptr<SceneBuilder> kit;
    engine::DisplayObject* obj;
    bool atZero;
    double wait0, fade0, wait1, fade1;

    void next() {
        const bool up = atZero;
        motor().tweens().to(obj, {.alpha = up ? 1.0f : 0.0f},
                            {.time = up ? fade0 : fade1,
                             .delay = up ? wait0 : wait1,
                             .onComplete =
                                 [self = shared_from_this()] {
                                     self->atZero = !self->atZero;
                                     self->next();
                                 },
                             .owner = kit->motionOwner()});
    }
};

engine::DisplayObject* alive(const std::weak_ptr<engine::DisplayObject>& w) {
    auto o = w.lock();
    return o && !o->disposed() ? o.get() : nullptr;
}

}  // namespace

void SceneBuilder::swing(engine::DisplayObject* obj, float a, float b, double time, double pauseBeforeB,
                         double pauseBeforeA, std::vector<engine::DisplayObject*> followers) {
    if (!obj || left_) return;
    auto loop = std::make_shared<SwingLoop>();
    loop->kit = shared_from_this();
    followers.insert(followers.begin(), obj);
    for (engine::DisplayObject* o : followers) {
        if (!o) continue;
        o->rotation = a;
        loop->objects.push_back(o->weak_from_this());
    }
    loop->a = a;
    loop->b = b;
    loop->time = time;
    loop->pauseBeforeB = pauseBeforeB;
    loop->pauseBeforeA = pauseBeforeA;
    loop->leg(true);
}

engine::ListenerId SceneBuilder::bob(std::vector<engine::DisplayObject*> objects, double k,
                                     engine::DisplayObject* shadow) {
    if (objects.empty() || k == 0 || left_) return 0;
    std::vector<std::weak_ptr<engine::DisplayObject>> moved;
    for (engine::DisplayObject* o : objects)
        if (o) moved.push_back(o->weak_from_this());
    std::weak_ptr<engine::DisplayObject> breath = shadow ? shadow->weak_from_this() : std::weak_ptr<engine::DisplayObject>{};
    // The engine copies a callback each time it calls it: the counter lives apart.
    auto id = std::make_shared<engine::ListenerId>(0);
    auto n = std::make_shared<int>(0);
    *id = everyFrame([this, moved, breath, k, id, n] {
        const double c = std::cos(2 * std::numbers::pi * ++*n / 360.0);
        bool any = false;
        for (const auto& w : moved) {
            if (engine::DisplayObject* o = alive(w)) {
                o->y += static_cast<float>(c / k);
                any = true;
            }
        }
        if (engine::DisplayObject* s = alive(breath)) {
            s->xScale += static_cast<float>(c / 300);
            s->yScale += static_cast<float>(c / 300);
        }
        // The loop ends with its prop.
        if (!any) stopEveryFrame(*id);
    });
    return *id;
}

void SceneBuilder::frameCycle(engine::DisplayObject* f1, engine::DisplayObject* f2, engine::DisplayObject* f3,
                              double step) {
    if (left_) return;
    // Held weakly: a frame the scene removes drops out of later runs.
    std::vector<std::weak_ptr<engine::DisplayObject>> frames;
    for (engine::DisplayObject* f : {f1, f2, f3}) {
        if (f) f->alpha = 0;
        frames.push_back(f ? f->weak_from_this() : std::weak_ptr<engine::DisplayObject>{});
    }
    auto run = [this, frames, step] {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            auto f = frames[i].lock();
            if (!f || f->disposed()) continue;
            const double k = static_cast<double>(i + 1);
            tween(f.get(), {.alpha = 1}, {.time = step, .delay = k * step});
            tween(f.get(), {.alpha = 0}, {.time = step, .delay = (k + 1) * step});
        }
    };
    run();
    every(4 * step, run);
}

void SceneBuilder::glow(engine::DisplayObject* obj, float start, double wait0, double fade0, double wait1,
                        double fade1) {
    if (!obj || left_) return;
    obj->alpha = start;
    auto loop = std::make_shared<GlowLoop>();
    loop->kit = shared_from_this();
    loop->obj = obj;
    loop->atZero = start <= 0;
    loop->wait0 = wait0;
    loop->fade0 = fade0;
    loop->wait1 = wait1;
    loop->fade1 = fade1;
    loop->next();
}

void SceneBuilder::spin(engine::DisplayObject* obj, float step) {
    if (!obj || left_) return;
    std::weak_ptr<engine::DisplayObject> w = obj->weak_from_this();
    auto id = std::make_shared<engine::ListenerId>(0);
    auto n = std::make_shared<long long>(0);
    *id = everyFrame([this, w, step, id, n] {
        engine::DisplayObject* o = alive(w);
        if (!o) {
            stopEveryFrame(*id);
            return;
        }
        o->rotation = static_cast<float>(std::fmod(static_cast<double>(++*n) * step, 360.0));
    });
}

// ------------------------------------------------------------ stopping motion

void SceneBuilder::stopMotion(engine::DisplayObject* obj) {
    // A swing's next leg starts from the end of the one before: with no end, no next leg.
    if (obj && hayMotor()) motor().tweens().cancelOn(obj);
}

// ------------------------------------------------------------ sounds

const engine::Sound& SceneBuilder::local(std::string_view path) {
    auto it = sounds_.find(path);
    if (it == sounds_.end()) it = sounds_.emplace(std::string(path), motor().audio().loadSound(path)).first;
    return it->second;
}

void SceneBuilder::sounds(std::initializer_list<std::string_view> paths) {
    for (std::string_view p : paths) local(p);
}

void SceneBuilder::play(std::string_view path) {
    if (path.empty() || !hayMotor()) return;
    if (left_) {
        playSound(path);
        return;
    }
    reproducir(local(path));
}

void SceneBuilder::play(const engine::Sound& sound) { reproducir(sound); }

void SceneBuilder::play(std::string_view path, int channel) {
    if (path.empty() || !hayMotor()) return;
    const engine::Sound sound = left_ ? motor().audio().loadSound(path) : local(path);
    motor().audio().play(sound, {.channel = channel});
}

void SceneBuilder::ambience(std::string_view path, int channel) { startAmbience(path, channel); }

void SceneBuilder::stopAmbience(int channel) { shell::stopAmbience(channel); }

void startAmbience(std::string_view path, int channel) {
    if (!hayMotor() || path.empty()) return;
    engine::Audio& audio = motor().audio();
    auto& table = ambienceTable();
    const auto it = table.find(channel);
    // One copy per channel: a loop that plays on is left as it is.
    if (it != table.end() && it->second == path && audio.isChannelPlaying(channel)) return;
    audio.play(audio.loadSound(path), {.channel = channel, .loops = -1});
    table[channel] = std::string(path);
}

void stopAmbience(int channel) {
    ambienceTable().erase(channel);
    if (hayMotor()) motor().audio().stop(channel);
}

void stopAllAmbience() {
    for (int ch : kAmbienceChannels) stopAmbience(ch);
}

void playSound(std::string_view path) {
    if (!hayMotor() || path.empty()) return;
    reproducir(motor().audio().loadSound(path));
}

}  // namespace shell
