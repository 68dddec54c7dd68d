#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine::physics {
namespace {

// Edges closer than this count as touching: float rounding of a flush stop
// must not turn into an overlap that blocks sliding along the shared edge.
constexpr float kTouch = 1e-3f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// True when the open ranges [lo1, hi1] and [lo2, hi2] share more than a touch.
bool spansOverlap(float lo1, float hi1, float lo2, float hi2) {
    return std::min(hi1, hi2) - std::max(lo1, lo2) > kTouch;
}

bool rectsOverlap(const BodyDef& a, const BodyDef& b) {
    return spansOverlap(a.x, a.x + a.w, b.x, b.x + b.w) && spansOverlap(a.y, a.y + a.h, b.y, b.y + b.h);
}

float cleanNumber(float value, float fallback, const char* what) {
    if (std::isfinite(value)) return value;
    logOnce(std::string("physics.bad-def.") + what,
            std::string("physics: body with a non-finite ") + what + "; using " + std::to_string(fallback));
    return fallback;
}

float cleanSize(float value, const char* what) {
    value = cleanNumber(value, 0, what);
    if (value >= 0) return value;
    logOnce(std::string("physics.negative-size.") + what,
            std::string("physics: body with a negative ") + what + "; using 0");
    return 0;
}

}  // namespace

BodyId World::add(const BodyDef& def) {
    Body body;
    body.def = def;
    body.def.x = cleanNumber(def.x, 0, "x");
    body.def.y = cleanNumber(def.y, 0, "y");
    body.def.w = cleanSize(def.w, "width");
    body.def.h = cleanSize(def.h, "height");
    const BodyId id = nextId_++;
    bodies_.emplace(id, body);
    return id;
}

void World::remove(BodyId id) {
    if (bodies_.erase(id) == 0) return;
    std::erase_if(overlaps_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

bool World::exists(BodyId id) const { return bodies_.count(id) != 0; }

World::Body* World::find(BodyId id, const char* what) {
    auto it = bodies_.find(id);
    if (it != bodies_.end()) return &it->second;
    logOnce(std::string("physics.unknown-body.") + what,
            std::string("physics: ") + what + " on unknown body " + std::to_string(id) + "; ignored");
    return nullptr;
}

const World::Body* World::find(BodyId id, const char* what) const {
    return const_cast<World*>(this)->find(id, what);
}

void World::setType(BodyId id, BodyType type) {
    if (Body* body = find(id, "setType")) body->def.type = type;
}

BodyType World::type(BodyId id) const {
    const Body* body = find(id, "type");
    return body ? body->def.type : BodyType::Static;
}

void World::setLinearVelocity(BodyId id, Vec2 velocity) {
    Body* body = find(id, "setLinearVelocity");
    if (!body) return;
    if (!finite(velocity)) {
        logOnce("physics.bad-velocity", "physics: non-finite velocity ignored");
        return;
    }
    body->velocity = velocity;
}

Vec2 World::linearVelocity(BodyId id) const {
    const Body* body = find(id, "linearVelocity");
    return body ? body->velocity : Vec2{};
}

void World::setAngularVelocity(BodyId id, float) { find(id, "setAngularVelocity"); }

Vec2 World::position(BodyId id) const {
    const Body* body = find(id, "position");
    return body ? Vec2{body->def.x, body->def.y} : Vec2{};
}

void World::setPosition(BodyId id, Vec2 topLeft) {
    Body* body = find(id, "setPosition");
    if (!body) return;
    if (!finite(topLeft)) {
        logOnce("physics.bad-position", "physics: non-finite position ignored");
        return;
    }
    body->def.x = topLeft.x;
    body->def.y = topLeft.y;
}

Vec2 World::size(BodyId id) const {
    const Body* body = find(id, "size");
    return body ? Vec2{body->def.w, body->def.h} : Vec2{};
}

void World::setGravity(Vec2 gravity) {
    if (!finite(gravity)) {
        logOnce("physics.bad-gravity", "physics: non-finite gravity ignored");
        return;
    }
    gravity_ = gravity;
}

void World::setContactListener(std::function<void(const Contact&)> listener) { listener_ = std::move(listener); }

namespace {

// Moves `moving` by `delta` along one axis, stopping flush at the nearest
// non-sensor body in the way. A body already overlapping an obstacle may move
// out of it but not deeper. Returns true when an obstacle cut the move short.
template <typename Bodies>
bool sweep(const Bodies& bodies, BodyId self, BodyDef& moving, bool alongX, float delta) {
    if (delta == 0) return false;
    float& pos = alongX ? moving.x : moving.y;
    const float len = alongX ? moving.w : moving.h;
    const float cross = alongX ? moving.y : moving.x;
    const float crossLen = alongX ? moving.h : moving.w;
    const float lo = pos;
    const float hi = pos + len;
    float target = pos + delta;
    bool blocked = false;
    for (const auto& [otherId, other] : bodies) {
        const BodyDef& o = other.def;
        if (otherId == self || o.sensor) continue;
        const float oCross = alongX ? o.y : o.x;
        const float oCrossLen = alongX ? o.h : o.w;
        // Bodies that only touch across the axis slide past each other.
        if (!spansOverlap(cross, cross + crossLen, oCross, oCross + oCrossLen)) continue;
        const float oLo = alongX ? o.x : o.y;
        const float oHi = oLo + (alongX ? o.w : o.h);
        if (delta > 0) {
            if (oLo >= hi - kTouch) {
                const float stop = std::max(pos, oLo - len);
                if (stop < target) {
                    target = stop;
                    blocked = true;
                }
            } else if (oHi > lo + kTouch && lo < oLo && hi < oHi) {
                target = pos;
                blocked = true;
            }
        } else {
            if (oHi <= lo + kTouch) {
                const float stop = std::min(pos, oHi);
                if (stop > target) {
                    target = stop;
                    blocked = true;
                }
            } else if (oLo < hi - kTouch && hi > oHi && lo > oLo) {
                target = pos;
                blocked = true;
            }
        }
    }
    pos = target;
    return blocked;
}

}  // namespace

void World::moveDynamic(BodyId id, Body& body, float dt) {
    const Vec2 before = body.velocity;
    body.velocity.x += gravity_.x * dt;
    body.velocity.y += gravity_.y * dt;
    if (body.def.sensor) {
        body.def.x += body.velocity.x * dt;
        body.def.y += body.velocity.y * dt;
        return;
    }
    // x first, then y, so a move along one axis never drifts on the other.
    const bool blockedX = sweep(bodies_, id, body.def, true, body.velocity.x * dt);
    const bool blockedY = sweep(bodies_, id, body.def, false, body.velocity.y * dt);
    // A body resting against an obstacle gains no speed from gravity pushing it there.
    if (blockedX && gravity_.x * body.velocity.x > 0) body.velocity.x = before.x;
    if (blockedY && gravity_.y * body.velocity.y > 0) body.velocity.y = before.y;
}

void World::step(float dt) {
    if (stepping_) {
        logOnce("physics.nested-step", "physics: step called from a contact listener; ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0) {
        logOnce("physics.bad-dt", "physics: step with a negative or non-finite dt ignored");
        return;
    }
    stepping_ = true;
    for (auto& [id, body] : bodies_) {
        if (body.def.type != BodyType::Kinematic) continue;
        body.def.x += body.velocity.x * dt;
        body.def.y += body.velocity.y * dt;
    }
    for (auto& [id, body] : bodies_) {
        if (body.def.type == BodyType::Dynamic) moveDynamic(id, body, dt);
    }
    reportContacts();
    stepping_ = false;
}

void World::reportContacts() {
    // An overlap starts only with a moving body, but once started it is followed
    // until it really ends: a block brought to rest inside a sensor stays inside.
    std::set<std::pair<BodyId, BodyId>> now;
    for (const auto& [sensorId, sensor] : bodies_) {
        if (!sensor.def.sensor) continue;
        for (const auto& [otherId, other] : bodies_) {
            if (otherId == sensorId || other.def.sensor) continue;
            const bool moving = other.def.type == BodyType::Dynamic ||
                                (other.def.type == BodyType::Kinematic &&
                                 (other.velocity.x != 0 || other.velocity.y != 0));
            if (!moving && !overlaps_.count({sensorId, otherId})) continue;
            if (rectsOverlap(sensor.def, other.def)) now.emplace(sensorId, otherId);
        }
    }

    std::vector<Contact> changes;
    for (const auto& pair : overlaps_) {
        if (!now.count(pair)) changes.push_back({pair.first, pair.second, false});
    }
    for (const auto& pair : now) {
        if (!overlaps_.count(pair)) changes.push_back({pair.first, pair.second, true});
    }
    overlaps_ = std::move(now);
    if (!listener_) return;

    // The listener may replace itself or remove bodies while it runs.
    const auto listener = listener_;
    for (const Contact& contact : changes) {
        if (!exists(contact.sensor) || !exists(contact.other)) continue;
        listener(contact);
    }
}

}  // namespace engine::physics
