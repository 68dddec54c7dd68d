#pragma once
// A headless game with the HUD and every registered page, on a fresh state,
// and the few ways the notebook tests look at what a page shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/fonts.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/timing.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace notebook::testing {

// Every object under `g` (depth first, drawing order) that passes `pick`.
template <class T>
std::vector<T*> todos(engine::Group& g, const std::function<bool(T&)>& pick = [](T&) { return true; }) {
    std::vector<T*> out;
    for (const auto& child : g.children()) {
        if (auto* t = dynamic_cast<T*>(child.get()); t && pick(*t)) out.push_back(t);
        if (child->isGroup()) {
            auto more = todos<T>(static_cast<engine::Group&>(*child), pick);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// The pictures of a file under `g`.
inline std::vector<engine::Image*> imagenes(engine::Group& g, std::string_view archivo) {
    return todos<engine::Image>(g, [archivo](engine::Image& i) { return i.path() == archivo; });
}

// The one picture of a file under `g`, or null (and a failure) when there is not exactly one.
inline engine::Image* unaImagen(engine::Group& g, std::string_view archivo) {
    auto found = imagenes(g, archivo);
    EXPECT_EQ(found.size(), 1u) << archivo;
    return found.size() == 1 ? found.front() : nullptr;
}

// A test-only scene of the kit standing for a game scene: it shows the HUD and
// records itself, as every scene of the game does.
inline constexpr const char* kEscenaDePrueba = "PRUEBALIBRETA";

class Libreta : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        motor = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        shell::usarMotor(motor.get());
        engine::setFontAliases({{shell::fuente, {"Old Standard TT"}},
                                {shell::fuenteCondensada, {"Gillius ADF No2 Cond", "Gillius ADF No2"}}});
        shell::leerIdiomaDe([] { return shell::estado().text("idioma"); });
        shell::estado().setFresh("es");
        shell::Inventario().clear();
        shell::registrarEscena(kEscenaDePrueba, shell::kitScene(kEscenaDePrueba, nullptr));
        if (!shell::existeEscena("EINTRO"))
            shell::registrarEscena("EINTRO", [](engine::Group& g, engine::Owner) {
                shell::estado().set("escena", "EINTRO");
                g.addImage("Graficos/EINTRO.jpg", 568, 384)->placeCentre(240, 160);
            });
        shell::registrarTodas(motor->scenes());
        shell::inventario::cargar();
        shell::construirhud();
        shell::ocultarhud();
    }

    void TearDown() override {
        motor.reset();
        shell::usarMotor(nullptr);
        engine::setLogSink(nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) motor->step();
    }
    void esperar(double ms) { frames(static_cast<int>(ms / engine::kFrameMs + 0.999)); }

    // Changes to a page as the game does and lets the transition end.
    void entrar(const std::string& pagina) {
        ASSERT_TRUE(motor->scenes().gotoScene(pagina, "crossfade")) << pagina;
        esperar(700);
    }
    std::string escena() const { return motor->scenes().currentName(); }
    engine::Group& pagina() { return *motor->scenes().currentGroup(); }

    // A finger's phases, each followed by one frame.
    void abajo(float x, float y, int dedo = 1) { toque(engine::Phase::Began, x, y, dedo); }
    void mover(float x, float y, int dedo = 1) { toque(engine::Phase::Moved, x, y, dedo); }
    void arriba(float x, float y, int dedo = 1) { toque(engine::Phase::Ended, x, y, dedo); }
    void tocar(float x, float y) {
        abajo(x, y);
        arriba(x, y);
    }
    // A tap, then time for the page change it starts.
    void tocarYEsperar(float x, float y) {
        tocar(x, y);
        esperar(700);
    }

    bool hudVisible() const {
        const shell::PartesHud* p = shell::partesHud();
        return p && p->ghud->isVisible;
    }

    std::unique_ptr<engine::Engine> motor;
    std::vector<std::string> logged;

private:
    void toque(engine::Phase phase, float x, float y, int dedo) {
        motor->touch(phase, dedo, x, y);
        motor->step();
    }
};

}  // namespace notebook::testing
