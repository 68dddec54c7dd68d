/*
 * Keeps one list of scene constructors by name, which registrarTodas hands to the engine's scene
 * manager.
 */
#include "shell/registry.h"

namespace shell {
namespace {
std::vector<SceneEntry>& entries() {
    // Built on the first call, so static initialisers in other files can register in whatever
    // order they run.
    static std::vector<SceneEntry> list;
    return list;
}
}  // namespace

bool registrarEscena(std::string_view name, engine::SceneFactory build) {
    for (auto& e : entries()) {
        // A repeated name replaces the constructor and keeps its place in the list.
        if (e.name == name) {
            e.build = std::move(build);
            return true;
        }
    }
    entries().push_back({std::string(name), std::move(build)});
    return true;
}

const std::vector<SceneEntry>& escenasRegistradas() { return entries(); }

bool existeEscena(std::string_view name) {
    for (const auto& e : entries())
        if (e.name == name) return true;
    return false;
}

void registrarTodas(engine::SceneManager& scenes) {
    for (const auto& e : entries()) scenes.registerScene(e.name, e.build);
}

}  // namespace shell
