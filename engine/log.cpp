/*
 * Passes diagnostics and the game's own lines through writeLine(), which gives them to the
 * installed sink or else to a standard stream, and remembers which keys logOnce() has reported.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

std::set<std::string, std::less<>>& seenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

void writeLine(std::string_view line, std::FILE* to) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

}  // namespace

void logLine(std::string_view line) { writeLine(line, stderr); }

void consoleLine(std::string_view line) { writeLine(line, stdout); }

void logOnce(std::string_view key, std::string_view line) {
    if (!seenKeys().emplace(key).second) return;
    logLine(line);
}

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20, and UTF-8 text would
        // be escaped without this cast. A newline becomes the four characters \x0a.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out.push_back(ch);
            continue;
        }
        constexpr const char* kHex = "0123456789abcdef";
        out += "\\x";
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xF]);
    }
    return out;
}

void setLogSink(std::function<void(std::string_view)> s) {
    sink() = std::move(s);
    seenKeys().clear();
}

}  // namespace engine
