#pragma once
// Fonts by family name: the game names the families it draws with, and the
// renderer finds installed files for them through fontconfig.

#include <map>
#include <string>
#include <vector>

namespace engine {

// Maps a font family the game asks for to families installed on this machine,
// tried in order before the fallback.
void setFontAliases(std::map<std::string, std::vector<std::string>> aliases);
// The font file used for a family name (fontconfig lookup, aliases, then DejaVu).
std::string fontFileFor(const std::string& family);

}  // namespace engine
