/*
 * Turns a script's text into a list of commands and plays them one by one against a running
 * engine. parseScript splits the text into lines and hands each non-blank one to a LineParser,
 * whose Malformed exception ends up as a message with file and line number. ScriptRunner::play
 * then sends every command to execute, which drives touches, frames and system events itself,
 * passes game state commands to the ScriptGame hooks and leaves the expectations to check. Parsing
 * finishes before the first command plays, so a malformed line means that nothing has been played.
 * Failures travel back as optional strings, where an empty optional means success.
 */
#include "engine/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/system.h"
#include "engine/timing.h"

namespace engine {

namespace {

// What a test can mean: waits up to ten minutes, drags of up to a thousand
// steps, points within 10,000 units of the content area (its margins and far
// beyond), scripts up to a mebibyte. Anything past these is a typing slip.
constexpr double kLongestWaitMs = 10.0 * 60 * 1000;
constexpr int kMostDragSteps = 1000;
constexpr double kFarthestPoint = 10000;
constexpr std::size_t kLargestScript = 1024 * 1024;
constexpr int kMaxFinger = 10;

// The text is a view into the line, not a copy, so a token must not outlive the characters it was
// cut from. The offset lets rest() go back to the line and take everything from a token onwards.
struct Token {
    std::string_view text;
    std::size_t start = 0;  // offset in the line
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of blanks; there is no quoting. "tap 10 20" gives tokens starting at offsets 0, 4
// and 7.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Blanks at the end of the line would otherwise add an empty token and upset the argument
        // counts.
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        out.push_back({line.substr(start, i - start), start});
    }
    return out;
}

// A whole token read as a finite decimal number ("12", "-3.5", "+.5").
std::optional<double> readNumber(std::string_view s) {
    // std::from_chars takes a leading minus but not a plus, so the plus is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text such as "12px", of which from_chars would read just the
    // 12. The isfinite check is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Whole numbers only: "10" is read, while "10.5" stops at the point and is refused. A value too
// large for int is refused as well, not clamped.
std::optional<int> readInt(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Thrown inside the parser only, caught per line.
struct Malformed {
    // The reason alone; parseScript adds the file, the line number and the line's text around it.
    std::string why;
};

// Parses one line into a ScriptCommand. The line must hold at least one token, since parse() reads
// the first without a check; parseScript skips blank lines for this reason. The command is filled
// in step by step, so after a throw it is half written and must be dropped.
class LineParser {
public:
    LineParser(std::string_view line, ScriptCommand& out, const ScriptGame* game)
        : line_(line), tokens_(tokenize(line)), out_(out), game_(game) {}

    // In each branch the token count is checked before an argument is indexed. Keep that order in
    // new commands, because number(), point() and finger() do not check that their token exists.
    void parse() {
        const std::string_view cmd = tokens_[0].text;
        if (cmd == "tap") {
            args(2, "tap X Y");
            out_.op = ScriptOp::Tap;
            out_.from = point(1);
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            args(3, std::string(cmd) + " ID X Y");
            out_.op = cmd == "down" ? ScriptOp::Down : cmd == "move" ? ScriptOp::Move : ScriptOp::Up;
            out_.finger = finger(1);
            out_.from = point(2);
        } else if (cmd == "cancel") {
            args(1, "cancel ID");
            out_.op = ScriptOp::Cancel;
            out_.finger = finger(1);
        } else if (cmd == "drag") {
            // The count includes the command word: five tokens without a step count, six with one.
            if (tokens_.size() != 5 && tokens_.size() != 6) usage("drag X1 Y1 X2 Y2 [N]");
            out_.op = ScriptOp::Drag;
            out_.from = point(1);
            out_.to = point(3);
            out_.number = 10;
            if (tokens_.size() == 6) {
                const auto n = readInt(tokens_[5].text);
                if (!n || *n < 1 || *n > kMostDragSteps)
                    throw Malformed{"the step count must be a whole number from 1 to " + std::to_string(kMostDragSteps)};
                out_.number = *n;
            }
        } else if (cmd == "wait") {
            args(1, "wait MS");
            out_.op = ScriptOp::Wait;
            const double ms = number(1);
            if (ms < 0) throw Malformed{"a wait cannot be negative"};
            if (ms > kLongestWaitMs) throw Malformed{"a wait cannot be longer than ten minutes (600000 ms)"};
            // The time is stored as frames, not milliseconds, so playing a wait is just a call of
            // frames().
            out_.number = framesForWait(ms);
        } else if (cmd == "shake" || cmd == "suspend" || cmd == "quit") {
            args(0, std::string(cmd));
            out_.op = cmd == "shake" ? ScriptOp::Shake : cmd == "suspend" ? ScriptOp::Suspend : ScriptOp::Quit;
        } else if (cmd == "answer") {
            args(1, "answer N");
            out_.op = ScriptOp::Answer;
            const auto n = readInt(tokens_[1].text);
            // Only the lower bound can be checked here. How many buttons there are is known once
            // an alert is open, so execute checks the upper bound.
            if (!n || *n < 1) throw Malformed{"the button number must be a whole number of at least 1"};
            out_.number = *n;
        } else if (cmd == "set") {
            if (tokens_.size() < 3) usage("set FIELD VALUE");
            out_.op = ScriptOp::Set;
            out_.name = tokens_[1].text;
            // Takes the rest of the line and not a single token, so a value may contain blanks.
            out_.value = rest(2);
            // Asking the game while parsing reports a value it can never store before any command
            // has played. Without a game the question is skipped.
            if (game_)
                if (const std::optional<std::string> why = game_->refusesValue(out_.name, out_.value)) throw Malformed{*why};
        } else if (cmd == "give" || cmd == "enter" || cmd == "select") {
            args(1, std::string(cmd) + (cmd == "enter" ? " NAME" : " ID"));
            out_.op = cmd == "give" ? ScriptOp::Give : cmd == "enter" ? ScriptOp::Enter : ScriptOp::Select;
            out_.name = tokens_[1].text;
        } else if (cmd == "shot") {
            args(1, "shot FILE");
            out_.op = ScriptOp::Shot;
            out_.name = tokens_[1].text;
        } else if (cmd == "expect") {
            parseExpect();
        } else {
            throw Malformed{"unknown command \"" + std::string(cmd) + "\""};
        }
    }

private:
    // Here the first two tokens are "expect" and the kind of check, so operands start at index 2.
    // That is why expectArgs adds 2 to the count where args adds 1.
    void parseExpect() {
        if (tokens_.size() < 2) usage("expect WHAT ...");
        const std::string_view what = tokens_[1].text;
        if (what == "scene") {
            expectArgs(1, "expect scene NAME");
            out_.op = ScriptOp::ExpectScene;
            out_.name = tokens_[2].text;
        } else if (what == "field") {
            if (tokens_.size() < 4) usage("expect field NAME VALUE");
            out_.op = ScriptOp::ExpectField;
            out_.name = tokens_[2].text;
            out_.value = rest(3);
        } else if (what == "held" || what == "not-held" || what == "selected") {
            expectArgs(1, "expect " + std::string(what) + " ID");
            out_.op = what == "held" ? ScriptOp::ExpectHeld
                      : what == "not-held" ? ScriptOp::ExpectNotHeld
                                           : ScriptOp::ExpectSelected;
            out_.name = tokens_[2].text;
        } else if (what == "channel") {
            expectArgs(2, "expect channel N playing|silent");
            out_.op = ScriptOp::ExpectChannel;
            const auto n = readInt(tokens_[2].text);
            if (!n || *n < 1 || *n > kAudioChannels)
                throw Malformed{"the channel must be a whole number from 1 to " + std::to_string(kAudioChannels)};
            out_.number = *n;
            const std::string_view state = tokens_[3].text;
            if (state != "playing" && state != "silent") throw Malformed{"a channel is either playing or silent"};
            out_.playing = state == "playing";
        } else {
            throw Malformed{"unknown check \"" + std::string(what) + "\""};
        }
    }

    // Always throws, so code after a failed count check is not reached and may index the tokens.
    [[noreturn]] void usage(const std::string& form) { throw Malformed{"expected: " + form}; }
    void args(std::size_t n, const std::string& form) {
        if (tokens_.size() != n + 1) usage(form);
    }
    void expectArgs(std::size_t n, const std::string& form) {
        if (tokens_.size() != n + 2) usage(form);
    }
    double number(std::size_t i) {
        const auto v = readNumber(tokens_[i].text);
        if (!v) throw Malformed{"\"" + std::string(tokens_[i].text) + "\" is not a number"};
        return *v;
    }
    // The limit is tested on the double, before point() narrows it to float. Both ends are
    // allowed: 10000 passes and 10000.5 does not.
    double coordinate(std::size_t i) {
        const double v = number(i);
        if (std::fabs(v) > kFarthestPoint)
            throw Malformed{"a coordinate must lie from -" + std::to_string(static_cast<int>(kFarthestPoint)) + " to " +
                            std::to_string(static_cast<int>(kFarthestPoint))};
        return v;
    }
    // Reads tokens i and i + 1. Braced initialisers are evaluated left to right, so when both are
    // bad the message is about X.
    Point point(std::size_t i) { return {static_cast<float>(coordinate(i)), static_cast<float>(coordinate(i + 1))}; }
    int finger(std::size_t i) {
        const auto v = readInt(tokens_[i].text);
        if (!v || *v < 1 || *v > kMaxFinger)
            throw Malformed{"the finger id must be a whole number from 1 to " + std::to_string(kMaxFinger)};
        return *v;
    }
    // Cuts from the line itself, which keeps the blanks between words as written: for "set title a
    // b", rest(2) is "a  b" with both spaces.
    std::string rest(std::size_t i) const { return std::string(trim(line_.substr(tokens_[i].start))); }

    std::string_view line_;
    std::vector<Token> tokens_;
    ScriptCommand& out_;
    const ScriptGame* game_;
};

std::string locate(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Two values that both read as numbers are compared as numbers, so "1" matches "1.0". Otherwise
// the texts must be identical, including case and blanks.
bool sameValue(const std::string& want, const std::string& got) {
    const auto a = readNumber(trim(want));
    const auto b = readNumber(trim(got));
    // The tolerance grows with the larger value but never falls below 1e-9: for values near
    // 2000000 it is about 0.002, and for 0 against a tiny number it is still 1e-9.
    if (a && b) return std::fabs(*a - *b) <= 1e-9 * std::max({1.0, std::fabs(*a), std::fabs(*b)});
    return want == got;
}

const char* const kNoGame = "this build has no game state";

}  // namespace

// At 30 frames a second, 50 ms is 1.5 frames and gives 2.
int framesForWait(double ms) {
    // Written as a negation so that NaN, for which every comparison is false, also gives 0 and
    // never reaches the cast to int.
    if (!(ms > 0)) return 0;
    // The small allowance keeps a wait of whole frames (100 ms = 3) from rounding up.
    return static_cast<int>(std::ceil(ms * kFramesPerSecond / 1000.0 - 1e-9));
}

// Stops at the first malformed line, leaving the commands of the lines before it in the output.
// Blank and comment lines add no command but still count, so the numbers in messages match the
// file.
std::optional<ScriptProblem> parseScript(std::string_view source, const std::string& file, Script& out,
                                         const ScriptGame* game) {
    out.file = file;
    out.commands.clear();
    int lineNo = 0;
    std::size_t pos = 0;
    // The test is <= so that an empty source, or text ending in a line break, gives one last empty
    // line, which is skipped. After a line that ends at the end of the text, pos is one past the
    // size and the loop stops.
    while (pos <= source.size()) {
        // A line ends in "\n", "\r\n" or a lone "\r".
        std::size_t nl = source.find_first_of("\r\n", pos);
        if (nl == std::string_view::npos) nl = source.size();
        std::string_view raw = source.substr(pos, nl - pos);
        // "\r\n" is skipped as one break; taking it as two would count an extra line each time.
        pos = nl + (source.substr(nl, 2) == "\r\n" ? 2 : 1);
        ++lineNo;
        // The cut is made before tokenizing and knows no quotes or escapes, so a name or value
        // cannot contain '#'.
        if (const auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        const std::string_view line = trim(raw);
        if (line.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.source = std::string(line);
        try {
            LineParser(line, cmd, game).parse();
        } catch (const Malformed& m) {
            // For a file t.txt whose third line is "tap 5", the message reads: t.txt:3: malformed
            // line: tap 5 (expected: tap X Y).
            return ScriptProblem{lineNo, escapeControls(locate(file, lineNo) + "malformed line: " + cmd.source + " (" +
                                                        m.why + ")")};
        }
        out.commands.push_back(std::move(cmd));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- ScriptGame

ScriptGame::~ScriptGame() = default;

// Failing, rather than quietly doing nothing, keeps a script that relies on game state from
// passing in a build without any.
ScriptFailure ScriptGame::setField(const std::string&, const std::string&) {
    return std::string("set: ") + kNoGame;
}

// Refuses nothing while parsing, so with the default hooks a "set" line parses and then fails when
// played, in setField.
std::optional<std::string> ScriptGame::refusesValue(const std::string&, const std::string&) const {
    return std::nullopt;
}

ScriptFailure ScriptGame::give(const std::string&) { return std::string("give: ") + kNoGame; }

// The name is tested first so that an unknown scene becomes a script failure naming it. No frame
// is run here: the transition advances with the frames of later commands, while currentName()
// already gives the new scene.
ScriptFailure ScriptGame::enter(const std::string& scene, ScriptRunner& runner) {
    SceneManager& scenes = runner.engine().scenes();
    if (!scenes.hasScene(scene)) return "enter: unknown scene \"" + scene + "\"";
    scenes.gotoScene(scene, "crossfade");
    return std::nullopt;
}

ScriptFailure ScriptGame::select(const std::string&, ScriptRunner&) { return std::string("select: ") + kNoGame; }

ScriptFailure ScriptGame::field(const std::string&, std::string&) {
    return std::string("expect field: ") + kNoGame;
}

ScriptFailure ScriptGame::isHeld(const std::string&, bool&) { return std::string("expect held: ") + kNoGame; }

ScriptFailure ScriptGame::selectedItem(std::string&) { return std::string("expect selected: ") + kNoGame; }

// ---------------------------------------------------------------- ScriptRunner

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& errors, ScriptOptions options)
    : engine_(engine), errors_(errors), options_(std::move(options)) {}

// Each step is one engine frame; a count of 0, as from "wait 0", runs none.
void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step();
}

// With fingers 1 and 2 held it returns 3. With all ten script fingers held it returns 11, as
// kMaxFinger limits just the ids written in a script.
int ScriptRunner::freeFinger() const {
    int id = 1;
    while (held_.count(id)) ++id;
    return id;
}

// Sends one touch event and runs a frame after it, so the phases of a gesture fall in separate
// frames. It does not update held_; the callers that track fingers do that.
void ScriptRunner::touch(Phase phase, int finger, Point p) {
    engine_.touch(phase, finger, p.x, p.y);
    frames(1);
}

// The id is chosen once and used for both events. It is not entered in held_ because the finger is
// up again when the call returns.
void ScriptRunner::tap(float x, float y) {
    const int id = freeFinger();
    touch(Phase::Began, id, {x, y});
    touch(Phase::Ended, id, {x, y});
}

// Stops at the first command that fails, since later ones would run from a state the script did
// not expect.
int ScriptRunner::play(const Script& script) {
    for (const ScriptCommand& c : script.commands) {
        bool stop = false;
        if (ScriptFailure f = execute(c, stop)) {
            errors_ << locate(script.file, c.line) << *f << std::endl;
            return kScriptFailed;
        }
        // Set by "quit", which has already sent the exit event; returning here keeps it from being
        // sent twice.
        if (stop) return kScriptPassed;
    }
    // A real exit ends this way, and the game writes its state file on it.
    engine_.systemEvent(SystemEvent::Exit);
    return kScriptPassed;
}

// Returns the failure text without its place in the script, which play() puts in front. When no
// game is given, the runner's own defaultGame_ answers the game commands.
ScriptFailure ScriptRunner::execute(const ScriptCommand& c, bool& stop) {
    ScriptGame& game = options_.game ? *options_.game : defaultGame_;
    switch (c.op) {
        case ScriptOp::Tap:
            tap(c.from.x, c.from.y);
            return std::nullopt;
        case ScriptOp::Down:
            // Refused before the engine sees anything, so one finger id cannot begin twice without
            // being lifted or cancelled.
            if (held_.count(c.finger)) return "down: finger " + std::to_string(c.finger) + " is already down";
            held_[c.finger] = c.from;
            touch(Phase::Began, c.finger, c.from);
            return std::nullopt;
        case ScriptOp::Move:
            // A finger first seen moving counts as down, as the dispatcher takes it.
            held_[c.finger] = c.from;
            touch(Phase::Moved, c.finger, c.from);
            return std::nullopt;
        case ScriptOp::Up:
            held_.erase(c.finger);
            touch(Phase::Ended, c.finger, c.from);
            return std::nullopt;
        case ScriptOp::Cancel: {
            // "cancel" carries no point of its own, so the finger's last position is taken from
            // held_; without an entry there would be no place to send.
            auto it = held_.find(c.finger);
            if (it == held_.end()) return "cancel: finger " + std::to_string(c.finger) + " is not down";
            // Copied before the erase, which invalidates the iterator.
            const Point at = it->second;
            held_.erase(it);
            touch(Phase::Cancelled, c.finger, at);
            return std::nullopt;
        }
        case ScriptOp::Drag: {
            // The finger differs from those the script holds down, so a drag can run while another
            // finger stays pressed.
            const int id = freeFinger();
            touch(Phase::Began, id, c.from);
            for (int k = 1; k <= c.number; ++k) {
                // Starts at step 1 because the finger already went down at the start point. "drag
                // 0 0 100 0 4" moves to x = 25, 50, 75 and 100, then lifts at 100: six frames with
                // the down and the up.
                const float t = static_cast<float>(k) / static_cast<float>(c.number);
                touch(Phase::Moved, id, {c.from.x + (c.to.x - c.from.x) * t, c.from.y + (c.to.y - c.from.y) * t});
            }
            touch(Phase::Ended, id, c.to);
            return std::nullopt;
        }
        case ScriptOp::Wait:
            frames(c.number);
            return std::nullopt;
        case ScriptOp::Shake:
            engine_.shake();
            frames(1);
            return std::nullopt;
        case ScriptOp::Answer: {
            const Alert* alert = engine_.system().pendingAlert();
            if (!alert) return std::string("answer: no alert is open");
            const int buttons = static_cast<int>(alert->buttons.size());
            // Buttons count from 1, so an alert with two buttons takes 1 or 2, and "answer 3"
            // fails with a message giving the title and the count.
            if (c.number > buttons)
                return "answer: the alert \"" + alert->title + "\" has " + std::to_string(buttons) + " button" +
                       (buttons == 1 ? "" : "s");
            engine_.system().answerAlert(c.number);
            frames(1);
            return std::nullopt;
        }
        case ScriptOp::Suspend:
            // Both events go out back to back with no frame between them; the one frame runs after
            // the resume.
            engine_.systemEvent(SystemEvent::Suspend);
            engine_.systemEvent(SystemEvent::Resume);
            frames(1);
            return std::nullopt;
        case ScriptOp::Quit:
            engine_.systemEvent(SystemEvent::Exit);
            stop = true;
            return std::nullopt;
        // This switch runs no frame after the four game commands. Enter and select are handed the
        // runner, so those hooks can run taps and frames themselves.
        case ScriptOp::Set: return game.setField(c.name, c.value);
        case ScriptOp::Give: return game.give(c.name);
        case ScriptOp::Enter: return game.enter(c.name, *this);
        case ScriptOp::Select: return game.select(c.name, *this);
        case ScriptOp::Shot: {
            namespace fs = std::filesystem;
            fs::path path(c.name);
            // With the shot folder "out", "a/b.png" is written to out/a/b.png; an absolute path is
            // used as it stands.
            if (path.is_relative()) path = fs::path(options_.shotDir) / path;
            std::error_code ec;
            // The error_code form keeps a filesystem error from being thrown out of the run; the
            // outcome the script reports is that of saveFrame.
            if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
            // Draws without a call to step(), so taking a shot does not add a frame to the
            // script's timing.
            engine_.render();
            std::string why;
            if (!engine_.backend().saveFrame(path.string(), &why)) return "shot: cannot write " + path.string() + ": " + why;
            return std::nullopt;
        }
        default: return check(c);
    }
}

// Runs no frames itself, so put a "wait" before an expectation that needs time to come true.
ScriptFailure ScriptRunner::check(const ScriptCommand& c) {
    ScriptGame& game = options_.game ? *options_.game : defaultGame_;
    switch (c.op) {
        case ScriptOp::ExpectScene: {
            const std::string& got = engine_.scenes().currentName();
            if (got == c.name) return std::nullopt;
            return "expected scene " + c.name + ", got " + (got.empty() ? "no scene" : got);
        }
        case ScriptOp::ExpectField: {
            std::string got;
            // A hook that cannot answer fails the check with its own message, before the empty
            // text could be compared.
            if (ScriptFailure f = game.field(c.name, got)) return f;
            if (sameValue(c.value, got)) return std::nullopt;
            return "expected field " + c.name + " " + c.value + ", got " + got;
        }
        case ScriptOp::ExpectHeld:
        case ScriptOp::ExpectNotHeld: {
            bool held = false;
            if (ScriptFailure f = game.isHeld(c.name, held)) return f;
            // One case serves both forms: "expect held" wants true and "expect not-held" wants
            // false.
            const bool want = c.op == ScriptOp::ExpectHeld;
            if (held == want) return std::nullopt;
            return "expected " + c.name + (want ? " held" : " not held") + ", got " + (held ? "held" : "not held");
        }
        case ScriptOp::ExpectSelected: {
            std::string got;
            if (ScriptFailure f = game.selectedItem(got)) return f;
            if (got == c.name) return std::nullopt;
            return "expected selected " + c.name + ", got " + (got.empty() ? "nothing selected" : got);
        }
        case ScriptOp::ExpectChannel: {
            const bool got = engine_.audio().isChannelPlaying(c.number);
            if (got == c.playing) return std::nullopt;
            return "expected channel " + std::to_string(c.number) + (c.playing ? " playing" : " silent") +
                   ", got " + (got ? "playing" : "silent");
        }
        // Reached by an operation that has a case neither here nor in execute, so a new ScriptOp
        // needs one in either switch.
        default: return "unhandled command: " + c.source;
    }
}

// ---------------------------------------------------------------- entry points

int runScript(Engine& engine, std::string_view source, const std::string& file, std::ostream& errors,
              ScriptOptions options) {
    Script script;
    // The game is passed by pointer here because options is moved into the runner further down and
    // must not be read after that.
    if (auto problem = parseScript(source, file, script, options.game)) {
        errors << problem->message << std::endl;
        return kScriptMalformed;
    }
    ScriptRunner runner(engine, errors, std::move(options));
    return runner.play(script);
}

int runScriptFile(Engine& engine, const std::string& path, std::ostream& errors, ScriptOptions options) {
    const SmallFile f = readSmallFile(path, kLargestScript);
    // An unreadable file gives the same return code as a malformed line: in both cases no command
    // has been played.
    if (f.outcome != SmallFile::Outcome::Read) {
        errors << path << ": cannot read the script (" << f.problem << ")" << std::endl;
        return kScriptMalformed;
    }
    // The path also serves as the script's name, so messages about its lines start with it.
    return runScript(engine, f.text, path, errors, std::move(options));
}

}  // namespace engine
