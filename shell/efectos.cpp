// The effect presets as data: each particle type with every setting the game
// passes (in the engine's member order; what a type does not pass keeps the
// particle package's default), each preset's emitters and attachments, and
// the table of the 43 scenes that show effects.

#include "shell/efectos.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/state.h"

namespace shell {
namespace {

using engine::ParticleType;

// clang-format off
const ParticleType kLluvia{
    .imagePath = "Graficos/Eflluvia.png", .imageWidth = 8, .imageHeight = 32, .xReference = 4, .yReference = 32,
    .weight = 0.8, .velocityStart = 0, .velocityVariation = 100, .directionVariation = 80,
    .useEmitterRotation = true, .autoOrientation = true, .alphaStart = 0, .fadeInSpeed = 3,
    .fadeOutDelay = 500, .fadeOutSpeed = -0.75, .scaleStart = 0.3, .scaleVariation = 0.3,
    .emissionShape = 1, .emissionRadius = 400, .killOutsideScreen = true, .lifeTime = 1500};

// The candle flame, also the base that kLlamaGrande copies, so a change here reaches the hearths
// as well, except for the picture, its size, the scale variation and the blend mode. It has to be
// defined above kLlamaGrande, because constants in one file are initialised from top to bottom.
const ParticleType kLlama{
    .imagePath = "Graficos/Efllama.png", .imageWidth = 15, .imageHeight = 23, .velocityStart = 3,
    .velocityVariation = 5, .directionVariation = 0, .useEmitterRotation = true, .rotationVariation = 10,
    .rotationChange = 5, .alphaStart = 0, .fadeInSpeed = 0.5, .fadeOutDelay = 800, .fadeOutSpeed = -0.2,
    .scaleStart = 0.75, .scaleVariation = 0.75, .emissionShape = 1, .emissionRadius = 1,
    .killOutsideScreen = false, .lifeTime = 10000};

// The hearth's fire is the candle flame larger, additive, less varied in size.
const ParticleType kLlamaGrande = [] {
    // A copy by value: the assignments below leave the candle flame as it is, and every setting
    // not assigned here follows kLlama, such as the fade-out delay of 800 and the life of 10000.
    ParticleType t = kLlama;
    t.imagePath = "Graficos/efllamag.png";
    t.imageWidth = 64;
    t.imageHeight = 75;
    t.scaleVariation = 0.5;
    t.blendMode = "add";
    return t;
}();

// The scaleStart and scaleVariation given here are placeholders in practice: lightMotes, the one
// user of this type, overwrites both on its own copy. To change the size of the motes, change the
// arguments in the table rows.
const ParticleType kLuz{
    .imagePath = "Graficos/particula.png", .imageWidth = 20, .imageHeight = 20, .weight = -0.08,
    .velocityStart = 5, .velocityVariation = 10, .velocityChange = -10, .directionVariation = 200,
    .useEmitterRotation = false, .autoOrientation = false, .rotationStart = 90, .rotationVariation = 90,
    .alphaStart = 0, .alphaVariation = 0.3, .fadeInSpeed = 3, .fadeOutDelay = 8000, .fadeOutSpeed = -0.5,
    .scaleStart = 0.4, .scaleVariation = 0.6, .emissionShape = 1, .emissionRadius = 500,
    .killOutsideScreen = true, .lifeTime = 10000, .blendMode = "add"};

// No fade-in speed, and a fade-out that starts with the end of life: a flare never fades.
const ParticleType kPluz{
    .imagePath = "Graficos/flare.png", .imageWidth = 128, .imageHeight = 128, .directionVariation = 10,
    .useEmitterRotation = false, .rotationVariation = 180, .rotationChange = 10, .alphaStart = 0.3,
    .alphaVariation = 0.2, .fadeOutDelay = 10000, .fadeOutSpeed = 10000, .scaleStart = 2, .scaleInSpeed = 1,
    .scaleOutDelay = 1000, .scaleOutSpeed = -1, .killOutsideScreen = false, .lifeTime = 10000,
    .blendMode = "add"};

// The picture size and emission radius are replaced by waterfallSpray for each waterfall; the
// speeds, fades and scales are shared by all of them.
const ParticleType kSplash{
    .imagePath = "Graficos/foam.png", .imageWidth = 78, .imageHeight = 64, .yReference = 16, .weight = 0,
    .velocityStart = 50, .velocityVariation = 10, .velocityChange = -1.5, .directionVariation = 10,
    .autoOrientation = false, .alphaStart = 0, .fadeInSpeed = 2.5, .fadeOutDelay = 350, .fadeOutSpeed = -1.75,
    .scaleStart = 0.005, .scaleVariation = 1.5, .scaleInSpeed = 4, .scaleOutDelay = 250, .scaleOutSpeed = 0,
    .emissionShape = 1, .emissionRadius = 30, .killOutsideScreen = false, .lifeTime = 1000};

// Like kSplash, this takes its picture size and radius from waterfallSpray. Its start speed of 250
// against the foam's 50, together with a weight, makes the drops leap out of the foam and fall.
const ParticleType kDrops{
    .imagePath = "Graficos/drops.png", .imageWidth = 40, .imageHeight = 32, .weight = 0.4,
    .velocityStart = 250, .velocityVariation = 50, .velocityChange = -1.5, .directionVariation = 30,
    .autoOrientation = false, .alphaStart = 0, .fadeInSpeed = 1.5, .fadeOutDelay = 500, .fadeOutSpeed = -1.75,
    .scaleStart = 0.01, .scaleVariation = 1.5, .scaleInSpeed = 3, .scaleOutDelay = 500, .scaleOutSpeed = 0,
    .emissionShape = 1, .emissionRadius = 40, .killOutsideScreen = false, .lifeTime = 1000};

const ParticleType kAgua1{
    .imagePath = "Graficos/agua1.png", .imageWidth = 64, .imageHeight = 64, .weight = 0.4, .velocityStart = 0,
    .velocityVariation = 25, .useEmitterRotation = true, .autoOrientation = false, .rotationStart = 90,
    .alphaStart = 0, .fadeInSpeed = 1.5, .fadeOutDelay = 500, .fadeOutSpeed = -0.5, .scaleStart = 0.1,
    .scaleVariation = 1, .scaleInSpeed = 1, .emissionShape = 1, .emissionRadius = 25,
    .killOutsideScreen = true, .lifeTime = 3000};

// The second layer of the water sheet: it inherits weight, fades and life from kAgua1, but grows
// faster (1.5 against 1) and is emitted over twice the radius (50 against 25), so the two pictures
// do not move in step.
const ParticleType kAgua2 = [] {
    ParticleType t = kAgua1;
    t.imagePath = "Graficos/agua2.png";
    t.scaleInSpeed = 1.5;
    t.emissionRadius = 50;
    return t;
}();

const ParticleType kSmoke{
    .imagePath = "Graficos/img_smoke.png", .imageWidth = 20, .imageHeight = 32, .weight = 0, .velocityStart = 50,
    .useEmitterRotation = false, .autoOrientation = false, .rotationVariation = 10, .rotationChange = 10,
    .alphaStart = 0, .fadeInSpeed = 0.3, .fadeOutDelay = 1500, .fadeOutSpeed = -1, .scaleStart = 0.25,
    .scaleVariation = 0.5, .scaleInSpeed = 2.2, .emissionShape = 0, .emissionRadius = 140,
    .killOutsideScreen = true, .lifeTime = 6000, .blendMode = "add", .bounceX = false, .bounceY = false,
    .bounciness = 0.75};

// A leaf of the three pictures; weight and fade-in by variant.
ParticleType hoja(const char* picture, double weight, double alphaStart, double fadeIn) {
    // The leaf begins to fade at 9000 of its 15000 ms life, which leaves 6000 ms for the fade.
    // Settings written here are common to every leaf of variants A, B and C; only the four
    // parameters tell them apart.
    return {.imagePath = picture, .imageWidth = 50, .imageHeight = 50, .weight = weight, .velocityStart = 5,
            .velocityVariation = 10, .directionVariation = 15, .useEmitterRotation = true,
            .rotationVariation = 360, .rotationChange = 20, .alphaStart = alphaStart, .fadeInSpeed = fadeIn,
            .fadeOutDelay = 9000, .fadeOutSpeed = -0.2, .scaleStart = 0.3, .scaleVariation = 0.1,
            .emissionShape = 1, .emissionRadius = 480, .killOutsideScreen = false, .lifeTime = 15000};
}

// Turns a MistLook into a particle type. Picture, alpha and fade speeds are fixed for all banks,
// and the look supplies movement, size and timing. Alpha starts at 0 with a fade-in, so a bank
// gathers gradually instead of popping into view.
ParticleType fog(const MistLook& m) {
    return {.imagePath = "Graficos/smoke_whispery_bright.png", .imageWidth = 64, .imageHeight = 64,
            .velocityStart = m.velocityStart, .velocityVariation = m.velocityVariation,
            .directionVariation = m.directionVariation, .useEmitterRotation = true,
            .rotationVariation = m.rotationVariation, .rotationChange = m.rotationChange, .alphaStart = 0,
            .fadeInSpeed = 0.7, .fadeOutDelay = m.fadeOutDelay, .fadeOutSpeed = -0.2, .scaleStart = m.scaleStart,
            .scaleVariation = m.scaleVariation, .emissionShape = 1, .emissionRadius = m.emissionRadius,
            .killOutsideScreen = false, .lifeTime = m.lifeTime};
}

// No start speed is passed: the dust drifts by its weight and its negative spread.
ParticleType polvo(double rotationChange, double alphaStart, double scaleStart, double scaleVariation) {
    // The four parameters are what separates the two variants in dust; weight, radius and life are
    // common to both. The grains start to fade at 1000 ms of a 5000 ms life.
    return {.imagePath = "Graficos/polvov2.png", .imageWidth = 64, .imageHeight = 64, .weight = 0.05,
            .velocityVariation = -50, .directionVariation = 10, .useEmitterRotation = false,
            .rotationVariation = 360, .rotationChange = rotationChange, .alphaStart = alphaStart,
            .fadeInSpeed = 1.5, .fadeOutDelay = 1000, .fadeOutSpeed = -0.5, .scaleStart = scaleStart,
            .scaleVariation = scaleVariation, .scaleInSpeed = 1, .scaleOutDelay = 500, .scaleOutSpeed = 0.01,
            .emissionShape = 1, .emissionRadius = 300, .killOutsideScreen = false, .lifeTime = 5000};
}

// The slowest part of the explosion: it lives 3000 ms, longer than the other four types, and
// explosion holds it back so that it rises after the fireballs have been thrown.
const ParticleType kExplosionSmoke{
    .imagePath = "Graficos/smoke1_light_dark.png", .imageWidth = 64, .imageHeight = 64, .velocityVariation = 50,
    .directionVariation = 360, .useEmitterRotation = false, .rotationVariation = 360, .rotationChange = 30,
    .alphaStart = 0, .fadeInSpeed = 1.5, .fadeOutDelay = 500, .fadeOutSpeed = -0.5, .scaleStart = 0.5,
    .scaleVariation = 0.5, .scaleInSpeed = 1, .scaleOutDelay = 500, .scaleOutSpeed = 0.01, .emissionShape = 2,
    .emissionRadius = 30, .killOutsideScreen = false, .lifeTime = 3000};

// The colour change lowers the three channels by unequal amounts, 25, 50 and 75, so the fire
// shifts in hue as it ages instead of merely darkening.
const ParticleType kFireballSlow{
    .imagePath = "Graficos/fireball_medium.png", .imageWidth = 64, .imageHeight = 64, .velocityStart = 50,
    .velocityVariation = 25, .velocityChange = -2, .directionVariation = 360, .useEmitterRotation = false,
    .rotationVariation = 360, .rotationChange = 20, .alphaStart = 0, .alphaVariation = 0.25, .fadeInSpeed = 2,
    .fadeOutDelay = 500, .fadeOutSpeed = -0.75, .scaleStart = 0.1, .scaleVariation = 0.2, .scaleInSpeed = 2,
    .scaleOutDelay = 1000, .scaleOutSpeed = -0.01, .emissionShape = 2, .emissionRadius = 5,
    .killOutsideScreen = false, .lifeTime = 2000, .blendMode = "add", .colorChange = {-25, -50, -75}};

// Turns the opposite way to kFireballSlow (-20 against 20) and starts at alpha 1 instead of 0, so
// it is seen first while the slow one is still fading in.
const ParticleType kFireballBright{
    .imagePath = "Graficos/fireball_bright.png", .imageWidth = 64, .imageHeight = 64, .velocityStart = 75,
    .velocityVariation = 15, .velocityChange = -2, .directionVariation = 360, .useEmitterRotation = false,
    .rotationVariation = 360, .rotationChange = -20, .alphaStart = 1, .alphaVariation = 0.25, .fadeInSpeed = 2,
    .fadeOutDelay = 300, .fadeOutSpeed = -3, .scaleStart = 0.1, .scaleVariation = 0.2, .scaleInSpeed = 3,
    .scaleOutDelay = 500, .scaleOutSpeed = -0.01, .emissionShape = 2, .emissionRadius = 30,
    .killOutsideScreen = false, .lifeTime = 2000, .blendMode = "add", .colorChange = {-25, -50, -75}};

// Fade-out and scale-out both have a delay of 0, so a spark begins to die as soon as it is born.
// The wide speed spread, 150 on top of 200, keeps the sparks from forming a ring.
const ParticleType kExplosionSparks{
    .imagePath = "Graficos/spark_with_trail.png", .imageWidth = 8, .imageHeight = 32, .velocityStart = 200,
    .velocityVariation = 150, .velocityChange = -2, .directionVariation = 360, .useEmitterRotation = false,
    .autoOrientation = true, .rotationVariation = 360, .alphaStart = 0.5, .alphaVariation = 0.5,
    .fadeInSpeed = 0, .fadeOutDelay = 0, .fadeOutSpeed = -1, .scaleStart = 1.5, .scaleVariation = 0.5,
    .scaleInSpeed = 1, .scaleOutDelay = 0, .scaleOutSpeed = -0.5, .killOutsideScreen = false,
    .lifeTime = 2000, .blendMode = "add"};

// Uses the same picture as kPluz, but where that flare holds its alpha, this one starts fading and
// shrinking at once and lives 1000 ms instead of 10000.
const ParticleType kExplosionFlash{
    .imagePath = "Graficos/flare.png", .imageWidth = 128, .imageHeight = 128, .directionVariation = 360,
    .useEmitterRotation = false, .rotationVariation = 360, .rotationChange = 0, .alphaStart = 1,
    .fadeInSpeed = 1, .fadeOutDelay = 0, .fadeOutSpeed = -1, .scaleStart = 2, .scaleInSpeed = 1,
    .scaleOutDelay = 0, .scaleOutSpeed = -1, .killOutsideScreen = false, .lifeTime = 1000, .blendMode = "add"};

// The look of the mist banks, scene by scene:
//                                  direction  speed, spread  rotation, change  fade-out  scale, spread  radius  life
constexpr MistLook kNieblaCopa     {15,        5, 5,          360, 30,          30000,    0.75, 0.75,    20,     30000};
// The values are positional and all numeric, so two swapped columns would still compile. Here the
// fade-out delay equals the life, 50000 each, so the bank keeps its alpha until it expires.
constexpr MistLook kNieblaMiradorI {10,        5, 5,          360, 20,          50000,    0.75, 0.75,    10,     50000};
constexpr MistLook kNieblaMiradorD {15,        3, 3,          30, 10,           30000,    0.75, 0.75,    20,     30000};
// The fade-out starts at 60000 of a 100000 ms life, so this bank thins out before it ends, unlike
// those whose two times are equal.
constexpr MistLook kNieblaVentana  {15,        5, 2,          360, 30,          60000,    2, 1,          60,     100000};
constexpr MistLook kNieblaTorre    {15,        6, 4,          360, 30,          60000,    0.75, 0.75,    30,     100000};
constexpr MistLook kNieblaJardines {15,        2, 1,          180, 30,          60000,    0.75, 0.75,    30,     100000};
// clang-format on

// Attaches every type to every emitter at its rate, for ever after (99999 ms, delay 0).
void attachAll(EffectSetUp& s, const std::vector<std::pair<std::string, double>>& rates, double delay = 0) {
    // Makes one attachment for each pair of emitter and type: the three waterfalls of E119RIO with
    // two types give six. The emitters must already be in the set-up, since an empty list yields
    // no attachments, and each type name must match an entry of s.types, which is not checked
    // here.
    for (const EmitterAt& e : s.emitters)
        for (const auto& [type, rate] : rates) s.attachments.push_back({e.name, type, rate, 99999, delay});
}

}  // namespace

// Stores the flag's name, not its value. The flag is read when the scene is set up, so a row made
// once in the table follows the state of the game on each entry.
StartRule startsWhen(std::string flag) { return {StartRule::Kind::When, std::move(flag)}; }
// With the flag set, the emitters are still created and attached but stay stopped, so the scene
// can start them by name. Compare onlyUnless, which leaves them out altogether.
StartRule startsUnless(std::string flag) { return {StartRule::Kind::Unless, std::move(flag)}; }
// The flag stays empty and is not looked up, since startsAtBuild answers false for this kind
// before reading any flag.
StartRule startedLater() { return {StartRule::Kind::Later, {}}; }
// With the flag set, setUpEffects drops the whole row: no emitter exists, its name is not reported
// and its layer request does not count.
StartRule onlyUnless(std::string flag) { return {StartRule::Kind::OnlyUnless, std::move(flag)}; }

// The name "lluvia" ties the type to its attachment, and the emitter's name ties the attachment to
// its emitter. Every preset here relies on such matching names, so rename both ends together.
EffectSetUp rain() {
    EffectSetUp s{.emitters = {{"Elluvia", 240, 20, 0}}, .loop = true, .types = {{"lluvia", kLluvia}}};
    attachAll(s, {{"lluvia", 50}});
    return s;
}

// The rate applies to each flame, not to the group: E101SALON has eight flames at rate 2 each.
EffectSetUp candleFlames(std::vector<EmitterAt> flames, double rate) {
    EffectSetUp s{.emitters = std::move(flames), .loop = true, .types = {{"llama", kLlama}}};
    // Has to work from s.emitters, because `flames` has been moved from by now.
    attachAll(s, {{"llama", rate}});
    return s;
}

// Registers its type under the same name as candleFlames, "llama", with other settings. That works
// while no scene uses both presets; in one scene the two definitions would share a name.
EffectSetUp hearthFire(EmitterAt fire, double rate) {
    EffectSetUp s{.emitters = {std::move(fire)}, .loop = true, .types = {{"llama", kLlamaGrande}}};
    attachAll(s, {{"llama", rate}});
    return s;
}

EffectSetUp lightMotes(double rate, double scaleStart, double scaleVariation) {
    // A copy, so the scale asked for by one scene does not carry over to the next row: E109ENTRADA
    // takes 0.5 and 0.8 without affecting E110PUERTA.
    ParticleType luz = kLuz;
    luz.scaleStart = scaleStart;
    luz.scaleVariation = scaleVariation;
    EffectSetUp s{.emitters = {{"ELUZ", 240, 300, 0}}, .loop = true, .types = {{"luz", luz}}};
    attachAll(s, {{"luz", rate}});
    return s;
}

// In E505ESPEJOS this stands beside a row of candle flames. Each row keeps its own start rule, so
// the flares start with the scene while the candles wait for "antorcha".
EffectSetUp lightFlares(double x, double y) {
    EffectSetUp s{.emitters = {{"ELUZ", x, y, 180}}, .loop = false, .types = {{"pluz", kPluz}}};
    attachAll(s, {{"pluz", 0.4}});
    return s;
}

// Builds foam and drops for one or more waterfalls. The radii and the look hold for every emitter
// of the call, so falls that differ in size within a scene are told apart by each emitter's scale,
// as in E119RIO with 0.38, 0.35 and 0.3.
EffectSetUp waterfallSpray(std::vector<EmitterAt> sprays, double splashRadius, double dropsRadius, SprayLook look) {
    ParticleType splash = kSplash, drops = kDrops;
    splash.imageWidth = look.splashSize;
    splash.imageHeight = look.splashHeight;
    splash.emissionRadius = splashRadius;
    drops.imageWidth = look.dropsSize;
    drops.imageHeight = look.dropsHeight;
    drops.emissionRadius = dropsRadius;
    EffectSetUp s{.emitters = std::move(sprays), .loop = true, .types = {{"Splash", splash}, {"Drops", drops}}};
    // The delay holds back foam and drops alike. E121CAVERNA passes 1000, so its spray begins a
    // second after the water sheet that feeds it.
    attachAll(s, {{"Drops", 5}, {"Splash", 3}}, look.delay);
    return s;
}

// Lays two water pictures over each other from a single emitter, at rates 20 and 15. Its type and
// emitter names differ from those of waterfallSpray, which lets E121CAVERNA use both presets at
// once.
EffectSetUp waterSheet() {
    EffectSetUp s{.emitters = {{"ECASCADA", 90, 10, 10}}, .loop = true, .types = {{"agua1", kAgua1}, {"agua2", kAgua2}}};
    attachAll(s, {{"agua1", 20}, {"agua2", 15}});
    return s;
}

EffectSetUp smoke() {
    EffectSetUp s{.emitters = {{"EHUMO", 240, 128, 0}}, .loop = true, .types = {{"Smoke", kSmoke}}};
    attachAll(s, {{"Smoke", 2}});
    return s;
}

// The rate is for each leaf picture, so the variant also decides how dense the fall is: at rate 1,
// variant A attaches three types at 1 each and variant B two.
EffectSetUp fallingLeaves(double y, double rate, char variant) {
    EffectSetUp s{.emitters = {{"EHOJAS", 240, y, 180}}, .loop = true};
    // clang-format off
    switch (variant) {
    case 'A':
        s.types = {{"hojas",  hoja("Graficos/efhoja2.png", 0.008, 0.5, 0.2)},
                   {"hojas2", hoja("Graficos/efhoja1.png", 0.008, 0.5, 0.2)},
                   {"hojas3", hoja("Graficos/efhoja3.png", 0.008, 1,   0.5)}};
        break;
    case 'B':
        s.types = {{"hojas",  hoja("Graficos/efhoja2.png", 0.005, 0.5, 0.2)},
                   {"hojas3", hoja("Graficos/efhoja3.png", 0.005, 0.5, 0.2)}};
        break;
    // Any letter other than 'A' or 'B' also ends up here, so a mistyped variant gives the leaves
    // of 'C' and no error.
    default:  // 'C'
        s.types = {{"hojas",  hoja("Graficos/efhoja2.png", 0.005, 1,   0.5)},
                   {"hojas3", hoja("Graficos/efhoja3.png", 0.005, 1,   0.5)}};
        break;
    }
    // clang-format on
    std::vector<std::pair<std::string, double>> rates;
    // The rates are read back from the types just chosen, so a picture added to a variant is
    // attached without a second list to keep in step.
    for (const auto& t : s.types) rates.emplace_back(t.first, rate);
    attachAll(s, rates);
    return s;
}

// firstDuration lengthens the burst of the first bank alone. For E211MIRADORI it is 1500, so
// ENEBLINA emits for 1500 ms while ENEBLINAB and ENEBLINAC emit for 1000, which makes the order of
// the banks in the table matter.
EffectSetUp mist(std::vector<EmitterAt> banks, double rate, const MistLook& look, double firstDuration) {
    EffectSetUp s{.emitters = std::move(banks), .loop = false, .types = {{"Fog", fog(look)}}};
    // One short burst per entry: the banks drift for their life and are not renewed.
    for (std::size_t i = 0; i < s.emitters.size(); ++i)
        s.attachments.push_back({s.emitters[i].name, "Fog", rate, i == 0 ? firstDuration : 1000, 0});
    return s;
}

EffectSetUp dust(double rate, char variant) {
    // Every letter but 'A' selects the second look: dust that turns faster (15 against 5), starts
    // fainter (0.5 against 0.6) and is larger, with a start scale of 1 against 0.7.
    const ParticleType t = variant == 'A' ? polvo(5, 0.6, 0.7, 1) : polvo(15, 0.5, 1, 1.5);
    EffectSetUp s{.emitters = {{"EPOLVO", 240, -20, 180}}, .loop = false, .types = {{"polvo", t}}};
    attachAll(s, {{"polvo", rate}});
    return s;
}

// The last particles to go are the smoke: emission ends at 750 + 500 = 1250 ms and a puff lives
// 3000 ms, so the burst is over about 4250 ms after the start. Its row is startedLater, so nothing
// is seen until the scene starts EEXPLOSION by name.
EffectSetUp explosion() {
    // clang-format off
    return {.emitters = {{"EEXPLOSION", 220, 175, 0}},
            .loop = false,
            .types = {{"ExplosionSmoke", kExplosionSmoke}, {"FireballSlow", kFireballSlow},
                      {"FireballBright", kFireballBright}, {"ExplosionSparks", kExplosionSparks},
                      {"ExplosionFlash", kExplosionFlash}},
            // One start, one burst: flash and fireballs at once, sparks from 100 ms, smoke from 750 ms.
            .attachments = {{"EEXPLOSION", "ExplosionSmoke",  20,  500, 750},
                            {"EEXPLOSION", "FireballSlow",    30,  400, 0},
                            {"EEXPLOSION", "FireballBright",  30,  400, 0},
                            {"EEXPLOSION", "ExplosionSparks", 100, 100, 100},
                            {"EEXPLOSION", "ExplosionFlash",  50,  100, 0}}};
    // clang-format on
}

// Built once, on the first call, and unchanged afterwards, so pointers to its rows stay valid;
// setUpEffects depends on that. A scene may have several rows, which are merged into one set-up,
// so emitter and type names must not clash among the rows of one scene.
const std::vector<EffectUse>& effectTable() {
    // clang-format off
    static const std::vector<EffectUse> table = {
        // scene          preset with the scene's emitters (name, x, y, angle, scale) and rates          start rule          effects layer
        {"E000PORTONES",  rain()},
        {"E001ENTRADA",   rain()},
        {"E002ARBOL",     rain()},
        {"E003MADRIGUERA", rain()},
        {"E101SALON",     candleFlames({{"Ellama", 25, 8, 0, 0.7}, {"Ellama2", 455, 8, 0, 0.7}, {"Ellama3", 97.75, 18, 0, 0.4},
                                        {"Ellama4", 380.5, 18, 0, 0.4}, {"Ellama5", 193, 19, 0, 0.4}, {"Ellama6", 218, 10, 0, 0.4},
                                        {"Ellama7", 272, 10, 0, 0.4}, {"Ellama8", 292, 19, 0, 0.4}}, 2)},
        {"E505ESPEJOS",   lightFlares(240, -10)},
        {"E505ESPEJOS",   candleFlames({{"Ellama", 17, 115, 0}, {"Ellama2", 185, 26, 0}, {"Ellama3", 297, 24, 0},
                                        {"Ellama4", 455, 112, 0}}, 6),                                   startsWhen("antorcha")},
        {"E218COCINA",    hearthFire({"Ellama", 312, 205, 0, 0.5}, 1),                                    startsWhen("fuegoe")},
        {"E305CHIMENEA",  hearthFire({"Ellama", 258, 170, 0, 1.8}, 4),                                    startsUnless("egroja")},
        {"E305INTERIOR",  hearthFire({"Ellama", 260, 175, 0}, 4),                                         startsUnless("egroja")},
        {"E109ENTRADA",   lightMotes(4, 0.5, 0.8)},
        {"E110PUERTA",    lightMotes(4)},
        {"E701PASAJEA",   lightMotes(5)},
        {"E503JABBER",    lightFlares(60, 70)},
        {"E513YUNQUE",    lightFlares(240, 150)},
        {"E113ESTANQUE",  waterfallSpray({{"ECASCADAC", 310, 120, 10, 0.3}}, 30, 40)},
        {"E118SENDERO",   waterfallSpray({{"ECASCADAC", 405, 27, 10, 0.25}}, 30, 30)},
        {"E119RIO",       waterfallSpray({{"ECASCADAA", 190, 95, 0, 0.38}, {"ECASCADAB", 348, 100, -10, 0.35},
                                          {"ECASCADAC", 450, 105, 0, 0.3}}, 30, 30),                      {},                 true},
        {"E120ESPEJO",    waterfallSpray({{"ECASCADAA", 18, 150, 0, 0.8}, {"ECASCADAB", 475, 160, -10, 0.8}}, 20, 20)},
        {"E121CAVERNA",   waterSheet(),                                                                  onlyUnless("cascadad"), true},
        {"E121CAVERNA",   waterfallSpray({{"ECASCADAB", 110, 340, 0}}, 25, 25, {64, 64, 32, 32, 1000}),  onlyUnless("cascadad"), true},
        {"E508HUBAGUA",   waterfallSpray({{"ECASCADAC", 145, 230, -15, 0.6}}, 30, 30)},
        {"E510AGUA",      waterfallSpray({{"ECASCADAC", 252, 175, 0, 0.32}}, 30, 30)},
        {"E114HONGO",     smoke(),                                                                       {},                 true},
        {"E201PASAJE",    fallingLeaves(0, 1, 'A')},
        {"E702PASAJEB",   fallingLeaves(0, 1, 'A')},
        {"E203BOSQUES",   fallingLeaves(20, 1, 'B'),                                                     {},                 true},
        {"E204TRONCO",    fallingLeaves(20, 1, 'B'),                                                     {},                 true},
        {"E213DCABANA",   fallingLeaves(-20, 0.8, 'C')},
        {"E214CARRETA",   fallingLeaves(-20, 0.6, 'C')},
        {"E301VILLA",     fallingLeaves(-10, 0.8, 'C')},
        {"E302CASA",      fallingLeaves(-10, 0.8, 'C')},
        {"E210COPA",      mist({{"ENEBLINA", 0, 350, 90}, {"ENEBLINAB", 250, 350, 90}}, 6, kNieblaCopa)},
        {"E211MIRADORI",  mist({{"ENEBLINA", 20, 205, 90, 0.7}, {"ENEBLINAB", 200, 205, 90, 0.6},
                                {"ENEBLINAC", 110, 205, 90, 0.7}}, 5, kNieblaMiradorI, 1500),              {},                 true},
        {"E212MIRADORD",  mist({{"ENEBLINA", 0, 130, 90}, {"ENEBLINAB", 250, 50, 90}}, 5, kNieblaMiradorD)},
        {"E212VENTANA",   mist({{"ENEBLINA", 150, 240, 90}}, 4, kNieblaVentana)},
        {"E601TORRE",     mist({{"ENEBLINA", 165, 25, 90}}, 5, kNieblaTorre)},
        {"E602ENTRADA",   mist({{"ENEBLINA", 230, 10, 90}}, 5, kNieblaTorre)},
        {"E605JARDINES",  mist({{"ENEBLINA", 10, 10, 90}}, 5, kNieblaJardines)},
        {"E501ENTRADA",   dust(0.5, 'A')},
        {"E507FOSO",      dust(0.4, 'A')},
        {"E703PASAJEC",   dust(1, 'A')},
        {"E502MAZMORRA",  dust(0.4, 'B')},
        {"E504HUB",       dust(0.4, 'B')},
        {"E514MURO",      explosion(),                                                                   startedLater()},
    };
    // clang-format on
    return table;
}

// Looks at the table alone and ignores the start rules: E121CAVERNA counts as having effects even
// when "cascadad" is set and setUpEffects builds nothing for it.
bool hasEffects(std::string_view scene) {
    for (const EffectUse& u : effectTable())
        if (u.scene == scene) return true;
    return false;
}

namespace {
// Tells whether a row's emitters run as soon as the scene is built. A false answer does not remove
// them; they stand ready for startEmitter.
bool startsAtBuild(const StartRule& rule) {
    switch (rule.kind) {
    case StartRule::Kind::AtBuild:
    // No flag test is needed here, because setUpEffects has already dropped the OnlyUnless rows
    // whose flag is set.
    case StartRule::Kind::OnlyUnless:
        return true;
    case StartRule::Kind::When:
        return estado().flag(rule.flag);
    case StartRule::Kind::Unless:
        return !estado().flag(rule.flag);
    case StartRule::Kind::Later:
        return false;
    }
    // Reached only if the kind holds a value outside the cases above; such a row would stay
    // stopped.
    return false;
}
}  // namespace

// Builds all rows of the scene as one set of effects inside `into`, and returns the emitter names
// and whether any row asks for the effects layer. Without an engine, or without a row that
// applies, the result is empty.
EffectsBuilt setUpEffects(std::string_view scene, engine::Group& into) {
    EffectsBuilt built;
    if (!hayMotor()) return built;
    std::vector<const EffectUse*> rows;
    for (const EffectUse& u : effectTable()) {
        if (u.scene != scene) continue;
        // Filtering comes first, so that every later pass, the layer flag included, sees only rows
        // that apply.
        if (u.rule.kind == StartRule::Kind::OnlyUnless && estado().flag(u.rule.flag)) continue;
        rows.push_back(&u);
    }
    // Returns before the clearing below, so a scene with nothing to show leaves the current
    // effects untouched.
    if (rows.empty()) return built;

    engine::Particles& fx = motor().particles();
    // Must come before the first createEmitter: scenes reuse names such as "ELUZ" and "Ellama",
    // and clearing any later would hit the emitters made for this scene.
    limpiarEfectos();
    for (const EffectUse* u : rows) {
        for (const EmitterAt& e : u->setUp.emitters) {
            fx.createEmitter(e.name, e.x, e.y, e.angle, false, u->setUp.loop);
            // An emitter may have no group, in which case there is nothing to insert, but its name
            // is still reported below.
            if (engine::Group* g = fx.emitterGroup(e.name)) into.insert(g);
            // Stopped emitters are listed too, so the caller knows about the ones that a flag or
            // the scene itself will start later.
            built.emitters.push_back(e.name);
        }
        built.layer = built.layer || u->layer;
    }
    // The passes run over all rows in turn: emitters, types, attachments, scales, starts. An
    // attachment refers to its emitter and type by name, so both have to exist before it.
    for (const EffectUse* u : rows)
        for (const auto& [name, settings] : u->setUp.types) fx.defineType(name, settings);
    for (const EffectUse* u : rows)
        for (const Attachment& a : u->setUp.attachments) fx.attach(a.emitter, a.type, a.rate, a.duration, a.delay);
    // Scaling waits until the types are attached and comes before any start, so that no particle
    // is emitted at the unscaled size.
    for (const EffectUse* u : rows)
        for (const EmitterAt& e : u->setUp.emitters)
            if (e.scale != 1) fx.setEmitterScale(e.name, e.scale);
    for (const EffectUse* u : rows)
        if (startsAtBuild(u->rule))
            for (const EmitterAt& e : u->setUp.emitters) fx.startEmitter(e.name);
    fx.startAutoUpdate();
    return built;
}

// ------------------------------------------------------------ the kit's side

void SceneBuilder::effects(std::string_view scene) {
    // Once the builder is marked as left, the call does nothing, so no effects are made for a
    // scene that is already being abandoned.
    if (left_) return;
    // An empty argument means the builder's own scene; a name given explicitly borrows the effects
    // of another row's scene, together with its start rules.
    const std::string key(scene.empty() ? std::string_view(name_) : scene);
    // A scene absent from the table is logged once and skipped. One whose rows are all ruled out
    // by flags passes this test and simply adds nothing, without a log line.
    if (!hasEffects(key)) {
        engine::logOnce("kit:efectos:" + key, "kit: the scene " + key + " has no effects in the table");
        return;
    }
    EffectsBuilt b = setUpEffects(key, group_);
    // Names are appended and the layer flag is only ever raised here, so a later call does not
    // undo what an earlier one recorded.
    emitters_.insert(emitters_.end(), b.emitters.begin(), b.emitters.end());
    layers_ = layers_ || b.layer;
}

// The way to run emitters that the start rule left stopped, such as EEXPLOSION in E514MURO. The
// name is passed on unchecked, and without a live scene or an engine the call is dropped silently.
void SceneBuilder::startEmitter(std::string_view name) {
    if (live() && hayMotor()) motor().particles().startEmitter(name);
}

// Guarded like startEmitter, so a delayed callback that outlives its scene has no effect on the
// particles of the next one.
void SceneBuilder::restartEmitter(std::string_view name) {
    if (live() && hayMotor()) motor().particles().restartEmitter(name);
}

// Stops by name and leaves the name in emitters_, so the emitter can be started again later.
void SceneBuilder::stopEmitter(std::string_view name) {
    if (live() && hayMotor()) motor().particles().stopEmitter(name);
}

}  // namespace shell
