// The game's side of the scripts: `set` takes only values the state file can
// hold, so a script can never write a file whose next load shifts its fields.

#include "shell/script_game.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/script.h"

namespace shell {
namespace {

TEST(ScriptSet, ValuesTheStateFileCannotHoldMakeTheLineMalformed) {
    struct Case {
        std::string line;
        const char* why;  // null: the line is taken
    };
    const std::string forty(40, '7');
    const Case cases[] = {
        {"set llaveorot 1, 2", "which separates the state file's values"},
        {"set escena E101SALON, es, Audio/intro.mp3", "which separates the state file's values"},
        {"set escena E101\tSALON", "control characters"},
        {"set escena E101\x01SALON", "control characters"},
        {"set idioma es\x7f", "control characters"},
        {"set escena " + forty + "7", "longer than 40 characters"},
        {"set escena " + forty, nullptr},
        {"set llaveorot 1,2", nullptr},
        {"set escena E101SALON", nullptr},
        {"set vmusica 0.30000000000000004", nullptr},
        {"set pista Audio/intro.mp3", nullptr},
    };
    JuegoScript game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Script script;
        const auto problem = engine::parseScript(c.line, "t.txt", script, &game);
        if (!c.why) {
            EXPECT_FALSE(problem) << problem->message;
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message.rfind("t.txt:1: malformed line: ", 0), 0u) << problem->message;
        EXPECT_NE(problem->message.find(c.why), std::string::npos) << problem->message;
    }
}

}  // namespace
}  // namespace shell
