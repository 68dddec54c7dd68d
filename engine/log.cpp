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

void setLogSink(std::function<void(std::string_view)> s) {
    sink() = std::move(s);
    seenKeys().clear();
}

}  // namespace engine
