// The scene kit against the 33.3 ms frame budget: building a busy scene from
// the state, one frame (update and drawing) of a scene with its effects
// running, and a scene change through the leave sequence. The "of_frame"
// counter is the time of one iteration as a fraction of the frame. Run by hand:
//   build/tests/bench/kit_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "tests/bench/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace shell;

constexpr double kFrameSeconds = 1.0 / 30;

fs::path artFolder() { return bench::scratchFolder("kit-assets"); }

// Pictures for every file the bench scenes draw, so drawing measures real textures.
void makeAssets() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path root = artFolder();
    fs::create_directories(root / "Graficos");
    auto write = [&](const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, (root / "Graficos" / name).string().c_str());
        SDL_FreeSurface(s);
    };
    for (const char* scene : {"KBENCHA.jpg", "KBENCHB.jpg"}) write(scene, 568, 384, 40, 60, 90);
    for (const char* prop : {"prop.png", "Batras.png", "Efllama.png", "agua1.png", "agua2.png", "foam.png",
                             "drops.png", "Eflluvia.png"})
        write(prop, 64, 64, 200, 120, 40);
    engine::setAssetRoot(root.string());
}

// The effects the busy scene shows (a row of the effect table).
std::string gEffects = "E101SALON";
SceneBuilder* gCurrent = nullptr;

// A hall as busy as the game's: 24 props, loops, three messages, a dozen
// zones with their mechanisms, the back button and a table's effects.
void busy(SceneBuilder& s) {
    gCurrent = &s;
    std::vector<engine::Image*> props;
    for (int i = 0; i < 24; ++i)
        props.push_back(s.prop("Graficos/prop.png", {40, 40}, Centre{20.0f + (i % 12) * 40.0f, 80.0f + (i / 12) * 120.0f},
                               i % 3 ? Start::Shown : Start::Faded));
    s.swing(props[0], 2, -1, 2500, 50, 50, {props[1]});
    s.glow(props[3], 0, 0, 1250, 1250, 1250);
    s.frameCycle(props[6], props[9], props[12], 250);
    s.bob({props[4]}, 3, props[5]);
    s.spin(props[7]);
    s.effects(gEffects);
    auto shut = s.message("Esta puerta esta firmemente cerrada", kGreen);
    auto found = s.message("Esto puede ser util!");
    auto wrong = s.message("No funciona", kWhite, 4500, {.delay = 500});
    s.exit({168, 77}, TopLeft{157, 243}, s.name() == "KBENCHA" ? "KBENCHB" : "KBENCHA", {.until = "llaveorot"});
    for (int i = 0; i < 4; ++i) s.zone({73, 151}, TopLeft{84.0f + 80 * i, 93}, [shut] { shut->show(); });
    s.lock(s.zone({67, 87}, TopLeft{244, 156}), {1, "ppabierta", "Audio/AbrirPuerta.wav", {props[9]}, 600},
           {wrong, "Audio/PuertaCerradaB.wav"});
    s.pickUp(props[2], "llavemt", 4, found);
    s.door(s.zone({80, 80}, TopLeft{0, 0}), props[12], "KBENCHB");
    s.noteClue("pista1a");
    s.ambience("Audio/SonidoEstanque.wav", 4);
    found->show();
    s.back("KBENCHB");
}

struct Game {
    Game() {
        engine::setLogSink([](std::string_view) {});
        makeAssets();
        eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(480, 320));
        usarMotor(eng.get());
        estado().setFresh("es");
        estado().set("pista1a", 1);
        Inventario().clear();
        inventario::cargar();
        construirhud();
        for (const char* name : {"KBENCHA", "KBENCHB"}) eng->scenes().registerScene(name, kitScene(name, busy));
    }
    ~Game() {
        eng.reset();
        usarMotor(nullptr);
        engine::setLogSink(nullptr);
    }
    std::unique_ptr<engine::Engine> eng;
};

// Times the timed part of each iteration and reports its mean as a fraction of the frame.
class FrameShare {
public:
    explicit FrameShare(benchmark::State& st) : st_(st) {}
    void start() { from_ = std::chrono::steady_clock::now(); }
    void stop() { total_ += std::chrono::steady_clock::now() - from_; }
    ~FrameShare() {
        if (st_.iterations() > 0)
            st_.counters["of_frame"] = total_.count() / static_cast<double>(st_.iterations()) / kFrameSeconds;
    }

private:
    benchmark::State& st_;
    std::chrono::steady_clock::time_point from_;
    std::chrono::duration<double> total_{0};
};

// Building the busy scene from the state, as an entry does.
void BM_BuildScene(benchmark::State& st) {
    Game g;
    engine::SceneFactory build = kitScene("KBENCHA", busy);
    FrameShare share(st);
    for (auto _ : st) {
        engine::Group* scene = g.eng->stage().addGroup();
        const engine::Owner owner = g.eng->newOwner();
        share.start();
        build(*scene, owner);
        share.stop();
        st.PauseTiming();
        // Everything the build started ends, as a leave and the transition's
        // end do: the scene's things, its tweens (the kit's own owner), its
        // pictures and effects; one step lets the engine drop what was ended.
        const engine::Owner motion = gCurrent->motionOwner();
        g.eng->endOwned(owner);
        g.eng->endOwned(motion);
        scene->removeSelf();
        g.eng->particles().cleanUp();
        g.eng->step();
        st.ResumeTiming();
    }
    // What a build leaves running once it is ended: none, or builds pile up.
    st.counters["tweens_left"] = static_cast<double>(g.eng->tweens().count());
    st.counters["timers_left"] = static_cast<double>(g.eng->timers().count());
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMicrosecond);

// One frame of the busy scene with its effects running: update and drawing;
// without art, every picture is drawn as its placeholder (the game as shipped).
void BM_FrameWithEffects(benchmark::State& st, const char* effects, bool art) {
    gEffects = effects;
    Game g;
    const fs::path noArt = bench::scratchFolder("kit-no-art");
    if (!art) {
        fs::create_directories(noArt);
        engine::setAssetRoot(noArt.string());
    }
    g.eng->scenes().gotoScene("KBENCHA");
    for (int i = 0; i < 300; ++i) g.eng->step();  // ten seconds: the effects are full
    int live = 0;
    for (const char* e : {"Ellama", "Ellama2", "Ellama3", "Ellama4", "Ellama5", "Ellama6", "Ellama7", "Ellama8",
                          "ECASCADA", "ECASCADAB", "Elluvia"})
        live += g.eng->particles().liveCount(e);
    st.counters["particles"] = live;
    FrameShare share(st);
    for (auto _ : st) {
        share.start();
        g.eng->step();
        g.eng->render();
        share.stop();
    }
    gEffects = "E101SALON";
    if (!art) engine::setAssetRoot(artFolder().string());
}
BENCHMARK_CAPTURE(BM_FrameWithEffects, hall_candles, "E101SALON", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameWithEffects, hall_placeholders, "E101SALON", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameWithEffects, cavern_waterfall, "E121CAVERNA", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameWithEffects, gates_rain, "E000PORTONES", true)->Unit(benchmark::kMillisecond);

// A scene change by the leave sequence: effects cleared, the bar closed, the
// old scene ended, the next built, and the scene before disposed.
void BM_SceneChange(benchmark::State& st) {
    Game g;
    g.eng->scenes().gotoScene("KBENCHA");
    for (int i = 0; i < 30; ++i) g.eng->step();
    bool toB = true;
    FrameShare share(st);
    for (auto _ : st) {
        share.start();
        gCurrent->leave(toB ? "KBENCHB" : "KBENCHA");
        g.eng->step();
        share.stop();
        toB = !toB;
    }
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {"kit-assets", "kit-no-art"}); }
