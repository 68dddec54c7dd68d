// Peak resident memory of the whole first-area walkthrough with art in place:
// a picture of its full size for every picture the first area shows, so that
// what the renderer holds is measured, not placeholders. Each run is a fresh
// process (this program again, with --play) that draws every frame; the
// counters are its peak resident set in MB. Run by hand:
//   build/tests/bench/memory_bench
// (`memory_bench --write-art DIR` leaves the generated art in DIR.)

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/script.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/script_game.h"
#include "tests/bench/scratch.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string gSelf;

fs::path scratchRoot() { return bench::scratchFolder("memory"); }
fs::path scratch(const std::string& name) { return scratchRoot() / name; }

// Plays the walkthrough on the real start-up, drawing every frame as a window
// would; `onFrame` sees the stage after each drawing.
int playWalkthrough(const fs::path& art, const fs::path& data, const std::function<void(engine::Group&)>& onFrame) {
    engine::setLogSink([](std::string_view) {});
    engine::setAssetRoot(art.string());
    int status = 0;
    {
        engine::Engine eng(std::make_unique<engine::HeadlessBackend>(480, 320));
        eng.system().setDocumentsDir(data.string());
        static shell::JuegoScript game;
        shell::arrancar(eng);
        eng.frameListeners().add([&eng, &onFrame] {
            eng.render();
            if (onFrame) onFrame(eng.stage());
        });
        status = engine::runScriptFile(eng, SHARDS_WALKTHROUGH, std::cerr, {&game, (data / "shots").string()});
        shell::usarMotor(nullptr);
    }
    engine::setLogSink(nullptr);
    return status;
}

// The display size of every picture shown in the walkthrough (the largest
// when one is shown at several sizes).
std::map<std::string, engine::Size> picturesShown() {
    std::map<std::string, engine::Size> sizes;
    auto note = [&](const std::string& path, float w, float h) {
        if (path.empty()) return;
        engine::Size& s = sizes[path];
        s.w = std::max(s.w, w);
        s.h = std::max(s.h, h);
    };
    std::function<void(const engine::Group&)> walk = [&](const engine::Group& g) {
        for (const auto& c : g.children()) {
            if (c->isGroup()) {
                walk(static_cast<const engine::Group&>(*c));
            } else if (const auto* img = dynamic_cast<const engine::Image*>(c.get())) {
                note(img->path(), img->width(), img->height());
                if (const engine::Mask* m = img->mask()) note(m->path, img->width(), img->height());
            }
        }
    };
    fs::create_directories(scratch("empty"));
    playWalkthrough(scratch("empty"), scratch("collect-data"), walk);
    // The notebook's sprite sheet, at its declared size.
    const engine::SpriteSheet sheet = shell::hojaLibreta();
    note(sheet.path, sheet.contentSize.w, sheet.contentSize.h);
    return sizes;
}

// Writes a picture of the size for every path: soft colour ramps, opaque for
// JPEG files, with a round translucent edge for the others.
void writeArt(const fs::path& root, const std::map<std::string, engine::Size>& sizes) {
    for (const auto& [path, size] : sizes) {
        const int w = std::max(1, static_cast<int>(size.w + 0.5f)), h = std::max(1, static_cast<int>(size.h + 0.5f));
        const fs::path file = root / path;
        fs::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) continue;
        const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
                row[x * 4 + 0] = static_cast<Uint8>(x * 255 / w);
                row[x * 4 + 1] = static_cast<Uint8>(y * 255 / h);
                row[x * 4 + 2] = static_cast<Uint8>((x ^ y) & 0xFF);
                row[x * 4 + 3] = jpeg || dx * dx + dy * dy < 0.2f ? 255 : 96;
            }
        }
        if (jpeg)
            IMG_SaveJPG(s, file.string().c_str(), 85);
        else
            IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }
}

// Runs this program with --play in a fresh process; its peak resident set in MB.
double peakMegabytesOfPlay(const fs::path& art, const fs::path& data, int* status) {
    std::vector<std::string> args = {gSelf, "--play", art.string(), data.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, gSelf.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int st = 0;
    rusage usage{};
    if (wait4(pid, &st, 0, &usage) != pid) return -1;
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return usage.ru_maxrss / 1024.0;  // kB
}

void BM_FirstAreaPeakMemory(benchmark::State& st) {
    static const std::map<std::string, engine::Size> sizes = picturesShown();
    const fs::path art = scratch("art");
    static const bool written = (writeArt(art, sizes), true);
    (void)written;
    double withArt = 0, withoutArt = 0;
    int status = 0, statusBare = 0;
    for (auto _ : st) {
        withArt = peakMegabytesOfPlay(art, scratch("data-art"), &status);
        withoutArt = peakMegabytesOfPlay(scratch("empty"), scratch("data-bare"), &statusBare);
    }
    double pixels = 0;
    for (const auto& [path, size] : sizes) pixels += static_cast<double>(size.w) * size.h;
    st.counters["pictures"] = static_cast<double>(sizes.size());
    st.counters["art_MB"] = pixels * 4 / (1024 * 1024);
    st.counters["peak_MB"] = withArt;
    st.counters["peak_without_art_MB"] = withoutArt;
    if (status != 0 || statusBare != 0) st.SkipWithError("the walkthrough failed");
}
BENCHMARK(BM_FirstAreaPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gSelf = fs::read_symlink("/proc/self/exe").string();
    if (argc == 4 && std::strcmp(argv[1], "--play") == 0) return playWalkthrough(argv[2], argv[3], nullptr);
    if (argc == 3 && std::strcmp(argv[1], "--write-art") == 0) {
        // Leaves the generated art in a folder, to look at frames drawn with it.
        writeArt(argv[2], picturesShown());
        std::error_code ec;
        fs::remove_all(scratchRoot(), ec);
        return 0;
    }
    return bench::runBenchmarks(argc, argv, {"memory"});
}
