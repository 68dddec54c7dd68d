/*
 * Spawns, moves, fades and recycles the pictures of particle effects. An emitter owns a display
 * group and a list of attachments, which say what type to emit, how fast and for how long. On each
 * update, updateEmitter() first advances or releases the living particles, then emit() works out
 * which births fell due and birth() makes them. Types are looked up by name at birth, so they may
 * be defined after they are attached. Dead particles leave their hidden pictures in a pool for
 * later births.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/backend.h"
#include "engine/log.h"

namespace engine {
namespace {

// One unit per frame gained on every frame of 30 fps, in units/s per second.
constexpr double kWeightAcceleration = static_cast<double>(kFramesPerSecond) * kFramesPerSecond;
// Frame times (1000/30) do not add up exactly; these keep a particle due at
// 2500 ms from waiting a frame for a rounding crumb.
constexpr double kCountEps = 1e-6;
constexpr double kTimeEps = 1e-6;
// Limits that keep absurd settings from stalling a frame.
constexpr double kMaxRate = 100000;
constexpr std::size_t kMaxLive = 5000;
constexpr std::int64_t kMaxBirthsPerStep = 5000;
constexpr double kMinCycleMs = 1e-3;
constexpr double kMaxCyclesPerStep = 1000;

constexpr double kDegToRad = std::numbers::pi / 180.0;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// Finite and not negative, or +infinity where "never" is meaningful.
double delayOr(double v, double fallback) {
    if (std::isnan(v)) return fallback;
    return std::max(0.0, v);
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

std::uint8_t channel(double start, double change, double ageMs) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(start + change * ageMs / 1000.0, 0.0, 255.0)));
}

bool lowerEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// True when the weak reference was never tied to an owner (an object not held
// by a shared_ptr), as opposed to one whose owner has gone.
template <class T>
bool neverOwned(const std::weak_ptr<T>& w) {
    // A weak_ptr never tied to an owner is equivalent to an empty one in owner order, while one
    // whose owner has died still refers to the old control block. expired() is true for both, so
    // it cannot tell them apart.
    const std::weak_ptr<T> empty;
    return !w.owner_before(empty) && !empty.owner_before(w);
}

}  // namespace

// Settings cleaned by defineType() and the values it derives from them once. Redefining a type
// puts a new object in its place instead of editing this one, so living particles keep their old
// settings.
struct Particles::TypeDef {
    ParticleType s;
    BlendMode blend = BlendMode::Normal;
    Anchor anchor{};
    bool tinted = false;
};

struct Particles::Particle {
    std::shared_ptr<const TypeDef> type;  // settings as they were at birth
    std::shared_ptr<Image> image;
    double age = 0;              // ms
    double x = 0, y = 0;         // group units
    double ux = 0, uy = -1;      // direction of the particle's own travel
    double speed = 0;            // units/s along (ux, uy)
    bool stopped = false;        // velocityChange brought the speed to zero
    double fall = 0;             // units/s downwards gained from weight
    double alpha0 = 1, scale0 = 1, rotation0 = 0;
    double heading = 0;          // degrees, last direction of travel
};

struct Particles::Step {
    Affine world;          // group units -> content units
    double unitScale = 1;  // content units per group unit
};

struct Particles::Emitter {
    enum class State { Idle, Running, Finished };

    struct Attachment {
        std::string type;
        double rate = 0;      // per second
        double duration = 0;  // ms
        double delay = 0;     // ms
        // Births accounted for in this round, including those dropped by the per-step cap or
        // turned away by birth(); none is tried again.
        std::int64_t emitted = 0;
    };

    // Hidden pictures of dead particles, kept for the next birth with the same picture.
    struct Pool {
        std::string path;
        std::vector<std::shared_ptr<Image>> free;
    };

    std::string name;
    double angle = 0;
    bool loop = false;
    std::shared_ptr<Group> group;
    // The parent the group was last seen in, to notice a parent that was
    // destroyed without removing its children.
    const Group* seenParent = nullptr;
    std::weak_ptr<const DisplayObject> parentRef;
    bool parentOwned = false;
    bool gone = false;  // the group left the tree behind our back

    State state = State::Idle;
    double time = 0;  // ms since the current round of attachments began
    std::vector<Attachment> attachments;
    std::vector<Particle> particles;
    std::vector<Pool> pools;
    int born = 0;

    // False once the group was disposed by someone else; from then on it is
    // never touched again.
    bool usable() {
        if (gone) return false;
        if (group->disposed()) {
            gone = true;
        } else if (const Group* p = group->parent(); p != seenParent) {
            seenParent = p;
            parentRef = p ? p->weak_from_this() : std::weak_ptr<const DisplayObject>{};
            parentOwned = p && !neverOwned(parentRef);
        } else if (p && parentOwned && parentRef.expired()) {
            // The parent pointer is unchanged but its owner is gone, so the group may no longer be
            // touched, not even to remove it.
            gone = true;
        }
        if (gone) {
            particles.clear();
            pools.clear();
            state = State::Idle;
        }
        return !gone;
    }

    double cycleLength() const {
        double len = 0;
        for (const Attachment& a : attachments) len = std::max(len, a.delay + a.duration);
        return len;
    }

    // Counts births from the start of the round, not since the last call, so uneven frames cause
    // no drift. Rate 10, delay 500 and duration 250 give 1 at 600 ms and never more than 2, since
    // floor(2.5) is 2. The first birth comes one interval after the delay, not at its end. The
    // epsilon saves a birth whose product falls just short of a whole number.
    static std::int64_t dueBy(const Attachment& a, double untilMs) {
        if (!(a.rate > 0)) return 0;
        const double active = std::clamp(untilMs - a.delay, 0.0, a.duration);
        return static_cast<std::int64_t>(std::floor(a.rate * active / 1000.0 + kCountEps));
    }

    void restart() {
        time = 0;
        for (Attachment& a : attachments) a.emitted = 0;
    }
};

Particles::Particles(const Clock& clock, Listeners<>& frameListeners)
    : clock_(clock), frameListeners_(frameListeners) {}

Particles::~Particles() {
    if (listener_) frameListeners_.remove(*listener_);
}

Particles::Emitter* Particles::find(std::string_view name, std::string_view action) const {
    auto it = emitters_.find(name);
    if (it != emitters_.end()) return it->second.get();
    logOnce("particles.emitter:" + std::string(name),
            "particles: " + std::string(action) + ": no emitter named '" + std::string(name) + "'");
    return nullptr;
}

void Particles::removeEmitter(Emitter& e) {
    // removeSelf() is skipped for a group that is disposed or whose parent has died. Erasing the
    // map entry is left to the caller, because cleanUp() is still walking the map here.
    if (e.usable()) e.group->removeSelf();
    e.particles.clear();
    e.pools.clear();
}

void Particles::createEmitter(std::string_view name, double x, double y, double angleDeg, bool /*reserved*/,
                              bool loop) {
    auto it = emitters_.find(name);
    if (it != emitters_.end()) {
        removeEmitter(*it->second);
        emitters_.erase(it);
    }
    auto e = std::make_unique<Emitter>();
    e->name = std::string(name);
    e->angle = finiteOr(angleDeg, 0);
    e->loop = loop;
    e->group = std::make_shared<Group>();
    e->group->name = e->name;
    e->group->x = static_cast<float>(finiteOr(x, 0));
    e->group->y = static_cast<float>(finiteOr(y, 0));
    emitters_.emplace(e->name, std::move(e));
}

Group* Particles::emitterGroup(std::string_view name) const {
    Emitter* e = find(name, "emitter group");
    if (!e || !e->usable()) return nullptr;
    return e->group.get();
}

void Particles::defineType(std::string_view name, ParticleType s) {
    const std::string label(name);
    // Numbers from outside may be anything; keep the arithmetic finite.
    for (double* v : {&s.imageWidth, &s.imageHeight, &s.weight, &s.velocityStart, &s.velocityVariation,
                      &s.velocityChange, &s.directionVariation, &s.rotationStart, &s.rotationVariation,
                      &s.rotationChange, &s.alphaVariation, &s.fadeInSpeed, &s.fadeOutSpeed, &s.scaleVariation,
                      &s.scaleInSpeed, &s.scaleOutSpeed, &s.emissionRadius})
        *v = finiteOr(*v, 0);
    s.alphaStart = finiteOr(s.alphaStart, 1);
    s.scaleStart = finiteOr(s.scaleStart, 1);
    s.bounciness = finiteOr(s.bounciness, 1);
    s.lifeTime = finiteOr(s.lifeTime, 0);
    s.fadeOutDelay = delayOr(s.fadeOutDelay, ParticleType::kNever);
    s.scaleOutDelay = delayOr(s.scaleOutDelay, ParticleType::kNever);
    s.colorChange = {finiteOr(s.colorChange.r, 0), finiteOr(s.colorChange.g, 0), finiteOr(s.colorChange.b, 0)};

    auto def = std::make_shared<TypeDef>();
    if (s.imagePath.empty()) {
        logOnce("particles.nopicture:" + label, "particles: type '" + label + "' has no picture");
    } else if (!assetExists(s.imagePath)) {
        logOnce("particles.picture:" + s.imagePath,
                "particles: missing picture " + s.imagePath + " (type '" + label + "')");
    }
    if (lowerEquals(s.blendMode, "add")) {
        def->blend = BlendMode::Add;
    } else if (!s.blendMode.empty() && !lowerEquals(s.blendMode, "normal")) {
        logOnce("particles.blend:" + s.blendMode,
                "particles: unknown blend mode '" + s.blendMode + "' (type '" + label + "'), drawn normally");
    }
    const double w = s.imageWidth, h = s.imageHeight;
    // The reference point is in picture units and the anchor is a fraction of the size: 8 in a
    // picture 32 wide gives 0.25. Without a positive size the centre is used, which also avoids a
    // division by zero.
    def->anchor.x = (s.xReference && std::isfinite(*s.xReference) && w > 0) ? static_cast<float>(*s.xReference / w)
                                                                            : 0.5f;
    def->anchor.y = (s.yReference && std::isfinite(*s.yReference) && h > 0) ? static_cast<float>(*s.yReference / h)
                                                                            : 0.5f;
    def->tinted = s.colorChange.r != 0 || s.colorChange.g != 0 || s.colorChange.b != 0;
    def->s = std::move(s);
    types_.insert_or_assign(label, std::move(def));
}

void Particles::attach(std::string_view emitter, std::string_view type, double ratePerSecond, double durationMs,
                       double delayMs) {
    Emitter* e = find(emitter, "attach");
    if (!e) return;
    Emitter::Attachment a;
    a.type = std::string(type);
    if (std::isfinite(ratePerSecond) && ratePerSecond > 0) {
        a.rate = std::min(ratePerSecond, kMaxRate);
    } else if (ratePerSecond != 0) {
        logOnce("particles.rate:" + e->name + ":" + a.type,
                "particles: attach '" + a.type + "' to '" + e->name + "': rate must be a positive number");
    }
    a.duration = delayOr(durationMs, 0);
    a.delay = delayOr(delayMs, 0);
    // Joining a running emitter starts from its current time, without a backlog.
    if (e->state == Emitter::State::Running) a.emitted = Emitter::dueBy(a, e->time);
    // Joining at 2000 ms with rate 10, no delay and a long duration sets emitted to 20, so the
    // next birth is number 21, at 2100 ms.
    e->attachments.push_back(std::move(a));
}

void Particles::setEmitterScale(std::string_view name, double factor) {
    Emitter* e = find(name, "set emitter scale");
    if (!e || !e->usable()) return;
    if (!std::isfinite(factor)) {
        logOnce("particles.scale:" + e->name, "particles: emitter '" + e->name + "': scale must be a number");
        return;
    }
    e->group->xScale = static_cast<float>(factor);
    e->group->yScale = static_cast<float>(factor);
}

void Particles::startEmitter(std::string_view name) {
    Emitter* e = find(name, "start emitter");
    // Starting a running emitter changes nothing; a stopped or finished one begins a new round at
    // time 0 and does not resume. restartEmitter() begins a new round in any state.
    if (!e || e->state == Emitter::State::Running) return;
    e->state = Emitter::State::Running;
    e->restart();
}

void Particles::restartEmitter(std::string_view name) {
    Emitter* e = find(name, "restart emitter");
    if (!e) return;
    e->state = Emitter::State::Running;
    e->restart();
}

void Particles::stopEmitter(std::string_view name) {
    // Only births cease: updateEmitter() goes on ageing the living particles whatever the state.
    if (Emitter* e = find(name, "stop emitter")) e->state = Emitter::State::Idle;
}

void Particles::startAutoUpdate() {
    if (listener_) return;
    listener_ = frameListeners_.add(
        [this] {
            const std::uint64_t frame = clock_.frame();
            // If the listener runs again with the same frame number, the particles do not move a
            // second time.
            if (lastAutoFrame_ == frame) return;
            lastAutoFrame_ = frame;
            update(kFrameMs);
        },
        kGlobalOwner);
}

void Particles::cleanUp() {
    for (auto& [name, e] : emitters_) removeEmitter(*e);
    emitters_.clear();
    types_.clear();
    if (listener_) frameListeners_.remove(*listener_);
    listener_.reset();
    lastAutoFrame_.reset();
}

bool Particles::hasEmitter(std::string_view name) const { return emitters_.find(name) != emitters_.end(); }

bool Particles::hasType(std::string_view name) const { return types_.find(name) != types_.end(); }

int Particles::liveCount(std::string_view name) const {
    auto it = emitters_.find(name);
    return it == emitters_.end() ? 0 : static_cast<int>(it->second->particles.size());
}

int Particles::bornCount(std::string_view name) const {
    auto it = emitters_.find(name);
    return it == emitters_.end() ? 0 : it->second->born;
}

double Particles::uniform() { return static_cast<double>(random_()) / 4294967296.0; }

void Particles::update(double dtMs) {
    if (!std::isfinite(dtMs) || dtMs <= 0) return;
    for (auto& [name, e] : emitters_) updateEmitter(*e, dtMs);
}

void Particles::updateEmitter(Emitter& e, double dtMs) {
    if (!e.usable()) return;
    Step step;
    step.world = e.group->worldTransform();
    step.unitScale = std::sqrt(std::fabs(static_cast<double>(step.world.a) * step.world.d -
                                         static_cast<double>(step.world.b) * step.world.c));
    for (std::size_t i = 0; i < e.particles.size();) {
        // A picture taken out of the group by someone else ends its particle.
        Particle& p = e.particles[i];
        if (p.image->parent() == e.group.get() && advance(p, dtMs, step)) {
            ++i;
            continue;
        }
        release(e, p);
        // The last particle fills the hole, and `i` stays put so that it is handled next. The test
        // avoids moving the last particle onto itself.
        if (i + 1 != e.particles.size()) e.particles[i] = std::move(e.particles.back());
        e.particles.pop_back();
    }
    // Births come after the loop above because birth() already advances a newborn by its own share
    // of this update; in the other order it would move twice.
    emit(e, dtMs, step);
}

void Particles::emit(Emitter& e, double dtMs, const Step& step) {
    if (e.state != Emitter::State::Running) return;
    // With no attachments the cycle length is 0, and the loop below would finish the emitter at
    // once. Time still runs on, because attach() counts from it.
    if (e.attachments.empty()) {
        e.time += dtMs;
        return;
    }
    double left = dtMs;
    // Each pass covers one round or what is left of it. With a 1000 ms cycle, time 990 and 33 ms
    // left, target is 1023: births up to 1000 are made with 23 ms still to catch up, and a looping
    // emitter then covers 0 to 23 in a second pass.
    for (;;) {
        const double cycle = e.cycleLength();
        const double target = e.time + left;
        const bool wraps = target >= cycle - kTimeEps;
        const double until = wraps ? cycle : target;
        const double after = wraps ? std::max(0.0, target - cycle) : 0.0;
        for (std::size_t i = 0; i < e.attachments.size(); ++i) emitUpTo(e, i, until, after, step);
        e.time = until;
        if (!wraps) return;
        // A cycle above kMinCycleMs is also longer than kTimeEps, so a pass starting at 0 with
        // nothing left does not wrap again and the loop ends. Shorter cycles finish even when
        // looping.
        if (!e.loop || !(cycle > kMinCycleMs)) {
            e.state = Emitter::State::Finished;
            return;
        }
        e.restart();
        left = after;
        // After a very long update whole rounds are dropped and only the remainder is played:
        // 12345 ms left with a 10 ms cycle becomes 5.
        if (left > cycle * kMaxCyclesPerStep) left = std::fmod(left, cycle);
    }
}

// Births of one attachment due by `until` (time within the round); `after` is
// how much of this update remains past `until`, which newborns catch up on.
void Particles::emitUpTo(Emitter& e, std::size_t attachment, double until, double after, const Step& step) {
    Emitter::Attachment& a = e.attachments[attachment];
    const std::int64_t due = Emitter::dueBy(a, until);
    if (due <= a.emitted) return;
    // Beyond the cap the oldest births are dropped: with none emitted and 6000 due, numbers 1 to
    // 1000 are skipped yet still count as emitted.
    const std::int64_t first = std::max(a.emitted + 1, due - kMaxBirthsPerStep + 1);
    a.emitted = due;
    // A particle due partway through the update is born then and has lived
    // the rest of it, so births spread evenly in time whatever the frame rate.
    for (std::int64_t k = first; k <= due; ++k) {
        // With delay 500 and rate 10, birth 3 falls at 800 ms; if `until` is 820 and `after` is
        // 13, it starts 33 ms old. The max() below covers a birth that kCountEps let in slightly
        // early.
        const double bornAt = a.delay + static_cast<double>(k) * 1000.0 / a.rate;
        birth(e, a.type, std::max(0.0, until - bornAt) + after, step);
    }
}

void Particles::birth(Emitter& e, const std::string& type, double headStartMs, const Step& step) {
    auto it = types_.find(type);
    if (it == types_.end()) {
        logOnce("particles.type:" + type, "particles: emitter '" + e.name + "': no particle type named '" + type + "'");
        return;
    }
    if (e.particles.size() >= kMaxLive) {
        logOnce("particles.full:" + e.name, "particles: emitter '" + e.name + "' has too many live particles");
        return;
    }
    const TypeDef& t = *it->second;
    const ParticleType& s = t.s;

    Particle p;
    p.type = it->second;
    // A fixed number of draws per birth keeps one seed giving one effect.
    const double dirDeg = (s.useEmitterRotation ? e.angle : 0.0) + (uniform() - 0.5) * s.directionVariation;
    // Direction 0 points up and 90 right, as y grows downwards. A directionVariation of 30 spreads
    // 15 to either side, whereas the speed, alpha and scale variations are added on one side only.
    p.ux = std::sin(dirDeg * kDegToRad);
    p.uy = -std::cos(dirDeg * kDegToRad);
    p.heading = dirDeg;
    p.speed = s.velocityStart + uniform() * s.velocityVariation;
    const double u1 = uniform(), u2 = uniform();
    if (s.emissionShape == 1) {
        p.x = (u1 - 0.5) * s.emissionRadius;
    } else if (s.emissionShape == 2) {
        // The square root spreads births evenly over the disc, since area grows with the square of
        // the radius: u1 = 0.25 gives half the radius, which encloses a quarter of the area.
        const double r = s.emissionRadius * std::sqrt(u1);
        const double phi = 2 * std::numbers::pi * u2;
        p.x = r * std::cos(phi);
        p.y = r * std::sin(phi);
    }
    p.alpha0 = s.alphaStart + uniform() * s.alphaVariation;
    p.scale0 = s.scaleStart + uniform() * s.scaleVariation;
    p.rotation0 = s.rotationStart + (uniform() - 0.5) * s.rotationVariation;

    // Reuse a hidden picture of a dead particle when one with this picture is at hand.
    std::shared_ptr<Image> img;
    auto pool = std::find_if(e.pools.begin(), e.pools.end(),
                             [&](const Emitter::Pool& pl) { return pl.path == s.imagePath; });
    if (pool != e.pools.end()) {
        while (!img && !pool->free.empty()) {
            img = std::move(pool->free.back());
            pool->free.pop_back();
            if (img->parent() != e.group.get()) img.reset();  // taken out of the group by someone
        }
    }
    if (!img) {
        img = std::make_shared<Image>(s.imagePath, static_cast<float>(s.imageWidth),
                                      static_cast<float>(s.imageHeight));
        img->labelled = false;
        e.group->attach(img, -1);
    }
    // A pooled picture still carries the look of its last life, and types sharing a picture may
    // differ in size, anchor and blend. The tint must return to white here because advance()
    // writes it only for tinted types; position, alpha, scale and rotation are written there for
    // each survivor.
    img->setSize(static_cast<float>(s.imageWidth), static_cast<float>(s.imageHeight));
    img->setAnchor(t.anchor);
    img->blend = t.blend;
    img->tint = Color{};
    img->isVisible = true;
    p.image = std::move(img);
    ++e.born;

    // The head start may already use up the lifetime; such a particle counts in `born` but never
    // joins the list.
    if (!advance(p, headStartMs, step)) {
        release(e, p);
        return;
    }
    e.particles.push_back(std::move(p));
}

// Scale of the picture at the particle's age: growth until the delay, then the other speed.
double Particles::scaleAt(const Particle& p, const ParticleType& s) {
    // With scale0 1, scaleInSpeed 0.5, scaleOutDelay 1000 and scaleOutSpeed -1, age 1500 gives 1 +
    // 0.5 - 0.5 = 1.
    double scale = p.scale0 + s.scaleInSpeed * std::min(p.age, s.scaleOutDelay) / 1000.0;
    if (p.age > s.scaleOutDelay) scale += s.scaleOutSpeed * (p.age - s.scaleOutDelay) / 1000.0;
    return std::max(0.0, scale);
}

bool Particles::advance(Particle& p, double dtMs, const Step& step) {
    const TypeDef& t = *p.type;
    const ParticleType& s = t.s;
    p.age += dtMs;
    if (!(p.age < s.lifeTime - kTimeEps)) return false;

    const double sec = dtMs / 1000.0;
    if (s.velocityChange != 0 && !p.stopped) {
        const double next = p.speed + s.velocityChange * sec;
        // Braking ends at a standstill instead of turning into backward travel: speed 10 with
        // change -200 over 0.1 s would reach -10 and becomes 0. `stopped` keeps later steps from
        // accelerating away from 0, while a particle born with speed 0 may still speed up.
        if ((p.speed > 0 && next <= 0) || (p.speed < 0 && next >= 0)) {
            p.speed = 0;
            p.stopped = true;
        } else {
            p.speed = next;
        }
    }
    // Falling speed is kept apart from `speed`, so velocityChange does not act on it. Weight 1
    // over 1/30 s adds 900 / 30 = 30 units/s.
    p.fall += s.weight * kWeightAcceleration * sec;
    const double vx = p.speed * p.ux;
    const double vy = p.speed * p.uy + p.fall;
    p.x += vx * sec;
    p.y += vy * sec;

    if (s.bounceX || s.bounceY || s.killOutsideScreen) {
        const Affine& m = step.world;
        const Point c = m.apply({static_cast<float>(p.x), static_cast<float>(p.y)});
        const double cvx = m.a * vx + m.c * vy;
        const double cvy = m.b * vx + m.d * vy;
        constexpr double W = Letterbox::kContentW, H = Letterbox::kContentH;
        // Only a particle moving outwards bounces. One that is still beyond the edge after a
        // bounce is already heading back, and without the velocity test it would flip again on the
        // next step. The position is not pulled back; the new direction takes effect with the next
        // step.
        if (s.bounceX && ((c.x < 0 && cvx < 0) || (c.x > W && cvx > 0))) {
            p.ux = -p.ux;
            p.speed *= s.bounciness;
        }
        if (s.bounceY && ((c.y < 0 && cvy < 0) || (c.y > H && cvy > 0))) {
            p.uy = -p.uy;
            p.fall = -p.fall * s.bounciness;
            p.speed *= s.bounciness;
        }
        if (s.killOutsideScreen) {
            // The particle goes only when its position is more than a whole longer side past an
            // edge: a 20 by 10 picture at scale 2 in an unscaled group gets a margin of 40.
            const double margin = std::max(s.imageWidth, s.imageHeight) * scaleAt(p, s) * step.unitScale;
            if (c.x < -margin || c.x > W + margin || c.y < -margin || c.y > H + margin) return false;
        }
    }

    // Opacity: the fade-in until the fade-out delay, then the fade-out instead.
    double alpha = clamp01(p.alpha0 + s.fadeInSpeed * std::min(p.age, s.fadeOutDelay) / 1000.0);
    // The fade-out starts from the clamped value: alpha0 0 with fadeInSpeed 4 and a delay of 500
    // is held at 1, and fadeOutSpeed -1 brings it to 0.5 at age 1000.
    if (p.age > s.fadeOutDelay) alpha = clamp01(alpha + s.fadeOutSpeed * (p.age - s.fadeOutDelay) / 1000.0);
    const double scale = scaleAt(p, s);
    double rotation = p.rotation0 + s.rotationChange * p.age / 1000.0;
    if (s.autoOrientation) {
        // The argument order and the negated y match the directions used in birth(): up gives 0,
        // right 90, down 180. A particle at rest keeps its last heading.
        if (vx != 0 || vy != 0) p.heading = std::atan2(vx, -vy) / kDegToRad;
        rotation = p.heading;
    }

    Image& img = *p.image;
    img.x = static_cast<float>(p.x);
    img.y = static_cast<float>(p.y);
    img.alpha = static_cast<float>(alpha);
    img.xScale = img.yScale = static_cast<float>(scale);
    img.rotation = static_cast<float>(rotation);
    if (t.tinted) {
        img.tint.r = channel(255, s.colorChange.r, p.age);
        img.tint.g = channel(255, s.colorChange.g, p.age);
        img.tint.b = channel(255, s.colorChange.b, p.age);
    }
    return true;
}

void Particles::release(Emitter& e, Particle& p) {
    if (p.image) {
        p.image->isVisible = false;
        // Only a picture still in the group may be pooled, since birth() reuses it without
        // attaching it again.
        if (p.image->parent() == e.group.get()) {
            const std::string& path = p.image->path();
            auto pool = std::find_if(e.pools.begin(), e.pools.end(),
                                     [&](const Emitter::Pool& pl) { return pl.path == path; });
            if (pool == e.pools.end()) pool = e.pools.insert(e.pools.end(), Emitter::Pool{path, {}});
            pool->free.push_back(std::move(p.image));
        }
    }
    p.image.reset();
    p.type.reset();
}

}  // namespace engine
