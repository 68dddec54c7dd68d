#pragma once
// The headless script driver: plays a text script of touches, waits and checks
// against a running engine, so a run of the game can be tested from the
// command line.
//
// One command a line; `#` starts a comment running to the end of the line;
// coordinates are content units (decimals and negatives allowed), times are ms.
//   tap X Y | down ID X Y | move ID X Y | up ID X Y | cancel ID
//   drag X1 Y1 X2 Y2 [N] | wait MS | shake | answer N | suspend | quit
//   set FIELD VALUE | give ID | enter NAME | select ID
//   expect scene NAME | expect field NAME VALUE | expect held ID
//   expect not-held ID | expect selected ID | expect channel N playing|silent
//   shot FILE
// Every input command is followed by one frame. The commands that touch the
// game's state go through ScriptGame, which the game's shell implements.
// Counts, times and points are held to what a test can mean (drags of 1 to
// 1000 steps, waits up to ten minutes, points within 10,000 units); anything
// past them makes the line malformed.

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"

namespace engine {

class Engine;
class ScriptRunner;

// What a run returns (and the process exits with).
constexpr int kScriptPassed = 0;
constexpr int kScriptFailed = 1;     // a check did not hold or a command failed
constexpr int kScriptMalformed = 2;  // the script could not be read

enum class ScriptOp {
    Tap, Down, Move, Up, Cancel, Drag, Wait, Shake, Answer, Suspend, Quit,
    Set, Give, Enter, Select,
    ExpectScene, ExpectField, ExpectHeld, ExpectNotHeld, ExpectSelected, ExpectChannel,
    Shot,
};

// One parsed line.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;          // 1-based line in the file
    std::string source;    // the line as written, comment and outer blanks removed
    int finger = 0;        // down, move, up, cancel
    int number = 0;        // drag steps, wait frames, answer button, channel
    Point from;            // tap, down, move, up; the start of a drag
    Point to;              // the end of a drag
    std::string name;      // field, item, scene or file
    std::string value;     // set and expect field (the rest of the line)
    bool playing = false;  // expect channel
};

struct Script {
    std::string file;  // the name messages start with
    std::vector<ScriptCommand> commands;
};

// A malformed line: its number and the whole message to print.
struct ScriptProblem {
    int line = 0;
    std::string message;
};

// Frames a wait of `ms` lasts: rounded up to whole frames (0 for 0).
int framesForWait(double ms);

class ScriptGame;

// Parses a whole script; returns the first malformed line, if any (then `out`
// is left incomplete and must not be played). With a game, a `set` value the
// game can never store makes its line malformed.
std::optional<ScriptProblem> parseScript(std::string_view source, const std::string& file, Script& out,
                                         const ScriptGame* game = nullptr);

// What a game hook returns: nothing on success, else what failed.
using ScriptFailure = std::optional<std::string>;

// The game's side of the script commands. The defaults are those of a build
// with no game: every game command fails with a clear message, and `enter`
// only changes scene.
class ScriptGame {
public:
    virtual ~ScriptGame();
    // `set FIELD VALUE`: changes a state field.
    virtual ScriptFailure setField(const std::string& field, const std::string& value);
    // Why `set FIELD VALUE` could never be stored, asked as the script is read
    // (the line is then malformed); nothing when it can be.
    virtual std::optional<std::string> refusesValue(const std::string& field, const std::string& value) const;
    // `give ID`: adds an item as picking it up does.
    virtual ScriptFailure give(const std::string& item);
    // `enter NAME`: changes to the scene with "crossfade" (the game first
    // clears effects and closes its bar, then may call this default).
    virtual ScriptFailure enter(const std::string& scene, ScriptRunner& runner);
    // `select ID`: selects a held item with the taps a player makes (runner.tap).
    virtual ScriptFailure select(const std::string& item, ScriptRunner& runner);
    // Reads a state field as text into `value`.
    virtual ScriptFailure field(const std::string& name, std::string& value);
    // Tells whether the item is held.
    virtual ScriptFailure isHeld(const std::string& item, bool& held);
    // Reads the selected item's id (empty when none is selected).
    virtual ScriptFailure selectedItem(std::string& item);
};

struct ScriptOptions {
    // Game hooks; null plays with the no-game defaults.
    ScriptGame* game = nullptr;
    // Folder that relative shot files go under (created when missing).
    std::string shotDir = ".";
};

// Plays parsed scripts against an engine, one command at a time.
class ScriptRunner {
public:
    // Failure messages are written to `errors`, one line each.
    ScriptRunner(Engine& engine, std::ostream& errors, ScriptOptions options = {});

    // Plays the script, then sends the exit event (unless `quit` already did).
    // Returns kScriptPassed, or kScriptFailed at the first failing line, where
    // it stops (without an exit event).
    int play(const Script& script);

    // Exactly what the `tap` command does: a finger down, one frame, up at the
    // same point, one frame.
    void tap(float x, float y);
    // Runs `n` frames.
    void frames(int n);
    // The finger taps and drags use: 1, or the lowest id the script does not hold down.
    int freeFinger() const;
    // The engine the script plays against.
    Engine& engine() { return engine_; }

private:
    ScriptFailure execute(const ScriptCommand& c, bool& stop);
    ScriptFailure check(const ScriptCommand& c);
    void touch(Phase phase, int finger, Point p);

    Engine& engine_;
    std::ostream& errors_;
    ScriptOptions options_;
    ScriptGame defaultGame_;
    std::map<int, Point> held_;  // fingers put down by `down` and not yet lifted
};

// Parses and plays a script text. Prints a malformed line or the first failure
// to `errors` and returns kScriptPassed, kScriptFailed or kScriptMalformed.
int runScript(Engine& engine, std::string_view source, const std::string& file, std::ostream& errors,
              ScriptOptions options = {});

// Reads the script file and plays it as runScript does. Anything but a
// regular file of at most a mebibyte (a folder, a device, a pipe) is reported
// and gives kScriptMalformed.
int runScriptFile(Engine& engine, const std::string& path, std::ostream& errors, ScriptOptions options = {});

}  // namespace engine
