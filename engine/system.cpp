/*
 * Provides the device services that game code asks for. Alerts and web addresses go to the
 * attached shell, or stay in the object when scripting is on or no shell is attached. In that case
 * an alert sits in a single pending slot until answerAlert presses one of its buttons. The free
 * functions take the default language and data folder from environment variables.
 */
#include "engine/system.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

namespace engine {

const char* systemEventName(SystemEvent e) {
    switch (e) {
        case SystemEvent::Suspend: return "applicationSuspend";
        case SystemEvent::Resume: return "applicationResume";
        case SystemEvent::Exit: return "applicationExit";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

System::System() : language_(localeLanguage()) {}

void System::setDocumentsDir(std::string dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The path is stored even when creation fails, so a set folder may still not exist.
    if (ec) logLine("system: cannot create the documents folder " + dir + ": " + ec.message());
    documents_ = std::move(dir);
}

void System::showAlert(Alert alert) {
    if (scripted_ || !shell_) {
        // There is one slot, so a newer alert replaces the one waiting.
        pending_ = std::move(alert);
        return;
    }
    shell_->showAlert(std::move(alert));
}

bool System::answerAlert(int index) {
    if (!pending_) return false;
    if (index < 1 || index > static_cast<int>(pending_->buttons.size())) return false;
    // The slot is emptied before the callback runs, so an onPress that opens another alert does
    // not lose it.
    Alert a = std::move(*pending_);
    pending_.reset();
    if (a.onPress) a.onPress(index);
    return true;
}

bool System::openURL(const std::string& url) {
    // Recorded before the shell is tried, so failed openings count too.
    opened_.push_back(url);
    if (scripted_ || !shell_) return true;
    return shell_->openURL(url);
}

std::string localeLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        s = s.substr(0, s.find(':'));  // LANGUAGE may list several
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
        // The language part ends at the territory, the encoding or the modifier.
        std::string lang;
        for (char c : s) {
            if (c == '_' || c == '-' || c == '.' || c == '@') break;
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                // A non-letter inside the language part rejects this variable, and the next one is
                // tried.
                lang.clear();
                break;
            }
            lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (lang.size() >= 2) return lang;
    }
    return "en";
}

std::string defaultDocumentsDir(const std::string& app) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is ignored and HOME is tried next; the temporary folder is the last
    // resort.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute())
        return (fs::path(x) / app).string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local" / "share" / app).string();
    return (fs::temp_directory_path() / app).string();
}

}  // namespace engine
