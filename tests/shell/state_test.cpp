/*
 * Tests how the game's state is kept in "datos.txt", one line of 364 values joined by ", ", and
 * what a load makes of whole, short, damaged or foreign files. The usual path is that helpers
 * build a list of texts, the fixture writes it into a private folder, cargarestado reads it into a
 * State, salvar writes that State back, and the bytes are compared. The fixture also collects log
 * lines and counts the questions to the device. The log sink, the locales and estado() belong to
 * the whole process, so tests that change them put them back.
 */
#include "shell/state.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <map>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "tests/files_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The transparent std::less<> lets knownScene look up a string_view without building a string.
// EINTRO is not in the set, yet a saved EINTRO must load without a repair, so a load accepts it
// without this list.
const std::set<std::string, std::less<>> kScenes = {"E000MENU", "E101SALON", "E123LAGO", "E705FINAL"};

bool knownScene(std::string_view name) { return kScenes.count(name) != 0; }

// The text each of the 364 saved fields has on a fresh start, as the file
// holds it: the scene, the language and the music, then 359 flags, clues,
// slots and visited flags at 0, then the music and sound volumes.
std::vector<std::string> freshTexts() {
    std::vector<std::string> t = {"EINTRO", "en", "Audio/intro.mp3"};
    // 3 texts, 359 zeros and 2 volumes make the 364 values. A field added to the file changes this
    // count and the positions below it.
    t.insert(t.end(), 359, "0");
    t.insert(t.end(), {"0.6", "0.9"});
    return t;
}

// Where the fields these tests set stand in the file, counted from 1.
int positionOf(const std::string& name) {
    static const std::map<std::string, int> positions = {
        {"escena", 1},    {"idioma", 2},      {"pista", 3},       {"llaveorot", 4},  {"ppabierta", 5},
        {"plazulr", 10},  {"pista1a", 180},   {"E101SALONV", 220}, {"E123LAGOV", 249}, {"vmusica", 363},
        {"vsonido", 364},
    };
    if (name.starts_with("slot")) return 199 + std::stoi(name.substr(4));  // slot1 to slot20: 200 to 219
    // at() throws for a name missing from the map, so a mistyped field stops the test instead of
    // changing some other value.
    return positions.at(name);
}

// The fresh texts with some fields changed.
std::vector<std::string> freshWith(const std::map<std::string, std::string>& set) {
    std::vector<std::string> t = freshTexts();
    // Positions count from 1 and the vector from 0: "plazulr" at position 10 changes t[9].
    for (const auto& [name, text] : set) t[static_cast<std::size_t>(positionOf(name) - 1)] = text;
    return t;
}

std::string join(const std::vector<std::string>& values) {
    std::string s;
    // The separator goes before each value but the first, so "a" and "b" give "a, b" with nothing
    // trailing. The byte comparisons with what salvar writes depend on that.
    for (std::size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + values[i];
    return s;
}

// A game in progress as a load finds it: every value a text.
std::vector<std::string> midGame(std::map<std::string, std::string> overrides = {}) {
    // "0.60" is written with a spare zero so that a test can tell a text kept as it was from one
    // turned into a number, which would be written back as "0.6".
    std::map<std::string, std::string> set = {
        {"escena", "E101SALON"}, {"idioma", "fr"},   {"llaveorot", "1"}, {"ppabierta", "1"}, {"pista1a", "1"},
        {"slot1", "12"},         {"slot2", "3"},     {"slot3", "40"},    {"E101SALONV", "1"}, {"E123LAGOV", "1"},
        {"vmusica", "0.60"},     {"vsonido", "0.37"}};
    // Overrides go in after the defaults, so they win where both name a field, and they may add
    // fields the defaults leave alone.
    for (auto& [k, v] : overrides) set[k] = v;
    return freshWith(set);
}

// explode gives an optional, which holds a list for a separator that is not empty. Empty content
// counts as 1, not 0, because it splits into one empty piece.
std::size_t valueCount(const std::string& content) { return explode(", ", content)->size(); }

// A fresh documents folder per test, and the log lines the test caused.
class StateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test holds a slash before the case, which would make a
        // nested path, so it becomes an underscore. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& c : test)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        // The process id keeps test runs going on at the same time out of each other's folders. A
        // folder left by an earlier process with the same id is removed before use.
        dir = fs::temp_directory_path() / ("shards-state-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The sink holds this, so TearDown has to take it out before the fixture is destroyed. The
        // line arrives as a view and is copied into a string to outlast the call.
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Both the folder and the answers come from the fixture. device is read when the callback
    // runs, so a test may change it up to the load, and deviceAsked shows whether the load needed
    // it.
    StateFile file() {
        return {dir, [this] {
                    ++deviceAsked;
                    return device;
                },
                knownScene};
    }
    // Binary mode keeps the bytes as given, zeros included. The unnamed stream closes at the end
    // of the statement, so the file is complete before a load opens it.
    void writeState(const std::string& content, const std::string& name = "datos.txt") {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::string readState(const std::string& name = "datos.txt") const { return readFile(dir / name); }
    // A file that cannot be opened gives an empty string, just like an empty file, so tests check
    // with fs::exists where absence matters.
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool loggedWith(std::string_view part) const {
        for (const std::string& l : logged)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::vector<std::string> logged;
    std::string device = "es-MX";
    int deviceAsked = 0;
};

// ---------------------------------------------------------------- the table

TEST(FieldTable, AnchorsSitAtTheirPositions) {
    struct Anchor {
        int position;
        const char* name;
        FieldKind kind;
    };
    // The anchors after the first three are the ends of the groups: 4 to 179 progress, 180 to 199
    // clues, 200 to 219 slots, 220 to 362 visited flags, then the two volumes. A field lost or
    // added inside a group moves the anchors behind it and fails here.
    const Anchor anchors[] = {
        {1, "escena", FieldKind::Scene},          {2, "idioma", FieldKind::Language},
        {3, "pista", FieldKind::Music},           {4, "llaveorot", FieldKind::Progress},
        {179, "manimada", FieldKind::Progress},   {180, "pista1a", FieldKind::Clue},
        {199, "pista9b", FieldKind::Clue},        {200, "slot1", FieldKind::Slot},
        {219, "slot20", FieldKind::Slot},         {220, "E101SALONV", FieldKind::Visited},
        {362, "E615COFREV", FieldKind::Visited},  {363, "vmusica", FieldKind::Volume},
        {364, "vsonido", FieldKind::Volume},
    };
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(kFields[static_cast<std::size_t>(a.position - 1)].name, a.name);
        // The table is checked both ways, by place above and by name here. ASSERT_NE ends the test
        // before a null result would be read.
        const Field* f = State::field(a.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->position, a.position);
        EXPECT_EQ(f->kind, a.kind);
    }
}

TEST(FieldTable, FourthAreaVisitedFlagsKeepTheFileOrder) {
    // The chamber stands before the board game and the salon in the file.
    const char* order[] = {"E401HCASTILLOV", "E402HCASTILLOBV", "E403CANONV",    "E404CARRUAJEV", "E405ETORREV",
                           "E406PUERTAV",    "E407ITORREV",     "E408ECASTILLOV", "E409CABALLEROSV", "E410PUERTAV",
                           "E411CERROJOV",   "E411INTERIORV",   "E412IZQUIERDAV", "E413CUADROIV",  "E415DERECHAV",
                           "E416CUADRODV",   "E419CAMARAV",     "E418JUEGOV",    "E418SALONV",    "E420PASAJEV",
                           "E421ESPADAV"};
    // The 21 names fill positions 307 to 327. E419CAMARAV falls on 323, ahead of E418JUEGOV on 324
    // and E418SALONV on 325, so sorting the table by name would give old saves' values to the
    // wrong scenes.
    int position = 307;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        EXPECT_EQ(kFields[static_cast<std::size_t>(position - 1)].name, name);
        ++position;
    }
}

TEST(FieldTable, NamesAreUniqueAndGroupsHaveTheirSizes) {
    std::set<std::string_view> names;
    std::map<FieldKind, int> count;
    for (const Field& f : kFields) {
        // insert returns false in second for a name already in the set, which shows a duplicate.
        // Lookups go by name, so two fields may not share one.
        EXPECT_TRUE(names.insert(f.name).second) << "twice: " << f.name;
        ++count[f.kind];
        if (f.kind == FieldKind::Visited) {
            EXPECT_EQ(f.name.back(), 'V') << f.name;
        }
    }
    // With the scene, the language and the music these groups add up to the whole file: 3 + 176 +
    // 20 + 20 + 143 + 2 = 364.
    EXPECT_EQ(count[FieldKind::Progress], 176);
    EXPECT_EQ(count[FieldKind::Clue], 20);
    EXPECT_EQ(count[FieldKind::Slot], 20);
    EXPECT_EQ(count[FieldKind::Visited], 143);
    EXPECT_EQ(count[FieldKind::Volume], 2);
}

// ---------------------------------------------------------------- values

TEST(StateValue, FlagsAndSlotsReadAsNumbers) {
    struct Case {
        const char* name;
        Value value;
        double number;
    };
    // A text counts as a number when the whole of it, apart from blanks around it, is a finite
    // number with a decimal point; otherwise it reads as 0. So "1x" is 0 and not 1, and "nan"
    // leaves a flag off, although NaN itself compares unequal to 0.
    const Case cases[] = {
        {"fresh number 0", Value(0), 0},       {"number 1 written in play", Value(1), 1},
        {"loaded text 1", Value("1"), 1},     {"loaded text 0", Value("0"), 0},
        {"loaded slot 12", Value("12"), 12},  {"volume 0.60", Value("0.60"), 0.6},
        {"blanks around", Value(" 1 "), 1},   {"not a number", Value("si"), 0},
        {"empty text", Value(""), 0},          {"number then text", Value("1x"), 0},
        {"comma decimal", Value("0,5"), 0},    {"nan", Value("nan"), 0},
        {"infinity", Value("inf"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.value.number(), c.number);
        State s;
        s.set("llaveorot", c.value);
        // A flag is on for a number other than 0, not just for 1: the text "0.60" put into it
        // counts as on.
        EXPECT_EQ(s.flag("llaveorot"), c.number != 0);
    }
}

TEST(StateValue, NumbersAreWrittenWithTheFewestDigits) {
    // Negative zero is written "0" and still passes the parse back, since the two zeros compare
    // equal. 37 / 100.0 gives the same double as the literal 0.37, so it is written with two
    // decimals and no long tail.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},     {-0.0, "0"},    {1, "1"},       {12, "12"},    {68, "68"},
        {0.5, "0.5"}, {0.6, "0.6"},   {0.9, "0.9"},   {0.37, "0.37"}, {37 / 100.0, "0.37"},
        {1.25, "1.25"},
    };
    for (const auto& [n, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(formatNumber(n), text);
        EXPECT_EQ(Value(n).text(), text);
        EXPECT_EQ(parseNumber(text), n);
    }
}

TEST(StateValue, FreshStateHoldsNumbersAndThreeTexts) {
    State s;
    EXPECT_EQ(s.get("escena"), Value("EINTRO"));
    EXPECT_EQ(s.get("idioma"), Value("en"));
    EXPECT_EQ(s.get("pista"), Value("Audio/intro.mp3"));
    // One field from each group of zeros: the first progress flag and the last clue, slot and
    // visited flag.
    for (const char* flag : {"llaveorot", "pista9b", "slot20", "E615COFREV"}) {
        SCOPED_TRACE(flag);
        EXPECT_TRUE(s.get(flag).isNumber());
        EXPECT_FALSE(s.flag(flag));
    }
    EXPECT_EQ(s.get("vmusica"), Value(0.6));
    EXPECT_EQ(s.get("vsonido"), Value(0.9));
    // The state holds numbers here, while freshTexts holds texts. The line has to come out the
    // same from either.
    EXPECT_EQ(s.line(), join(freshTexts()));
    EXPECT_TRUE(s.line().starts_with("EINTRO, en, Audio/intro.mp3, 0, 0, "));
    EXPECT_TRUE(s.line().ends_with(", 0, 0.6, 0.9"));
}

TEST(StateValue, NamesOutsideTheFileLiveInMemoryOnly) {
    // This test runs without the fixture, so it sets its own sink, which drops the lines, and
    // takes it out again at the end.
    engine::setLogSink([](std::string_view) {});
    State s;
    // Kept to show that a name outside the table, although it can be set and read, adds no value
    // to the line. An added value would shift the positions of those behind it.
    const std::string before = s.line();
    s.set("E408CUBETAV", 1);  // a close-up whose visited flag the file does not hold
    EXPECT_TRUE(s.flag("E408CUBETAV"));
    s.set("E408CUBETAV", 0);
    EXPECT_FALSE(s.flag("E408CUBETAV"));
    EXPECT_FALSE(s.flag("E999NUNCAV"));  // never set: 0
    EXPECT_EQ(s.line(), before);

    s.set("llaveorot", 1);
    s.set("escena", "E101SALON");
    EXPECT_TRUE(s.line().starts_with("E101SALON, en, Audio/intro.mp3, 1, 0, "));
    engine::setLogSink(nullptr);
}

TEST(Explode, SplitsAtThePlainSeparator) {
    struct Case {
        const char* separator;
        const char* text;
        std::vector<std::string_view> pieces;
    };
    // Empty pieces are kept: "a, , b" gives three pieces and "a, " gives two. A value left blank
    // in a file therefore does not move the later fields one place forward.
    const Case cases[] = {
        {", ", "a, b, c", {"a", "b", "c"}},
        {", ", "whole", {"whole"}},
        {", ", "", {""}},
        {", ", "a, , b", {"a", "", "b"}},
        {", ", "a, ", {"a", ""}},
        {", ", "a,b", {"a,b"}},
        {".", "1.5.x", {"1", "5", "x"}},  // no pattern characters
        {"%a", "x%ay", {"x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " | " + c.text);
        // The pieces are views into the text, not copies, so the text must outlive them. Here it
        // is a literal.
        const auto pieces = explode(c.separator, c.text);
        ASSERT_TRUE(pieces);
        EXPECT_EQ(*pieces, c.pieces);
    }
    // An empty separator gives no list at all, which differs from the list with one empty piece
    // that an empty text gives.
    EXPECT_FALSE(explode("", "a, b"));
}

// ---------------------------------------------------------------- language

TEST(Language, TakesTheLanguagePartOfTheLocale) {
    // The part before the region, encoding or next choice is compared as a whole: "esp" and
    // "frr_DE" give "en" although they begin like "es" and "fr". A language the game lacks and an
    // empty locale also give "en".
    const std::pair<const char*, const char*> cases[] = {
        {"es", "es"},       {"es-MX", "es"},      {"es_ES.UTF-8", "es"}, {"fr_CA", "fr"},
        {"it_IT@euro", "it"}, {"fr:en", "fr"},    {"en_GB.UTF-8", "en"}, {"EN-us", "en"},
        {"de_DE.UTF-8", "en"}, {"pt-BR", "en"},   {"ru", "en"},          {"frr_DE", "en"},
        {"esp", "en"},      {"C", "en"},          {"", "en"},
    };
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(gameLanguage(locale), code);
    }
}

TEST_F(StateFileTest, FreshStartAsksTheDeviceOnceAndALaterStartNever) {
    device = "es_ES.UTF-8";
    State s;
    EXPECT_EQ(cargarestado(s, file()), LoadOutcome::Fresh);
    EXPECT_EQ(deviceAsked, 1);
    EXPECT_EQ(s.text("idioma"), "es");
    // The whole log line must equal "es"; a longer line that contains it would not match.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "es"), logged.end());  // the chosen code

    ASSERT_TRUE(salvar(s, dir));
    device = "fr";  // the device changed language since
    State later;
    EXPECT_EQ(cargarestado(later, file()), LoadOutcome::Loaded);
    // The count staying at 1 shows that the second load took "es" from the file, which also keeps
    // the player's language when the device moves to another.
    EXPECT_EQ(deviceAsked, 1);
    EXPECT_EQ(later.text("idioma"), "es");
}

TEST_F(StateFileTest, FreshStartOnAnotherLanguageGivesEnglish) {
    device = "de_DE.UTF-8";
    State s;
    cargarestado(s, file());
    EXPECT_EQ(s.text("idioma"), "en");
}

// ---------------------------------------------------------------- round trip

TEST_F(StateFileTest, ALoadedFileIsWrittenBackByteForByte) {
    struct Case {
        const char* name;
        std::vector<std::string> values;
    };
    // The whole-number volumes sit on the two ends of the range, 1 and 0, and must not be taken
    // for out of range. An unfamiliar music path and a flag holding "si" pass through without a
    // repair.
    const Case cases[] = {
        {"fresh values", freshTexts()},
        {"game in progress, volumes 0.60 and 0.37", midGame()},
        {"volumes as whole numbers", midGame({{"vmusica", "1"}, {"vsonido", "0"}})},
        {"a music path the game never plays", midGame({{"pista", "Audio/otra.mp3"}})},
        {"a flag holding a text that is no number", midGame({{"plazulr", "si"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string content = join(c.values);
        writeState(content);
        State s;
        ASSERT_EQ(cargarestado(s, file()), LoadOutcome::Loaded);
        ASSERT_TRUE(salvar(s, dir));
        EXPECT_EQ(readState(), content);
        EXPECT_FALSE(s.get("llaveorot").isNumber());  // loaded values stay texts
    }
    // Counted over the whole loop: a file that holds a language leaves the device unasked.
    EXPECT_EQ(deviceAsked, 0);
}

TEST_F(StateFileTest, LoadedTextsCountAsTheirNumbers) {
    // "si" is kept as the text of plazulr but reads as 0, so the flag is off.
    writeState(join(midGame({{"plazulr", "si"}})));
    State s;
    cargarestado(s, file());
    EXPECT_TRUE(s.flag("llaveorot"));
    EXPECT_TRUE(s.flag("E101SALONV"));
    EXPECT_FALSE(s.flag("plrojor"));
    EXPECT_FALSE(s.flag("plazulr"));
    EXPECT_DOUBLE_EQ(s.number("vmusica"), 0.6);
    EXPECT_EQ(s.text("escena"), "E101SALON");

    // A scene writes the number 1; a slider writes 37 / 100.
    s.set("plrojor", 1);
    s.set("vsonido", 37 / 100.0);
    ASSERT_TRUE(salvar(s, dir));
    // Kept in a variable because the pieces split from it point into its characters.
    const std::string written = readState();
    const auto values = *explode(", ", written);
    // Index 10 is position 11, the one after plazulr, and index 363 is the sound volume at
    // position 364. Numbers written in play thus land among loaded texts in the same format.
    EXPECT_EQ(values[10], "1");
    EXPECT_EQ(values[363], "0.37");
}

// ---------------------------------------------------------------- locale

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Switches the process to a comma-decimal locale: the C locale (printf, strtod)
// from an installed one or one built into a private folder, and the C++ global
// locale with a comma decimal point. Restores "C" afterwards.
class CommaLocale {
public:
    // Tries the installed locales first, then builds one. If neither works the object stays
    // inactive without failing, so the caller has to ask active() before relying on a comma.
    explicit CommaLocale(const fs::path& scratch) {
        for (const char* name : {"fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.utf8", "es_ES.utf8"})
            if (use(name)) return;
        const fs::path locales = scratch / "locales";
        fs::create_directories(locales);
        const std::string cmd = "localedef -i fr_FR -f UTF-8 '" + (locales / "fr_FR.UTF-8").string() + "' >/dev/null 2>&1";
        // A failing command, for example where the localedef tool is not installed, leaves the
        // object inactive and the locale at "C".
        if (std::system(cmd.c_str()) != 0) return;
        ::setenv("LOCPATH", locales.c_str(), 1);
        // setlocale searches the folder named in LOCPATH, so the variable has to be set before
        // this second try.
        use("fr_FR.UTF-8");
    }
    // Runs when the test body ends, also after a skip or a failed ASSERT, and before TearDown
    // deletes the folder LOCPATH points to. Without it later tests would run with a decimal comma.
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        ::unsetenv("LOCPATH");
    }
    bool active() const { return active_; }

private:
    bool use(const char* name) {
        // setlocale returns null for a locale that is not installed. One that loads but uses a
        // point would prove nothing, so it is refused too and "C" is put back for the next try.
        if (!std::setlocale(LC_ALL, name) || std::localeconv()->decimal_point[0] != ',') {
            std::setlocale(LC_ALL, "C");
            return false;
        }
        // Named C++ locales load through newlocale, which leaks under LOCPATH;
        // a comma facet gives the streams the same decimal point.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
        active_ = true;
        return true;
    }
    bool active_ = false;
};

// Shared by both locale tests. It returns void because ASSERT_TRUE leaves the function it stands
// in with a plain return; the calling test then goes on to its own cleanup.
void expectPointDecimals(const fs::path& dir) {
    EXPECT_EQ(formatNumber(0.37), "0.37");
    EXPECT_EQ(formatNumber(0.5), "0.5");
    EXPECT_EQ(parseNumber("0.37"), 0.37);
    // A decimal comma is refused with no value, rather than read as 0 or cut to the digits before
    // the comma.
    EXPECT_EQ(parseNumber("0,37"), std::nullopt);
    State s;
    s.set("vmusica", 0.37);
    s.set("vsonido", 0.5);
    ASSERT_TRUE(salvar(s, dir));
    std::ifstream in(dir / "datos.txt", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(written.ends_with(", 0, 0.37, 0.5")) << written.substr(written.size() - 20);
}

TEST_F(StateFileTest, NumbersKeepTheirPointUnderACommaLocale) {
    CommaLocale comma(dir);
    if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale could be installed or built";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", 0.37);
    // Without this check the test would pass under a locale with a point, where printf and strtod
    // could do no harm. The strtod line checks the reading side in the same way.
    ASSERT_STREQ(buf, "0,37");  // the locale is really in force
    ASSERT_DOUBLE_EQ(std::strtod("0,5", nullptr), 0.5);
    expectPointDecimals(dir);

    // The helper above covers writing numbers; this part covers loading a file under the same
    // locale, where "0.37" must not stop at the point and read as 0.
    writeState(join(midGame()));
    State s;
    ASSERT_EQ(cargarestado(s, file()), LoadOutcome::Loaded);
    EXPECT_DOUBLE_EQ(s.number("vsonido"), 0.37);
    ASSERT_TRUE(salvar(s, dir));
    EXPECT_EQ(readState(), join(midGame()));
}

TEST_F(StateFileTest, NumbersKeepTheirPointUnderACommaStreamLocale) {
    // Changes just the C++ streams and not printf or strtod, so a stream used for formatting is
    // caught on its own. The locale owns the facet made with new and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    std::ostringstream probe;
    probe << 0.37;
    // An EXPECT and not an ASSERT, so that a failure here still reaches the line that restores the
    // classic locale.
    EXPECT_EQ(probe.str(), "0,37");
    expectPointDecimals(dir);
    std::locale::global(std::locale::classic());
}

// ---------------------------------------------------------------- bad files

struct BadFile {
    // Also becomes the end of the test's name, where gtest accepts letters, digits and
    // underscores.
    const char* name;
    std::string content;
    // Fresh, Loaded or Replaced. In these cases Replaced goes together with keptAside, while a
    // file that is repaired field by field still counts as Loaded.
    LoadOutcome outcome;
    // Set where the file gives no language: it is empty, unusable, or ends before the second
    // value. An unknown language such as "de" becomes "en" without asking.
    bool asksDevice;
    bool keptAside;
    std::vector<std::pair<const char*, const char*>> fields;  // name, text after the load
    std::vector<int> inventory;
    bool asFolder = false;  // "datos.txt" is a folder, not a file
};

// gtest shows a case (in its listing and its failures) by its name, not its bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// For n below 364. A larger n would pad the list with empty texts instead of cutting it.
std::vector<std::string> firstValues(std::size_t n) {
    std::vector<std::string> v = midGame();
    v.resize(n);
    return v;
}

// Adds values behind the sound volume, so 36 extra ones make 400. The load has to ignore them and
// keep the volumes from positions 363 and 364.
std::vector<std::string> withExtra(std::size_t extra) {
    std::vector<std::string> v = midGame();
    v.insert(v.end(), extra, "7");
    return v;
}

class BadStateFile : public StateFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStateFile, GivesAPlayableStateAndAFullNextWrite) {
    const BadFile& c = GetParam();
    // The inner folder keeps "datos.txt" from being empty, so it cannot be removed or replaced
    // like an empty folder and has to be moved aside whole.
    if (c.asFolder) fs::create_directories(dir / "datos.txt" / "inner");
    else writeState(c.content);

    State s;
    EXPECT_EQ(cargarestado(s, file()), c.outcome);
    EXPECT_EQ(deviceAsked > 0, c.asksDevice);
    EXPECT_EQ(fs::exists(dir / "datos.txt.bad"), c.keptAside);
    if (c.keptAside) {
        EXPECT_TRUE(loggedWith("datos.txt.bad"));
        if (!c.asFolder) {
            // The file moved aside keeps its bytes unchanged. A folder has no content to compare,
            // so there the existence check above has to do.
            EXPECT_EQ(readState("datos.txt.bad"), c.content);
        }
    }
    for (const auto& [name, text] : c.fields) EXPECT_EQ(s.text(name), text) << name;

    // Plays: a scene that exists, a language with texts, volumes in range, no gaps.
    EXPECT_TRUE(s.text("escena") == "EINTRO" || knownScene(s.text("escena"))) << s.text("escena");
    EXPECT_TRUE(isGameLanguage(s.text("idioma")));
    for (const char* vol : {"vmusica", "vsonido"}) {
        EXPECT_GE(s.number(vol), 0) << vol;
        EXPECT_LE(s.number(vol), 1) << vol;
    }
    // Starts with an item that no case holds, so a list that is added to instead of replaced
    // fails.
    std::vector<int> inventario = {99};
    cargari(s, inventario);
    EXPECT_EQ(inventario, c.inventory);

    // The next write holds all 364, and it loads again without a repair.
    ASSERT_TRUE(salvar(s, dir));
    const std::string written = readState();
    EXPECT_EQ(valueCount(written), 364u);
    // Drops the lines of the first load. Since a repair adds a line of its own, the single line
    // expected below proves that the second load found nothing to mend.
    logged.clear();
    State again;
    EXPECT_EQ(cargarestado(again, file()), LoadOutcome::Loaded);
    EXPECT_EQ(logged, std::vector<std::string>{"Cargando Estado..."});
    EXPECT_EQ(again.line(), s.line());
}

// The items in slot1 to slot3 of midGame, in slot order, for the cases that leave the slots alone.
const std::vector<int> kHeld = {12, 3, 40};

// The first 100 values end before slot1 at 200, so slots and volumes take their fresh values. 98
// values and a separator give a 99th that is empty, which reads back as "0". In the bad slots 12,
// 3, 40 and 68 stay, while 99, the second 12, 2.5, "abc" and -1 become 0, leaving 12, 3, 40, 68.
// Text that does not start like a scene name, bytes that are not text and a file of 70009 bytes
// are set aside as a whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStateFile,
    ::testing::Values(
        BadFile{"empty", "", LoadOutcome::Fresh, true, false, {{"escena", "EINTRO"}, {"idioma", "es"}}, {}},
        BadFile{"short_100_values", join(firstValues(100)), LoadOutcome::Loaded, false, false,
                {{"escena", "E101SALON"}, {"idioma", "fr"}, {"llaveorot", "1"}, {"slot1", "0"}, {"vmusica", "0.6"},
                 {"vsonido", "0.9"}},
                {}},
        BadFile{"short_ending_in_a_separator", join(firstValues(98)) + ", ", LoadOutcome::Loaded, false, false,
                {{"enegroc", "0"}, {"eblancoc", "0"}, {"pista1a", "0"}},
                {}},
        BadFile{"only_the_scene", "E101SALON", LoadOutcome::Loaded, true, false,
                {{"escena", "E101SALON"}, {"idioma", "es"}, {"vmusica", "0.6"}},
                {}},
        BadFile{"400_values", join(withExtra(36)), LoadOutcome::Loaded, false, false,
                {{"vmusica", "0.60"}, {"vsonido", "0.37"}},
                kHeld},
        BadFile{"text_garbage", "lorem ipsum, dolor sit amet", LoadOutcome::Replaced, true, true,
                {{"escena", "EINTRO"}, {"idioma", "es"}, {"vmusica", "0.6"}},
                {}},
        BadFile{"zero_filled_after_a_crash", std::string(1500, '\0'), LoadOutcome::Replaced, true, true,
                {{"escena", "EINTRO"}},
                {}},
        BadFile{"another_programs_file_in_capitals", "DATOS, 1, 2, 3", LoadOutcome::Replaced, true, true,
                {{"escena", "EINTRO"}, {"idioma", "es"}},
                {}},
        BadFile{"another_programs_file_starting_with_digits", "2024, E101SALON, es", LoadOutcome::Replaced, true, true,
                {{"escena", "EINTRO"}},
                {}},
        BadFile{"a_scene_like_name_in_mixed_case", "Escena, es, Audio/intro.mp3", LoadOutcome::Replaced, true, true,
                {{"escena", "EINTRO"}},
                {}},
        BadFile{"binary_after_a_scene_name", "E101SALON, \x01\x02\xff\xfe", LoadOutcome::Replaced, true, true, {}, {}},
        BadFile{"far_too_large", "E101SALON" + std::string(70000, ' '), LoadOutcome::Replaced, true, true, {}, {}},
        BadFile{"folder_named_datos_txt", "", LoadOutcome::Replaced, true, true, {{"escena", "EINTRO"}}, {}, true},
        BadFile{"non_numeric_volumes", join(midGame({{"vmusica", "alto"}, {"vsonido", ""}})), LoadOutcome::Loaded,
                false, false, {{"vmusica", "0.6"}, {"vsonido", "0.9"}}, kHeld},
        BadFile{"volumes_nan_and_inf", join(midGame({{"vmusica", "nan"}, {"vsonido", "inf"}})), LoadOutcome::Loaded,
                false, false, {{"vmusica", "0.6"}, {"vsonido", "0.9"}}, kHeld},
        BadFile{"volumes_out_of_range", join(midGame({{"vmusica", "1.5"}, {"vsonido", "-0.25"}})),
                LoadOutcome::Loaded, false, false, {{"vmusica", "1"}, {"vsonido", "0"}}, kHeld},
        BadFile{"unknown_scene", join(midGame({{"escena", "E999NADA"}})), LoadOutcome::Loaded, false, false,
                {{"escena", "EINTRO"}, {"llaveorot", "1"}},
                kHeld},
        BadFile{"unknown_language", join(midGame({{"idioma", "de"}})), LoadOutcome::Loaded, false, false,
                {{"idioma", "en"}},
                kHeld},
        BadFile{"bad_slots",
                join(midGame({{"slot1", "12"}, {"slot2", "99"}, {"slot3", "3"}, {"slot4", "12"}, {"slot5", "2.5"},
                              {"slot6", "abc"}, {"slot7", "-1"}, {"slot8", "0"}, {"slot9", "40"}, {"slot10", "68"}})),
                LoadOutcome::Loaded, false, false,
                {{"slot1", "12"}, {"slot2", "0"}, {"slot3", "3"}, {"slot4", "0"}, {"slot5", "0"}, {"slot6", "0"},
                 {"slot7", "0"}, {"slot8", "0"}, {"slot9", "40"}, {"slot10", "68"}},
                {12, 3, 40, 68}}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST_F(StateFileTest, RepairsAreLogged) {
    // The second text of a pair is what the log must mention: the rejected value for the scene and
    // the language, the field's name for a volume or a slot.
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{{"escena", "E999NADA"}}, "E999NADA"},
        {{{"idioma", "de"}}, "\"de\""},
        {{{"vmusica", "alto"}}, "vmusica"},
        {{{"slot2", "99"}}, "slot2"},
    };
    for (const auto& [overrides, mention] : cases) {
        SCOPED_TRACE(mention);
        // Lines from the round before could otherwise satisfy this round's check.
        logged.clear();
        writeState(join(midGame(overrides)));
        State s;
        cargarestado(s, file());
        EXPECT_TRUE(loggedWith(mention));
    }
}

TEST_F(StateFileTest, AnUnusableFileNeverOverwritesAnEarlierOneKeptAside) {
    writeState("first garbage");
    State s;
    cargarestado(s, file());
    // The first load moved its file away, so this creates a new "datos.txt". Its bad name is taken
    // by then, and the second file gets a number instead of replacing the first.
    writeState("second garbage");
    cargarestado(s, file());
    EXPECT_EQ(readState("datos.txt.bad"), "first garbage");
    EXPECT_EQ(readState("datos.txt.bad2"), "second garbage");
}

// ---------------------------------------------------------------- writing

TEST_F(StateFileTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    writeState(join(midGame()));
    State s;
    s.set("escena", "E123LAGO");
    ASSERT_TRUE(salvar(s, dir));
    // The state was not loaded from the file on disk, so the game in progress there must be gone
    // completely: the write replaces the file and merges nothing.
    EXPECT_EQ(readState(), join(freshWith({{"escena", "E123LAGO"}})));
    EXPECT_FALSE(fs::exists(dir / "datos.txt.tmp"));
    // The last value is 0.9, so a final 9 rules out a line break or a trailing separator.
    EXPECT_EQ(readState().back(), '9');  // nothing after the last value
}

// Each stops the write where the temporary file is opened, as a folder the
// game may not write to does (an unwritable folder itself is left out: the
// root account the tests may run as writes whatever the permissions say).
struct BrokenFolder {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // returns the documents folder to write to
};

void PrintTo(const BrokenFolder& c, std::ostream* os) { *os << c.name; }

class FailedWrite : public StateFileTest, public ::testing::WithParamInterface<BrokenFolder> {};

TEST_P(FailedWrite, KeepsTheOldFileAndReportsFailure) {
    const BrokenFolder& c = GetParam();
    const std::string old = join(midGame());
    writeState(old);
    // The old file is in place before the folder is broken. In two of the cases the returned path
    // is not dir, yet the checks below look in dir, where the old file stands.
    const fs::path folder = c.make(dir);

    State s;
    // This fresh state differs from the game in progress on disk, so a write that got through
    // would show in the comparison.
    s.set("llaveorot", 1);
    EXPECT_FALSE(salvar(s, folder));
    EXPECT_TRUE(loggedWith("state: cannot save datos.txt"));
    EXPECT_EQ(readState(), old);
    // symlink_status looks at the name itself. A folder planted there may stay; what must not be
    // left is a temporary file.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(dir / "datos.txt.tmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    ::testing::Values(
        BrokenFolder{"temporary_name_taken_by_a_folder",
                     [](const fs::path& d) {
                         // A folder cannot be opened for writing, so the save fails at the
                         // temporary name before "datos.txt" is touched.
                         fs::create_directories(d / "datos.txt.tmp");
                         return d;
                     }},
        BrokenFolder{"documents_path_is_a_file",
                     [](const fs::path& d) {
                         // A path that goes through a regular file cannot be opened, so no
                         // temporary can be made below it.
                         std::ofstream(d / "afile") << "x";
                         return d / "afile";
                     }},
        BrokenFolder{"documents_path_missing", [](const fs::path& d) { return d / "gone"; }}),
    [](const ::testing::TestParamInfo<BrokenFolder>& p) { return std::string(p.param.name); });

// Whatever stands at the temporary name is removed, never written through:
// the state lands in a fresh "datos.txt" and nothing outside the folder changes.
TEST_F(StateFileTest, WhatStandsAtTheTemporaryNameIsNeverWrittenThrough) {
    // Outside the documents as far as the links go, but still below dir, so TearDown removes it
    // too.
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    struct Case {
        const char* name;
        std::function<void()> plant;
        fs::path untouched;  // a file that must keep "precious"; empty for none
        fs::path absent;     // a path that must not come into being; empty for none
    };
    // Opening a planted link for writing would empty "victim", create "made" or send the bytes to
    // /dev/full, where writes fail for lack of space. The hard link is an ordinary file to look at
    // and shares its content with "victim", so a check for symbolic links alone would miss it.
    const Case cases[] = {
        {"a link to a file outside",
         [&] { fs::create_symlink(outside / "victim", dir / "datos.txt.tmp"); }, outside / "victim", {}},
        {"a link to nowhere", [&] { fs::create_symlink(outside / "made", dir / "datos.txt.tmp"); }, {},
         outside / "made"},
        {"a hard link to a file outside", [&] { fs::create_hard_link(outside / "victim", dir / "datos.txt.tmp"); },
         outside / "victim", {}},
        {"a link to the full device", [&] { fs::create_symlink("/dev/full", dir / "datos.txt.tmp"); }, {}, {}},
        {"a left-over temporary", [&] { std::ofstream(dir / "datos.txt.tmp") << "half a state"; }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Each round starts clean: the temporary name is freed, the earlier "datos.txt" removed
        // and the victim written anew, so a failure in one round does not carry over into the
        // next. remove takes away a link itself and not its target.
        fs::remove(dir / "datos.txt.tmp", ec);
        fs::remove(dir / "datos.txt", ec);
        fs::remove(outside / "made", ec);
        std::ofstream(outside / "victim", std::ios::trunc) << "precious";
        c.plant();

        State s;
        s.set("escena", "E123LAGO");
        EXPECT_TRUE(salvar(s, dir));
        // Without following links: had the planted link been renamed into place, "datos.txt" would
        // be a link and fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "datos.txt")));
        // A count of 2 would mean that the hard link itself was filled and renamed, leaving
        // "datos.txt" and the victim as one file.
        EXPECT_EQ(fs::hard_link_count(dir / "datos.txt"), 1u);
        EXPECT_EQ(readState(), s.line());
        // The status of the name itself is needed, because a plain exists follows a link and
        // reports one that leads nowhere as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "datos.txt.tmp")));
        if (!c.untouched.empty()) {
            EXPECT_EQ(readFile(c.untouched), "precious");
        }
        if (!c.absent.empty()) {
            EXPECT_FALSE(fs::exists(c.absent));
        }
    }
}

// A write that stops part way, on a disk that fills as it is written.
TEST_F(StateFileTest, AWriteCutShortKeepsTheOldFile) {
    const std::string old = join(midGame());
    writeState(old);
    State s;
    // A fresh state takes 1114 bytes: 27 for the three texts, 359 times 3 for the zeros and 10 for
    // the volumes. The limit of 200 therefore lets the file open and stops it part way through.
    EXPECT_FALSE(withFileSizeLimit(200, [&] { return salvar(s, dir); }));
    EXPECT_EQ(readState(), old);
    EXPECT_FALSE(fs::exists(dir / "datos.txt.tmp"));
    // The log names the step that failed, which shows that the save got past opening the file.
    EXPECT_TRUE(loggedWith("(write: "));
}

TEST_F(StateFileTest, FailedRenameOverAFolderKeepsItAndRemovesTheTemporary) {
    // No load comes first, so nothing has moved the folder aside. A file cannot be renamed over a
    // folder, and the failure comes after the temporary was written, which is why its removal is
    // checked.
    fs::create_directories(dir / "datos.txt" / "inner");
    State s;
    EXPECT_FALSE(salvar(s, dir));
    EXPECT_TRUE(fs::is_directory(dir / "datos.txt" / "inner"));
    EXPECT_FALSE(fs::exists(dir / "datos.txt.tmp"));
}

// ---------------------------------------------------------------- resets

TEST_F(StateFileTest, ResetsSetTheirValuesAndKeepTheLanguage) {
    // The two resets differ in the music volume, 0.5 against 0.6; the sound volume goes to 0.9 in
    // both.
    const std::pair<Reset, const char*> cases[] = {{Reset::Options, "0.5"}, {Reset::Epilogue, "0.6"}};
    for (const auto& [which, music] : cases) {
        SCOPED_TRACE(music);
        // Starts from a language and a sound volume that differ from the fresh ones, so the kept
        // "it" and the changed 0.9 both show.
        writeState(join(midGame({{"idioma", "it"}, {"vsonido", "0.2"}})));
        State s;
        ASSERT_EQ(cargarestado(s, file()), LoadOutcome::Loaded);
        s.set("maquina", 1);
        s.reset(which);

        EXPECT_EQ(s.get("escena"), Value("EINTRO"));
        EXPECT_EQ(s.get("idioma"), Value("it"));
        EXPECT_EQ(s.get("pista"), Value("Audio/intro.mp3"));
        // Goes through the table and not a list of names, so a field added to one of these four
        // groups is covered too. The remaining kinds are checked one by one around the loop.
        for (const Field& f : kFields) {
            if (f.kind == FieldKind::Progress || f.kind == FieldKind::Clue || f.kind == FieldKind::Slot ||
                f.kind == FieldKind::Visited) {
                EXPECT_EQ(s.get(f.name), Value(0)) << f.name;
            }
        }
        EXPECT_EQ(s.text("vmusica"), music);
        EXPECT_EQ(s.get("vsonido"), Value(0.9));

        ASSERT_TRUE(salvar(s, dir));
        const std::string written = readState();
        EXPECT_TRUE(written.starts_with("EINTRO, it, Audio/intro.mp3, 0, "));
        EXPECT_TRUE(written.ends_with(std::string(", 0, ") + music + ", 0.9"));
        EXPECT_EQ(valueCount(written), 364u);
    }
}

// ---------------------------------------------------------------- inventory

TEST(Cargari, PutsTheHeldSlotsIntoTheListWithoutGaps) {
    struct Case {
        const char* name;
        std::vector<Value> slots;  // slot1, slot2...
        std::vector<int> inventory;
    };
    const Case cases[] = {
        {"fresh", {}, {}},
        {"three held", {"12", "3", "40", "0", "0"}, {12, 3, 40}},
        {"gaps between held items", {"0", "5", "0", "7"}, {5, 7}},
        {"numbers written in play", {Value(9), Value(0), Value(4)}, {9, 4}},
        {"all twenty", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
                        "18", "19", "20"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s;
        // Index 0 fills slot1. Slots beyond the list keep their fresh 0 and count as empty.
        for (std::size_t k = 0; k < c.slots.size(); ++k) s.set("slot" + std::to_string(k + 1), c.slots[k]);
        std::vector<int> inventario = {66, 67};  // a list from before is replaced
        // Empty slots are passed over and the order is kept: 0, 5, 0, 7 gives 5, 7. Texts from a
        // file and numbers written in play give the same kind of entry.
        cargari(s, inventario);
        EXPECT_EQ(inventario, c.inventory);
    }
}

// ---------------------------------------------------------------- the game's own instance

TEST_F(StateFileTest, SuspendAndExitWriteTheGameState) {
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>()};
    // The folder and the language have to be set before the load, which takes both from the system
    // here instead of from a StateFile.
    eng.system().setDocumentsDir(dir.string());
    eng.system().setPreferredLanguage("it_IT.UTF-8");
    EXPECT_EQ(cargarestado(eng.system(), knownScene), LoadOutcome::Fresh);
    EXPECT_EQ(estado().text("idioma"), "it");
    // Without arguments it fills the shared Inventario() from the shared estado().
    cargari();
    EXPECT_TRUE(Inventario().empty());
    registrarAlsuspender(eng);

    eng.systemEvent(engine::SystemEvent::Resume);
    EXPECT_FALSE(fs::exists(dir / "datos.txt"));  // a first start writes nothing until then

    // Changed after the registration: the write has to take the state as it is when the event
    // comes, not as it was when registered.
    estado().set("escena", "E101SALON");
    eng.systemEvent(engine::SystemEvent::Suspend);
    EXPECT_EQ(readState(), join(freshWith({{"escena", "E101SALON"}, {"idioma", "it"}})));

    // A second change shows that Exit writes again and does not rely on what Suspend has saved.
    estado().set("slot1", 12);
    eng.systemEvent(engine::SystemEvent::Exit);
    EXPECT_EQ(readState(), join(freshWith({{"escena", "E101SALON"}, {"idioma", "it"}, {"slot1", "12"}})));

    // Read into a State of its own, so the values come from the file and not from the shared one.
    // The fixture's device would give "es", so "it" can come from the file alone.
    State reloaded;
    cargarestado(reloaded, file());
    EXPECT_EQ(reloaded.text("escena"), "E101SALON");
    EXPECT_EQ(reloaded.text("idioma"), "it");
    // estado() outlives this test, so it goes back to fresh values for tests that run later in the
    // same process.
    estado().setFresh("en");
}

}  // namespace
}  // namespace shell
