/*
 * Checks which language the engine reads from the locale environment variables, and how a scripted
 * alert is answered. The locale cases run through a guard object that rewrites the process
 * environment and restores it before the next case. The alert case takes one System object from no
 * alert, through refused answers, to a button press.
 */
#include "engine/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the four locale variables for one case and puts them back after.
class LocaleEnv {
public:
    LocaleEnv(const char* language, const char* all, const char* messages, const char* lang) {
        for (const char* v : kVars) {
            const char* old = std::getenv(v);
            // An unset variable is saved as nullopt and an empty one as an empty string, because
            // restoring them takes different calls.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
        set("LANGUAGE", language);
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }
    ~LocaleEnv() {
        // saved_[i] belongs to kVars[i], since the constructor filled it in that order.
        for (size_t i = 0; i < saved_.size(); ++i) set(kVars[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kVars[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(LocaleLanguage, TakesTheLanguagePartOfTheFirstSetVariable) {
    struct Case {
        // nullptr leaves a variable unset, while "" sets it to an empty string.
        const char *language, *all, *messages, *lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", "es"},
        {nullptr, nullptr, nullptr, "es-MX", "es"},
        {nullptr, nullptr, nullptr, "fr_FR@euro", "fr"},
        {nullptr, nullptr, nullptr, "frr_DE.UTF-8", "frr"},  // not cut down to "fr"
        {nullptr, nullptr, nullptr, "IT_it", "it"},
        {"", "", "", "", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "POSIX", nullptr, "de_DE", "de"},  // C/POSIX say nothing; the next one speaks
        {"it:en", "fr_FR", nullptr, "es_ES", "it"},
        {nullptr, "1x_YY", nullptr, "es_ES", "es"},  // not a language: passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang ? c.lang : "-") + " / " + (c.all ? c.all : "-"));
        LocaleEnv env(c.language, c.all, c.messages, c.lang);
        EXPECT_EQ(engine::localeLanguage(), c.expected);
    }
}

TEST(SystemAlert, ScriptedAlertWaitsForAnAnswerInRange) {
    engine::System sys;
    sys.setScriptedAlerts(true);
    int pressed = 0;
    EXPECT_FALSE(sys.answerAlert(1));  // none open
    sys.showAlert({"Title", "Message", {"Cancel", "OK"}, [&](int i) { pressed = i; }});
    ASSERT_NE(sys.pendingAlert(), nullptr);
    // Answers count buttons from 1, so with two buttons 0 and 3 are refused: the callback does not
    // run and the alert stays open for the valid answer below.
    EXPECT_FALSE(sys.answerAlert(0));
    EXPECT_FALSE(sys.answerAlert(3));
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(sys.answerAlert(2));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(sys.pendingAlert(), nullptr);
}

}  // namespace
