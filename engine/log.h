#pragma once
// Console output. Diagnostics (what went wrong, what the engine or the game
// did about it) go to stderr, each line opening with its subsystem ("audio: ",
// "state: "); the game's own console lines go to stdout, so that stdout holds
// only what the game itself prints. Both pass through one sink so that tests
// can capture them, and a fault seen many times is reported once.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one diagnostic line to stderr (or to the installed sink).
void logLine(std::string_view line);

// Writes the diagnostic only the first time `key` is seen in this process;
// used for missing pictures and sounds, which would otherwise repeat every frame.
void logOnce(std::string_view key, std::string_view line);

// Writes one of the game's own console lines to stdout (or to the installed sink).
void consoleLine(std::string_view line);

// `text` with each control byte (below 0x20, and 0x7f) written as "\xNN", so
// that outside text quoted in a diagnostic stays one line of plain characters.
std::string escapeControls(std::string_view text);

// Replaces the console sink for both kinds of line (tests capture lines with
// it); an empty function restores the console. Also forgets which once-keys
// were seen.
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
