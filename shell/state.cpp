/*
 * Keeps the game's named values in memory and carries them to and from one line of text whose
 * values are known by position alone. A load checks the file as a whole first, sets it aside if it
 * is unusable, and otherwise hands its pieces to the state, which repairs single values. A save
 * writes a complete new file and renames it over the old one. The overloads without a state
 * argument work on one shared state and on the folder noted by the last load from a system, so
 * that load has to come before the first such save. The inventory list is derived from the slot
 * fields and has to be refilled after they are loaded.
 */
#include "shell/state.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/log.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = kStateSeparator;
// Sits in the same folder as the state file, so the rename in salvar stays within one file system.
constexpr std::string_view kTempName = "datos.txt.tmp";
constexpr std::string_view kAsideName = "datos.txt.bad";
// A full file is under 2 KB; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024;
constexpr double kMusicVolumeAfterOptionsReset = 0.5;

void report(const std::string& line) { engine::logOnce(line, line); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Gives a name's place in kFields, or -1 for a name that is not saved. The map is built on the
// first call, so later lookups do not scan the table.
int fieldIndex(std::string_view name) {
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        for (std::size_t i = 0; i < kFieldCount; ++i) m.emplace(kFields[i].name, static_cast<int>(i));
        return m;
    }();
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

Value freshValue(const Field& f) {
    if (f.fresh.isText) return Value(f.fresh.text);
    return Value(f.fresh.number);
}

// The game writes a scene name first: "E" and capitals or digits. A file that
// starts otherwise is not a state file.
bool looksLikeSceneName(std::string_view s) {
    // The empty test has to come before s[0]. "E000MENU" passes; "e000MENU" and "E 1" do not.
    if (s.empty() || s.size() > kLongestStateValue || s[0] != 'E') return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Text files hold no control bytes other than blanks and line ends; a file
// zero-filled by a crash does.
bool isText(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char ch) {
        // Where char is signed, the bytes of an accented letter are negative and would count as
        // below 0x20. The cast keeps UTF-8 text acceptable.
        const auto c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
    });
}

std::string errnoText(int err) { return std::strerror(err); }

// Renames an unusable state file out of the way, to the first free
// "datos.txt.bad", "datos.txt.bad2"... so the next write cannot destroy it.
void keepAside(const fs::path& path, const std::string& reason) {
    std::error_code ec;
    for (int n = 1; n <= 100; ++n) {
        fs::path aside = path.parent_path() / kAsideName;
        if (n > 1) aside += std::to_string(n);
        // symlink_status looks at the link itself, so a link that leads nowhere still counts as a
        // taken name and is not replaced by the rename.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        // A failed rename ends the search, and ec then supplies the cause in the last report. If
        // all 100 names are taken, ec holds no rename error.
        if (ec) break;
        report("state: datos.txt cannot be used (" + reason + "); kept as " + aside.filename().string() +
               " and a new game starts");
        return;
    }
    report("state: datos.txt cannot be used (" + reason + ") nor kept aside" + (ec ? ": " + ec.message() : "") +
           "; a new game starts");
}

void startFresh(State& state, const StateFile& file) {
    // With no deviceLanguage function the locale is empty, which gameLanguage turns into "en".
    const std::string idioma = gameLanguage(file.deviceLanguage ? file.deviceLanguage() : std::string());
    state.setFresh(idioma);
    engine::consoleLine(idioma);
}

// Writes all of `data` to `fd`, resuming after short writes and interruptions.
bool writeAll(int fd, std::string_view data, int& err) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // An interrupted call wrote nothing, so the same bytes are offered again.
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // No progress and no errno: without this exit the loop could run forever, so it is
        // reported as an I/O error.
        if (n == 0) {
            err = EIO;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Shortest text that reads back as the same number; to_chars ignores the locale.
void appendNumber(std::string& out, double n) {
    // to_chars would write negative zero as "-0".
    if (n == 0) {  // also -0
        out += '0';
        return;
    }
    char buf[64];
    // The shortest form of a double fits well within 64 characters, so the error code is not
    // tested. Shortest can mean an exponent: 100000 becomes "1e+05", which parseNumber reads back.
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

fs::path& stateFolder() {
    static fs::path folder;
    return folder;
}

}  // namespace

std::string formatNumber(double n) {
    std::string s;
    appendNumber(s, n);
    return s;
}

// Trims blanks, then demands that from_chars uses up the rest: " 0.37\n" gives 0.37, while
// "12abc", "+5" and "" give nullopt.
std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    double n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars accepts "inf" and "nan" as numbers, hence the separate finite test.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

double Value::number() const {
    if (const double* n = std::get_if<double>(&v_)) return *n;
    return parseNumber(std::get<std::string>(v_)).value_or(0);
}

std::string Value::text() const {
    std::string s;
    appendTo(s);
    return s;
}

void Value::appendTo(std::string& out) const {
    if (const std::string* t = std::get_if<std::string>(&v_)) {
        out += *t;
        return;
    }
    appendNumber(out, std::get<double>(v_));
}

// Always returns at least one piece for a non-empty separator: "a, , b" split at ", " gives "a",
// "" and "b", and an empty text gives one empty piece. The text must outlive the pieces.
std::optional<std::vector<std::string_view>> explode(std::string_view separator, std::string_view text) {
    if (separator.empty()) return std::nullopt;
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, pos)) {
        pieces.push_back(text.substr(pos, at - pos));
        pos = at + separator.size();
    }
    pieces.push_back(text.substr(pos));
    return pieces;
}

bool isGameLanguage(std::string_view code) { return code == "es" || code == "en" || code == "fr" || code == "it"; }

std::string gameLanguage(std::string_view deviceLocale) {
    // Without any of these marks the search returns npos and substr takes the whole text. "ES_mx"
    // becomes "es"; "pt-BR" becomes "pt" and so ends as "en".
    std::string code(deviceLocale.substr(0, deviceLocale.find_first_of("-_.@:")));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return isGameLanguage(code) ? code : "en";
}

State::State() { setFresh("en"); }

// The saved table is searched before the memory-only names. The reference points into the state,
// so do not keep it across setFresh, which destroys the saved values.
const Value& State::get(std::string_view name) const {
    static const Value kNone;
    if (const int i = fieldIndex(name); i >= 0) return saved_[static_cast<std::size_t>(i)];
    if (const auto it = memory_.find(name); it != memory_.end()) return it->second;
    report("state: no field named " + std::string(name) + "; reads as 0");
    return kNone;
}

void State::set(std::string_view name, Value value) {
    if (const int i = fieldIndex(name); i >= 0) {
        saved_[static_cast<std::size_t>(i)] = std::move(value);
        return;
    }
    if (const auto it = memory_.find(name); it != memory_.end()) {
        it->second = std::move(value);
        return;
    }
    // Only names absent from kFields get here, so a name never lives in both stores.
    memory_.emplace(std::string(name), std::move(value));
}

const Value& State::at(int position) const {
    static const Value kNone;
    if (position < 1 || position > static_cast<int>(kFieldCount)) return kNone;
    return saved_[static_cast<std::size_t>(position - 1)];
}

const Field* State::field(std::string_view name) {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &kFields[static_cast<std::size_t>(i)];
}

// Rebuilds saved_ in the order of kFields, which is also the order of the file. Names in memory_
// keep their values.
void State::setFresh(std::string_view idioma) {
    saved_.clear();
    saved_.reserve(kFieldCount);
    for (const Field& f : kFields) saved_.push_back(freshValue(f));
    set("idioma", Value(idioma));
}

void State::reset(Reset which) {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFields[i].kind != FieldKind::Language) saved_[i] = freshValue(kFields[i]);
    // Has to follow the loop, which has just put the table's fresh value into "vmusica". The
    // Epilogue reset leaves that value there.
    if (which == Reset::Options) set("vmusica", kMusicVolumeAfterOptionsReset);
}

// No names are written, so reordering kFields would change the meaning of files already saved. A
// value holding the separator would shift every value after it on the next load.
std::string State::line() const {
    std::string out;
    out.reserve(2048);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i) out += kSeparator;
        saved_[i].appendTo(out);
    }
    return out;
}

void State::takePieces(const std::vector<std::string_view>& pieces, const SceneExists& sceneExists,
                       const std::function<std::string()>& deviceLanguage) {
    // Fresh values go in first, so each position the file does not fill already holds its default.
    setFresh("en");
    std::size_t taken = 0;
    const std::size_t n = std::min(pieces.size(), kFieldCount);
    // Tells a value read from the file from a fresh one. The language check depends on it, since
    // setFresh has already put "en" there.
    std::vector<bool> present(kFieldCount, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (pieces[i].empty()) continue;  // a value cut off by an interrupted write
        // Copies the text, so the state does not depend on the file buffer. Numbers stay as text
        // until asked for.
        saved_[i] = Value(pieces[i]);
        present[i] = true;
        ++taken;
    }
    if (pieces.size() > kFieldCount)
        report("state: datos.txt holds " + std::to_string(pieces.size()) + " values; those past 364 are ignored");
    if (taken < kFieldCount)
        report("state: datos.txt holds " + std::to_string(taken) + " of 364 values; the missing ones take their fresh value");

    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field& f = kFields[i];
        Value& v = saved_[i];
        switch (f.kind) {
            case FieldKind::Scene: {
                const std::string name = v.text();
                // EINTRO is exempt from the check because it is the fallback itself. An empty
                // sceneExists accepts every name.
                if (name != "EINTRO" && sceneExists && !sceneExists(name)) {
                    report("state: the saved scene " + inQuotes(name) +
                           " is no game scene to resume in; the game starts from EINTRO");
                    v = Value("EINTRO");
                }
                break;
            }
            case FieldKind::Language:
                if (!present[i]) {
                    const std::string idioma = gameLanguage(deviceLanguage ? deviceLanguage() : std::string());
                    engine::consoleLine(idioma);
                    v = Value(idioma);
                } else if (!isGameLanguage(v.text())) {
                    report("state: unknown language " + inQuotes(v.text()) + "; using en");
                    v = Value("en");
                }
                break;
            case FieldKind::Volume: {
                // Text that is no number takes the fresh volume, and a number out of range goes to
                // the nearer end: "1.5" becomes 1 and "-2" becomes 0. A usable value keeps its
                // text.
                const std::optional<double> vol = present[i] ? parseNumber(v.text()) : std::optional<double>(f.fresh.number);
                if (!vol) {
                    report("state: volume " + std::string(f.name) + " " + inQuotes(v.text()) + " is not a number; using " +
                           formatNumber(f.fresh.number));
                    v = Value(f.fresh.number);
                } else if (*vol < 0 || *vol > 1) {
                    report("state: volume " + std::string(f.name) + " " + inQuotes(v.text()) + " outside 0..1");
                    v = Value(std::clamp(*vol, 0.0, 1.0));
                }
                break;
            }
            default: break;
        }
    }

    // Slots: whole item ids 1..68, each at most once; 0 is an empty slot.
    std::set<int> held;
    for (int k = 1; k <= kSlotCount; ++k) {
        const std::string name = "slot" + std::to_string(k);
        const Value& v = get(name);
        const std::optional<double> id = parseNumber(v.text());
        // Leaves before the repeat test, so any number of slots may be empty.
        if (id && *id == 0) continue;
        std::string why;
        // The id is cast and inserted only once it is known to be a valid item. With slots "5",
        // "5" and "70", the first is kept, the second repeats and the third is out of range; both
        // of those become 0.
        if (!id || !isItemId(*id)) why = "is not an item";
        else if (!held.insert(static_cast<int>(*id)).second) why = "repeats an item";
        if (why.empty()) continue;
        // Must run before the set below: v refers to the slot itself and would read as 0
        // afterwards.
        report("state: " + name + " " + inQuotes(v.text()) + " " + why + "; left empty");
        set(name, 0);
    }
}

LoadOutcome cargarestado(State& state, const StateFile& file) {
    if (file.folder.empty()) {
        report("state: no documents folder; a new game");
        startFresh(state, file);
        return LoadOutcome::Fresh;
    }
    const fs::path path = file.folder / kStateFileName;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        startFresh(state, file);
        return LoadOutcome::Fresh;
    }

    // Every unusable file leaves through here. It is moved aside before the fresh start, so a
    // later save finds the name free.
    auto replace = [&](const std::string& reason) {
        keepAside(path, reason);
        startFresh(state, file);
        return LoadOutcome::Replaced;
    };
    if (!fs::is_regular_file(st)) return replace("not a file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return replace("cannot read it: " + ec.message());
    // Tested before reading, so an oversized file is never loaded into memory.
    if (size > kMaxFileSize) return replace("too large: " + std::to_string(size) + " bytes");

    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return replace("cannot open it: " + errnoText(errno));
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return replace("read error");
    }
    // Must precede the scene name test, which an empty file would fail; it would then be kept
    // aside as a bad file.
    if (content.empty()) {
        report("state: datos.txt is empty; a new game");
        startFresh(state, file);
        return LoadOutcome::Fresh;
    }

    engine::consoleLine("Cargando Estado...");
    if (!isText(content)) return replace("holds bytes that are not text");
    // The dereference relies on kSeparator not being empty. The pieces point into content, which
    // therefore must not change before takePieces has copied them.
    const std::vector<std::string_view> pieces = *explode(kSeparator, content);
    if (!looksLikeSceneName(pieces.front()))
        return replace("does not start with a scene name: " + inQuotes(pieces.front().substr(0, 40)));

    state.takePieces(pieces, file.sceneExists, file.deviceLanguage);
    return LoadOutcome::Loaded;
}

// Until the rename, datos.txt is not touched, so a failure at any earlier step leaves the previous
// save whole.
bool salvar(const State& state, const fs::path& folder) {
    auto fail = [&](const std::string& what) {
        report("state: cannot save datos.txt in " + folder.string() + " (" + what +
               "); the earlier file is kept");
        return false;
    };
    if (folder.empty()) return fail("no documents folder");
    const fs::path temp = folder / kTempName;
    const fs::path target = folder / kStateFileName;
    const std::string content = state.line();

    // Whatever stands at the temporary name (a link planted there, a hard link
    // to another file, a left-over) is removed, never written through; the new
    // file is made afresh and a link put back meanwhile makes the open fail.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create " + std::string(kTempName) + ": " + errnoText(errno));
    auto abandon = [&](const std::string& what, int err) {
        ::unlink(temp.c_str());
        // The error number comes in as an argument because the unlink above may change errno.
        return fail(what + ": " + errnoText(err));
    };
    int err = 0;
    if (!writeAll(fd, content, err)) {
        ::close(fd);
        return abandon("write", err);
    }
    // The data must reach the disk before the rename does. Otherwise a power cut could leave the
    // new name on an incomplete file.
    if (::fsync(fd) != 0) {
        // Saved at once, as close may overwrite errno.
        err = errno;
        ::close(fd);
        return abandon("sync", err);
    }
    if (::close(fd) != 0) return abandon("close", errno);
    // rename replaces the target in one step, so a reader finds either the old file or the new
    // one, never a mix.
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("rename", errno);

    // Make the rename itself survive a power cut; the new file is in place already.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only logged: the save still returns true, because datos.txt already holds the new content.
    if (dir < 0 || ::fsync(dir) != 0) report("state: cannot sync the folder " + folder.string());
    if (dir >= 0) ::close(dir);
    return true;
}

State& estado() {
    static State state;
    return state;
}

std::vector<int>& Inventario() {
    static std::vector<int> items;
    return items;
}

LoadOutcome cargarestado(const engine::System& system, SceneExists sceneExists) {
    // Noted before loading, so salvar() has its folder even when the load ends in a fresh game.
    // Until this runs the folder is empty and salvar() fails.
    stateFolder() = system.documentsDir();
    // The lambda holds system by reference, which is enough because file does not outlive this
    // call.
    StateFile file{stateFolder(), [&system] { return system.preferredLanguage(); }, std::move(sceneExists)};
    return cargarestado(estado(), file);
}

bool salvar() { return salvar(estado(), stateFolder()); }

void alsuspender(engine::SystemEvent event) {
    // The result is dropped, since salvar has already logged any failure.
    if (event == engine::SystemEvent::Suspend || event == engine::SystemEvent::Exit) salvar();
}

engine::ListenerId registrarAlsuspender(engine::Engine& engine, std::function<void()> antes) {
    return engine.systemListeners().add([antes = std::move(antes)](engine::SystemEvent e) {
        // Runs before the write so that whatever it records in the state is part of the file.
        if (antes && e != engine::SystemEvent::Resume) antes();
        alsuspender(e);
    });
}

// NaN fails the comparisons, so it is rejected along with 0, 2.5 and 69. Callers cast to int only
// after this test.
bool isItemId(double n) { return n >= 1 && n <= kLastItemId && n == std::floor(n); }

// Checks range and repeats again, because set() accepts any value in a slot after a load. Slots
// holding 5, 0, 5 and 12 give the list 5, 12.
void cargari(const State& state, std::vector<int>& inventario) {
    inventario.clear();
    std::set<int> held;
    for (int k = 1; k <= kSlotCount; ++k) {
        const double id = state.number("slot" + std::to_string(k));
        if (isItemId(id) && held.insert(static_cast<int>(id)).second) inventario.push_back(static_cast<int>(id));
    }
}

void cargari() { cargari(estado(), Inventario()); }

}  // namespace shell
