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

}  // namespace

void logLine(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void logOnce(std::string_view key, std::string_view line) {
    if (!seenKeys().emplace(key).second) return;
    logLine(line);
}

void setLogSink(std::function<void(std::string_view)> s) {
    sink() = std::move(s);
    seenKeys().clear();
}

}  // namespace engine
