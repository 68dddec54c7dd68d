#pragma once
// The game state: every field by name, the state file "datos.txt" that keeps
// the 364 saved fields between launches, the two resets, and the inventory
// list rebuilt from the slot fields at start-up.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/system.h"
#include "engine/timing.h"
#include "shell/fields.h"

namespace engine {
class Engine;
}

namespace shell {

inline constexpr std::string_view kStateFileName = "datos.txt";
// What joins the values in the file: no value may hold it.
inline constexpr std::string_view kStateSeparator = ", ";
// The longest value the file holds sensibly (scene names are the longest).
inline constexpr std::size_t kLongestStateValue = 40;
// The one music track; `pista` is kept in the file but never picks another.
inline constexpr std::string_view kMusicFile = "Audio/intro.mp3";
// Item ids run from 1 to 68; 0 is an empty slot.
inline constexpr int kLastItemId = 68;
inline constexpr int kSlotCount = 20;

// Writes a number as the state file keeps it ("0", "12", "0.37"): whole
// numbers without a point, fractions with the fewest digits, in any locale.
std::string formatNumber(double n);

// Reads a number in the file's form, blanks around it allowed; nullopt when
// the text is not a finite number.
std::optional<double> parseNumber(std::string_view text);

// A field's value: a number (fresh, or written in play) or a text (as loaded).
class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(std::string t) : v_(std::move(t)) {}
    Value(std::string_view t) : v_(std::string(t)) {}
    Value(const char* t) : v_(std::string(t)) {}

    // True when the value holds a number, false when it holds a text.
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    // The value as a number; a text that is not a number counts as 0.
    double number() const;
    // The value as the file writes it: a text as it stands, a number formatted.
    std::string text() const;
    // Appends text() to `out` without a temporary.
    void appendTo(std::string& out) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<double, std::string> v_ = 0.0;
};

// Splits `text` at every plain occurrence of `separator`; nullopt when the
// separator is empty. The pieces point into `text`.
std::optional<std::vector<std::string_view>> explode(std::string_view separator, std::string_view text);

// The game's language for a device locale ("es-MX", "es_ES.UTF-8" give "es"):
// its language part when that is "es", "en", "fr" or "it", otherwise "en".
std::string gameLanguage(std::string_view deviceLocale);

// True for the four language codes the game's texts exist in.
bool isGameLanguage(std::string_view code);

// Whether a saved game may resume in the scene of that name; a load never
// resumes in another.
using SceneExists = std::function<bool(std::string_view)>;

// The two resets; they differ only in the music volume they set.
enum class Reset { Options, Epilogue };

// The whole game state. The 364 fields of kFields are saved; any other name a
// scene sets (the visited flags of some close-ups) lives in memory only.
class State {
public:
    // Every field at its fresh value, `idioma` "en".
    State();

    // The value of a field; a name never set reads as the number 0.
    const Value& get(std::string_view name) const;
    // Sets a field; a name outside the saved table is kept in memory only.
    void set(std::string_view name, Value value);
    // The field as a number (volumes, slots); text that is no number gives 0.
    double number(std::string_view name) const { return get(name).number(); }
    // A flag test: the field read as a number is not 0.
    bool flag(std::string_view name) const { return number(name) != 0; }
    // The field as text (`escena`, `idioma`).
    std::string text(std::string_view name) const { return get(name).text(); }

    // The saved field at a position of the file, 1 to 364.
    const Value& at(int position) const;
    // The table row of a saved field, or nullptr for a name the file does not hold.
    static const Field* field(std::string_view name);

    // Every saved field to its fresh value, with the given language.
    void setFresh(std::string_view idioma);
    // Every saved field but `idioma` to its reset value; names kept only in
    // memory stay as they are.
    void reset(Reset which);

    // The state file's content: the 364 values joined by ", ".
    std::string line() const;

    // Takes the file's pieces by position (extra ones ignored, missing or
    // empty ones fresh), then makes sure no value picks a scene, language or
    // volume the game cannot use, logging each repair. `deviceLanguage` is
    // asked only when the pieces hold no language.
    void takePieces(const std::vector<std::string_view>& pieces, const SceneExists& sceneExists,
                    const std::function<std::string()>& deviceLanguage);

private:
    std::vector<Value> saved_;
    std::map<std::string, Value, std::less<>> memory_;
};

// Where the state file lives and what a load may ask.
struct StateFile {
    std::filesystem::path folder;                 // the documents folder
    std::function<std::string()> deviceLanguage;  // the device locale, asked only for a fresh state
    SceneExists sceneExists;                      // the scenes a game resumes in; empty: every scene-like name is kept
};

enum class LoadOutcome {
    Fresh,     // no file, or an empty one: fresh values, language from the device
    Loaded,    // the file's values (repaired where they could not be used)
    Replaced,  // the file could not be used: kept aside, fresh values
};

// Fills `state` from "datos.txt", or with fresh values when there is none.
// A file that cannot be used is renamed aside ("datos.txt.bad") and logged.
LoadOutcome cargarestado(State& state, const StateFile& file);

// Writes `state` to "datos.txt" in `folder` through a synced temporary file
// renamed over it; false (logged, old file kept) when any step fails.
bool salvar(const State& state, const std::filesystem::path& folder);

// The process-wide game state the scenes read and write by name.
State& estado();

// The held item ids in bar order, without gaps; the inventory keeps it.
std::vector<int>& Inventario();

// Loads estado() from the documents folder of `system`, taking the device
// language from it for a fresh state; salvar() writes to that folder after.
LoadOutcome cargarestado(const engine::System& system, SceneExists sceneExists);

// Writes estado() to the folder of the last cargarestado; false when it fails.
bool salvar();

// The suspend and exit listener: writes estado() on those two events only.
void alsuspender(engine::SystemEvent event);

// Registers alsuspender as a system-event listener of the engine; `antes`
// runs before each of its writes (what the scene on show has yet to record).
engine::ListenerId registrarAlsuspender(engine::Engine& engine, std::function<void()> antes = {});

// True for a whole number from 1 to 68.
bool isItemId(double n);

// Refills `inventario` with the item ids of the slot fields in slot order,
// skipping empty slots, so the list has no gaps.
void cargari(const State& state, std::vector<int>& inventario);

// cargari for estado() and Inventario().
void cargari();

}  // namespace shell
