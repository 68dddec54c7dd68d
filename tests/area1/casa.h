#pragma once
// The first area's scenes played on the real start-up over a headless engine:
// a fresh game in its own documents folder, scenes entered as the game enters
// them, taps as a finger makes them, and what the player sees and hears read
// back from the scene group and the recorded sounds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/script.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/script_game.h"
#include "shell/state.h"

namespace area1_test {

namespace fs = std::filesystem;
using engine::DisplayObject;
using engine::Point;

// Scenes beyond the house, standing in so that its exits can lead there.
inline const char* const kFuera[] = {"E109ENTRADA"};

// Points inside the HUD-free part of the screen that the scenes' tables name.
inline constexpr Point kAtras{59, 229};  // the back button

class Casa : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        dir_ = fs::temp_directory_path() / ("shards-area1-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        engine::setAssetRoot((dir_ / "assets").string());
        engine::setLogSink([](std::string_view) {});
        motor_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        motor_->system().setDocumentsDir((dir_ / "data").string());
        motor_->system().setPreferredLanguage("es");
        for (const char* name : kFuera)
            motor_->scenes().registerScene(name, [this, name](engine::Group&, engine::Owner) { fuera.emplace_back(name); });
        shell::arrancar(*motor_);
        wait(4100);  // the splash has gone
    }

    void TearDown() override {
        shell::stopAllAmbience();
        shell::usarMotor(nullptr);
        motor_.reset();
        engine::setLogSink(nullptr);
        engine::setAssetRoot(".");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    engine::Engine& e() { return *motor_; }
    engine::RecordingAudioDevice& audio() {
        return *static_cast<engine::HeadlessBackend&>(e().backend()).audioDevice();
    }
    shell::State& estado() { return shell::estado(); }

    // Runs the frames of `ms`.
    void wait(double ms) {
        for (int n = static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-6)); n > 0; --n) e().step();
    }
    // Enters a scene as an exit does, and lets the transition end.
    void enter(std::string_view name) {
        ASSERT_TRUE(e().scenes().gotoScene(std::string(name), "crossfade")) << name;
        wait(e().scenes().transitionTime() + 100);
    }
    // A stand-in for a scene that is not built yet: entering it records its name.
    void standIn(const char* name) {
        if (!e().scenes().hasScene(name))
            e().scenes().registerScene(name, [this, name](engine::Group&, engine::Owner) { fuera.emplace_back(name); });
    }
    // Stand-ins for several scenes at once.
    template <class Names>
    void standIns(const Names& names) {
        for (const char* name : names) standIn(name);
    }
    // Sets progress flags to 1 before a scene is entered.
    void flags(std::initializer_list<const char*> names) {
        for (const char* n : names) estado().set(n, 1);
    }
    // A finger down and up at one point, a frame after each.
    void tap(Point p) {
        e().touch(engine::Phase::Began, 1, p.x, p.y);
        e().step();
        e().touch(engine::Phase::Ended, 1, p.x, p.y);
        e().step();
    }
    // A finger down at one point and up at another.
    void slide(Point from, Point to) {
        e().touch(engine::Phase::Began, 1, from.x, from.y);
        e().step();
        e().touch(engine::Phase::Moved, 1, to.x, to.y);
        e().step();
        e().touch(engine::Phase::Ended, 1, to.x, to.y);
        e().step();
    }
    // Gives an item as a pick-up elsewhere would, with the bar closed again.
    void give(int id) {
        ASSERT_TRUE(shell::inventario::agregarItem(id));
        shell::cerrarinventario();
        wait(600);
    }
    // Selects a held item with the player's taps on the bag and the bar.
    void select(int id) {
        std::ostringstream errors;
        engine::ScriptRunner runner(e(), errors, {.game = &juego_});
        const engine::ScriptFailure f = juego_.select(std::to_string(id), runner);
        ASSERT_FALSE(f) << *f;
    }
    // Gives an item and selects it with the player's taps.
    void holding(int id) {
        give(id);
        select(id);
    }

    std::string scene() { return e().scenes().currentName(); }
    engine::Group* group() { return e().scenes().currentGroup(); }

    // The objects of the current scene named `name` (props by their picture,
    // messages by their key), in drawing order.
    std::vector<DisplayObject*> all(std::string_view name) {
        std::vector<DisplayObject*> found;
        collect(group(), name, found);
        return found;
    }
    DisplayObject* find(std::string_view name) {
        auto v = all(name);
        return v.empty() ? nullptr : v.front();
    }
    // Whether an object is drawn: shown in its tree and not fully transparent.
    static bool drawn(const DisplayObject* o) { return o && o->visibleInTree() && o->alphaInTree() > 0; }
    bool drawn(std::string_view name) { return drawn(find(name)); }
    // Whether the message with this key is on screen.
    bool showing(std::string_view key) { return drawn(find(key)); }
    // How often a sound was started since the last clear.
    int plays(std::string_view path) {
        int n = 0;
        for (const auto& ev : audio().events())
            if (ev.kind == engine::RecordingAudioDevice::Event::Kind::Play && ev.path == path) ++n;
        return n;
    }
    bool hudShown() {
        const shell::PartesHud* p = shell::partesHud();
        return p && p->ghud->visibleInTree();
    }

    // A field as the state file holds it now; a missing file reads as a fresh game.
    double saved(std::string_view name) const {
        std::ifstream in(dir_ / "data" / "datos.txt");
        std::stringstream text;
        text << in.rdbuf();
        const std::string line = text.str();
        std::vector<std::string_view> pieces;
        for (std::size_t from = 0; from <= line.size();) {
            const std::size_t to = std::min(line.find(", ", from), line.size());
            pieces.push_back(std::string_view(line).substr(from, to - from));
            from = to + 2;
        }
        shell::State file;
        file.takePieces(pieces, [](std::string_view) { return true; }, [] { return std::string("es"); });
        return file.number(name);
    }

    std::vector<std::string> fuera;  // stand-in scenes built, in order

private:
    static void collect(DisplayObject* o, std::string_view name, std::vector<DisplayObject*>& out) {
        if (!o) return;
        if (o->name == name) out.push_back(o);
        if (o->isGroup())
            for (const auto& c : static_cast<engine::Group*>(o)->children()) collect(c.get(), name, out);
    }

    fs::path dir_;
    std::unique_ptr<engine::Engine> motor_;
    shell::JuegoScript juego_;
};

}  // namespace area1_test
