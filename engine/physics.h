#pragma once
// A small 2D world of axis-aligned rectangles that never turn. Dynamic bodies
// are swept along x, then along y, and stop flush at the first obstacle, so a
// block at full speed never passes through a thin wall. Sensors stop nothing
// and report when a moving body starts or stops overlapping them.
//
// Positions are the top-left corner of a body in content units; y grows
// downwards. Edges closer than a thousandth of a unit count as touching, not
// overlapping, so bodies that meet flush can slide along each other.

#include <functional>
#include <map>
#include <set>
#include <utility>

namespace engine::physics {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// Static bodies never move; kinematic bodies move only by their velocity and
// pass through everything; dynamic bodies move by their velocity and gravity
// and are stopped by every other non-sensor body.
enum class BodyType { Static, Kinematic, Dynamic };

// Identifies a body of one world; 0 never names a body.
using BodyId = int;

struct BodyDef {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    BodyType type = BodyType::Static;
    bool sensor = false;  // stops nothing, is stopped by nothing, reports overlaps
    float density = 1;
    float friction = 0.2f;
    float bounce = 0;  // kept for completeness; bodies always stop without bouncing
};

// One change of overlap between a sensor and a moving body.
struct Contact {
    BodyId sensor = 0;
    BodyId other = 0;
    bool began = false;  // true when the overlap starts, false when it ends
};

class World {
public:
    // Adds a body and returns its id (ids are never reused).
    BodyId add(const BodyDef& def);

    // Removes a body; it reports no further contacts. Unknown ids are ignored.
    void remove(BodyId id);

    // True while the body is in the world.
    bool exists(BodyId id) const;

    // Changes how the body moves from the next step on.
    void setType(BodyId id, BodyType type);

    // The body's current type (Static for unknown ids).
    BodyType type(BodyId id) const;

    // Sets the velocity in units per second; it is kept while the body is
    // pressed against an obstacle, so the body moves again once it points away.
    void setLinearVelocity(BodyId id, Vec2 velocity);

    // The body's velocity in units per second.
    Vec2 linearVelocity(BodyId id) const;

    // Accepted for completeness; bodies never turn.
    void setAngularVelocity(BodyId id, float radiansPerSecond);

    // The body's top-left corner.
    Vec2 position(BodyId id) const;

    // Moves the body's top-left corner at once, ignoring obstacles.
    void setPosition(BodyId id, Vec2 topLeft);

    // The body's width and height.
    Vec2 size(BodyId id) const;

    // Sets the acceleration added to every dynamic body (default none).
    void setGravity(Vec2 gravity);

    // Advances the world by dt seconds: moves kinematic bodies, then dynamic
    // bodies in the order they were added, then reports sensor contacts.
    void step(float dt);

    // Sets the function told of every sensor contact change; it may add,
    // remove or change bodies. An empty function stops the reports.
    void setContactListener(std::function<void(const Contact&)> listener);

private:
    struct Body {
        BodyDef def;
        Vec2 velocity;
    };

    Body* find(BodyId id, const char* what);
    const Body* find(BodyId id, const char* what) const;
    void moveDynamic(BodyId id, Body& body, float dt);
    void reportContacts();

    std::map<BodyId, Body> bodies_;
    std::set<std::pair<BodyId, BodyId>> overlaps_;  // (sensor, other) pairs overlapping now
    std::function<void(const Contact&)> listener_;
    Vec2 gravity_;
    BodyId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace engine::physics
