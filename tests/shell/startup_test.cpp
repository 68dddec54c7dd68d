// Start-up on a headless engine: the layers in their order, the splash and its
// times, the music at the saved volumes, the state and the inventory read from
// the state file, and the HUD built and hidden under the title.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A scene only this test binary registers, to see that start-up hands the
// registered scenes to the scene manager.
const bool kRegistered = registrarEscena("EPRUEBAARRANQUE", [](engine::Group&, engine::Owner) {});

// A game scene of the kit, which a saved game may resume in.
void EPRUEBAJUEGO(SceneBuilder&) {}
const bool kGameScene = registrarEscena("EPRUEBAJUEGO", &EPRUEBAJUEGO);

// Start-up on a fresh engine with a documents folder of its own. The title and
// the menu are stand-ins: the title counts the touches that reach it and, like
// the real one, leads to the menu on the end of a touch.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        dir = fs::temp_directory_path() / ("shards-startup-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        usarMotor(nullptr);
        engine_.reset();
        Inventario().clear();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A state file as a saved game leaves it.
    void saveGame(const std::vector<std::pair<std::string, Value>>& fields) {
        State s;
        s.setFresh("es");
        for (const auto& [name, value] : fields) s.set(name, value);
        ASSERT_TRUE(salvar(s, dir));
    }

    // Starts the game in a window of the given size (the content area letter-boxed in it).
    void start(int windowW = 480, int windowH = 320) {
        auto backend = std::make_unique<engine::HeadlessBackend>(windowW, windowH);
        backend_ = backend.get();
        engine_ = std::make_unique<engine::Engine>(std::move(backend));
        engine_->system().setDocumentsDir(dir.string());
        engine::SceneManager& scenes = engine_->scenes();
        scenes.registerScene("E000TITULO", [this](engine::Group& g, engine::Owner) {
            ++titleBuilds;
            auto* picture = g.addRect(568, 384, {30, 40, 90, 255});
            picture->placeCentre(240, 160);
            picture->setTouchHandler([this](const engine::TouchEvent& e) {
                ++titleTouches;
                if (e.phase == engine::Phase::Ended) engine_->scenes().gotoScene("E000MENU", "crossfade");
                return true;
            });
        });
        scenes.registerScene("E000MENU", [](engine::Group&, engine::Owner) {});
        arrancar(*engine_);
    }

    // Runs every frame that falls at or before `ms` after start-up.
    void runTo(double ms) {
        while ((static_cast<double>(engine_->clock().frame()) + 1) * engine::kFrameMs <= ms + 1e-6) engine_->step();
    }

    engine::RecordingAudioDevice& recorder() { return *backend_->audioDevice(); }

    // Draws a frame and reads back every output pixel of it.
    std::vector<std::uint32_t> frame(int windowW, int windowH) {
        engine_->render();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < windowH; ++y)
            for (int x = 0; x < windowW; ++x) {
                const engine::Color c = backend_->pixel(x, y);
                pixels.push_back(c.r | c.g << 8 | c.b << 16 | static_cast<std::uint32_t>(c.a) << 24);
            }
        return pixels;
    }
    // Output pixels that are not black in a band of content rows.
    int litRows(float fromY, float toY) const {
        const engine::Letterbox lb = backend_->letterbox();
        int lit = 0;
        const engine::Point a = lb.toWindow({0, fromY}), b = lb.toWindow({480, toY});
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const engine::Color c = backend_->pixel(x, y);
                if (c.r > 8 || c.g > 8 || c.b > 8) ++lit;
            }
        return lit;
    }

    fs::path dir;
    std::vector<std::string> logged;
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    int titleBuilds = 0, titleTouches = 0;
};

TEST_F(StartupTest, LayersStandInTheirOrderUnderTheTitle) {
    start();
    engine::Group& stage = engine_->stage();
    const PartesHud* hud = partesHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(gescenas(), nullptr);
    ASSERT_NE(splash(), nullptr);

    // The item icons first (lowest), then the scenes' root, the splash, the HUD, the bar.
    const int icons = stage.indexOf(inventario::ObtenerImagen(kLastItemId));
    for (int id = 0; id < kLastItemId; ++id)
        EXPECT_LT(stage.indexOf(inventario::ObtenerImagen(id)), stage.indexOf(inventario::ObtenerImagen(id + 1)));
    EXPECT_LT(icons, stage.indexOf(gescenas()));
    EXPECT_LT(stage.indexOf(gescenas()), stage.indexOf(splash()));
    EXPECT_LT(stage.indexOf(splash()), stage.indexOf(hud->ghud));
    EXPECT_LT(stage.indexOf(hud->ghud), stage.indexOf(hud->ginventario));
    EXPECT_EQ(engine_->scenes().view().parent(), gescenas()) << "scenes are drawn inside gescenas";
    EXPECT_EQ(stage.indexOf(&engine_->scenes().view()), -1);

    EXPECT_FLOAT_EQ(splash()->width(), 568);
    EXPECT_FLOAT_EQ(splash()->height(), 384);
    EXPECT_FLOAT_EQ(splash()->x, 240);
    EXPECT_FLOAT_EQ(splash()->y, 160);
    EXPECT_EQ(splash()->path(), "Graficos/Default.png");
    EXPECT_FALSE(splash()->hasTouchHandler());

    EXPECT_FALSE(hud->ghud->visibleInTree());
    EXPECT_FALSE(hud->ginventario->visibleInTree());
    EXPECT_EQ(engine_->scenes().currentName(), "E000TITULO");
    EXPECT_EQ(titleBuilds, 1) << "the manager's own stand-in is kept";
    EXPECT_TRUE(engine_->scenes().hasScene("EPRUEBAARRANQUE")) << "every registered scene is handed over";
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_EQ(pos(), 1);
    EXPECT_FALSE(barraAbierta());
    for (int id = 0; id <= kLastItemId; ++id) EXPECT_FALSE(inventario::ObtenerImagen(id)->isVisible) << id;
}

TEST_F(StartupTest, SplashCoversTheTitleThenFadesAndGoes) {
    start();
    struct Case {
        double ms;
        bool present;
        float minAlpha, maxAlpha;
    };
    const Case cases[] = {
        {0, true, 1, 1},      {2999, true, 1, 1},  {3250, true, 0.05f, 0.95f}, {3520, true, 0, 0},
        {4000, true, 0, 0},   {4034, false, 0, 0}, {6000, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        runTo(c.ms);
        ASSERT_EQ(splash() != nullptr, c.present);
        if (!c.present) continue;
        EXPECT_GE(splash()->alpha, c.minAlpha);
        EXPECT_LE(splash()->alpha, c.maxAlpha);
    }
    EXPECT_EQ(engine_->scenes().currentName(), "E000TITULO");
}

// The splash is opaque even while its picture is missing: its stand-in hides
// the title beneath it wholly, which shows once the splash has gone.
TEST_F(StartupTest, TheSplashShowsNothingOfTheTitleBeneath) {
    start();
    runTo(1000);
    const std::vector<std::uint32_t> withTitle = frame(480, 320);
    gescenas()->isVisible = false;
    EXPECT_TRUE(frame(480, 320) == withTitle) << "the title shows through the splash";
    gescenas()->isVisible = true;
    runTo(4100);
    frame(480, 320);
    EXPECT_EQ(backend_->pixel(240, 160).b, 90) << "the title itself, once the splash is gone";
}

// A tall window has a margin below the content area, where the shut bar (its
// top at y 342) would show; it is seen only while open or sliding.
TEST_F(StartupTest, TheShutBarStaysOutOfSightInATallWindow) {
    start(480, 800);
    runTo(4100);
    mostrarhud();
    struct Moment {
        const char* what;
        std::function<void()> act;
        double waitMs;
        bool inSight;
        bool inMargin;  // content rows 355..428: below the title's picture, in the margin
    };
    const Moment moments[] = {
        {"shown, shut", [] {}, 0, false, false},
        {"rising", [] { abrirmanual(1); }, 60, true, true},
        {"open", [] {}, 300, true, false},
        {"sliding down", [] { cerrarinventario(); }, 100, true, true},
        {"shut again", [] {}, 300, false, false},
        {"the HUD hidden and shown again", [] { ocultarhud(); mostrarhud(); }, 0, false, false},
        {"opened and hidden with the HUD", [] { abrirmanual(1); ocultarhud(); }, 300, false, false},
        {"shown again, open", [] { mostrarhud(); }, 0, true, false},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        m.act();
        runTo(static_cast<double>(engine_->clock().frame()) * engine::kFrameMs + m.waitMs);
        engine_->render();
        EXPECT_EQ(partesHud()->ginventario->visibleInTree(), m.inSight);
        EXPECT_EQ(litRows(355, 428) > 0, m.inMargin);
    }
}

TEST_F(StartupTest, TouchUnderTheSplashReachesTheTitle) {
    start();
    runTo(1000);
    engine_->touch(engine::Phase::Began, 1, 240, 160);
    engine_->step();
    engine_->touch(engine::Phase::Ended, 1, 240, 160);
    engine_->step();
    EXPECT_EQ(titleTouches, 2);
    EXPECT_EQ(engine_->scenes().currentName(), "E000MENU");
    ASSERT_NE(splash(), nullptr);
    EXPECT_FLOAT_EQ(splash()->alpha, 1) << "the menu is built under the splash";
    runTo(4100);
    EXPECT_EQ(splash(), nullptr) << "removed whatever lies beneath";
}

TEST_F(StartupTest, MusicLoopsOnItsChannelAtTheSavedVolumes) {
    struct Case {
        const char* what;
        std::optional<std::pair<double, double>> saved;  // vmusica, vsonido
        float music, master;
    };
    const Case cases[] = {
        {"fresh start", std::nullopt, 0.6f, 0.9f},
        {"saved volumes", std::make_pair(0.25, 0.4), 0.25f, 0.4f},
        {"music off", std::make_pair(0.0, 1.0), 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "datos.txt");
        if (c.saved) saveGame({{"vmusica", c.saved->first}, {"vsonido", c.saved->second}});
        start();
        engine::Audio& audio = engine_->audio();
        EXPECT_TRUE(audio.isChannelPlaying(kCanalMusica));
        const auto channel = recorder().channel(kCanalMusica);
        EXPECT_EQ(channel.path, "Audio/intro.mp3");
        EXPECT_TRUE(channel.looping);
        EXPECT_EQ(channel.loops, -1);
        EXPECT_FLOAT_EQ(audio.volume(kCanalMusica), c.music);
        EXPECT_FLOAT_EQ(audio.masterVolume(), c.master);
        EXPECT_FLOAT_EQ(channel.volume, c.music * c.master);
        EXPECT_EQ(MusicaFondo()->path(), "Audio/intro.mp3");
        runTo(10000);
        EXPECT_TRUE(audio.isChannelPlaying(kCanalMusica)) << "looped for ever";
        usarMotor(nullptr);
        engine_.reset();
    }
}

TEST_F(StartupTest, SoundsWithoutAChannelKeepOffTheReservedOnes) {
    start();
    const std::set<int> reserved(std::begin(kCanalesReservados), std::end(kCanalesReservados));
    EXPECT_EQ(reserved, (std::set<int>{2, 3, 4, 5, 10, 11, 12, 20}));
    recorder().setLength("Audio/largo.wav", 60000);
    const engine::Sound longSound = engine_->audio().loadSound("Audio/largo.wav");
    for (int k = 0; k < engine::kAudioChannels - static_cast<int>(reserved.size()); ++k) {
        const int channel = engine_->audio().play(longSound);
        EXPECT_NE(channel, 0);
        EXPECT_EQ(reserved.count(channel), 0u) << "channel " << channel;
    }
    EXPECT_EQ(engine_->audio().play(longSound), 0) << "only reserved channels are left";
}

TEST_F(StartupTest, LoadsTheFourSharedSounds) {
    start();
    const struct {
        const char* name;
        const engine::Sound& sound;
        const char* path;
    } cases[] = {
        {"SBoton", sonidos().SBoton, "Audio/SBoton.wav"},
        {"SInventario", sonidos().SInventario, "Audio/SInventario.wav"},
        {"sdibujar", sonidos().sdibujar, "Audio/sdibujar.wav"},
        {"slibreta", sonidos().slibreta, "Audio/PasarPagina.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sound, nullptr);
        EXPECT_EQ(c.sound->path(), c.path);
    }
}

TEST_F(StartupTest, SavedGameComesBackWithItsInventoryAndTheHudHidden) {
    saveGame({{"escena", "EPRUEBAJUEGO"}, {"slot1", 12}, {"slot2", 3}, {"slot3", 0}, {"slot4", 40}, {"llaveorot", 1}});
    start();
    EXPECT_TRUE(std::find(logged.begin(), logged.end(), "Cargando Estado...") != logged.end());
    EXPECT_EQ(estado().text("escena"), "EPRUEBAJUEGO");
    EXPECT_TRUE(estado().flag("llaveorot"));
    EXPECT_EQ(Inventario(), (std::vector<int>{12, 3, 40}));
    const PartesHud* hud = partesHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->ghud->visibleInTree()) << "hidden on the title even with a saved game";
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);

    mostrarhud();
    engine_->touch(engine::Phase::Began, 1, 43, 285);
    engine_->step();
    engine_->touch(engine::Phase::Ended, 1, 43, 285);
    runTo(5000);
    for (int id : {12, 3, 40}) EXPECT_TRUE(inventario::ObtenerImagen(id)->isVisible) << id;
    EXPECT_FLOAT_EQ(inventario::ObtenerImagen(40)->x, -1);
}

// The file as written: its values in order (the scene first, the sound volume 364th).
std::vector<std::string> savedValues(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> values;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = content.find(", ", from);
        values.push_back(content.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return values;
        from = comma + 2;
    }
}

// A saved game resumes only in a scene a player can be in when the game is
// saved: a kit scene that records its own name. Anything else starts from
// EINTRO with a log line, as an unknown name does; the rest of the file stays.
TEST_F(StartupTest, ASavedSceneIsTakenOnlyWhenAGameCanResumeInIt) {
    void (*const none)(SceneBuilder&) = [](SceneBuilder&) {};
    // Kit scenes under the names of rows of the construction variants, a scene
    // of a later area that has no row, and a notebook page.
    for (const char* name : {"E610A1", "E610PA1", "EEPILOGO", "EINTROB", "E201PASAJE"}) registrarEscena(name, none);
    registrarEscena("EPRUEBAPAGINA", none, Form::Page);
    struct Case {
        const char* saved;
        const char* resumed;
    };
    const Case cases[] = {
        {"EPRUEBAJUEGO", "EPRUEBAJUEGO"},  // a game scene
        {"E201PASAJE", "E201PASAJE"},      // a later area's scene, taken as it is registered
        {"E610A1", "E610A1"},              // a labyrinth cell records its own name
        {"E610PA1", "EINTRO"},             // a pedestal keeps the cell's name
        {"EEPILOGO", "EINTRO"},            // the epilogue records the last room
        {"EINTROB", "EINTRO"},             // the second introduction screen records EINTRO
        {"EPRUEBAPAGINA", "EINTRO"},       // a notebook page
        {"E000MENU", "EINTRO"},            // front-end screens
        {"E000OPCIONES", "EINTRO"},
        {"EPRUEBAARRANQUE", "EINTRO"},     // registered without the kit
        {"E999NADA", "EINTRO"},            // no scene at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        saveGame({{"escena", c.saved}, {"llaveorot", 1}});
        logged.clear();
        start();
        EXPECT_EQ(estado().text("escena"), c.resumed);
        EXPECT_TRUE(estado().flag("llaveorot"));
        const bool refusalLogged = std::any_of(logged.begin(), logged.end(), [&](const std::string& l) {
            return l.find(std::string("\"") + c.saved + "\" is no game scene") != std::string::npos;
        });
        EXPECT_EQ(refusalLogged, std::string(c.resumed) != c.saved);
        usarMotor(nullptr);
        engine_.reset();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });  // forgets once-keys
    }
}

TEST_F(StartupTest, SuspendAndExitWriteTheStateFile) {
    start();
    estado().set("idioma", "fr");
    estado().set("llaveorot", 1);
    engine_->systemEvent(engine::SystemEvent::Suspend);
    ASSERT_TRUE(fs::exists(dir / "datos.txt")) << "written on suspend";
    std::vector<std::string> v = savedValues(dir / "datos.txt");
    ASSERT_EQ(v.size(), 364u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 5),
              (std::vector<std::string>{"EINTRO", "fr", "Audio/intro.mp3", "1", "0"}));
    EXPECT_EQ(v[199], "0");  // slot1
    EXPECT_EQ(v[362], "0.6");
    EXPECT_EQ(v[363], "0.9");

    // Play goes on after the resume; the exit writes it again.
    estado().set("escena", "E000MENU");
    estado().set("slot1", 12);
    engine_->systemEvent(engine::SystemEvent::Exit);
    v = savedValues(dir / "datos.txt");
    ASSERT_EQ(v.size(), 364u);
    EXPECT_EQ(v[0], "E000MENU");
    EXPECT_EQ(v[3], "1");
    EXPECT_EQ(v[199], "12");
}

}  // namespace
}  // namespace shell
