/*
 * Moves display objects towards target values over time and calls functions after delays, both
 * driven by a shared clock and one update call per frame. Each update first collects the ids to
 * visit, then looks every id up again, because a callback may cancel or add entries while the pass
 * runs. Finished entries are removed before their callback is called. Tweens hold their targets
 * weakly and drop out when the object is gone.
 */
#include "engine/timing.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
// Tolerance for rounding, so that an entry due at this very moment is not put off by a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

// The from values hold the same fields as the to values, but only once started is true.
struct Tweens::Tween {
    std::weak_ptr<DisplayObject> target;
    TweenTo to;
    TweenTo from;
    double begin;  // time the delay ends
    double time;
    bool started = false;
    std::function<void()> onComplete;
    Owner owner;
};

namespace {
void readStart(const DisplayObject& o, const TweenTo& to, TweenTo& from) { from = valuesOf(o, to); }

float lerp(float a, float b, double p) {
    if (p >= 1) return b;  // exact target on the last step
    return static_cast<float>(a + (b - a) * p);
}

// Only fields set in `to` are touched, and `from` must have each of them. When just one of width
// and height is tweened, the other is passed on at its current size.
void write(DisplayObject& o, const TweenTo& from, const TweenTo& to, double p) {
    if (to.x) o.x = lerp(*from.x, *to.x, p);
    if (to.y) o.y = lerp(*from.y, *to.y, p);
    if (to.alpha) o.alpha = lerp(*from.alpha, *to.alpha, p);
    if (to.xScale) o.xScale = lerp(*from.xScale, *to.xScale, p);
    if (to.yScale) o.yScale = lerp(*from.yScale, *to.yScale, p);
    if (to.rotation) o.rotation = lerp(*from.rotation, *to.rotation, p);
    if (to.width || to.height) {
        const float w = to.width ? lerp(*from.width, *to.width, p) : o.width();
        const float h = to.height ? lerp(*from.height, *to.height, p) : o.height();
        o.setSize(w, h);
    }
}
}  // namespace

TweenTo valuesOf(const DisplayObject& o, const TweenTo& which) {
    TweenTo v;
    if (which.x) v.x = o.x;
    if (which.y) v.y = o.y;
    if (which.alpha) v.alpha = o.alpha;
    if (which.xScale) v.xScale = o.xScale;
    if (which.yScale) v.yScale = o.yScale;
    if (which.rotation) v.rotation = o.rotation;
    if (which.width) v.width = o.width();
    if (which.height) v.height = o.height();
    return v;
}

// At p = 1 lerp returns its end value, so v can serve as both ends.
void setValues(DisplayObject& o, const TweenTo& v) { write(o, v, v, 1.0); }

Tweens::Tweens(const Clock& clock) : clock_(clock) {}
Tweens::~Tweens() = default;

TweenId Tweens::to(DisplayObject* obj, const TweenTo& to, TweenOptions opts) {
    // 0 stands for no tween.
    if (!obj || obj->disposed()) return 0;
    auto t = std::make_unique<Tween>();
    t->target = obj->weak_from_this();
    t->to = to;
    t->begin = clock_.now() + std::max(0.0, opts.delay);
    t->time = std::max(0.0, opts.time);
    t->onComplete = std::move(opts.onComplete);
    t->owner = opts.owner;
    // Without a delay the start values are read now. With one, they are read when the delay ends,
    // so changes made to the object in the meantime are respected.
    if (opts.delay <= 0) {
        readStart(*obj, to, t->from);
        t->started = true;
    }
    const TweenId id = nextId_++;
    tweens_.emplace(id, std::move(t));
    return id;
}

void Tweens::cancel(TweenId id) { tweens_.erase(id); }

void Tweens::cancelOwned(Owner owner) {
    for (auto it = tweens_.begin(); it != tweens_.end();)
        it = it->second->owner == owner ? tweens_.erase(it) : std::next(it);
}

void Tweens::cancelOn(const DisplayObject* obj) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto o = it->second->target.lock();
        // Tweens whose target no longer exists are cleared out on the way.
        it = (!o || o.get() == obj) ? tweens_.erase(it) : std::next(it);
    }
}

bool Tweens::running(TweenId id) const { return tweens_.count(id) != 0; }

// Jumps to the end values and completes at once, even during the delay. An unknown id does
// nothing, and the callback is skipped if the target is gone.
void Tweens::finish(TweenId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    Tween& t = *it->second;
    auto obj = t.target.lock();
    if (obj && !obj->disposed()) {
        if (!t.started) readStart(*obj, t.to, t.from);
        write(*obj, t.from, t.to, 1.0);
    }
    auto fn = std::move(t.onComplete);
    tweens_.erase(it);
    if (obj && !obj->disposed() && fn) fn();
}

void Tweens::update() {
    const double now = clock_.now();
    std::vector<TweenId> ids;
    ids.reserve(tweens_.size());
    for (auto& [id, t] : tweens_) ids.push_back(id);
    for (TweenId id : ids) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;  // cancelled by an earlier completion
        Tween& t = *it->second;
        auto obj = t.target.lock();
        if (!obj || obj->disposed()) {
            tweens_.erase(it);
            continue;
        }
        // Still in its delay: the object is left alone.
        if (now + kEpsilon < t.begin) continue;
        if (!t.started) {
            readStart(*obj, t.to, t.from);
            t.started = true;
        }
        // Progress counts from the end of the delay, not from the first frame after it. With begin
        // 1000 and time 200, a frame at 1050 gives p = 0.25, so x going from 10 to 50 is set to
        // 20.
        const double p = t.time <= 0 ? 1.0 : (now - t.begin) / t.time;
        const bool done = p >= 1 - kEpsilon;
        write(*obj, t.from, t.to, done ? 1.0 : std::max(0.0, p));
        if (done) {
            // Moved out first, since erasing destroys the tween that holds it.
            auto fn = std::move(t.onComplete);
            tweens_.erase(it);
            if (fn) fn();
        }
    }
}

// ---------------------------------------------------------------- Timers

TimerId Timers::after(double delayMs, std::function<void()> fn, int iterations, Owner owner) {
    const TimerId id = nextId_++;
    const double d = std::max(0.0, delayMs);
    // An iteration count of 0 or less repeats until cancelled; a count of 3 fires three times.
    timers_.emplace(id, Timer{clock_.now() + d, d, std::max(0, iterations), std::move(fn), owner});
    return id;
}

void Timers::cancel(TimerId id) { timers_.erase(id); }

void Timers::cancelOwned(Owner owner) {
    for (auto it = timers_.begin(); it != timers_.end();)
        it = it->second.owner == owner ? timers_.erase(it) : std::next(it);
}

void Timers::update() {
    const double now = clock_.now();
    // Each due timer fires once this frame, earliest due first, then the oldest.
    std::vector<std::pair<double, TimerId>> due;
    // Timers added by a callback during this pass are not in the list and wait for a later update.
    for (auto& [id, t] : timers_)
        if (t.due <= now + kEpsilon) due.emplace_back(t.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cancelled by an earlier timer
        Timer& t = it->second;
        // A copy, because the callback may cancel its own timer and destroy the stored function
        // while it runs.
        auto fn = t.fn;
        if (t.remaining == 1) {
            timers_.erase(it);
        } else {
            // A remaining count of 0 is left as it is, which is what makes the timer endless.
            if (t.remaining > 1) --t.remaining;
            // Keep the rhythm of the first due time; a zero delay repeats once a frame.
            t.due = t.delay > 0 ? t.due + t.delay : now + kFrameMs;
            // After a long gap the missed firings are not replayed. With delay 100 and due 1000,
            // an update at 1030 schedules 1100, but one at 1250 finds 1100 already past and
            // schedules one frame ahead, starting a new rhythm there.
            if (t.due <= now + kEpsilon) t.due = now + kFrameMs;
        }
        if (fn) fn();
    }
}

}  // namespace engine
