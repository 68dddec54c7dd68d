#pragma once
// System services: suspend and exit events, the device language, the
// platform's name, the documents folder, native alerts and opening addresses.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemEvent { Suspend, Resume, Exit };

const char* systemEventName(SystemEvent e);

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int)> onPress;  // 1-based index of the button pressed
};

// How alerts are shown and addresses opened; each backend provides one.
class SystemShell {
public:
    virtual ~SystemShell() = default;
    // Shows the alert. A modal shell calls onPress before returning; a scripted
    // one keeps it pending until answered.
    virtual void showAlert(Alert alert) = 0;
    // Opens a web address with the system's opener; true when that worked.
    virtual bool openURL(const std::string& url) = 0;
};

class System {
public:
    System();

    // The platform's name ("Linux" unless set, so tests can ask for others).
    const std::string& platformName() const { return platformName_; }
    void setPlatformName(std::string n) { platformName_ = std::move(n); }

    // The device's preferred language as a two-letter code ("en" when unknown).
    const std::string& preferredLanguage() const { return language_; }
    void setPreferredLanguage(std::string code) { language_ = std::move(code); }

    // The documents folder, created when missing.
    const std::string& documentsDir() const { return documents_; }
    void setDocumentsDir(std::string dir);

    // Native alert with buttons; the callback gets the 1-based index pressed.
    void showAlert(Alert alert);
    // A scripted alert waiting for an answer (headless), if any.
    const Alert* pendingAlert() const { return pending_ ? &*pending_ : nullptr; }
    // Presses button `index` of the pending alert; false when none is open or
    // the index is out of range.
    bool answerAlert(int index);

    // Opens a web address; every call is recorded (tests read `openedURLs`).
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }

    void setShell(SystemShell* shell) { shell_ = shell; }
    // Makes alerts wait for answerAlert instead of going to the shell.
    void setScriptedAlerts(bool on) { scripted_ = on; }

private:
    std::string platformName_ = "Linux";
    std::string language_ = "en";
    std::string documents_;
    SystemShell* shell_ = nullptr;
    bool scripted_ = false;
    std::optional<Alert> pending_;
    std::vector<std::string> opened_;
};

// The language part of the user's locale settings (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), lower case ("es" for "es_ES.UTF-8", "frr" for
// "frr_DE"); "en" when none is set.
std::string localeLanguage();

// The game's XDG data folder: $XDG_DATA_HOME/<app> or ~/.local/share/<app>.
std::string defaultDocumentsDir(const std::string& app);

}  // namespace engine
