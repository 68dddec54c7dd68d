#pragma once
// Every scene, screen and notebook page registers its constructor under its
// scene name from its own file; start-up hands the whole list to the engine's
// scene manager. A scene file reads:
//
//     static const bool registered = shell::registrarEscena("E101SALON", &E101SALON);

#include <string>
#include <string_view>
#include <vector>

#include "engine/scenes.h"

namespace shell {

struct SceneEntry {
    std::string name;
    engine::SceneFactory build;
};

// Adds a scene constructor; returns true so it can initialise a static.
bool registrarEscena(std::string_view name, engine::SceneFactory build);

// Every registered scene, in registration order.
const std::vector<SceneEntry>& escenasRegistradas();

// True when a scene of that name is registered.
bool existeEscena(std::string_view name);

// Registers every scene with the scene manager.
void registrarTodas(engine::SceneManager& scenes);

}  // namespace shell
