/*
 * Plays short text scripts against an engine on the headless backend and checks the exit code, the
 * error text, the touches and system events that arrived, and the number of frames that passed.
 * Scripts go through run(), which names them t.txt, so messages start with that name and a line
 * number. The engine lives as long as one test and is shared by its runs, so tests that loop over
 * cases compare frame counts with a value taken before the run and clear the recorded touches
 * themselves. Later tests plug a fake game in through the options, or start from the engine's test
 * scenes with scratch folders for the files they write.
 */
#include "engine/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/testscene.h"
#include "tests/files_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One touch as the probe received it. Arrival order is kept by the vector it is stored in, and the
// frame stamp lets a test tell touches sent in one frame from touches sent in successive frames.
struct Seen {
    Phase phase;
    int id;
    float x, y;
    std::uint64_t frame;  // the clock's frame when it arrived
};

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    // The name joins the process id and a counter, so two folders in one test never share a path
    // and test programs running side by side do not collide: the second folder of process 812 is
    // script_test_812_2.
    ScratchDir() {
        static int n = 0;
        path_ = fs::temp_directory_path() /
                ("script_test_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        // The overload taking an error code is used because the throwing one could throw out of a
        // destructor, which ends the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// An engine with nothing but a catch-all touch surface above the stage, so
// every touch the driver sends is seen, margins included.
class ScriptTest : public ::testing::Test {
protected:
    // Both callbacks capture this fixture and append to its vectors. The system listener sits in
    // the fixture's own engine, but the log sink is set through a free function and does not go
    // away with the engine, so the destructor has to take it back.
    ScriptTest() : engine(std::make_unique<HeadlessBackend>()) {
        setLogSink([this](std::string_view l) { logs.emplace_back(l); });
        engine.systemListeners().add([this](SystemEvent e) { events.push_back(e); });
    }
    // The body of a destructor runs before the members are destroyed, so the sink is gone before
    // the vector it writes to.
    ~ScriptTest() override { setLogSink({}); }

    // Call this at most once in a test: a second probe would be another surface on the stage, and
    // the tests count touches exactly. It must be in place before the run whose touches are to be
    // read from seen.
    void addProbe() {
        RectShape* probe = engine.stage().addRect(4000, 4000);
        // This is the middle of the 480x320 picture. The surface is far larger than the picture,
        // so points such as (-12.5, 330.25) still land on it.
        probe->x = 240;
        probe->y = 160;
        probe->alpha = 0;
        // The shape is invisible at alpha 0, so it is marked hit-testable to go on receiving
        // touches.
        probe->isHitTestable = true;
        probe->setTouchHandler([this](const TouchEvent& e) {
            seen.push_back({e.phase, e.id, e.x, e.y, frame()});
            return true;
        });
    }

    // Empties the error text first, so errors holds the messages of the latest run alone. Frames,
    // events, touches and scenes carry on from the run before. A game is passed as {&game}, which
    // fills the first member of the options.
    int run(std::string_view text, ScriptOptions options = {}) {
        errors.str("");
        return runScript(engine, text, "t.txt", errors, std::move(options));
    }

    std::uint64_t frame() const { return engine.clock().frame(); }
    // Copies the touches of one phase in arrival order, so index 0 is the first of that phase. A
    // tap counts once when Began is asked for, although it also records an Ended.
    std::vector<Seen> phases(Phase p) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.phase == p) out.push_back(s);
        return out;
    }

    // The test framework builds a new fixture for each test, so the clock, stage and scenes are
    // shared between the runs of one test but not between tests.
    Engine engine;
    std::ostringstream errors;
    std::vector<std::string> logs;
    std::vector<SystemEvent> events;
    std::vector<Seen> seen;
};

// ---------------------------------------------------------------- parsing

TEST_F(ScriptTest, MalformedLinesExitTwoNamingTheLineBeforeAnythingRuns) {
    // The line counts from 1 within the script. The last field is a fragment that may stand
    // anywhere in the message, while the part up to the opening bracket is compared exactly.
    struct Case {
        const char* script;
        int line;
        const char* source;  // the line as the message quotes it
        const char* why;
    };
    const Case cases[] = {
        {"tap 1 1\njump 1 2", 2, "jump 1 2", "unknown command \"jump\""},
        {"tap 1", 1, "tap 1", "expected: tap X Y"},
        {"tap 1 2 3", 1, "tap 1 2 3", "expected: tap X Y"},
        {"tap x 2", 1, "tap x 2", "\"x\" is not a number"},
        {"tap nan 2", 1, "tap nan 2", "\"nan\" is not a number"},
        {"tap 1,5 2", 1, "tap 1,5 2", "not a number"},
        {"down 0 1 1", 1, "down 0 1 1", "finger id"},
        {"down 11 1 1", 1, "down 11 1 1", "finger id"},
        {"move 1.5 1 1", 1, "move 1.5 1 1", "finger id"},
        {"up 1 1", 1, "up 1 1", "expected: up ID X Y"},
        {"cancel", 1, "cancel", "expected: cancel ID"},
        {"drag 0 0 1", 1, "drag 0 0 1", "expected: drag X1 Y1 X2 Y2 [N]"},
        {"drag 0 0 1 1 0", 1, "drag 0 0 1 1 0", "step count"},
        {"drag 0 0 1 1 2.5", 1, "drag 0 0 1 1 2.5", "step count"},
        {"wait -1", 1, "wait -1", "negative"},
        {"wait soon", 1, "wait soon", "not a number"},
        {"wait", 1, "wait", "expected: wait MS"},
        {"answer 0", 1, "answer 0", "button number"},
        {"shake now", 1, "shake now", "expected: shake"},
        {"quit 1", 1, "quit 1", "expected: quit"},
        {"set score", 1, "set score", "expected: set FIELD VALUE"},
        {"give", 1, "give", "expected: give ID"},
        {"enter A B", 1, "enter A B", "expected: enter NAME"},
        {"select", 1, "select", "expected: select ID"},
        {"shot", 1, "shot", "expected: shot FILE"},
        {"expect", 1, "expect", "expected: expect WHAT"},
        {"expect scene", 1, "expect scene", "expected: expect scene NAME"},
        {"expect colour red", 1, "expect colour red", "unknown check \"colour\""},
        {"expect field score", 1, "expect field score", "expected: expect field NAME VALUE"},
        {"expect held", 1, "expect held", "expected: expect held ID"},
        {"expect channel 33 playing", 1, "expect channel 33 playing", "channel must be"},
        {"expect channel 0 playing", 1, "expect channel 0 playing", "channel must be"},
        {"expect channel 3 loud", 1, "expect channel 3 loud", "playing or silent"},

        // Line numbers count comments and blank lines; the comment is not quoted.
        {"\n# setting up\n\ntap 1 1\n  bogus line  # here", 5, "bogus line", "unknown command \"bogus\""},
        // The bad line is found even after a check that would fail.
        {"expect scene NOWHERE\nwait 10\nTap 1 1", 3, "Tap 1 1", "unknown command \"Tap\""},
        {"tap 1 1\r\ntap 2\r\n", 2, "tap 2", "expected: tap X Y"},
        // Lines may end in a carriage return alone, also mixed with the others.
        {"tap 1 1\rtap 2\r", 2, "tap 2", "expected: tap X Y"},
        {"tap 1 1\r\rtap 2", 3, "tap 2", "expected: tap X Y"},
        {"tap 1 1\r\n\rwait 1\ntap 2", 4, "tap 2", "expected: tap X Y"},
        // Control bytes are quoted escaped, so the message stays one plain line.
        {"tap\x1b[2J 1 1", 1, "tap\\x1b[2J 1 1", "unknown command \"tap\\x1b[2J\""},
        {"wait 5\x08\x08\x08", 1, "wait 5\\x08\\x08\\x08", "\"5\\x08\\x08\\x08\" is not a number"},
        {"tap 1\t\x7f", 1, "tap 1\\x09\\x7f", "\"\\x7f\" is not a number"},
    };
    addProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Taken again for each case, because the clock belongs to the shared engine and is not
        // reset by run().
        const std::uint64_t before = frame();
        seen.clear();
        EXPECT_EQ(run(c.script), kScriptMalformed);
        // For the first case this gives "t.txt:2: malformed line: jump 1 2 (". Searching backwards
        // from position 0 can match at the very start or not at all, so a result of 0 means the
        // message begins with this text.
        const std::string want = "t.txt:" + std::to_string(c.line) + ": malformed line: " + c.source + " (";
        EXPECT_EQ(errors.str().rfind(want, 0), 0u) << errors.str();
        EXPECT_NE(errors.str().find(c.why), std::string::npos) << errors.str();
        // Drops the newline that ends the message. It is itself below 0x20 and would fail the scan
        // for control bytes that follows.
        const std::string message = errors.str().substr(0, errors.str().size() - 1);
        EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
            // Plain char may be signed. Without the cast a byte of 0x80 or more would be negative,
            // count as below 0x20 and be taken for a control byte.
            return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
        })) << message;
        EXPECT_EQ(frame(), before) << "nothing may run before the whole script is read";
        EXPECT_TRUE(seen.empty());
    }
    // The events are not cleared inside the loop, so this one check covers the whole table.
    EXPECT_TRUE(events.empty()) << "a malformed script sends no exit event";
}

// Counts and times past what a test can mean would run for ever or overflow;
// they are refused as the script is read, so nothing here ever plays.
TEST(ScriptBounds, CountsTimesAndPointsPastWhatATestCanMeanAreMalformed) {
    struct Case {
        const char* line;
        const char* why;  // null: the line is taken
    };
    // The limits are tried from both sides: 1000 steps are taken and 1001 refused, 600000 ms is
    // taken and 600001 refused, and -10000 is a valid coordinate while -10000.5 is not.
    const Case cases[] = {
        {"drag 0 0 1 1 2147483647", "the step count must be a whole number from 1 to 1000"},
        {"drag 0 0 1 1 1001", "from 1 to 1000"},
        {"drag 0 0 1 1 99999999999", "step count"},
        {"drag 0 0 1 1 1000", nullptr},
        {"wait 600001", "a wait cannot be longer than ten minutes"},
        {"wait 1e300", "ten minutes"},
        {"wait 600000", nullptr},
        {"tap 1e300 5", "a coordinate must lie from -10000 to 10000"},
        {"down 1 0 -10000.5", "coordinate"},
        {"move 1 -1e39 0", "coordinate"},
        {"drag 0 0 20000 1", "coordinate"},
        {"tap -10000 10000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script script;
        // Parsing needs no engine and sends nothing, so even the accepted ten-minute wait costs no
        // time here. The result is empty when the line was taken.
        const auto problem = parseScript(c.line, "t.txt", script);
        if (!c.why) {
            // The text after << is evaluated only when the check fails, which is exactly when
            // there is a problem to read the message from.
            EXPECT_FALSE(problem) << problem->message;
            continue;
        }
        // An ASSERT, because the lines below read through the optional and must not run when it is
        // empty.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message.rfind(std::string("t.txt:1: malformed line: ") + c.line + " (", 0), 0u)
            << problem->message;
        EXPECT_NE(problem->message.find(c.why), std::string::npos) << problem->message;
    }
}

TEST_F(ScriptTest, CommentsBlankLinesAndSpacingAreIgnored) {
    addProbe();
    // Four of these lines are taps. The # cuts off the rest of its line even when it touches the
    // number before it, so "60#no" is read as 60, and a tab separates words as well as a space
    // does. The last tap shows that a leading plus sign and a missing leading zero are accepted.
    const char* script =
        "# a whole-line comment\n"
        "\n"
        "   \t  \n"
        "tap 10 20   # a comment after a command\n"
        "\ttap\t30   40\t\r\n"
        "#tap 99 99\n"
        "tap 50 60#no space before it\n"
        "tap +5 .5";  // no newline at the end
    EXPECT_EQ(run(script), kScriptPassed) << errors.str();
    const auto began = phases(Phase::Began);
    // Stops the test on a wrong count, since the indexing below would otherwise run past the end
    // of the vector.
    ASSERT_EQ(began.size(), 4u);
    EXPECT_FLOAT_EQ(began[0].x, 10);
    EXPECT_FLOAT_EQ(began[1].y, 40);
    EXPECT_FLOAT_EQ(began[2].x, 50);
    EXPECT_FLOAT_EQ(began[3].x, 5);
    EXPECT_FLOAT_EQ(began[3].y, 0.5f);
    EXPECT_TRUE(errors.str().empty());
}

// A script saved on any system plays line by line.
TEST_F(ScriptTest, LinesEndInANewlineACarriageReturnOrBoth) {
    addProbe();
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // Printing the string this way shows the line ending as an escape, so a failure names "\r"
        // instead of moving the cursor.
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        seen.clear();
        // The comment and the empty line stand between the two taps on purpose. If an ending were
        // not recognised, the comment would swallow the rest of the script and one tap would be
        // seen instead of two.
        const std::string script = std::string("tap 10 20") + end + "# a comment" + end + end + "tap 30 40" + end;
        EXPECT_EQ(run(script), kScriptPassed) << errors.str();
        const auto began = phases(Phase::Began);
        ASSERT_EQ(began.size(), 2u);
        EXPECT_FLOAT_EQ(began[0].x, 10);
        EXPECT_FLOAT_EQ(began[1].x, 30);
    }
}

TEST_F(ScriptTest, CoordinatesTakeDecimalsAndNegativesForTheMargins) {
    addProbe();
    EXPECT_EQ(run("tap -12.5 330.25\ndown 2 -0.75 -40\nmove 2 500.5 -1e1\nup 2 481 321"), kScriptPassed)
        << errors.str();
    // The tap accounts for two touches, Began and Ended, and down, move and up for one each. That
    // puts the down at index 2 and the move at index 3, whose y of -1e1 is read as -10.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen[0].x, -12.5f);
    EXPECT_FLOAT_EQ(seen[0].y, 330.25f);
    EXPECT_EQ(seen[1].phase, Phase::Ended);
    EXPECT_FLOAT_EQ(seen[1].x, -12.5f);  // lifted where it went down
    EXPECT_FLOAT_EQ(seen[2].x, -0.75f);
    EXPECT_FLOAT_EQ(seen[2].y, -40);
    EXPECT_FLOAT_EQ(seen[3].x, 500.5f);
    EXPECT_FLOAT_EQ(seen[3].y, -10);
    EXPECT_EQ(seen[4].phase, Phase::Ended);
    EXPECT_FLOAT_EQ(seen[4].x, 481);
}

TEST_F(ScriptTest, DragSendsItsStepsOnePerFrameAlongTheLine) {
    struct Case {
        const char* script;
        int steps;
    };
    // The first case leaves the step count out and must behave as 10 steps. With 4 steps the moves
    // fall at x 25, 50, 75 and 100.
    const Case cases[] = {
        {"drag 0 0 100 50", 10}, {"drag 0 0 100 50 1", 1}, {"drag 0 0 100 50 4", 4}, {"drag 0 0 100 50 1000", 1000}};
    addProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        seen.clear();
        const std::uint64_t before = frame();
        ASSERT_EQ(run(c.script), kScriptPassed) << errors.str();
        // One Began, the given number of moves and one Ended.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.steps + 2));
        EXPECT_EQ(seen.front().phase, Phase::Began);
        EXPECT_FLOAT_EQ(seen.front().x, 0);
        // The Began sits at index 0, so move k is found at index k. The last move already reaches
        // the end point, and the Ended repeats it.
        for (int k = 1; k <= c.steps; ++k) {
            EXPECT_EQ(seen[k].phase, Phase::Moved);
            EXPECT_NEAR(seen[k].x, 100.0f * k / c.steps, 1e-4);
            EXPECT_NEAR(seen[k].y, 50.0f * k / c.steps, 1e-4);
        }
        EXPECT_EQ(seen.back().phase, Phase::Ended);
        EXPECT_FLOAT_EQ(seen.back().x, 100);
        EXPECT_FLOAT_EQ(seen.back().y, 50);
        // Each phase is sent in a frame of its own.
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, before + i);
        // The first touch carries the frame count read before the run and each later one a count
        // one higher, with one more frame after the lift: 10 steps take 12 frames.
        EXPECT_EQ(frame(), before + c.steps + 2);
    }
}

TEST_F(ScriptTest, WaitsRoundUpToWholeFrames) {
    struct Case {
        const char* ms;
        int frames;
    };
    // The clock runs at 30 frames a second, so the count is ms * 30 / 1000 rounded up: 33 ms is
    // 0.99 of a frame and takes 1, 33.4 ms is 1.002 and takes 2, 1000.5 ms is 30.015 and takes 31.
    // Exact multiples must not gain a frame: 100 ms stays at 3.
    const Case cases[] = {{"0", 0},    {"1", 1},     {"33", 1},     {"33.4", 2},     {"34", 2},
                          {"66.6", 2}, {"66.7", 3}, {"100", 3}, {"1000", 30}, {"1000.5", 31}, {"0.0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        const std::uint64_t before = frame();
        ASSERT_EQ(run(std::string("wait ") + c.ms), kScriptPassed) << errors.str();
        EXPECT_EQ(frame() - before, static_cast<std::uint64_t>(c.frames));
    }
    // A script cannot get this far with a negative wait, as the line is malformed, but the
    // function can be called directly and then answers 0.
    EXPECT_EQ(framesForWait(-5), 0);
}

TEST_F(ScriptTest, EveryInputCommandIsFollowedByOneFrame) {
    struct Case {
        const char* script;
        int frames;
    };
    // The second case ends with finger 1 still down and the third puts it down again and must
    // pass, so held fingers do not carry over from one run to the next. Letting go of them at the
    // end adds no frame either. A suspend costs one frame although it sends two events.
    const Case cases[] = {
        {"tap 1 1", 2},  // down, frame, up, frame
        {"down 1 5 5", 1},
        {"down 1 5 5\nmove 1 6 6\nup 1 6 6", 3},
        {"down 4 5 5\ncancel 4", 2},
        {"shake", 1},
        {"suspend", 1},
        {"expect channel 1 silent", 0},
    };
    addProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::uint64_t before = frame();
        EXPECT_EQ(run(c.script), kScriptPassed) << errors.str();
        EXPECT_EQ(frame() - before, static_cast<std::uint64_t>(c.frames));
    }
}

TEST_F(ScriptTest, TapsAndDragsUseFingerOneUnlessTheScriptHoldsIt) {
    addProbe();
    // The finger is chosen afresh for each tap or drag as the lowest id the script is not holding.
    // With 1 and 2 down the drag takes 3; once 1 is lifted the next tap returns to 1, although 2
    // is still held.
    ASSERT_EQ(run("tap 1 1\n"
                  "down 1 10 10\n"
                  "tap 2 2\n"
                  "down 2 20 20\n"
                  "drag 3 3 4 4 1\n"
                  "up 1 10 10\n"
                  "tap 5 5\n"
                  "up 2 20 20\n"
                  "tap 6 6"),
              kScriptPassed)
        << errors.str();
    // The Began touches are enough to read the choice from, one for each tap, drag or down.
    std::vector<int> tapIds;
    for (const Seen& s : phases(Phase::Began)) tapIds.push_back(s.id);
    // tap, down 1, tap (1 held), down 2, drag (1, 2 held), tap (2 held), tap.
    EXPECT_EQ(tapIds, (std::vector<int>{1, 1, 2, 2, 3, 1, 1}));
}

TEST_F(ScriptTest, CancelEndsAHeldFingerWhereItLastWas) {
    addProbe();
    // The cancel command takes no point, so the runner has to remember the finger's latest one:
    // (20, 30) from the move, not (10, 10) where it went down. The closing tap shows that the
    // script plays on after a cancel.
    ASSERT_EQ(run("down 3 10 10\nmove 3 20 30\ncancel 3\ntap 1 1"), kScriptPassed) << errors.str();
    const auto cancelled = phases(Phase::Cancelled);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].id, 3);
    EXPECT_FLOAT_EQ(cancelled[0].x, 20);
    EXPECT_FLOAT_EQ(cancelled[0].y, 30);
}

TEST_F(ScriptTest, FingerMisuseFailsWhenItRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    // These lines are well formed, and whether they make sense depends on which fingers are down
    // when they are reached. They are therefore reported as a failed run and not as a malformed
    // script.
    const Case cases[] = {
        {"cancel 4", "t.txt:1: cancel: finger 4 is not down\n"},
        {"down 1 1 1\nup 1 1 1\ncancel 1", "t.txt:3: cancel: finger 1 is not down\n"},
        {"down 2 1 1\ndown 2 5 5", "t.txt:2: down: finger 2 is already down\n"},
    };
    addProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), kScriptFailed);
        // The whole text is compared, so a second message after the first failure would be caught
        // too.
        EXPECT_EQ(errors.str(), c.message);
    }
}

TEST_F(ScriptTest, SuspendSendsBothEventsAndTheEndSendsExitOnce) {
    EXPECT_EQ(run("suspend\nwait 10"), kScriptPassed);
    // Comparing the complete list checks the order as well as the count: one suspend line gives
    // Suspend then Resume, and the end of the script adds a single Exit.
    EXPECT_EQ(events, (std::vector<SystemEvent>{SystemEvent::Suspend, SystemEvent::Resume, SystemEvent::Exit}));
    EXPECT_TRUE(engine.exitRequested());
}

TEST_F(ScriptTest, QuitSendsExitAndStopsTheScript) {
    const std::uint64_t before = frame();
    // What follows quit is never played, not even a check that would fail.
    EXPECT_EQ(run("quit\nwait 1000\nexpect channel 1 playing"), kScriptPassed) << errors.str();
    // The quit itself sends the Exit, and reaching the end of the run must not send another.
    EXPECT_EQ(events, (std::vector<SystemEvent>{SystemEvent::Exit}));
    EXPECT_EQ(frame(), before);
}

TEST_F(ScriptTest, GameCommandsFailClearlyWithoutAGame) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The not-held check reports itself as "expect held", since both forms ask the same question
    // of the game.
    const Case cases[] = {
        {"set score 3", "set: this build has no game state"},
        {"give lamp", "give: this build has no game state"},
        {"select lamp", "select: this build has no game state"},
        {"expect field score 3", "expect field: this build has no game state"},
        {"expect held lamp", "expect held: this build has no game state"},
        {"expect not-held lamp", "expect held: this build has no game state"},
        {"expect selected lamp", "expect selected: this build has no game state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(std::string("wait 1\n") + c.script + "\nwait 1000"), kScriptFailed);
        EXPECT_EQ(errors.str(), std::string("t.txt:2: ") + c.message + "\n");
    }
}

TEST_F(ScriptTest, OnlyASmallRegularFileIsReadAsAScript) {
    ScratchDir dir;
    const fs::path big = dir.path() / "big.txt";
    {
        // The inner block closes the stream before the script is read. Otherwise part of the text
        // could still be in its buffer and the file could look smaller than it is.
        std::ofstream out(big);
        for (int i = 0; i < 160000; ++i) out << "wait 1\n";  // 1,120,000 bytes of good lines
    }
    const fs::path ok = dir.path() / "ok.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file.
    std::ofstream(ok) << "wait 100\n";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here. The case would hang instead of failing if the kind of file were not checked
    // first.
    NamedPipe pipe(dir.path() / "pipe.txt");
    ASSERT_TRUE(pipe.ok());
    struct Case {
        std::string path;
        const char* why;  // what the message says after the path; null: it plays
    };
    const Case cases[] = {
        {"/nonexistent/dir/script.txt", "cannot read the script (No such file or directory)"},
        {dir.path().string(), "cannot read the script (a folder, not a regular file)"},
        {"/dev/null", "cannot read the script (not a regular file)"},
        {(dir.path() / "pipe.txt").string(), "cannot read the script (not a regular file)"},
        {big.string(), "cannot read the script (larger than 1048576 bytes)"},
        {ok.string(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::ostringstream err;
        const std::uint64_t before = frame();
        // A file that cannot be taken gives the same code as a malformed script. Its message
        // starts with the path and has no line number, because no line was read.
        const int rc = runScriptFile(engine, c.path, err);
        if (!c.why) {
            EXPECT_EQ(rc, kScriptPassed) << err.str();
            EXPECT_EQ(frame() - before, 3u);
            continue;
        }
        EXPECT_EQ(rc, kScriptMalformed);
        EXPECT_EQ(err.str(), c.path + ": " + c.why + "\n");
        EXPECT_EQ(frame(), before);
    }
}

// ---------------------------------------------------------------- game hooks

// A game with a few fields, a bag of items and a selection made by tapping:
// each held item sits in a slot 40 units wide along the bottom of the screen.
class FakeGame : public ScriptGame {
public:
    std::map<std::string, std::string> fields;
    std::vector<std::string> bag;
    std::string selected;
    // Records the hooks that change something: set, give and enter. The select hook and the
    // queries leave no entry.
    std::vector<std::string> calls;
    // The ids of the fingers lifted on the bar, which show which finger a select tap used.
    std::vector<int> tapFingers;

    // The bar covers y 280 to 320 across the full width. Its handler captures this game and stays
    // on the stage, so the game must outlive the last touch sent there.
    explicit FakeGame(Engine& engine) {
        RectShape* bar = engine.stage().addRect(480, 40);
        bar->placeTopLeft(0, 280);
        bar->setTouchHandler([this](const TouchEvent& e) {
            // Acts on the lift alone, so the press and any moves before it do not count as further
            // taps.
            if (e.phase != Phase::Ended) return true;
            tapFingers.push_back(e.id);
            // With slots 40 wide, a lift at x 60 gives slot 1. A lift beyond the last held item
            // leaves the selection as it was.
            const auto slot = static_cast<std::size_t>(e.x / 40);
            if (slot < bag.size()) selected = bag[slot];
            return true;
        });
    }

    // Like the other hooks, it returns nothing on success. Otherwise it would return a message,
    // which the runner puts after the script name and line number.
    ScriptFailure setField(const std::string& f, const std::string& v) override {
        calls.push_back("set " + f + "=" + v);
        fields[f] = v;
        return std::nullopt;
    }
    ScriptFailure give(const std::string& item) override {
        calls.push_back("give " + item);
        bag.push_back(item);
        return std::nullopt;
    }
    ScriptFailure enter(const std::string& scene, ScriptRunner& runner) override {
        calls.push_back("enter " + scene);
        // After noting the call it leaves the scene change to the base class, so the test
        // exercises the default behaviour.
        return ScriptGame::enter(scene, runner);
    }
    // Does not set the selection itself. It taps the middle of the item's slot and lets the bar's
    // handler do it: item 1 is tapped at (60, 300), and 60 / 40 gives slot 1 again. If an item is
    // held twice, the first slot is used.
    ScriptFailure select(const std::string& item, ScriptRunner& runner) override {
        for (std::size_t i = 0; i < bag.size(); ++i) {
            if (bag[i] != item) continue;
            runner.tap(static_cast<float>(i) * 40 + 20, 300);
            return std::nullopt;
        }
        return "select: " + item + " is not held";
    }
    // A missing field is a failure with its own message, not an empty value, and the output is
    // then left untouched.
    ScriptFailure field(const std::string& name, std::string& value) override {
        auto it = fields.find(name);
        if (it == fields.end()) return "expect field: no field " + name;
        value = it->second;
        return std::nullopt;
    }
    // Not holding the item is an answer, not a failure. The runner decides whether that satisfies
    // the check, which lets held and not-held share this hook.
    ScriptFailure isHeld(const std::string& item, bool& held) override {
        held = std::find(bag.begin(), bag.end(), item) != bag.end();
        return std::nullopt;
    }
    // Gives an empty string while nothing is selected, which the runner reports as "nothing
    // selected".
    ScriptFailure selectedItem(std::string& item) override {
        item = selected;
        return std::nullopt;
    }
};

TEST_F(ScriptTest, FieldChecksCompareAsNumbersWhenBothAreNumbers) {
    struct Case {
        const char* stored;
        const char* expected;
        bool holds;
    };
    // The comparison is numeric when both sides are numbers from end to end, so 3.0 equals 3.
    // Otherwise it is by exact text: "3 apples" does not match 3, and "lamp" does not match
    // "Lamp".
    const Case cases[] = {
        {"3", "3", true},          {"3.0", "3", true},       {"3", "3.000", true},   {"-0.5", "-.5", true},
        {"1e3", "1000", true},     {"3", "4", false},        {"three", "3", false},  {"lamp", "lamp", true},
        {"lamp", "Lamp", false},   {"a b c", "a b c", true}, {"3 apples", "3", false},
    };
    FakeGame game(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " vs " + c.expected);
        // Writes the field directly and not through a set line, so the case tests the comparison
        // alone.
        game.fields["f"] = c.stored;
        const int rc = run(std::string("expect field f ") + c.expected, {&game});
        EXPECT_EQ(rc, c.holds ? kScriptPassed : kScriptFailed);
        if (!c.holds) {
            EXPECT_EQ(errors.str(), std::string("t.txt:1: expected field f ") + c.expected + ", got " + c.stored + "\n");
        }
    }
}

TEST_F(ScriptTest, GameCommandsGoThroughTheHooks) {
    registerTestScenes(engine);
    // A current scene is needed first, so that the enter line in the script can be seen to change
    // it from TEST1 to TEST2.
    engine.scenes().gotoScene(kTestScene1);
    FakeGame game(engine);
    const std::uint64_t before = frame();
    EXPECT_EQ(run("set door open wide  # the rest of the line is the value\n"
                  "give lamp\n"
                  "give key\n"
                  "enter TEST2\n"
                  "expect field door open wide\n"
                  "expect held key\n"
                  "expect not-held rope\n",
                  {&game}),
              kScriptPassed)
        << errors.str();
    // The recorded value is "open wide": the space inside it is kept, while the comment and the
    // spaces before it are gone.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"set door=open wide", "give lamp", "give key", "enter TEST2"}));
    EXPECT_EQ(engine.scenes().currentName(), kTestScene2);
    EXPECT_EQ(frame(), before) << "set-up commands and checks take no frame";
}

// A game that can never store a value refuses it as the script is read.
TEST_F(ScriptTest, AValueTheGameRefusesMakesTheSetLineMalformed) {
    class Picky : public FakeGame {
    public:
        using FakeGame::FakeGame;
        // Asked while the script is still being read, so a refusal comes before any setField call.
        // The returned text becomes the reason in brackets in the malformed-line message.
        std::optional<std::string> refusesValue(const std::string& field, const std::string& value) const override {
            if (value.find(',') != std::string::npos) return "no commas in " + field;
            return std::nullopt;
        }
    } game(engine);
    addProbe();
    EXPECT_EQ(run("tap 1 1\nset door open\nset door a, b\n", {&game}), kScriptMalformed);
    EXPECT_EQ(errors.str(), "t.txt:3: malformed line: set door a, b (no commas in door)\n");
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ScriptTest, SelectTapsLikeThePlayerAndHeldChecksReport) {
    FakeGame game(engine);
    // The held finger rests at (5, 5), well above the bar, so it adds nothing to the list of
    // tapping fingers.
    ASSERT_EQ(run("give lamp\ngive key\ndown 1 5 5\nselect key\nexpect selected key", {&game}), kScriptPassed)
        << errors.str();
    // The select tap is a real tap: finger 1 is held, so finger 2 taps.
    EXPECT_EQ(game.tapFingers, (std::vector<int>{2}));

    struct Case {
        const char* script;
        const char* message;
    };
    // These cases build on the run above: the game still holds lamp and key and has key selected.
    // None of them changes that, so they do not depend on one another.
    const Case cases[] = {
        {"select rope", "t.txt:1: select: rope is not held\n"},
        {"expect selected lamp", "t.txt:1: expected selected lamp, got key\n"},
        {"expect held rope", "t.txt:1: expected rope held, got not held\n"},
        {"expect not-held lamp", "t.txt:1: expected lamp not held, got held\n"},
        {"expect field nothing 1", "t.txt:1: expect field: no field nothing\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script, {&game}), kScriptFailed);
        EXPECT_EQ(errors.str(), c.message);
    }
    game.selected.clear();
    EXPECT_EQ(run("expect selected lamp", {&game}), kScriptFailed);
    EXPECT_EQ(errors.str(), "t.txt:1: expected selected lamp, got nothing selected\n");
}

// ---------------------------------------------------------------- the test scenes

class TestSceneScript : public ScriptTest {
protected:
    TestSceneScript() {
        // Sends files the scenes write to the scratch folder, where report() looks for them.
        engine.system().setDocumentsDir(docs.path().string());
        registerTestScenes(engine);
        engine.scenes().gotoScene(kTestScene1);
    }

    DisplayObject* find(const std::string& name) { return findIn(engine.stage(), name); }
    // Searches depth first in child order and returns the first object with that name, or null.
    // Disposed objects that are still listed are passed over, so a test does not get hold of a
    // dead one.
    static DisplayObject* findIn(Group& g, const std::string& name) {
        for (const auto& c : g.children()) {
            if (c->name == name && !c->disposed()) return c.get();
            if (c->isGroup())
                if (DisplayObject* o = findIn(static_cast<Group&>(*c), name)) return o;
        }
        return nullptr;
    }
    // Returns an empty string if the file is not there. Call it after a run, since the scenes
    // write the report on the exit event.
    std::string report() {
        std::ifstream in(docs.path() / kTestSceneReport);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The output pixel at a content point (the headless picture is 480x320).
    Color pixelAt(float x, float y) {
        // The cast is valid because the fixture built the engine on a headless backend. Fractions
        // are cut off, so 5.9 reads pixel 5.
        return static_cast<HeadlessBackend&>(engine.backend()).pixel(static_cast<int>(x), static_cast<int>(y));
    }

    ScratchDir docs;
    ScratchDir shots;
};

TEST_F(TestSceneScript, ZonesChangeScenesBothWays) {
    const std::string script =
        "expect scene TEST1\n"
        "tap 430 285\n"
        "expect scene TEST2\n"
        "wait 500\n"
        "tap 50 285\n"
        "expect scene TEST1\n";
    // The scene's name changes as soon as the tap is over, while the transition goes on for a
    // while. The last expect therefore passes although the engine is still transitioning.
    ASSERT_EQ(run(script), kScriptPassed) << errors.str();
    EXPECT_TRUE(engine.scenes().transitioning());
    // The first run has already sent its exit event, yet the engine can play another script. Its
    // 500 ms are 15 frames, enough for the transition to finish.
    EXPECT_EQ(run("wait 500\nexpect scene TEST1"), kScriptPassed);
    EXPECT_FALSE(engine.scenes().transitioning());
}

TEST_F(TestSceneScript, FailingCheckNamesItsLineAndStopsThere) {
    const std::uint64_t before = frame();
    EXPECT_EQ(run("wait 100\n# next the scene\nexpect scene TEST2\ntap 430 285"), kScriptFailed);
    EXPECT_EQ(errors.str(), "t.txt:3: expected scene TEST2, got TEST1\n");
    // The wait of 100 ms is 3 frames. A tap that still ran would add 2 more and also change the
    // scene.
    EXPECT_EQ(frame(), before + 3) << "the tap after the failing check must not run";
    EXPECT_EQ(engine.scenes().currentName(), kTestScene1);
}

TEST_F(TestSceneScript, LoopButtonsDriveChannelThree) {
    EXPECT_EQ(run("expect channel 3 silent\n"
                  "tap 80 75\n"
                  "expect channel 3 playing\n"
                  "wait 5000\n"
                  "expect channel 3 playing  # a missing looped sound holds its channel\n"
                  "expect channel 4 silent\n"
                  "tap 80 130\n"
                  "expect channel 3 silent\n"),
              kScriptPassed)
        << errors.str();
    // The first run stopped the loop, so this tap starts it again and the check for silence has to
    // fail. That shows the check reads the channel's real state.
    EXPECT_EQ(run("tap 80 75\nexpect channel 3 silent"), kScriptFailed);
    EXPECT_EQ(errors.str(), "t.txt:2: expected channel 3 silent, got playing\n");
}

TEST_F(TestSceneScript, AlertAnswersChangeTheText) {
    struct Case {
        const char* script;
        int rc;
        const char* error;
        const char* answer;
    };
    // The order matters, because the answer text stays on the scene between cases. The first two
    // expect "none" and must come before the cases in which an answer is accepted.
    const Case cases[] = {
        {"answer 1", kScriptFailed, "t.txt:1: answer: no alert is open\n", "Answer: none"},
        {"tap 80 185\nanswer 3", kScriptFailed, "t.txt:2: answer: the alert \"Question\" has 2 buttons\n",
         "Answer: none"},
        {"tap 80 185\nanswer 2", kScriptPassed, "", "Answer: Blue"},
        {"tap 80 185\nanswer 1\nanswer 1", kScriptFailed, "t.txt:3: answer: no alert is open\n", "Answer: Red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), c.rc);
        EXPECT_EQ(errors.str(), c.error);
        // The cast gives null both when nothing has that name and when the object is not a text,
        // so the one assertion below covers both.
        auto* answer = dynamic_cast<Text*>(find("answer"));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->text(), c.answer);
        // A refused answer leaves the alert open; close it for the next case.
        if (engine.system().pendingAlert()) engine.system().answerAlert(1);
    }
}

TEST_F(TestSceneScript, TheBoxFollowsItsFingerEvenWhenItOutrunsIt) {
    DisplayObject* box = find("box");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(run("drag 330 160 400 200"), kScriptPassed) << errors.str();
    // The finger went down on the box's own position, so the box ends exactly where the finger
    // does.
    EXPECT_FLOAT_EQ(box->x, 400);
    EXPECT_FLOAT_EQ(box->y, 200);
    // Two steps: the first jumps far past the box's edge; focus keeps the box with it.
    ASSERT_EQ(run("drag 410 210 150 60 2"), kScriptPassed) << errors.str();
    // The finger went down at (410, 210), 10 right of and 10 below the box at (400, 200), and that
    // offset is kept: 150 - 10 is 140 and 60 - 10 is 50. The first of the two steps lands at (280,
    // 135), already 130 to the left.
    EXPECT_FLOAT_EQ(box->x, 140);
    EXPECT_FLOAT_EQ(box->y, 50);
    // A drag that starts beside the box leaves it alone.
    ASSERT_EQ(run("drag 300 300 200 200"), kScriptPassed);
    EXPECT_FLOAT_EQ(box->x, 140);
}

TEST_F(TestSceneScript, ExitWritesWhatTheDemoCounted) {
    ASSERT_EQ(run("tap 450 25         # the hidden zone at alpha 0 still takes taps\n"
                  "tap 470 5\n"
                  "suspend\n"
                  "drag 330 160 300 150 3\n"
                  "tap 430 285\n"
                  "wait 600\n"
                  "shake\n"
                  "shake\n"),
              kScriptPassed)
        << errors.str();
    // The two hidden taps, the suspend and the drop happen in the first scene and the shakes after
    // the move to the second, so the counts have to survive a scene change. No alert was answered,
    // hence "none".
    EXPECT_EQ(report(), "hidden-taps 2\nsuspends 1\nshakes 2\ndrops 1\nanswer none\n");
}

TEST_F(TestSceneScript, ShotsWriteThePictureUnderTheShotFolder) {
    ScriptOptions o;
    // Neither folder exists yet, so taking the shot has to create both. The second shot gives an
    // absolute path, which is used as it stands and not placed under this folder.
    o.shotDir = (shots.path() / "made/here").string();
    ASSERT_EQ(run("tap 80 185\nanswer 1\nshot first.png\nshot " + (shots.path() / "abs.png").string(), o),
              kScriptPassed)
        << errors.str();
    const fs::path first = shots.path() / "made/here/first.png";
    ASSERT_TRUE(fs::is_regular_file(first));
    EXPECT_TRUE(fs::is_regular_file(shots.path() / "abs.png"));
    std::ifstream in(first, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // The letters PNG follow one leading byte in the signature, so the comparison starts at index
    // 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");

    // What the shot shows: the background, the red swatch, the missing
    // picture's placeholder (not the background), and the orange box.
    const Color bg = pixelAt(5, 160);
    EXPECT_EQ(bg.r, 32);
    EXPECT_EQ(bg.g, 72);
    EXPECT_EQ(bg.b, 96);
    // The swatch is red because the script answered the alert with button 1, the one the scene
    // reports as "Red".
    const Color swatch = pixelAt(TestSceneLayout::kAskX, 258);
    EXPECT_EQ(swatch.r, 210);
    EXPECT_EQ(swatch.g, 40);
    const Color placeholder = pixelAt(200, 275);
    EXPECT_FALSE(placeholder.r == bg.r && placeholder.g == bg.g && placeholder.b == bg.b);
    // The point lies 20 to the left of and 20 below the box's position, still within the box.
    const Color box = pixelAt(TestSceneLayout::kBoxX - 20, TestSceneLayout::kBoxY + 20);
    EXPECT_EQ(box.r, 240);
    EXPECT_EQ(box.g, 140);
}

TEST_F(TestSceneScript, CommandsThatCannotRunFailWithTheirLine) {
    struct Case {
        std::string script;
        std::string start;  // how the message begins
    };
    ScratchDir blocked;
    { std::ofstream(blocked.path() / "file") << "x"; }
    // Each script parses and then fails as it is played. The second message is compared up to the
    // path, because the folder's name differs from run to run.
    const Case cases[] = {
        {"enter NOWHERE", "t.txt:1: enter: unknown scene \"NOWHERE\"\n"},
        // A shot whose folder would have to be made inside a plain file.
        {"wait 1\nshot " + (blocked.path() / "file" / "x.png").string(), "t.txt:2: shot: cannot write "},
        // A full disk: the PNG never reaches the file.
        {"shot /dev/full", "t.txt:1: shot: cannot write /dev/full: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), kScriptFailed);
        EXPECT_EQ(errors.str().rfind(c.start, 0), 0u) << errors.str();
    }
    EXPECT_EQ(engine.scenes().currentName(), kTestScene1);
}

// A shot cut short (the file-size limit stands in for a disk that fills as
// it is written) fails with the reason and leaves no half picture behind.
TEST_F(TestSceneScript, AShotCutShortFailsAndLeavesNoFile) {
    ScriptOptions o;
    o.shotDir = shots.path().string();
    // The limit of 200 bytes applies around the run alone and is far too small for the picture, so
    // writing starts and then breaks off. The script's exit code is passed back through the
    // helper.
    EXPECT_EQ(withFileSizeLimit(200, [&] { return run("shot cut.png", o); }), kScriptFailed);
    EXPECT_EQ(errors.str(), "t.txt:1: shot: cannot write " + (shots.path() / "cut.png").string() + ": File too large\n");
    EXPECT_FALSE(fs::exists(shots.path() / "cut.png"));
}

TEST_F(TestSceneScript, EnterCrossfadesWithoutAFrame) {
    const std::uint64_t before = frame();
    ASSERT_EQ(run("enter TEST2\nexpect scene TEST2"), kScriptPassed) << errors.str();
    EXPECT_EQ(frame(), before);
    EXPECT_TRUE(engine.scenes().transitioning());
    // A crossfade: the new scene fades in where it stands.
    EXPECT_FLOAT_EQ(engine.scenes().currentGroup()->x, 0);
    // No frame has passed since the enter, so the fade cannot have finished and the new scene is
    // still partly transparent.
    EXPECT_LT(engine.scenes().currentGroup()->alpha, 1);
}

}  // namespace
}  // namespace engine
