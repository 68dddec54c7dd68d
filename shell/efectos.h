#pragma once
// The twelve effect presets (rain, candle flames, hearth fire, light motes,
// light flares, waterfall spray, water sheet, smoke, falling leaves, mist,
// dust, explosion) and the table of the scenes that use them. A preset with
// its scene's parameters gives the emitters, particle types and attachments
// the scene sets up; the table says, scene by scene, which preset with what,
// which emitters its flags start, and whether its emitters go to the effects
// layer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/particles.h"

namespace shell {

// An emitter of a scene: its name, point and angle, and the scale of its whole effect.
struct EmitterAt {
    std::string name;
    double x = 0, y = 0, angle = 0;
    double scale = 1;
};

// One particle type sent out by one emitter (rate per second, times in ms).
struct Attachment {
    std::string emitter, type;
    double rate = 0;
    double duration = 99999;
    double delay = 0;
};

// What a preset sets up in a scene.
struct EffectSetUp {
    std::vector<EmitterAt> emitters{};
    bool loop = true;
    std::vector<std::pair<std::string, engine::ParticleType>> types{};  // defined in this order
    std::vector<Attachment> attachments{};
};

// Which emitters of a row start while the scene is built.
struct StartRule {
    enum class Kind {
        AtBuild,     // all started at build
        When,        // started at build only once the flag is 1 (later by the scene)
        Unless,      // started at build unless the flag is 1
        Later,       // never at build: the scene starts them
        OnlyUnless,  // the whole row is set up only while the flag is 0
    };
    Kind kind = Kind::AtBuild;
    std::string flag{};
};
StartRule startsWhen(std::string flag);
StartRule startsUnless(std::string flag);
StartRule startedLater();
StartRule onlyUnless(std::string flag);

// One row of the scene table.
struct EffectUse {
    std::string scene;
    EffectSetUp setUp{};
    StartRule rule{};
    bool layer = false;  // the scene keeps its emitters in an effects layer
};

// The look of one scene's mist banks.
struct MistLook {
    double directionVariation, velocityStart, velocityVariation, rotationVariation, rotationChange;
    double fadeOutDelay, scaleStart, scaleVariation, emissionRadius, lifeTime;
};

// Sizes and delay of the spray where they differ (the cavern's own).
struct SprayLook {
    double splashSize = 78, splashHeight = 64, dropsSize = 40, dropsHeight = 32;
    double delay = 1;
};

// The presets with the parameters a scene gives them.
EffectSetUp rain();
EffectSetUp candleFlames(std::vector<EmitterAt> flames, double rate);
EffectSetUp hearthFire(EmitterAt fire, double rate);
EffectSetUp lightMotes(double rate, double scaleStart = 0.4, double scaleVariation = 0.6);
EffectSetUp lightFlares(double x, double y);
EffectSetUp waterfallSpray(std::vector<EmitterAt> sprays, double splashRadius, double dropsRadius,
                           SprayLook look = {});
EffectSetUp waterSheet();
EffectSetUp smoke();
EffectSetUp fallingLeaves(double y, double rate, char variant);
// `firstDuration`: how long the first emitter emits (the others 1000 ms).
EffectSetUp mist(std::vector<EmitterAt> banks, double rate, const MistLook& look, double firstDuration = 1000);
EffectSetUp dust(double rate, char variant);
EffectSetUp explosion();

// Every scene that shows effects, in the order of its rows.
const std::vector<EffectUse>& effectTable();
// True when the table has rows for the scene.
bool hasEffects(std::string_view scene);

// What a set-up left in place.
struct EffectsBuilt {
    std::vector<std::string> emitters;  // in creation order
    bool layer = false;
};
// Sets up a scene's effects, its emitters' groups added on top of `into`: all
// effects cleared, emitters created, types defined, attached, scaled, the ones
// the flags allow started, automatic updating started.
EffectsBuilt setUpEffects(std::string_view scene, engine::Group& into);

}  // namespace shell
