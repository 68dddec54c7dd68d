#pragma once
// Time: the fixed 30 fps clock, tweens, timers and per-frame listeners.
//
// Everything started here carries an owner. A scene gets its own owner, so
// leaving the scene ends all it started in one call (endOwned). Owner 0 is the
// game's own, never ended by a scene change.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"

namespace engine {

using Owner = std::uint64_t;
constexpr Owner kGlobalOwner = 0;

constexpr int kFramesPerSecond = 30;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

// The virtual clock: whole frames of 1000/30 ms.
class Clock {
public:
    std::uint64_t frame() const { return frame_; }
    // Milliseconds since start, as of the current frame.
    double now() const { return static_cast<double>(frame_) * 1000.0 / kFramesPerSecond; }
    void tick() { ++frame_; }

private:
    std::uint64_t frame_ = 0;
};

// Properties a tween can drive; unset ones are left alone.
struct TweenTo {
    std::optional<float> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{}, width{}, height{};
};

// The current values of the properties `which` names (the others unset).
TweenTo valuesOf(const DisplayObject& obj, const TweenTo& which);
// Writes the set properties of `values` at once.
void setValues(DisplayObject& obj, const TweenTo& values);

struct TweenOptions {
    double time = 500;                  // ms
    double delay = 0;                   // ms; start values are read when it ends
    std::function<void()> onComplete{}; // not called when cancelled
    Owner owner = kGlobalOwner;
};

using TweenId = std::uint64_t;

// Linear tweens. Several may drive one property at once; none cancels another.
// The last step writes the exact target.
class Tweens {
public:
    explicit Tweens(const Clock& clock);
    ~Tweens();
    // Starts a tween of obj towards `to`; returns 0 for a null or removed object.
    TweenId to(DisplayObject* obj, const TweenTo& to, TweenOptions opts = {});
    // Ends a tween without completing it; unknown ids are ignored.
    void cancel(TweenId id);
    // Ends every tween of the owner, or on the object.
    void cancelOwned(Owner owner);
    void cancelOn(const DisplayObject* obj);
    // Jumps a tween to its end and runs its completion.
    void finish(TweenId id);
    bool running(TweenId id) const;
    std::size_t count() const { return tweens_.size(); }
    // Advances every tween to the clock's time.
    void update();

private:
    struct Tween;
    const Clock& clock_;
    TweenId nextId_ = 1;
    std::map<TweenId, std::unique_ptr<Tween>> tweens_;
};

using TimerId = std::uint64_t;

// Timers once, N times or for ever. Due timers fire in order of due time,
// then in order of creation.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}
    // Calls fn after delayMs, `iterations` times (0: for ever), every delayMs.
    TimerId after(double delayMs, std::function<void()> fn, int iterations = 1, Owner owner = kGlobalOwner);
    void cancel(TimerId id);
    void cancelOwned(Owner owner);
    bool pending(TimerId id) const { return timers_.count(id) != 0; }
    std::size_t count() const { return timers_.size(); }
    // Fires every timer that is due at the clock's time.
    void update();

private:
    struct Timer {
        double due;
        double delay;
        int remaining;  // 0: for ever
        std::function<void()> fn;
        Owner owner;
    };
    const Clock& clock_;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

using ListenerId = std::uint64_t;

// A list of callbacks that may add and remove entries while it is being
// called: removed entries are not called again, added ones wait for the next round.
template <class... Args>
class Listeners {
public:
    ListenerId add(std::function<void(Args...)> fn, Owner owner = kGlobalOwner) {
        const ListenerId id = nextId_++;
        entries_.emplace(id, Entry{std::move(fn), owner});
        return id;
    }
    void remove(ListenerId id) { entries_.erase(id); }
    void removeOwned(Owner owner) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.owner == owner ? entries_.erase(it) : std::next(it);
    }
    std::size_t count() const { return entries_.size(); }
    void call(Args... args) {
        std::vector<ListenerId> ids;
        ids.reserve(entries_.size());
        for (auto& [id, e] : entries_) ids.push_back(id);
        for (ListenerId id : ids) {
            auto it = entries_.find(id);
            if (it == entries_.end()) continue;
            auto fn = it->second.fn;  // the call may remove its own entry
            fn(args...);
        }
    }

private:
    struct Entry {
        std::function<void(Args...)> fn;
        Owner owner;
    };
    ListenerId nextId_ = 1;
    std::map<ListenerId, Entry> entries_;
};

}  // namespace engine
