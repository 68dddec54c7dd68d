// The `shards` executable: opens the game in a window, or plays a script
// headless (--headless --script FILE) for tests.

#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/script.h"
#include "engine/sdl/window.h"
#include "engine/system.h"
#include "engine/testscene.h"
#include "shell/game.h"
#include "shell/script_game.h"

namespace {

constexpr const char* kUsage =
    "usage: shards [options]\n"
    "       shards --headless --script FILE [--shot-dir DIR] [options]\n"
    "options:\n"
    "  --headless         run without a window and play the script given by --script\n"
    "  --script FILE      the script to play (headless only)\n"
    "  --shot-dir DIR     folder for the script's shots (default: the current folder)\n"
    "  --data DIR         the documents folder (default: the user's data folder; headless:\n"
    "                     a new empty folder, removed at exit)\n"
    "  --platform NAME    the platform name the game sees\n"
    "  --lang CODE        the device language the game sees (two letters)\n"
    "  --assets DIR       the folder holding Graficos and Audio\n"
    "  --debug-view       outline every touchable zone\n"
    "  --test-scene       show the engine's demo scenes instead of the game\n"
    "  --help             show this text\n";

struct Options {
    bool headless = false;
    bool debugView = false;
    bool testScene = false;
    bool help = false;
    std::string script, shotDir = ".", dataDir, platform, language, assets;
};

// Reads the command line; nullopt, with the reason on stderr, for an unknown
// option, a missing value or options that do not go together.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool missing = false;  // an option that takes a value is the last argument
        auto value = [&](std::string& into) {
            missing = i + 1 >= argc;
            if (!missing) into = argv[++i];
            return !missing;
        };
        bool ok = true;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--debug-view") o.debugView = true;
        else if (arg == "--test-scene") o.testScene = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--script") ok = value(o.script);
        else if (arg == "--shot-dir") ok = value(o.shotDir);
        else if (arg == "--data") ok = value(o.dataDir);
        else if (arg == "--platform") ok = value(o.platform);
        else if (arg == "--lang") ok = value(o.language);
        else if (arg == "--assets") ok = value(o.assets);
        else ok = false;
        if (!ok) {
            if (missing) std::cerr << "shards: option " << arg << " needs a value\n";
            else std::cerr << "shards: bad option " << arg << "\n";
            return std::nullopt;
        }
    }
    if (o.headless != !o.script.empty()) {
        std::cerr << "shards: --headless and --script go together\n";
        return std::nullopt;
    }
    return o;
}

bool holdsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "Graficos", ec) || std::filesystem::is_directory(dir / "Audio", ec);
}

// The current folder, else the executable's folder or one of its parents,
// whichever first holds a Graficos or Audio folder; "." when none does.
std::string findAssetRoot(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (holdsAssets(fs::current_path(ec))) return ".";
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (holdsAssets(dir)) return dir.string();
        if (dir == dir.parent_path()) break;
    }
    return ".";
}

// Starts what this build plays: the game (its start-up ends on the title),
// or with --test-scene the engine's demo scenes. Returns the hooks scripts use
// for the game's state (none for the demo).
engine::ScriptGame* start(engine::Engine& engine, const Options& options) {
    if (options.testScene) {
        engine::registerTestScenes(engine);
        engine.scenes().gotoScene(engine::kTestScene1, "crossfade");
        return nullptr;
    }
    static shell::JuegoScript game;
    shell::arrancar(engine);
    return &game;
}

// A new empty documents folder for a headless run that names none, so that a
// script never plays on (and overwrites) the player's own save; removed with
// all it holds when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "shards-XXXXXX").string();
        if (ec) pattern = "/tmp/shards-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::unique_ptr<engine::Backend> makeBackend(bool headless) {
    if (headless) return std::make_unique<engine::HeadlessBackend>();
    auto window = std::make_unique<engine::WindowBackend>("shards");
    if (!window->ok()) return nullptr;
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options || options->help) {
        (options ? std::cout : std::cerr) << kUsage;
        return options ? 0 : 2;
    }
    const Options& o = *options;
    // Pointed at no folder, every picture and sound would only be logged missing.
    if (!o.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.assets, ec)) {
            const bool exists = std::filesystem::exists(o.assets, ec);
            std::cerr << "shards: --assets " << o.assets << ": " << (exists ? "not a folder" : "no such folder") << "\n";
            return 2;
        }
    }
    std::optional<ScratchFolder> scratch;
    if (o.headless && o.dataDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "shards: cannot make a documents folder for this run (give one with --data DIR)\n";
            return 1;
        }
        std::cerr << "shards: no --data given; this run plays on the new empty folder " << scratch->path()
                  << ", removed at exit\n";
    }
    engine::setAssetRoot(o.assets.empty() ? findAssetRoot(argv[0]) : o.assets);

    std::unique_ptr<engine::Backend> backend = makeBackend(o.headless);
    if (!backend) {
        std::cerr << "shards: cannot open a window (try --headless --script FILE)\n";
        return 1;
    }
    engine::Engine engine(std::move(backend));
    engine::System& system = engine.system();
    system.setDocumentsDir(scratch ? scratch->path()
                           : o.dataDir.empty() ? engine::defaultDocumentsDir("shards")
                                               : o.dataDir);
    if (!o.platform.empty()) system.setPlatformName(o.platform);
    if (!o.language.empty()) system.setPreferredLanguage(o.language);
    engine.setDebugView(o.debugView);

    engine::ScriptGame* game = start(engine, o);
    int status = 0;
    if (!o.headless) engine.run();
    else status = engine::runScriptFile(engine, o.script, std::cerr, {game, o.shotDir});
    shell::usarMotor(nullptr);
    return status;
}
