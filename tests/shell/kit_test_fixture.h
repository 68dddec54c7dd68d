#pragma once
// A headless engine with the HUD and the inventory bar built, on which the kit
// tests build small scenes of their own and play them by touches and frames.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace shell::kittest {

class KitTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        auto backend = std::make_unique<engine::HeadlessBackend>();
        device = backend.get();
        eng = std::make_unique<engine::Engine>(std::move(backend));
        usarMotor(eng.get());
        estado().setFresh("es");
        leerIdiomaDe([] { return estado().text("idioma"); });
        Inventario().clear();
        stopAllAmbience();
        inventario::cargar();
        construirhud();
        SonidosComunes& s = sonidos();
        s.SBoton = eng->audio().loadSound("Audio/SBoton.wav");
        s.SInventario = eng->audio().loadSound("Audio/SInventario.wav");
        s.sdibujar = eng->audio().loadSound("Audio/sdibujar.wav");
        s.slibreta = eng->audio().loadSound("Audio/PasarPagina.wav");
        // The scenes the HUD leaves for, as empty screens.
        eng->scenes().registerScene("E000MENU", [](engine::Group&, engine::Owner) {});
        eng->scenes().registerScene("E000INDICE", [](engine::Group&, engine::Owner) {});
    }

    void TearDown() override {
        sonidos() = {};
        eng.reset();
        usarMotor(nullptr);
        Inventario().clear();
        engine::setLogSink(nullptr);
    }

    // Registers a kit scene of this test under a name.
    void scene(const std::string& name, std::function<void(SceneBuilder&)> build, Form form = Form::Scene) {
        eng->scenes().registerScene(name, kitScene(name, std::move(build), form));
    }
    // An empty kit scene (a place to leave for).
    void plain(const std::string& name) { scene(name, [](SceneBuilder&) {}); }
    // Changes scene and lets the transition end.
    void enter(const std::string& name) {
        eng->scenes().gotoScene(name);
        frames(16);
    }
    std::string current() const { return eng->scenes().currentName(); }
    engine::Group* group() const { return eng->scenes().currentGroup(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    // Advances whole frames until `ms` have passed.
    void wait(double ms) { frames(static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-9))); }
    double now() const { return eng->now(); }

    // One finger down and up at a point, one frame after.
    void tap(float x, float y) {
        eng->touch(engine::Phase::Began, 1, x, y);
        eng->touch(engine::Phase::Ended, 1, x, y);
        frames(1);
    }

    // Gives an item and selects it in the open bar.
    void hold(int id) {
        if (!inventario::tiene(id)) inventario::agregarItem(id);
        engine::TouchEvent e;
        e.phase = engine::Phase::Ended;
        inventario::seleccionar(id, e);
    }

    // How many times a sound path was started, on any channel.
    int plays(std::string_view path) const {
        int n = 0;
        for (const auto& e : device->audioDevice()->events())
            if (e.kind == engine::RecordingAudioDevice::Event::Kind::Play && e.path == path) ++n;
        return n;
    }
    engine::RecordingAudioDevice& audio() const { return *device->audioDevice(); }

    bool loggedSomething(std::string_view part) const {
        for (const auto& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    engine::HeadlessBackend* device = nullptr;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> logged;
};

}  // namespace shell::kittest
