// A seeded monkey over every registered scene: enter it from a fresh and from a
// random state, then tap, drag, wait and shake at random. Nothing may crash or
// leak (the sanitizer build checks), and the state must stay one the game can
// save and resume: flags 0 or 1, at most 20 items without gaps or repeats, and
// `escena` naming a scene. Two scenes of the monkey's own use every kit form,
// so it has work before the areas land. Each run plays a fixed number of
// actions on an engine of its own, so its seed alone replays it:
//   SHARDS_MONKEY="E101SALON 123456" build/tests/game_tests --gtest_filter='Monkey.*'
// A wall-clock limit only stops a run that hangs or crawls, and fails.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/system.h"
#include "shell/fields.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace shell {
namespace {

// A hub with a lock, a door, a pick-up, messages, flames and loops.
void KMONOSALA(SceneBuilder& s) {
    auto key = s.prop("Graficos/E101llave.png", {59, 18}, TopLeft{20, 150});
    auto open = s.prop("Graficos/E101salida.png", {45, 70}, TopLeft{256.5f, 169.75f}, Start::Faded);
    auto rope = s.prop("Graficos/cuerda.png", {20, 120}, TopLeft{400, 0}, Start::Shown, Pivot::topCentre());
    auto glint = s.prop("Graficos/brillo.png", {30, 30}, Centre{100, 60}, Start::Faded);
    auto gate = s.prop("Graficos/e410pabierta.jpg", {80, 120}, TopLeft{330, 150}, Start::Faded);
    s.effects("E101SALON");
    auto shut = s.message("Esta puerta esta firmemente cerrada", kGreen);
    auto useful = s.message("Esto puede ser util!", kWhite, 2500, {.delay = 500});
    auto wrong = s.message("No funciona", kWhite, 4500, {.backdrop = 0.6f});
    s.exit({168, 77}, TopLeft{157, 243}, "KMONOMESA", {.until = "ppabierta"});
    s.zone({73, 151}, TopLeft{84, 93}, [shut, wrong] {
        if (inventario::ItemSeleccionado() == 1) wrong->show();
        else shut->show();
    });
    auto tiny = s.zone({67, 87}, TopLeft{244, 156});
    s.lock(tiny, {1, "ppabierta", "Audio/AbrirPuerta.wav", {open}, 600}, {shut, "Audio/PuertaCerradaB.wav"});
    s.exit(open, byFlag("botellatomada", "KMONOMESA", ""), {.sound = "Audio/Pasos.wav"}, useful);
    s.pickUp(key, "llavemt", 4, useful);
    s.door(s.zone({80, 120}, TopLeft{330, 150}), gate, "KMONOMESA", {.gate = "pmabierta", .lockScene = "KMONOMESA"});
    s.swing(rope, 2, -1, 2500, 50, 50);
    s.glow(glint, 0, 0, 1250, 1250, 1250);
    s.ambience("Audio/SonidoEstanque.wav", 4);
    s.onShake([&s] { s.play("Audio/Temblor.wav"); });
}

// A close-up with a reveal that notes a clue, a scheduled leave, a frame cycle and a bob.
void KMONOMESA(SceneBuilder& s) {
    auto code = s.prop("Graficos/e104codigo.jpg", {295, 217}, TopLeft{128.5f, 33.5f}, Start::Faded);
    auto w1 = s.prop("Graficos/agua1.png", {60, 60}, Centre{60, 280}, Start::Faded);
    auto w2 = s.prop("Graficos/agua2.png", {60, 60}, Centre{60, 280}, Start::Faded);
    auto w3 = s.prop("Graficos/agua3.png", {60, 60}, Centre{60, 280}, Start::Faded);
    auto boat = s.prop("Graficos/barco.png", {60, 40}, Centre{400, 260});
    auto shard = s.prop("Graficos/trozo.png", {20, 20}, Centre{420, 240});
    s.effects("E119RIO");
    auto refusal = s.message("Esta cerrado con llave!", kGreen);
    auto map = s.zone({282, 211}, TopLeft{135, 35});
    s.lock(map,
           {3, "mapatomado", "Audio/Arrancar.wav", {}, 300, Tool::Consumed,
            [&s, code] { s.tween(code, {.alpha = 1}, {.time = 600, .delay = 300, .notes = "pista1b"}); },
            [code] { code->alpha = 1; }},
           {refusal});
    s.lock(s.zone({60, 60}, TopLeft{380, 220}),
           std::vector<Unlock>{{56, "trozo1c", "", {shard}}, {57, "trozo2c", "", {shard}, 300, Tool::Kept}}, {refusal});
    s.pickUp(shard, "espejo7t", 61, nullptr, {.when = [&s] { return s.flag("trozo1c") == 1; }, .otherwise = refusal});
    s.frameCycle(w1, w2, w3, 250);
    s.bob({boat, shard}, 3);
    s.spin(w1);
    s.playOnce("manimada", [&s, boat] { s.tween(boat, {.x = 380}, {.time = 2000}); }, [boat] { boat->x = 380; });
    s.noteClue("pista1a");
    if (s.flag("mapatomado")) s.after(5000, [&s] { s.leave("KMONOSALA", {.stopAmbience = {4}}); });
    s.back("KMONOSALA", {.zoom = 0.7f});
}

const bool registered = registrarEscena("KMONOSALA", &KMONOSALA) && registrarEscena("KMONOMESA", &KMONOMESA);

// Two runs per scene (from a fresh and from a random state). The count keeps
// the whole monkey within a minute or two under the sanitizers with every
// area's scenes registered.
constexpr int kActionsPerRun = 500;
// A safety stop for the whole monkey, far above what it takes.
constexpr double kLimitSeconds = 900;

// The same on every machine and library, unlike std::hash.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// A run's seed: its lowest bit says whether it starts from a random state.
std::uint32_t seedFor(std::string_view scene, int start) {
    return (nameHash(scene) & ~1u) | static_cast<std::uint32_t>(start);
}

// The one run SHARDS_MONKEY="SCENE SEED" asks for, if any.
struct OnlyRun {
    std::string scene;
    std::uint32_t seed = 0;
};
std::optional<OnlyRun> onlyRun() {
    const char* v = std::getenv("SHARDS_MONKEY");
    if (!v || !*v) return std::nullopt;
    const std::string text(v);
    const auto space = text.find(' ');
    if (space == std::string::npos) return OnlyRun{text, 0};
    return OnlyRun{text.substr(0, space), static_cast<std::uint32_t>(std::stoul(text.substr(space + 1)))};
}

class Monkey : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(registered);
        folder = std::filesystem::temp_directory_path() / ("shards-monkey-" + std::to_string(::getpid()));
    }
    void TearDown() override { stopEngine(); }

    // A new engine with the HUD built and every scene registered, on an empty
    // documents folder: nothing of an earlier run is left.
    void startEngine() {
        stopEngine();
        engine::setLogSink([](std::string_view) {});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
        auto backend = std::make_unique<engine::HeadlessBackend>();
        eng = std::make_unique<engine::Engine>(std::move(backend));
        eng->system().setDocumentsDir(folder.string());
        usarMotor(eng.get());
        leerIdiomaDe([] { return estado().text("idioma"); });
        cargarestado(eng->system(), [this](std::string_view n) { return isScene(n); });
        Inventario().clear();
        inventario::cargar();
        construirhud();
        SonidosComunes& s = sonidos();
        s.SBoton = eng->audio().loadSound("Audio/SBoton.wav");
        s.SInventario = eng->audio().loadSound("Audio/SInventario.wav");
        s.sdibujar = eng->audio().loadSound("Audio/sdibujar.wav");
        s.slibreta = eng->audio().loadSound("Audio/PasarPagina.wav");
        registrarTodas(eng->scenes());
        for (const char* name : {"E000MENU", "E000INDICE"})
            if (!eng->scenes().hasScene(name)) eng->scenes().registerScene(name, [](engine::Group&, engine::Owner) {});
    }
    void stopEngine() {
        if (!eng) return;
        sonidos() = {};
        eng.reset();
        usarMotor(nullptr);
        Inventario().clear();
        estado().setFresh("es");
        engine::setLogSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool isScene(std::string_view n) const { return existeEscena(n) || (eng && eng->scenes().hasScene(std::string(n))); }

    void freshState() {
        stopAllAmbience();
        inventario::reiniciar();
        estado().setFresh("es");
    }

    // Flags at 0 or 1 (texts, as a load leaves them), some items, a scene to resume.
    void randomState(std::mt19937& rng) {
        freshState();
        const auto& scenes = escenasRegistradas();
        for (const Field& f : kFields) {
            if (f.kind == FieldKind::Progress || f.kind == FieldKind::Clue || f.kind == FieldKind::Visited)
                estado().set(f.name, rng() % 2 ? "1" : "0");
        }
        estado().set("idioma", std::string(kIdiomasDelJuego[rng() % 4]));
        estado().set("escena", scenes[rng() % scenes.size()].name);
        std::vector<int> ids;
        for (int id = 1; id <= kLastItemId; ++id) ids.push_back(id);
        std::shuffle(ids.begin(), ids.end(), rng);
        const int held = static_cast<int>(rng() % (kSlotCount + 1));
        for (int k = 1; k <= kSlotCount; ++k) estado().set("slot" + std::to_string(k), k <= held ? ids[k - 1] : 0);
        cargari();
    }

    // One random action of a player (or of the device).
    void act(std::mt19937& rng) {
        auto coord = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        const int what = static_cast<int>(rng() % 100);
        if (const engine::Alert* alert = eng->system().pendingAlert()) {
            // Mostly the first button, so that a reset does not wipe every run's progress.
            const std::size_t buttons = std::max<std::size_t>(1, alert->buttons.size());
            eng->system().answerAlert(rng() % 10 ? 1 : 1 + static_cast<int>(rng() % buttons));
            return;
        }
        if (what < 50) {
            // Anywhere, margins included.
            const float x = coord(-44, 524), y = coord(-32, 352);
            eng->touch(engine::Phase::Began, 1, x, y);
            eng->touch(engine::Phase::Ended, 1, x, y);
            eng->step();
        } else if (what < 62) {
            // The HUD: bag, raised notes button, the bar's icons and arrows; the menu button seldom.
            const engine::Point spots[] = {{43, 285}, {40, 187}, {130, 280}, {190, 280}, {250, 280},
                                           {310, 280}, {370, 280}, {103, 280}, {397, 280}, {446, 291}};
            const engine::Point p = spots[rng() % (rng() % 10 ? std::size(spots) - 1 : std::size(spots))];
            eng->touch(engine::Phase::Began, 1, p.x, p.y);
            eng->touch(engine::Phase::Ended, 1, p.x, p.y);
            eng->step();
        } else if (what < 70) {
            float x = coord(0, 480), y = coord(0, 320);
            eng->touch(engine::Phase::Began, 1, x, y);
            const int moves = 1 + static_cast<int>(rng() % 12);
            for (int i = 0; i < moves; ++i) {
                x += coord(-30, 30);
                y += coord(-30, 30);
                eng->touch(engine::Phase::Moved, 1, x, y);
                eng->step();
            }
            eng->touch(rng() % 8 ? engine::Phase::Ended : engine::Phase::Cancelled, 1, x, y);
            eng->step();
        } else if (what < 75) {
            // Two fingers at once.
            const float x1 = coord(0, 480), y1 = coord(0, 320), x2 = coord(0, 480), y2 = coord(0, 320);
            eng->touch(engine::Phase::Began, 2, x1, y1);
            eng->touch(engine::Phase::Began, 3, x2, y2);
            eng->step();
            eng->touch(engine::Phase::Ended, 3, x2, y2);
            eng->touch(engine::Phase::Ended, 2, x1, y1);
            eng->step();
        } else if (what < 78) {
            eng->shake();
            eng->step();
        } else if (what < 80) {
            // Select something in the bar when it is open.
            if (!Inventario().empty()) {
                engine::TouchEvent e;
                e.phase = engine::Phase::Ended;
                inventario::seleccionar(Inventario()[rng() % Inventario().size()], e);
            }
        } else {
            const int n = 1 + static_cast<int>(rng() % 60);
            for (int i = 0; i < n; ++i) eng->step();
        }
    }

    void expectValidState(const std::string& where) {
        SCOPED_TRACE(where);
        for (const Field& f : kFields) {
            if (f.kind != FieldKind::Progress && f.kind != FieldKind::Clue && f.kind != FieldKind::Visited) continue;
            const double v = estado().number(f.name);
            EXPECT_TRUE(v == 0 || v == 1) << f.name << " = " << estado().text(f.name);
        }
        const std::vector<int>& held = Inventario();
        EXPECT_LE(held.size(), static_cast<std::size_t>(kSlotCount));
        EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), held.size()) << "an item held twice";
        for (int k = 1; k <= kSlotCount; ++k) {
            const double slot = estado().number("slot" + std::to_string(k));
            const double want = k <= static_cast<int>(held.size()) ? held[static_cast<std::size_t>(k - 1)] : 0;
            EXPECT_EQ(slot, want) << "slot" << k;
        }
        for (int id : held) EXPECT_TRUE(isItemId(id)) << id;
        // "EINTRO" while no game is started; otherwise a scene to resume.
        const std::string escena = estado().text("escena");
        EXPECT_TRUE(escena == "EINTRO" || isScene(escena)) << escena;
    }

    // One run: the scene entered from a fresh or a random state, then played.
    void play(const std::string& scene, std::uint32_t seed) {
        startEngine();
        std::mt19937 rng(seed);
        if (seed & 1u) randomState(rng);
        else freshState();
        eng->scenes().gotoScene(scene);
        for (int i = 0; i < kActionsPerRun; ++i) {
            act(rng);
            // Come back now and then to the scene under test.
            if (i % 100 == 99 && eng->scenes().currentName() != scene) eng->scenes().gotoScene(scene);
            if (i % 100 == 99) expectValidState("after " + std::to_string(i + 1) + " actions");
            if (HasFailure()) return;
        }
        expectValidState("at the end");
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(Monkey, EveryRegisteredSceneSurvivesRandomPlay) {
    const auto& scenes = escenasRegistradas();
    ASSERT_FALSE(scenes.empty());
    const std::optional<OnlyRun> only = onlyRun();
    const auto began = std::chrono::steady_clock::now();
    int runs = 0;
    for (const SceneEntry& entry : scenes) {
        for (int start = 0; start < 2; ++start) {
            const std::uint32_t seed = seedFor(entry.name, start);
            if (only && (only->scene != entry.name || (only->seed != 0 && only->seed != seed))) continue;
            SCOPED_TRACE(entry.name + (seed & 1u ? " from a random state" : " from a fresh state") + ", seed " +
                         std::to_string(seed) + "; alone: SHARDS_MONKEY=\"" + entry.name + " " +
                         std::to_string(seed) + "\"");
            play(entry.name, seed);
            ++runs;
            if (HasFailure()) return;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (seconds > kLimitSeconds)
                FAIL() << "safety stop after " << seconds << " s and " << runs << " runs: the monkey crawls";
        }
    }
    EXPECT_GT(runs, 0) << "no scene matches SHARDS_MONKEY";
}

// A run depends on its seed alone: played twice it ends in the same state,
// on the same scene, on the same frame.
TEST_F(Monkey, ASeedReplaysItsRun) {
    auto ending = [this] {
        return estado().line() + " | " + eng->scenes().currentName() + " | " + std::to_string(eng->clock().frame());
    };
    const std::uint32_t seed = seedFor("KMONOSALA", 1);
    play("KMONOSALA", seed);
    const std::string first = ending();
    play("KMONOMESA", seedFor("KMONOMESA", 0));  // something else between
    play("KMONOSALA", seed);
    EXPECT_EQ(ending(), first);
}

}  // namespace
}  // namespace shell
