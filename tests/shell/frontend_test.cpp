// The front end played through the real start-up on a headless engine: the
// title's prompt, the menu's first button, captions and controls, the options'
// sliders and reset, the language screen, the credits, the letter pop-up, and
// the store pop-ups and web links with their settings file.

#include "shell/frontend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "tests/files_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using engine::DisplayObject;
using engine::Phase;
using engine::Point;

// Scenes of later parts of the game, standing in so that the front end can
// lead into them.
const char* const kStandIns[] = {"EINTRO", "E305CHIMENEA", "EGPISTAS"};

// Compared as an exact path with the recorded play events. Most screens are checked by the number
// of plays before and after a tap, so an unexpected extra play fails a test as surely as a missing
// one.
constexpr const char* kBoton = "Audio/SBoton.wav";

// The front end's captions in each language, as the text table gives them.
struct Rotulos {
    // The two-letter code that rotulos() matches; the remaining fields are the texts expected on
    // screen for that code.
    const char* idioma;
    // Given here without brackets; the menu shows it inside them, so "Seguir" is expected as
    // "(Seguir)".
    const char* continuar;
    const char* nuevo;
    const char* opciones;
    // Label of the button on the options screen that leads to the languages, as the next field is
    // for the reset button there.
    const char* sidioma;
    const char* reiniciar;
};
// Each row is filled by position, so its texts must stay in the order of the fields above. The
// English row is needed although the menu hides those captions, because their texts are compared
// all the same.
const Rotulos kRotulos[] = {
    {"es", "Seguir", "Nuevo juego", "Opciones", "Idioma", "Reiniciar"},
    {"en", "Continue", "New game", "Options", "Language", "Restart"},
    {"fr", "Suite", "Nouvelle partie", "Options", "Langue", "Recommencer"},
    {"it", "Continua", "Nuova partita", "Opzioni", "Lingua", "Ricomincia"},
};
// Finds the row by its language code. An unknown code records a failure and hands back the Spanish
// row, so the caller still has a valid reference and the test runs on to report the rest.
const Rotulos& rotulos(std::string_view idioma) {
    for (const Rotulos& r : kRotulos)
        if (idioma == r.idioma) return r;
    ADD_FAILURE() << "no captions for " << idioma;
    return kRotulos[0];
}

// Searches depth first, the object itself before its children, and returns the first match in
// child order; with two objects of one name the earlier branch wins. Null comes back for a null
// start or when nothing matches. The pointer does not own the object, so it is good only while the
// tree keeps it.
DisplayObject* findIn(DisplayObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    if (obj->name == name) return obj;
    if (obj->isGroup())
        for (const auto& c : static_cast<engine::Group*>(obj)->children())
            if (DisplayObject* found = findIn(c.get(), name)) return found;
    return nullptr;
}

bool sameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A started game on a headless engine, in its own documents and assets folders.
class FrontEnd : public ::testing::Test {
protected:
    // The folder name joins the process id and the test's name, so test processes running side by
    // side do not share files. What an earlier process with the same id left there is removed
    // first, as a stale state file would be loaded at start-up.
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The cast matters: isalnum is undefined for a negative char. Anything but a letter or
        // digit becomes an underscore, so the name stays a single folder name.
        for (char& c : test)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        dir = fs::temp_directory_path() / ("shards-frontend-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir);
        fs::create_directories(dir / "assets");
        engine::setAssetRoot((dir / "assets").string());
        // The sink captures this fixture and appends to its list, so it has to be taken out again
        // before the fixture goes; TearDown does that.
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }

    // The game is handed a null engine while the old one still exists, and only then is the engine
    // destroyed. The log sink stays in place until after that, so lines logged during destruction
    // still find a live list.
    void TearDown() override {
        usarMotor(nullptr);
        motorDePrueba.reset();
        engine::setLogSink(nullptr);
        engine::setAssetRoot(".");
        std::error_code ec;
        // The error code form does not throw on a file system error, so a folder that cannot be
        // removed does not fail the test.
        fs::remove_all(dir, ec);
    }

    // Start-up on a new engine: the state file (when one was written) is loaded,
    // the title is shown.
    void start(const std::string& platform = "Linux") {
        // The old engine is destroyed before its successor is built; a plain assignment would
        // build the new one first and have both alive for a moment. Tests call start() once per
        // case, and the data folder and the collected log lines carry over from one call to the
        // next.
        motorDePrueba.reset();
        motorDePrueba = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
        // Folder, language and platform are set before the game starts up, since start-up reads
        // the state file and picks its texts from them. Spanish here is why tests that set no
        // language expect "es".
        motorDePrueba->system().setDocumentsDir(data().string());
        motorDePrueba->system().setPreferredLanguage("es");
        motorDePrueba->system().setPlatformName(platform);
        for (const char* name : kStandIns)
            motorDePrueba->scenes().registerScene(name, [this, name](engine::Group&, engine::Owner) {
                built.emplace_back(name);
            });
        arrancar(*motorDePrueba);
    }

    // A state file as a game in progress leaves it; the next start loads it,
    // so every value comes back as a text.
    void saveBeforeStart(const std::map<std::string, std::string>& fields) {
        // SetUp makes only the assets folder, so the data folder has to be created before anything
        // can be written to it.
        fs::create_directories(data());
        State s;
        for (const auto& [name, value] : fields) s.set(name, Value(value));
        // A failed ASSERT leaves only this helper, not the test that called it. It is also why
        // this and the other helpers with an ASSERT return void.
        ASSERT_TRUE(salvar(s, data()));
    }

    // Valid only after start(), as it dereferences the engine without a check.
    engine::Engine& e() { return *motorDePrueba; }
    // The unchecked cast holds because start() builds each engine on a HeadlessBackend.
    engine::RecordingAudioDevice& audio() {
        return *static_cast<engine::HeadlessBackend&>(e().backend()).audioDevice();
    }
    fs::path data() const { return dir / "data"; }

    void wait(double ms) {
        // Rounds up to whole frames: 750 ms is 22.5 frames of 33.3 ms and becomes 23. The small
        // amount taken off keeps an exact multiple, such as 1000 ms, from gaining a frame when the
        // division comes out a hair above 30.
        for (int n = static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-6)); n > 0; --n) e().step();
    }
    // Changes scene as another screen would and lets the transition end.
    void enter(std::string_view name) {
        ASSERT_TRUE(e().scenes().gotoScene(std::string(name), "crossfade"));
        // The margin of 100 ms puts the clock past the end of the transition. A tap during it may
        // be claimed without any effect, as the test of the early continue button shows.
        wait(e().scenes().transitionTime() + 100);
    }
    // The menu with its slide-in over.
    void enterMenu() {
        enter(kEscenaMenu);
        // Counted from after the crossfade. Before this has passed the menu pieces are still
        // moving, so their positions and the points to tap are not final.
        wait(1300);
    }

    // Looks in the current scene only and returns null quietly. Overlays and the remains of a
    // scene being left have to be sought from the stage with findIn().
    DisplayObject* find(std::string_view name) { return findIn(e().scenes().currentGroup(), name); }
    // Records a failure for a missing name but still returns null, so a caller that dereferences
    // the result at once relies on the object being there.
    DisplayObject* get(std::string_view name) {
        DisplayObject* o = find(name);
        if (!o) ADD_FAILURE() << "no object named " << name << " in " << e().scenes().currentName();
        return o;
    }
    // Null means either a missing object, which get() has already reported, or one of another
    // type, which is not reported here.
    template <class T>
    T* as(std::string_view name) {
        return dynamic_cast<T*>(get(name));
    }

    // Takes the middle of the local bounds and maps it through the world transform, so the point
    // is right for objects that are scaled, anchored off centre or nested in moved groups, and can
    // be handed straight to touch().
    static Point centreOf(const DisplayObject& o) {
        const engine::Rect b = o.localBounds();
        return o.worldTransform().apply({b.x + b.w / 2, b.y + b.h / 2});
    }

    // A finger down and up at one point, a frame after each; true when the
    // "ended" phase was reported handled.
    bool tap(Point p) {
        // Both phases carry the touch id 1, so the second is taken as the end of the first. Only
        // the answer to the second is returned; what the first one reported is ignored.
        e().touch(Phase::Began, 1, p.x, p.y);
        e().step();
        const bool handled = e().touch(Phase::Ended, 1, p.x, p.y);
        // Because just one frame runs after the release, a transition started by the tap is still
        // under way when the test goes on to ask for its effect.
        e().step();
        return handled;
    }
    // The touch goes to a point, not to the object: whatever lies on top there gets it first. A
    // missing object gives false, after get() has recorded the failure.
    bool tap(std::string_view name) {
        DisplayObject* o = get(name);
        return o && tap(centreOf(*o));
    }

    // The effect the running transition was asked with, seen on the new scene.
    std::string runningEffect() {
        // The effect is inferred from the state of the incoming scene: shifted to the right means
        // a slide, partly transparent means a fade. That works only shortly after the change was
        // asked for; once the transition has ended the answer is "none".
        if (!e().scenes().transitioning()) return "none";
        const engine::Group* g = e().scenes().currentGroup();
        if (g->x > 0) return "moveFromRight";
        if (g->alpha < 1) return "crossfade";
        return "other";
    }

    // Counts from the creation of the recording device, or from the last clearEvents(). Tests
    // therefore compare with an earlier count, unless they start from a new engine.
    int plays(std::string_view path) {
        const auto& ev = audio().events();
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& x) {
            return x.kind == engine::RecordingAudioDevice::Event::Kind::Play && x.path == path;
        }));
    }

    // Matches any part of any collected line, so lines left from an earlier case can satisfy it
    // too; tests that loop over cases clear the list first.
    bool loggedLike(std::string_view part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // A HUD whose parts do not exist yet counts as hidden.
    bool hudShown() const { return partesHud() && partesHud()->ghud->isVisible; }

    // Reads the bytes unchanged, and gives an empty string when there is no file. Callers that
    // look at the tail check the length first for that reason.
    std::string stateFile() const {
        std::ifstream in(data() / "datos.txt", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Replaces any earlier settings file in the assets folder, which SetUp made the asset root.
    void writeSettings(const std::string& text) {
        std::ofstream(dir / "assets" / std::string(kArchivoEnlaces)) << text;
    }

    fs::path dir;
    // TearDown resets this by hand. Left to the destructor, the members would go in reverse order,
    // and the lists below, which the log sink and the scene builders write to, would be gone
    // before the engine.
    std::unique_ptr<engine::Engine> motorDePrueba;
    std::vector<std::string> logged;
    std::vector<std::string> built;
};

// ---------------------------------------------------------------- title

TEST_F(FrontEnd, TitlePromptPulsesOutInOneAndAHalfSecondsAndBackInOne) {
    // No state file exists, so the preferred language set by start() decides the prompt's text.
    start();
    ASSERT_EQ(e().scenes().currentName(), kEscenaTitulo);
    auto* prompt = as<engine::Text>("aviso");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "TOQUE LA PANTALLA PARA COMENZAR");
    struct Case {
        double at;
        float alpha;
    };
    // One round lasts 2500 ms: alpha falls from 1 to 0 in 1500 and climbs back in 1000. So 750 is
    // halfway down, 2000 halfway up, and 4000 is 1500 into the second round, at 0 again. The times
    // must rise, as the clock only runs forward.
    const Case cases[] = {{0, 1}, {750, 0.5f}, {1500, 0}, {2000, 0.5f}, {2500, 1}, {4000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        while (e().now() + 1e-6 < c.at) e().step();  // 750 ms falls inside a frame: 766.7
        // The tolerance covers the frame grid: at 766.7 ms a linear fall gives 1 - 766.7 / 1500 =
        // 0.489 where 0.5 is expected.
        EXPECT_NEAR(prompt->alpha, c.alpha, 0.02f);
    }
}

// The splash must not swallow the touch: the tap is aimed at the middle of the screen while the
// splash exists, and the title beneath has to act on it.
TEST_F(FrontEnd, TouchOnTheTitleUnderTheSplashLeadsToTheMenu) {
    start();
    wait(1000);  // the splash still covers the title
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(tap(Point{240, 160}));
    EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
    EXPECT_EQ(runningEffect(), "crossfade");
    // An absolute count is enough here, as the engine is new and nothing was tapped before.
    EXPECT_EQ(plays(kBoton), 1);
}

// ---------------------------------------------------------------- menu

TEST_F(FrontEnd, MenuFirstButtonAndCaptionsFollowTheSavedSceneAndLanguage) {
    struct Case {
        const char* escena;
        const char* idioma;
        bool continues;
    };
    // Continue is offered only for a known scene other than EINTRO, where a new game begins. Each
    // of the two outcomes is crossed with the four languages.
    const Case cases[] = {
        {"EINTRO", "es", false},       {"EINTRO", "en", false},       {"EINTRO", "fr", false},
        {"EINTRO", "it", false},       {"E305CHIMENEA", "es", true},  {"E305CHIMENEA", "en", true},
        {"E305CHIMENEA", "fr", true},  {"E305CHIMENEA", "it", true},
        // A name that is no scene of the game leaves nothing to continue.
        {"E999NADA", "fr", false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.escena) + " " + c.idioma);
        // The engine is started once and the state changed between visits, so the menu has to work
        // out its buttons and captions each time it is entered, not just at start-up.
        estado().set("escena", c.escena);
        estado().set("idioma", c.idioma);
        enterMenu();
        const bool english = std::string_view(c.idioma) == "en";
        EXPECT_EQ(get("continuar")->isVisible, c.continues);
        EXPECT_EQ(get("nuevo")->isVisible, !c.continues);
        // A caption shows only together with its button and never in English, hence the two
        // conditions joined.
        EXPECT_EQ(get("rotulo continuar")->isVisible, c.continues && !english);
        EXPECT_EQ(get("rotulo nuevo")->isVisible, !c.continues && !english);
        EXPECT_EQ(get("rotulo opciones")->isVisible, !english);
        EXPECT_EQ(get("rotulo ayuda")->isVisible, !english);
        // Both first-button captions are compared in each case, even though at most one is
        // visible: the texts are set whether or not they are shown.
        EXPECT_EQ(as<engine::Text>("rotulo continuar")->text(), "(" + std::string(rotulos(c.idioma).continuar) + ")");
        EXPECT_EQ(as<engine::Text>("rotulo nuevo")->text(), rotulos(c.idioma).nuevo);
        EXPECT_EQ(as<engine::Text>("rotulo opciones")->text(), rotulos(c.idioma).opciones);
    }
}

// Compares the final top-left corners on the screen. With no saved game the first button is
// "nuevo", which is why that one is measured.
TEST_F(FrontEnd, MenuPiecesEndTheirSlideInWhereTheyBelong) {
    start();
    enterMenu();
    struct Case {
        const char* name;
        float left, top;
    };
    const Case cases[] = {
        {"nuevo", 310, 145},           {"rotulo nuevo", 310, 175}, {"opciones", 346.75f, 198},
        {"rotulo opciones", 365, 228}, {"ayuda", 406.5f, 248},      {"rotulo ayuda", 399, 280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DisplayObject* o = get(c.name);
        const engine::Rect b = o->localBounds();
        // The corner comes from the bounds mapped through the world transform, so it does not
        // depend on each object's anchor. The logo further down is checked by its own y instead.
        const Point corner = o->worldTransform().apply({b.x, b.y});
        EXPECT_NEAR(corner.x, c.left, 0.01f);
        EXPECT_NEAR(corner.y, c.top, 0.01f);
    }
    EXPECT_NEAR(get("logo")->y, 70, 0.01f);
}

// The HUD belongs to a game being continued. A new game starts without it, and so does a saved
// name that the game does not know.
TEST_F(FrontEnd, ContinueShowsTheHudAndNewGameLeavesItHidden) {
    struct Case {
        const char* escena;
        const char* button;
        const char* next;
        bool hud;
    };
    const Case cases[] = {
        {"E305CHIMENEA", "continuar", "E305CHIMENEA", true},
        {"EINTRO", "nuevo", "EINTRO", false},
        // Never asked of the scene manager: the menu offers a new game instead.
        {"E999NADA", "nuevo", "EINTRO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escena);
        start();
        estado().set("escena", c.escena);
        enterMenu();
        // Makes sure that a HUD seen after the tap was shown by the button and not left over from
        // before.
        ASSERT_FALSE(hudShown());
        // Cleared just before the tap, so the later check on unknown scenes concerns only what the
        // tap caused.
        logged.clear();
        EXPECT_TRUE(tap(c.button));
        EXPECT_EQ(e().scenes().currentName(), c.next);
        EXPECT_EQ(runningEffect(), "crossfade");
        EXPECT_EQ(hudShown(), c.hud);
        EXPECT_FALSE(loggedLike("unknown scene")) << "the menu asked for a scene the game does not have";
        EXPECT_EQ(estado().text("escena"), c.escena);  // the menu itself changes nothing
    }
}

// A tap during the menu's own fade-in cannot change scene. The button must then hold back its
// other effects too, or the HUD would appear over a menu that stays.
TEST_F(FrontEnd, AContinueTappedWhileTheMenuFadesInShowsNoHudOverIt) {
    start();
    estado().set("escena", "E305CHIMENEA");
    ASSERT_TRUE(e().scenes().gotoScene(std::string(kEscenaMenu), "crossfade"));
    wait(400);  // the continue button slides in from 300 ms
    // With the events cleared, the count expected after the tap can be a plain 0.
    audio().clearEvents();
    // The touch is still reported handled: the button claims it, though nothing else happens.
    EXPECT_TRUE(tap("continuar"));
    EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
    EXPECT_FALSE(hudShown());
    EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
    wait(1300);
    // The same button works once the fade is over, so the early tap has not used it up.
    EXPECT_TRUE(tap("continuar"));
    EXPECT_EQ(e().scenes().currentName(), "E305CHIMENEA");
    EXPECT_TRUE(hudShown());
}

TEST_F(FrontEnd, MenuButtonsPlayTheirSoundFadeAndGrowAndLeadOn) {
    struct Case {
        const char* button;
        const char* next;
        float scaledCornerOffset;  // how far the top-left corner moves as it grows
    };
    // The first three buttons grow from their top-left corner, which therefore stays put. The last
    // one keeps its centre, so the corner moves by half the growth: (30 - 45) / 2 = -7.5 on both
    // axes.
    const Case cases[] = {
        {"nuevo", "EINTRO", 0},
        {"opciones", "E000OPCIONES", 0},
        {"ayuda", "EGPISTAS", 0},
        {"info", "E000CREDITOS", -7.5f},  // grows about its centre: 30 x 30 to 45 x 45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start();
        enterMenu();
        // Keeps a pointer to a button of the scene about to be left. It stays usable because the
        // old menu remains on the stage while the crossfade runs.
        DisplayObject* button = get(c.button);
        const Point before = button->worldTransform().apply({button->localBounds().x, button->localBounds().y});
        const int sounds = plays(kBoton);
        EXPECT_TRUE(tap(c.button));
        EXPECT_EQ(e().scenes().currentName(), c.next);
        EXPECT_EQ(runningEffect(), "crossfade");
        EXPECT_EQ(plays(kBoton), sounds + 1);
        // The fade goes on while the next screen fades in over the menu.
        wait(300);
        // Checked before anything else is read from the button: the values below mean something
        // only while the outgoing menu is still there.
        ASSERT_FALSE(button->disposed());
        EXPECT_NEAR(button->alpha, 0, 1e-4);
        EXPECT_NEAR(button->xScale, 1.5f, 1e-4);
        EXPECT_NEAR(button->yScale, 1.5f, 1e-4);
        const Point after = button->worldTransform().apply({button->localBounds().x, button->localBounds().y});
        EXPECT_NEAR(after.x - before.x, c.scaledCornerOffset, 0.01f);
        EXPECT_NEAR(after.y - before.y, c.scaledCornerOffset, 0.01f);
    }
}

TEST_F(FrontEnd, AMenuControlClaimsItsTouchSoNothingBeneathActsToo) {
    // Both overlapping controls get a usable setting. If the touch went through to the offer as
    // well, a second address would be opened and the list comparison below would fail.
    writeSettings("web = https://maker.example/\noferta_app_id = 123\n");
    start();
    enterMenu();
    // The link bar lies over the lower edge of the offer button: one tap there
    // opens the web site only, not the store as well.
    EXPECT_TRUE(tap(Point{220, 305}));
    EXPECT_EQ(e().system().openedURLs(), std::vector<std::string>{"https://maker.example/"});
    // Repeats the check for single controls: true from tap() means that the release was claimed
    // and did not travel on.
    for (const char* control : {"oferta", "valorar", "barra", "twitter", "facebook", "nuevo"}) {
        SCOPED_TRACE(control);
        start();
        enterMenu();
        EXPECT_TRUE(tap(control)) << "the touch went on to what lies beneath";
    }
}

// Movements set up by the menu must end with it. If they ran on after the change they would act on
// pieces that are no longer there.
TEST_F(FrontEnd, LeavingTheMenuDuringItsSlideInLeavesNothingOfIt) {
    start();
    enter(kEscenaMenu);  // the slide-in has not started yet
    ASSERT_TRUE(tap("info"));
    // Long enough for the crossfade to end and for the slide-in to have played out, had it gone
    // on.
    wait(1500);
    EXPECT_EQ(e().scenes().currentName(), kEscenaCreditos);
    // Sought from the stage, since a leftover of the menu would not be inside the current scene.
    EXPECT_EQ(findIn(&e().stage(), "logo"), nullptr);
    EXPECT_EQ(findIn(&e().stage(), "rotulo ayuda"), nullptr);
}

// ---------------------------------------------------------------- store pop-ups and links

TEST_F(FrontEnd, StorePopUpsAndLinksOpenTheirSettingsAndTheMenuStays) {
    writeSettings(
        "# the maker's pages\n"
        "oferta_app_id = 123\n"
        "oferta_paquete = com.maker.title\n"
        "juego_app_id = 456\n"
        "web = https://maker.example/\n"
        "twitter = https://twitter.com/maker\n"
        "facebook = https://m.facebook.com/maker\n");
    struct Case {
        const char* control;
        const char* platform;
        const char* url;
    };
    // The offer appears twice because the platform picks both the store and the setting: the
    // package name on Android, the numeric id elsewhere. The remaining settings are opened as they
    // were written.
    const Case cases[] = {
        {"oferta", "Linux", "https://apps.apple.com/app/id123"},
        {"oferta", "Android", "https://play.google.com/store/apps/details?id=com.maker.title"},
        {"valorar", "Linux", "https://apps.apple.com/app/id456?action=write-review"},
        {"barra", "Linux", "https://maker.example/"},
        {"twitter", "Linux", "https://twitter.com/maker"},
        {"facebook", "Linux", "https://m.facebook.com/maker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " on " + c.platform);
        start(c.platform);
        enterMenu();
        const int sounds = plays(kBoton);
        EXPECT_TRUE(tap(c.control));
        // The whole list is compared, so opening an address twice would fail as well. Each case
        // starts a new engine and with it an empty list.
        EXPECT_EQ(e().system().openedURLs(), std::vector<std::string>{c.url});
        EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
        // Links and store pop-ups neither leave the menu nor play the button sound, unlike the
        // menu's other buttons.
        EXPECT_FALSE(e().scenes().transitioning());
        EXPECT_EQ(plays(kBoton), sounds);
    }
}

// For each faulty setting a tap is still claimed and the menu stays, but no address is opened and
// the log says why.
TEST_F(FrontEnd, EmptyOrUnusableSettingsOpenNothingAndAreLogged) {
    struct Case {
        const char* settings;  // null: no settings file
        const char* control;
        const char* log;
    };
    // An empty value counts as no address at all, while a wrong one is quoted in the log. A web
    // address is refused for its scheme, a space or a control byte; an id has to be digits
    // throughout, as it becomes part of the store address, like 123 in id123.
    const Case cases[] = {
        {nullptr, "barra", "links: no enlaces.ini"},
        {"", "twitter", "links: no address for twitter"},
        {"web =\n", "barra", "links: no address for the web site"},
        {"web = javascript:alert(1)\n", "barra", "links: \"javascript:alert(1)\" is not a web address"},
        {"web = https://maker.example/ --new-window\n", "barra", "links: \"https://maker.example/ --new-window\" is not a web address"},
        {"oferta_app_id = 12/../../x\n", "oferta", "links: oferta_app_id \"12/../../x\" is not a number"},
        {"juego_app_id = 4a\n", "valorar", "links: juego_app_id \"4a\" is not a number"},
        // Control bytes are quoted escaped, so the line stays one line of plain text.
        {"web = https://maker.example/\x1b[2J\n", "barra", "links: \"https://maker.example/\\x1b[2J\" is not a web address"},
        {"oferta_app_id = 12\x08\x08\n", "oferta", "links: oferta_app_id \"12\\x08\\x08\" is not a number"},
        {"juego_app_id = 4\x7f\n", "valorar", "links: juego_app_id \"4\\x7f\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "(no file)");
        // The file of the previous case would otherwise still be there for the case that wants
        // none.
        fs::remove(dir / "assets" / std::string(kArchivoEnlaces));
        // Null and an empty text differ: the second writes an empty file, which is found and read
        // but gives no address.
        if (c.settings) writeSettings(c.settings);
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });  // forgets once-keys
        logged.clear();
        start();
        enterMenu();
        EXPECT_TRUE(tap(c.control));
        EXPECT_TRUE(e().system().openedURLs().empty());
        EXPECT_TRUE(loggedLike(c.log));
        EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
    }
}

// Only a small regular file is read: a device (the zero device exhausted
// memory) or a pipe (it hung the first tap on a link) is not; nor is a large file.
TEST_F(FrontEnd, SettingsThatAreNoSmallFileAreLoggedAndOpenNothing) {
    const fs::path settings = dir / "assets" / std::string(kArchivoEnlaces);
    // Begins with a valid address, so the refusal can only come from the size: were the file read,
    // the tap would open that address and the test would fail.
    std::string large = "web = https://maker.example/\n";
    while (large.size() <= kEnlacesMaximo) large += "# padding to pass the cap of the settings file\n";
    struct Case {
        const char* name;
        // The steps are stored as functions and run one at a time inside the loop, because all of
        // them use the same path and only one kind of entry can exist there.
        std::function<void()> make;
        const char* log;
    };
    // Declared outside the table so that the pipe outlives the function that makes it and is still
    // there when the link is tapped.
    std::unique_ptr<NamedPipe> pipe;
    const Case cases[] = {
        {"a link to a device", [&] { fs::create_symlink("/dev/null", settings); }, "(not a regular file)"},
        {"a named pipe", [&] { pipe = std::make_unique<NamedPipe>(settings); }, "(not a regular file)"},
        {"a folder", [&] { fs::create_directories(settings); }, "(a folder, not a regular file)"},
        {"a file past the cap", [&] { writeSettings(large); }, "(larger than 8192 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Copes with whatever the previous round left: a file, a folder, a link or nothing. For a
        // symbolic link only the link goes, not the device it points to.
        fs::remove_all(settings, ec);
        c.make();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });  // forgets once-keys
        logged.clear();
        start();
        enterMenu();
        EXPECT_TRUE(tap("barra"));
        EXPECT_TRUE(e().system().openedURLs().empty());
        EXPECT_TRUE(loggedLike(std::string("links: enlaces.ini is not read ") + c.log));
        EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
        // Lets go of the pipe before the next round puts something else at the same path.
        pipe.reset();
    }
}

// Feeds the parser directly, without an engine or a file, so it needs no fixture and installs its
// own log sink.
TEST(Enlaces, SettingsTextGivesItsKeysAndSkipsTheRest) {
    std::vector<std::string> logged;
    engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    // The lines are chosen for their edges: Windows line ends, spaces around key and value, a
    // second equals sign and a # inside a value, an unknown key, a line with no equals sign, and a
    // last line without a line break.
    const Enlaces e = leerEnlaces(
        "# comment = not a setting\r\n"
        "\n"
        "  web   =  https://maker.example/a=b#top  \r\n"
        "twitter=https://twitter.com/maker\n"
        "colour = blue\n"
        "just words\n"
        "juego_app_id = 456\n"
        "tw\x1b]0;owned\x07itter = x");
    // Taken out before the checks because the sink refers to the local list, which ends with this
    // test.
    engine::setLogSink(nullptr);
    // Only the first equals sign separates key from value, and # starts a comment only at the head
    // of a line, so the rest of the address survives whole.
    EXPECT_EQ(e.web, "https://maker.example/a=b#top");
    EXPECT_EQ(e.twitter, "https://twitter.com/maker");
    EXPECT_EQ(e.juegoAppId, "456");
    // Keys that do not occur leave their fields empty.
    EXPECT_EQ(e.facebook, "");
    EXPECT_EQ(e.ofertaAppId, "");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("links: enlaces.ini, line 5"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("colour"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("links: enlaces.ini, line 6"), std::string::npos) << logged[1];
    // An unknown key's control bytes are quoted escaped.
    EXPECT_NE(logged[2].find("line 8: unknown key \"tw\\x1b]0;owned\\x07itter\""), std::string::npos) << logged[2];
}

// ---------------------------------------------------------------- options

TEST_F(FrontEnd, SlidersStartAtTheSavedVolumesAsNumbersOrAsLoadedTexts) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> saved;  // empty: no state file
        int music, sound;
    };
    // The fields hold fractions and the sliders whole percents, so "0.37" has to appear as 37. The
    // whole numbers check that a text without a decimal point is read as well, at both ends of the
    // range.
    const Case cases[] = {
        {"fresh start", {}, 60, 90},
        {"loaded", {{"vmusica", "0.37"}, {"vsonido", "0.5"}}, 37, 50},
        {"loaded, whole numbers", {{"vmusica", "1"}, {"vsonido", "0"}}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the state file of the previous case, which the next start would load.
        fs::remove_all(data());
        if (!c.saved.empty()) saveBeforeStart(c.saved);
        start();
        enter(kEscenaOpciones);
        EXPECT_EQ(as<engine::Slider>("musica")->value(), c.music);
        EXPECT_EQ(as<engine::Slider>("sonido")->value(), c.sound);
    }
}

TEST_F(FrontEnd, MovingASliderSetsItsVolumeFieldAndTheOutputAtOnce) {
    start();
    enter(kEscenaOpciones);
    // The music slider must leave this alone. It is the sound slider that sets the master volume,
    // as the second tap shows.
    const float master = e().audio().masterVolume();
    // The tracks run from x 196 to 384: a quarter of the way is 25.
    EXPECT_TRUE(tap(Point{196 + 188 * 0.25f, 103}));
    // The tap at x = 196 + 47 = 243 lands on 25, which is stored as 0.25.
    EXPECT_DOUBLE_EQ(estado().number("vmusica"), 0.25);
    EXPECT_FLOAT_EQ(e().audio().volume(kCanalMusica), 0.25f);
    EXPECT_FLOAT_EQ(e().audio().masterVolume(), master);
    // What reaches the device is the channel's own volume times the master volume.
    EXPECT_FLOAT_EQ(audio().channel(kCanalMusica).volume, 0.25f * master);

    // The second track lies 50 lower. Here x = 196 + 69.56 = 265.56, which the slider takes as 37.
    EXPECT_TRUE(tap(Point{196 + 188 * 0.37f, 153}));
    EXPECT_DOUBLE_EQ(estado().number("vsonido"), 0.37);
    EXPECT_FLOAT_EQ(e().audio().masterVolume(), 0.37f);
    EXPECT_EQ(e().scenes().currentName(), kEscenaOpciones);  // the picture beneath did not react
    // Nothing is written until the next suspend, exit or reset.
    EXPECT_FALSE(fs::exists(data() / "datos.txt"));
    // Suspending makes the game write its state file.
    e().systemEvent(engine::SystemEvent::Suspend);
    const std::string line = stateFile();
    // Guards the subtraction in the next line, which would wrap round for a shorter text.
    ASSERT_GE(line.size(), 12u);
    // The two volumes close the saved line, music before sound; the text compared is exactly
    // twelve characters long.
    EXPECT_EQ(line.substr(line.size() - 12), ", 0.25, 0.37");
}

TEST_F(FrontEnd, OptionsTitleOnlyOutsideEnglish) {
    start();
    for (const char* idioma : {"es", "en", "fr", "it"}) {
        SCOPED_TRACE(idioma);
        estado().set("idioma", idioma);
        enter(kEscenaOpciones);
        // Uses find() and not get(), because in English a missing title is the expected result and
        // must not be recorded as a failure.
        const auto* title = dynamic_cast<engine::Text*>(find("titulo"));
        if (std::string_view(idioma) == "en") {
            EXPECT_EQ(title, nullptr);
        } else {
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), rotulos(idioma).opciones);
        }
        EXPECT_EQ(as<engine::PushButton>("idioma")->label(), rotulos(idioma).sidioma);
        EXPECT_EQ(as<engine::PushButton>("reiniciar")->label(), rotulos(idioma).reiniciar);
    }
}

// The one change of screen here that slides instead of fading, and it stays silent; the count
// before and after the tap shows that the picture beneath did not act either.
TEST_F(FrontEnd, LanguageButtonSlidesTheLanguageScreenInWithoutASound) {
    start();
    enter(kEscenaOpciones);
    const int sounds = plays(kBoton);
    EXPECT_TRUE(tap("idioma"));
    EXPECT_EQ(e().scenes().currentName(), kEscenaIdiomas);
    EXPECT_EQ(runningEffect(), "moveFromRight");
    EXPECT_EQ(plays(kBoton), sounds);
}

// A game in progress on the options screen: an item held and selected, the
// music turned down, a place's ambience and a gate's gears sounding.
class ResetTest : public FrontEnd {
protected:
    // Runs the base SetUp first, as start() needs its folders. A fatal failure in here keeps the
    // test body from running, so each test can rely on the alert being open.
    void SetUp() override {
        FrontEnd::SetUp();
        start();
        estado().set("idioma", "it");
        estado().set("escena", "E305CHIMENEA");
        estado().set("llaveorot", 1);
        mostrarhud();
        ASSERT_TRUE(inventario::agregarItem(5));
        ASSERT_TRUE(inventario::agregarItem(12));
        // Selecting an item goes through a touch, so a finished one is made by hand.
        engine::TouchEvent end;
        end.phase = Phase::Ended;
        inventario::seleccionar(12, end);
        ASSERT_EQ(inventario::ItemSeleccionado(), 12);
        ocultarhud();
        // Loops of -1 repeat without end, so these channels fall silent only if something stops
        // them. That lets the tests tell a reset from a sound that merely ran out.
        for (int channel : {2, 3, 4, 5, 10, 11, 12})
            e().audio().play(e().audio().loadSound("Audio/SonidoAgua.wav"), {.channel = channel, .loops = -1});
        enter(kEscenaOpciones);
        EXPECT_TRUE(tap(Point{196 + 188 * 0.25f, 103}));  // music at 0.25
        EXPECT_TRUE(tap("reiniciar"));
        ASSERT_NE(e().system().pendingAlert(), nullptr);
        // Taken after the slider was moved and while the alert is open, so it already includes the
        // music volume of 0.25.
        before = estado().line();
    }
    std::string before;
};

TEST_F(ResetTest, AlertAsksWithTheResetTexts) {
    const engine::Alert* a = e().system().pendingAlert();
    EXPECT_EQ(a->title, "Ricomincia");
    EXPECT_EQ(a->message, "Tutti i tuoi progressi verranno cancellati. Vuoi ricominciare?");
    // The order matters to the tests below: answers count from 1, so 1 is "Annulla" and 2 is "OK".
    EXPECT_EQ(a->buttons, (std::vector<std::string>{"Annulla", "OK"}));
    EXPECT_EQ(e().scenes().currentName(), kEscenaOpciones);  // the button kept its touch from the picture
}

TEST_F(ResetTest, FirstButtonChangesNothing) {
    ASSERT_TRUE(e().system().answerAlert(1));
    // Gives a scene change that should not happen the time to show itself.
    wait(600);
    EXPECT_EQ(e().scenes().currentName(), kEscenaOpciones);
    EXPECT_EQ(estado().line(), before);
    EXPECT_EQ(Inventario(), (std::vector<int>{5, 12}));
    // Declining writes nothing either; the moved slider alone has not caused a save.
    EXPECT_FALSE(fs::exists(data() / "datos.txt"));
    EXPECT_EQ(plays("Audio/SItem.wav"), 0);
    EXPECT_TRUE(e().audio().isChannelPlaying(4));
}

// Checks everything a reset touches: the file, the state in memory, the inventory, the sounds and
// the screen that follows.
TEST_F(ResetTest, SecondButtonStartsAfreshKeepingTheLanguage) {
    ASSERT_TRUE(e().system().answerAlert(2));
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
    EXPECT_EQ(runningEffect(), "crossfade");

    const std::string line = stateFile();
    // A search backwards from position 0 can match only at the very start, so this tests a prefix:
    // the first scene, then the language kept from before.
    EXPECT_EQ(line.rfind("EINTRO, it, ", 0), 0u) << line.substr(0, 40);
    ASSERT_GE(line.size(), 10u);
    // The last ten characters are the two volumes. A reset gives the music 0.5, not the 0.6 that a
    // fresh start shows on its slider.
    EXPECT_EQ(line.substr(line.size() - 10), ", 0.5, 0.9");
    EXPECT_EQ(estado().number("llaveorot"), 0);
    EXPECT_EQ(estado().number("slot1"), 0);

    EXPECT_TRUE(Inventario().empty());
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_FALSE(barraAbierta());
    // The next game starts without the last one's ambience or gears...
    for (int channel : {2, 3, 4, 5, 10, 11, 12}) {
        SCOPED_TRACE(channel);
        EXPECT_FALSE(e().audio().isChannelPlaying(channel));
    }
    // ...and under the same music, at the volume it had.
    EXPECT_TRUE(e().audio().isChannelPlaying(kCanalMusica));
    // The field now says 0.5 while the channel goes on at 0.25: the reset changes the stored
    // volume without touching the music being played.
    EXPECT_FLOAT_EQ(e().audio().volume(kCanalMusica), 0.25f);

    // Covers the rest of the crossfade and the slide-in, so the buttons are looked at in their
    // final state.
    wait(1800);
    EXPECT_TRUE(get("nuevo")->isVisible);
    EXPECT_FALSE(get("continuar")->isVisible);
    enter(kEscenaOpciones);
    // The slider is built from the state, so it shows the reset value and not the volume still
    // playing.
    EXPECT_EQ(as<engine::Slider>("musica")->value(), 50);
    EXPECT_EQ(as<engine::Slider>("sonido")->value(), 90);
}

// ---------------------------------------------------------------- languages, credits, ways back

TEST_F(FrontEnd, EachLanguageButtonSetsItsCodeSilentlyAndTheMenuFollows) {
    struct Case {
        const char* button;
        const char* before;
    };
    // Each starting language differs from the button's own, so an unchanged field cannot pass for
    // a successful choice.
    const Case cases[] = {{"en", "es"}, {"es", "fr"}, {"it", "es"}, {"fr", "it"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start();
        estado().set("idioma", c.before);
        enter(kEscenaIdiomas);
        // The colour of the label at rest; the next test checks the pressed one.
        EXPECT_TRUE(sameColour(as<engine::PushButton>(c.button)->labelText().color, {151, 52, 254, 255}));
        const int sounds = plays(kBoton);
        EXPECT_TRUE(tap(c.button));
        EXPECT_EQ(estado().text("idioma"), c.button);
        EXPECT_EQ(plays(kBoton), sounds) << "the touch reached the picture, or the button made a sound";
        EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
        EXPECT_EQ(runningEffect(), "crossfade");
        EXPECT_FALSE(fs::exists(data() / "datos.txt"));  // saved with the next write only
        wait(1800);
        EXPECT_EQ(as<engine::Text>("rotulo nuevo")->text(), rotulos(c.button).nuevo);
    }
}

TEST_F(FrontEnd, LanguageButtonShowsItsPressedLabelWhite) {
    start();
    enter(kEscenaIdiomas);
    auto* it = as<engine::PushButton>("it");
    const Point p = centreOf(*it);
    e().touch(Phase::Began, 1, p.x, p.y);
    EXPECT_TRUE(sameColour(it->labelText().color, {255, 255, 255, 255}));
    // A cancelled touch ends the press without counting as a tap, so the language stays as it was.
    e().touch(Phase::Cancelled, 1, p.x, p.y);
    EXPECT_EQ(estado().text("idioma"), "es");
}

// Takes one tap per way back and checks effect, sound, language and HUD together.
TEST_F(FrontEnd, EveryWayBackLeadsToTheMenu) {
    struct Case {
        const char* screen;
        Point at;
        bool sound;
        const char* idioma;  // after the way back
    };
    // The language screen has two ways: its picture, with a sound and the language left alone, and
    // a language button, silent and changing it. The point 241.25, 167.75 lies on the Italian one.
    const Case cases[] = {
        {"E000TITULO", {240, 160}, true, "es"},
        {"E000TITULO", {240, 260}, true, "es"},  // on the prompt, which passes the touch to the picture
        {"E000OPCIONES", {40, 40}, true, "es"},
        {"E000IDIOMAS", {40, 300}, true, "es"},   {"E000IDIOMAS", {241.25f, 167.75f}, false, "it"},
        {"E000CREDITOS", {240, 160}, true, "es"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        start();
        enter(c.screen);
        const int sounds = plays(kBoton);
        EXPECT_TRUE(tap(c.at));
        EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
        EXPECT_EQ(runningEffect(), "crossfade");
        EXPECT_EQ(plays(kBoton), sounds + (c.sound ? 1 : 0));
        EXPECT_EQ(estado().text("idioma"), c.idioma);
        EXPECT_FALSE(hudShown());
    }
}

// The saved scene is what continue returns to, so visiting these screens must not overwrite it,
// nor mark them as visited places.
TEST_F(FrontEnd, FrontEndScreensLeaveTheCurrentSceneAndVisitedFlagsAlone) {
    start();
    estado().set("escena", "E305CHIMENEA");
    for (std::string_view screen : {kEscenaTitulo, kEscenaMenu, kEscenaOpciones, kEscenaIdiomas, kEscenaCreditos}) {
        SCOPED_TRACE(screen);
        enter(screen);
        EXPECT_EQ(estado().text("escena"), "E305CHIMENEA");
        // The flag's name is the scene's name with a V added, for example E000CREDITOSV.
        EXPECT_FALSE(estado().flag(std::string(screen) + "V"));
        EXPECT_FALSE(hudShown());
    }
}

TEST_F(FrontEnd, LetterPopUpClosesWithItsButton) {
    start();
    enterMenu();
    ASSERT_TRUE(e().scenes().showOverlay(std::string(kPopupCarta)));
    // The overlay is not part of the current scene, so it is sought from the stage.
    DisplayObject* letter = findIn(&e().stage(), "carta");
    ASSERT_NE(letter, nullptr);
    EXPECT_FLOAT_EQ(letter->xScale, 0.85f);
    EXPECT_NEAR(centreOf(*letter).x, 240, 0.01f);
    EXPECT_NEAR(centreOf(*letter).y, 160, 0.01f);
    const int sounds = plays(kBoton);
    // The close button's top-left corner plus 29 each way, which gives the point 446, 39.
    EXPECT_TRUE(tap(Point{417 + 29, 10 + 29}));
    EXPECT_FALSE(e().scenes().overlayOpen());
    EXPECT_EQ(plays(kBoton), sounds + 1);
    // The overlay lay over the menu without replacing it, so closing it needs no change of scene.
    EXPECT_EQ(e().scenes().currentName(), kEscenaMenu);
}

}  // namespace
}  // namespace shell
