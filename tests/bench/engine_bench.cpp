// Frame cost against the 33.3 ms budget of 30 fps, a scene change, and the
// dispatch of one tap over many objects. BM_PlainSdlFrame draws the frame
// benchmark's load with plain SDL calls on the same target: the engine's frame
// should stay close to it. Run by hand:
//   build/tests/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "tests/bench/scratch.h"

namespace {

namespace fs = std::filesystem;

// Writes the pictures the benchmark scenes use into a temporary asset folder,
// so drawing measures real textures, not placeholders.
void makeAssets() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path root = bench::scratchFolder("assets");
    fs::create_directories(root / "Graficos");
    auto write = [&](const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, (root / "Graficos" / name).string().c_str());
        SDL_FreeSurface(s);
    };
    write("back.png", 568, 384, 40, 60, 90);
    write("prop.png", 64, 64, 200, 120, 40);
    write("spark.png", 16, 16, 255, 255, 200);
    engine::setAssetRoot(root.string());
}

// A scene picture and 39 props.
void buildPictures(engine::Group& scene) {
    scene.addImage("Graficos/back.png", 568, 384)->placeCentre(240, 160);
    for (int i = 0; i < 39; ++i) {
        auto* img = scene.addImage("Graficos/prop.png", 40, 40);
        img->placeCentre(20.0f + (i % 13) * 36.0f, 60.0f + (i / 13) * 90.0f);
        img->rotation = static_cast<float>(i * 7);
    }
}

struct Quiet {
    Quiet() { engine::setLogSink([](std::string_view) {}); }
    ~Quiet() { engine::setLogSink(nullptr); }
};

// The frame benchmark's pictures drawn straight through SDL: the background, 39
// turned props and 300 translucent sparks, onto the headless backend's target.
void BM_PlainSdlFrame(benchmark::State& state) {
    Quiet quiet;
    makeAssets();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    auto texture = [&](const char* name) {
        SDL_Surface* s = IMG_Load(engine::assetPath(std::string("Graficos/") + name).c_str());
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* back = texture("back.png");
    SDL_Texture* prop = texture("prop.png");
    SDL_Texture* spark = texture("spark.png");
    SDL_SetTextureAlphaMod(spark, 204);
    std::vector<SDL_FRect> sparks;
    for (int i = 0; i < 300; ++i)
        sparks.push_back({static_cast<float>((i * 137) % 480), static_cast<float>((i * 71) % 320), 16, 16});
    const SDL_FRect whole{-44, -32, 568, 384};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopyF(r, back, nullptr, &whole);
        for (int i = 0; i < 39; ++i) {
            const SDL_FRect at{(i % 13) * 36.0f, 40.0f + (i / 13) * 90.0f, 40, 40};
            SDL_RenderCopyExF(r, prop, nullptr, &at, i * 7.0, nullptr, SDL_FLIP_NONE);
        }
        for (const SDL_FRect& at : sparks) SDL_RenderCopyF(r, spark, nullptr, &at);
        SDL_RenderPresent(r);
    }
    for (SDL_Texture* t : {back, prop, spark}) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateAndRender(benchmark::State& state) {
    Quiet quiet;
    makeAssets();
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
    eng.scenes().registerScene("bench", [&](engine::Group& scene, engine::Owner owner) {
        buildPictures(scene);
        // 20 tweens that keep running: each leg starts the next.
        for (int i = 0; i < 20; ++i) {
            auto* obj = scene.child(1 + i);
            auto legPtr = std::make_shared<std::function<void()>>();
            *legPtr = [&eng, obj, owner, legPtr, i] {
                const float target = obj->rotation > 0 ? -10.0f : 10.0f;
                eng.tweens().to(obj, {.rotation = target},
                                {.time = 1000.0 + i * 37, .onComplete = [legPtr] { (*legPtr)(); }, .owner = owner});
            };
            (*legPtr)();
        }
        auto& fx = eng.particles();
        fx.cleanUp();
        fx.createEmitter("bench", 240, 300, 0, false, true);
        scene.insert(fx.emitterGroup("bench"));
        fx.defineType("spark", {.imagePath = "Graficos/spark.png", .imageWidth = 16, .imageHeight = 16,
                                .velocityStart = 40, .velocityVariation = 20, .directionVariation = 120,
                                .alphaStart = 0.8, .emissionShape = 1, .emissionRadius = 400, .lifeTime = 3000});
        fx.attach("bench", "spark", 100, 99999, 0);
        fx.startEmitter("bench");
        fx.startAutoUpdate();
    });
    eng.scenes().gotoScene("bench");
    for (int i = 0; i < 120; ++i) eng.step();  // reach a steady 300 particles
    state.counters["particles"] = eng.particles().liveCount("bench");
    for (auto _ : state) {
        eng.step();
        eng.render();
    }
}
BENCHMARK(BM_FrameUpdateAndRender)->Unit(benchmark::kMillisecond);

// One step of a still scene of 200 pictures in nested groups, as a script
// plays it headless (no drawing).
void BM_StepOfAStillScene(benchmark::State& state) {
    Quiet quiet;
    makeAssets();
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
    eng.scenes().registerScene("still", [](engine::Group& scene, engine::Owner) {
        for (int g = 0; g < 20; ++g) {
            engine::Group* layer = scene.addGroup()->addGroup();
            for (int i = 0; i < 10; ++i) layer->addImage("Graficos/prop.png", 20, 20)->placeCentre(i * 40.0f, g * 16.0f);
        }
    });
    eng.scenes().gotoScene("still");
    eng.step();
    for (auto _ : state) eng.step();
}
BENCHMARK(BM_StepOfAStillScene)->Unit(benchmark::kMicrosecond);

// A shot: the frame drawn and written as a PNG.
void BM_Shot(benchmark::State& state) {
    Quiet quiet;
    makeAssets();
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
    eng.scenes().registerScene("shot", [](engine::Group& scene, engine::Owner) { buildPictures(scene); });
    eng.scenes().gotoScene("shot");
    eng.step();
    const std::string file = (bench::scratchFolder("assets") / "shot.png").string();
    for (auto _ : state) {
        eng.render();
        eng.backend().saveFrame(file);
    }
    std::error_code ec;
    fs::remove(file, ec);
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMillisecond);

void BM_SceneChange(benchmark::State& state) {
    Quiet quiet;
    makeAssets();
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
    for (const char* name : {"A", "B"})
        eng.scenes().registerScene(name, [](engine::Group& scene, engine::Owner) { buildPictures(scene); });
    eng.scenes().gotoScene("A");
    eng.scenes().setTransitionTime(0);
    bool flip = false;
    for (auto _ : state) {
        eng.scenes().gotoScene(flip ? "A" : "B", "crossfade");
        eng.step();  // the transition ends and the old scene is disposed
        flip = !flip;
    }
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMicrosecond);

void BM_TapOver200Objects(benchmark::State& state) {
    Quiet quiet;
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
    auto* layer = eng.stage().addGroup();
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        auto* zone = layer->addRect(300, 200, engine::Color{255, 0, 0, 255});
        zone->placeTopLeft(static_cast<float>(i % 20), static_cast<float>(i / 20));
        zone->alpha = 0;
        zone->isHitTestable = true;
        // Every zone passes the touch on, so the whole list is walked.
        zone->setTouchHandler([&hits](const engine::TouchEvent&) {
            ++hits;
            return false;
        });
    }
    for (auto _ : state) {
        eng.touch(engine::Phase::Began, 1, 100, 100);
        eng.touch(engine::Phase::Ended, 1, 100, 100);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_TapOver200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {"assets"}); }
