#pragma once
// Particle effects: named emitters that send out named particle types.
//
// An emitter sits at a point and owns a display group (not in any tree at
// first; the game inserts it where the effect is drawn). Its particles are
// pictures inside that group, placed in the group's units, so scaling the
// emitter scales the whole effect. Types are plain settings, looked up by
// name each time a particle is born; a particle keeps the settings it was
// born with even when its type is defined again.
//
// Angles are degrees clockwise from straight up: 0 up, 90 right, 180 down.
// All times are milliseconds, all speeds per second.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "engine/timing.h"

namespace engine {

// Change of a particle's tint per second, per colour component (0..255 scale).
struct ParticleColorChange {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The settings of one particle type. Designated initialisers must follow this
// member order:
//   imagePath, imageWidth, imageHeight, xReference, yReference, weight,
//   velocityStart, velocityVariation, velocityChange, directionVariation,
//   useEmitterRotation, autoOrientation, rotationStart, rotationVariation,
//   rotationChange, alphaStart, alphaVariation, fadeInSpeed, fadeOutDelay,
//   fadeOutSpeed, scaleStart, scaleVariation, scaleInSpeed, scaleOutDelay,
//   scaleOutSpeed, emissionShape, emissionRadius, killOutsideScreen, lifeTime,
//   blendMode, bounceX, bounceY, bounciness, colorChange.
//
// A "variation" of a speed, opacity or scale adds a random amount between 0
// and the variation (a negative one subtracts); a variation of an angle
// spreads it evenly to both sides, half the variation each way.
struct ParticleType {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    std::string imagePath{};
    double imageWidth = 0;
    double imageHeight = 0;
    // Point of the picture, from its top-left corner, at which the particle is
    // placed and about which it turns; the picture's centre when not given.
    std::optional<double> xReference{};
    std::optional<double> yReference{};
    // Pull of gravity, positive down: 1 adds one unit per frame to the falling
    // speed on every frame of 30 fps (900 units/s per second).
    double weight = 0;
    double velocityStart = 0;      // units/s at birth
    double velocityVariation = 0;  // random extra units/s
    // Change of speed per second; a change that would carry the speed through
    // zero stops the particle's own travel instead of reversing it.
    double velocityChange = 0;
    double directionVariation = 0;  // degrees, spread about the direction
    // true: particles travel along the emitter's angle; false: they travel
    // straight up (before the spread), whatever the emitter's angle.
    bool useEmitterRotation = true;
    // The picture turns to face its direction of travel (rotation settings unused).
    bool autoOrientation = false;
    double rotationStart = 0;      // degrees at birth
    double rotationVariation = 0;  // degrees, spread about rotationStart
    double rotationChange = 0;     // degrees per second
    double alphaStart = 1;
    double alphaVariation = 0;
    // Opacity gained per second from birth (up to 1) until fadeOutDelay.
    double fadeInSpeed = 0;
    // Time after birth from which the opacity changes by fadeOutSpeed per
    // second instead (negative fades). kNever: no such phase.
    double fadeOutDelay = kNever;
    double fadeOutSpeed = 0;
    double scaleStart = 1;
    double scaleVariation = 0;
    // Growth of the scale per second from birth until scaleOutDelay, after which
    // it changes by scaleOutSpeed per second instead. The scale stops at 0.
    double scaleInSpeed = 0;
    double scaleOutDelay = kNever;
    double scaleOutSpeed = 0;
    // Where particles are born, about the emitter's point: 0 at the point
    // itself (emissionRadius unused); 1 anywhere on a horizontal line of length
    // emissionRadius centred on it; 2 anywhere inside a circle of radius emissionRadius.
    int emissionShape = 0;
    double emissionRadius = 0;
    // A particle whose point leaves the 480x320 content area by more than its
    // own size is removed at once.
    bool killOutsideScreen = false;
    double lifeTime = 1000;
    // "add": the particle lightens what lies beneath; anything else draws normally.
    std::string blendMode{};
    // Bounce off the left/right and top/bottom edges of the content area,
    // keeping `bounciness` of the speed. Assumes the emitter's group is not turned.
    bool bounceX = false;
    bool bounceY = false;
    double bounciness = 1;
    ParticleColorChange colorChange{};
};

class Particles {
public:
    // Automatic updating registers on frameListeners; the clock keeps it to one
    // step per frame.
    Particles(const Clock& clock, Listeners<>& frameListeners);
    ~Particles();
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    // Creates an emitter at rest at (x, y); a name already in use is replaced
    // (its group removed from the display tree with its particles). `reserved`
    // has no effect. A looping emitter starts its attachments over once all
    // their durations have run out; otherwise it falls silent.
    void createEmitter(std::string_view name, double x, double y, double angleDeg, bool reserved, bool loop);
    // The emitter's display group, placed at its point; null for an unknown
    // name or once the group was removed from the tree by someone else.
    Group* emitterGroup(std::string_view name) const;
    // Defines (or replaces) a particle type; emitters use it from their next birth on.
    void defineType(std::string_view name, ParticleType settings);
    // After the emitter starts and `delayMs` has passed, emits the type at
    // `ratePerSecond` (fractions allowed) for `durationMs`.
    void attach(std::string_view emitter, std::string_view type, double ratePerSecond, double durationMs,
                double delayMs);
    // Draws the whole effect larger or smaller by `factor`.
    void setEmitterScale(std::string_view name, double factor);
    // Begins emission (delays count from now); no change while it runs.
    void startEmitter(std::string_view name);
    // Begins emission afresh, also while it runs: every attachment starts over
    // from now, so a burst that is set off again plays whole once more.
    void restartEmitter(std::string_view name);
    // Ends emission; live particles finish their lives.
    void stopEmitter(std::string_view name);
    // Advances everything on every frame from now on; a second call changes nothing.
    void startAutoUpdate();
    // True while automatic updating runs.
    bool autoUpdating() const { return listener_.has_value(); }
    // Removes every emitter (its group leaves the tree) and type, and ends
    // automatic updating. Safe at any time.
    void cleanUp();
    // Advances every emitter and particle by dtMs.
    void update(double dtMs);
    // Restarts the random numbers that shape particles at birth.
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    // True when an emitter (or type) of that name exists.
    bool hasEmitter(std::string_view name) const;
    bool hasType(std::string_view name) const;
    // Particles of the emitter alive now, and born since it was created.
    int liveCount(std::string_view name) const;
    int bornCount(std::string_view name) const;

private:
    struct Emitter;
    struct TypeDef;
    struct Particle;
    struct Step;

    Emitter* find(std::string_view name, std::string_view action) const;
    void removeEmitter(Emitter& e);
    void updateEmitter(Emitter& e, double dtMs);
    void emit(Emitter& e, double dtMs, const Step& step);
    void emitUpTo(Emitter& e, std::size_t attachment, double until, double after, const Step& step);
    void birth(Emitter& e, const std::string& type, double headStartMs, const Step& step);
    bool advance(Particle& p, double dtMs, const Step& step);
    static double scaleAt(const Particle& p, const ParticleType& s);
    void release(Emitter& e, Particle& p);
    double uniform();

    const Clock& clock_;
    Listeners<>& frameListeners_;
    std::optional<ListenerId> listener_;
    std::optional<std::uint64_t> lastAutoFrame_;
    std::map<std::string, std::unique_ptr<Emitter>, std::less<>> emitters_;
    std::map<std::string, std::shared_ptr<const TypeDef>, std::less<>> types_;
    std::mt19937 random_{1};
};

}  // namespace engine
