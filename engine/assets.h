#pragma once
// Where the game's pictures and sounds are looked up. Paths in game code are
// relative ("Graficos/E101SALON.jpg"); they are resolved against one root.

#include <string>
#include <string_view>

namespace engine {

// Sets the folder that relative asset paths are resolved against.
void setAssetRoot(std::string root);

// The folder relative asset paths are resolved against ("." by default).
const std::string& assetRoot();

// Full path of an asset; absolute paths are returned unchanged.
std::string assetPath(std::string_view relative);

// True when the asset exists as a regular file.
bool assetExists(std::string_view relative);

}  // namespace engine
