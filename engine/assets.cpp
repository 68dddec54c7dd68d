/*
 * Keeps one process-wide asset folder and joins relative paths onto it at each call, so a new root
 * affects later lookups but not paths already handed out.
 */
#include "engine/assets.h"

#include <filesystem>

namespace engine {
namespace {
std::string& root() {
    static std::string r = ".";
    return r;
}
}  // namespace

void setAssetRoot(std::string r) { root() = r.empty() ? "." : std::move(r); }

const std::string& assetRoot() { return root(); }

std::string assetPath(std::string_view relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return std::string(relative);
    return (std::filesystem::path(root()) / p).string();
}

bool assetExists(std::string_view relative) {
    std::error_code ec;
    // With the error_code overload a failed query gives false instead of throwing.
    return std::filesystem::is_regular_file(assetPath(relative), ec);
}

}  // namespace engine
