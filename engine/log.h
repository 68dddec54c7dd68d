#pragma once
// Console diagnostics. Everything the engine reports goes through here so that
// tests can capture it and so that a fault seen many times is reported once.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one line to the console (or to the installed sink).
void logLine(std::string_view line);

// Writes the line only the first time `key` is seen in this process; used for
// missing pictures and sounds, which would otherwise repeat every frame.
void logOnce(std::string_view key, std::string_view line);

// Replaces the console sink (tests capture lines with it); an empty function
// restores the console. Also forgets which once-keys were seen.
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
