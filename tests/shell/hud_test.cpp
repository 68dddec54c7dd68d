// The HUD, the inventory bar and the inventory, played with real touches on a
// headless engine: the bag, the page arrows, the icons, the notes and menu
// buttons, and what scenes call (agregarItem, removerItem, dibujarn, resets).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/script.h"
#include "shell/catalogo.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/script_game.h"
#include "shell/state.h"
#include "shell/text_keys.h"
#include "shell/texts.h"

namespace shell {
namespace {

using engine::Phase;

// Worked from the place of the bag icons: left 10 and width 67 give 10 + 33.5 = 43.5, top 256 and
// height 58 give 256 + 29 = 285.
constexpr float kBagX = 43.5f, kBagY = 285;  // where both bag icons lie
// Half the 86 units of the bar's background. The bar group's y is its middle, so a group at 385
// has its top edge at 342.
constexpr float kBarHalfHeight = 43;

// A headless engine showing one plain scene under the HUD. The scene counts
// every touch phase that reaches it; the menu and notebook index are stand-ins
// that count their builds.
class HudTest : public ::testing::Test {
public:
    // The order matters: the engine must be in use before the shell's calls reach for it, and the
    // scene must have settled before the HUD is built over it. The log and the audio events are
    // cleared last, so a test counts just what it caused itself.
    void SetUp() override {
        auto backend = std::make_unique<engine::HeadlessBackend>();
        // Taken before the move, because afterwards the engine owns the backend. The raw pointer
        // stays good until TearDown resets the engine.
        backend_ = backend.get();
        engine_ = std::make_unique<engine::Engine>(std::move(backend));
        usarMotor(engine_.get());
        // The sink captures this fixture, so it has to be taken off again before the fixture dies.
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        estado().setFresh("es");
        // The list is reached through a free function and not held by the fixture, so items from
        // an earlier test would otherwise still be in it.
        Inventario().clear();
        engine::Audio& audio = engine_->audio();
        sonidos() = {audio.loadSound("Audio/SBoton.wav"), audio.loadSound("Audio/SInventario.wav"),
                     audio.loadSound("Audio/sdibujar.wav"), audio.loadSound("Audio/PasarPagina.wav")};

        engine::SceneManager& scenes = engine_->scenes();
        scenes.registerScene("ESCENA", [this](engine::Group& g, engine::Owner) {
            auto* floor = g.addRect(568, 384, {40, 40, 40, 255});
            // Centred at (240, 160) with 568 x 384 units, the floor spans x from -44 to 524 and y
            // from -32 to 352. A touch that the HUD lets through therefore lands here and is
            // counted.
            floor->placeCentre(240, 160);
            floor->setTouchHandler([this](const engine::TouchEvent&) {
                ++sceneTouches;
                return true;
            });
        });
        scenes.registerScene("E000MENU", [this](engine::Group&, engine::Owner) { ++menuBuilds; });
        scenes.registerScene("E000INDICE", [this](engine::Group&, engine::Owner) { ++indexBuilds; });
        scenes.gotoScene("ESCENA");
        // Lets the change to the first scene finish, so that no transition is still running when
        // the HUD gets its first touch.
        wait(600);

        inventario::cargar();
        construirhud();
        mostrarhud();
        parts = partesHud();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use parts
        // without checking it again.
        ASSERT_NE(parts, nullptr);
        logged.clear();
        recorder().clearEvents();
    }

    // Tears down in the reverse direction: the log sink and the shell's engine pointer go first,
    // so neither is left pointing at something destroyed once the engine is reset.
    void TearDown() override {
        engine::setLogSink(nullptr);
        usarMotor(nullptr);
        engine_.reset();
        Inventario().clear();
    }

    engine::RecordingAudioDevice& recorder() { return *backend_->audioDevice(); }

    // Counts Play events for exactly this path since the last clearEvents, so a sound that was
    // merely loaded does not count.
    int plays(const std::string& path) {
        const auto& ev = recorder().events();
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const auto& e) {
            return e.kind == engine::RecordingAudioDevice::Event::Kind::Play && e.path == path;
        }));
    }

    void step() { engine_->step(); }
    // Steps whole frames, so it may run past the wanted time by part of a frame. The slack of 1e-6
    // ms absorbs rounding in the summed clock, which could otherwise cost one frame more.
    void wait(double ms) {
        const double until = engine_->now() + ms;
        while (engine_->now() < until - 1e-6) step();
    }
    // Runs frames until the clock reads `ms` since the test's own start.
    void until(double ms) {
        while (engine_->now() < start_ + ms - 1e-6) step();
    }
    // Sets the zero point for until(). Call it right before the action being timed, since until()
    // does nothing if the moment it is given has already passed.
    void markStart() { start_ = engine_->now(); }

    // Runs one frame after the touch so that its effects show. A tap, being two touches, therefore
    // moves the clock on by two frames, which counts when something is sliding.
    void touch(Phase phase, float x, float y) {
        engine_->touch(phase, 1, x, y);
        step();
    }
    void tap(float x, float y) {
        touch(Phase::Began, x, y);
        touch(Phase::Ended, x, y);
    }
    // Finds the middle in content units by sending the middle of the local bounds through the
    // world transform, so it also holds for children of the moved bar and for the mirrored arrow.
    // The point is true for this instant only: a sliding object has to be asked again.
    static engine::Point centre(const engine::DisplayObject* o) {
        const engine::Rect b = o->localBounds();
        return o->worldTransform().apply({b.x + b.w / 2, b.y + b.h / 2});
    }
    void tapOn(const engine::DisplayObject* o) {
        const engine::Point c = centre(o);
        tap(c.x, c.y);
    }
    // The open and the closed bag share one place, so the same tap opens a shut bar and shuts an
    // open one.
    void tapBag() { tap(kBagX, kBagY); }

    // Holds these items (as a load would leave them, every icon hidden)
    // without opening anything.
    static void holdingIds(const std::vector<int>& ids) {
        // Hides the icons from id 0 up to and including the last id. Without this, icons left
        // visible by an earlier case in the same test would turn up in shownIcons().
        for (int id = 0; id <= kLastItemId; ++id) inventario::ObtenerImagen(id)->isVisible = false;
        Inventario() = ids;
        inventario::copiarslots();
    }
    // Holds items 1..n.
    static void holding(int n) {
        std::vector<int> ids;
        for (int id = 1; id <= n; ++id) ids.push_back(id);
        holdingIds(ids);
    }
    // Selects the item of a slot the way a player does: its page, then its icon.
    void selectSlot(int slot) {
        // Slots count from 1 and a page holds five: slot 5 gives 4 / 5 + 1 = page 1, slot 6 gives
        // 5 / 5 + 1 = page 2.
        abrirmanual((slot - 1) / 5 + 1);
        // The bar slides for 200 ms. Waiting 250 ms makes sure the icon is at rest and takes the
        // tap that follows.
        wait(250);
        // The slot must hold an item: slot k is entry k - 1 of the list, and there is no check
        // here for a slot beyond its end.
        tapOn(icon(Inventario()[static_cast<std::size_t>(slot - 1)]));
    }

    engine::Image* icon(int id) const { return inventario::ObtenerImagen(id); }
    float barTop() const { return parts->ginventario->y - kBarHalfHeight; }
    float notesTop() const { return parts->botonnotas->y; }
    // The icons the bar shows, left to right, as item ids.
    std::vector<int> shownIcons() const {
        // Pairs sort by x first, which gives the order from left to right whatever the ids are.
        // Only the icon's own flag and its parent are looked at, so a shut or hidden bar still
        // reports the icons of its page.
        std::vector<std::pair<float, int>> shown;
        // Starts at 1 because id 0 is the empty picture and not an item.
        for (int id = 1; id <= kLastItemId; ++id) {
            engine::Image* i = icon(id);
            if (i->isVisible && i->parent() == parts->ginventario) shown.emplace_back(i->x, id);
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int> ids;
        for (auto& s : shown) ids.push_back(s.second);
        return ids;
    }
    // Reads the saved field "slotN", which is separate from the live list. Tests compare the two
    // to see that a change was also written to the state.
    int slotField(int k) const { return static_cast<int>(estado().number("slot" + std::to_string(k))); }
    bool loggedLine(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    // Not owned: the engine holds the backend.
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    const PartesHud* parts = nullptr;
    std::vector<std::string> logged;
    int sceneTouches = 0, menuBuilds = 0, indexBuilds = 0;
    double start_ = 0;
};

// ---------------------------------------------------------------- the HUD as built

TEST_F(HudTest, BuildsEveryObjectWhereItsPlaceIs) {
    // Left and top are the upper left corner in content units. The shut bar's group is centred at
    // (250, 385), so its parts are written as that centre plus their own offset minus half their
    // size: the left arrow starts at 250 - 147 - 15 = 88.
    struct Case {
        const char* name;
        const engine::DisplayObject* obj;
        float left, top, w, h, alpha;
    };
    const Case cases[] = {
        {"botonnotas", parts->botonnotas, 10, 260, 60, 34, 1},
        {"botonmenu", parts->botonmenu, 417, 262, 58, 58, 1},
        {"bolsacerrada", parts->bolsacerrada, 10, 256, 67, 58, 1},
        {"bolsaabierta", parts->bolsaabierta, 10, 256, 67, 58, 0},
        {"libreta", parts->libreta, 50 - 44, 170 - 26.5f, 88, 53, 0},
        // The bar's parts in content units while it is shut below the screen.
        {"fondo", parts->fondo, 85, 342, 330, 86, 1},
        {"bizquierda", parts->bizquierda, 250 - 147 - 15, 385 - 5 - 25, 30, 50, 0},
        {"bderecha", parts->bderecha, 250 + 147 - 15, 385 - 5 - 25, 30, 50, 0},
        {"selector", parts->selector, 250 - 26, 385 - 26, 52, 52, 0.5f},
        {"fondonombre", parts->fondonombre, 250 - 57.5f, 385 - 40 - 10, 115, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Rect b = c.obj->localBounds();
        const engine::Affine w = c.obj->worldTransform();
        // Maps two opposite corners. For the mirrored right arrow they come out swapped, at x 412
        // and 382, so the smaller one is taken as the left edge and the width is the absolute
        // difference of 30.
        const engine::Point a = w.apply({b.x, b.y}), z = w.apply({b.x + b.w, b.y + b.h});
        EXPECT_FLOAT_EQ(std::min(a.x, z.x), c.left);
        EXPECT_FLOAT_EQ(std::min(a.y, z.y), c.top);
        EXPECT_FLOAT_EQ(std::abs(z.x - a.x), c.w);
        EXPECT_FLOAT_EQ(std::abs(z.y - a.y), c.h);
        EXPECT_FLOAT_EQ(c.obj->alpha, c.alpha);
    }
    EXPECT_EQ(parts->bderecha->xScale, -1) << "the right arrow is the left one mirrored";
    EXPECT_FALSE(parts->selector->isVisible);
    EXPECT_FALSE(parts->fondonombre->isVisible);
    EXPECT_FALSE(parts->nombre->isVisible);
    EXPECT_EQ(parts->nombre->style().font, fuenteCondensada);
    EXPECT_EQ(parts->nombre->style().size, 18);
    EXPECT_FLOAT_EQ(parts->nombre->y, -41);
    EXPECT_EQ(parts->libreta->sequence(), "abrir");
    EXPECT_EQ(pos(), 1);
    EXPECT_FALSE(barraAbierta());
    // The bar lies above the HUD, which lies above the scenes.
    engine::Group& stage = engine_->stage();
    EXPECT_LT(stage.indexOf(&engine_->scenes().view()), stage.indexOf(parts->ghud));
    EXPECT_LT(stage.indexOf(parts->ghud), stage.indexOf(parts->ginventario));
}

TEST_F(HudTest, NotebookSheetHasTenTrimmedFramesAndTwoSequences) {
    const engine::SpriteSheet sheet = hojaLibreta();
    EXPECT_EQ(sheet.path, "notebook.png");
    EXPECT_FLOAT_EQ(sheet.contentSize.w, 512);
    EXPECT_FLOAT_EQ(sheet.contentSize.h, 128);
    ASSERT_EQ(sheet.frames.size(), 10u);
    // The first and third frames are spot checks: one trimmed at the top (offsetY 16), the other
    // at the left (offsetX 2).
    const engine::SpriteFrame& first = sheet.frames[0];
    EXPECT_FLOAT_EQ(first.sheet.x, 366);
    EXPECT_FLOAT_EQ(first.sheet.h, 38);
    EXPECT_FLOAT_EQ(first.offsetY, 16);
    const engine::SpriteFrame& third = sheet.frames[2];
    EXPECT_FLOAT_EQ(third.sheet.y, 42);
    EXPECT_FLOAT_EQ(third.offsetX, 2);
    // The source size is the size before trimming. It has to be the same for each frame, or the
    // notebook would change size while it plays.
    for (const engine::SpriteFrame& f : sheet.frames) {
        EXPECT_FLOAT_EQ(f.sourceW, 88);
        EXPECT_FLOAT_EQ(f.sourceH, 53);
    }
    const auto seqs = secuenciasLibreta();
    ASSERT_EQ(seqs.size(), 2u);
    EXPECT_EQ(seqs[0].name, "abrir");
    EXPECT_EQ(seqs[0].frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(seqs[0].timeMs, 400);
    EXPECT_EQ(seqs[1].name, "dibujar");
    // After the tenth frame the drawing sequence goes back through the four opening frames in
    // reverse, so the notebook shuts again: 14 frames in 1500 ms, about 107 ms each.
    EXPECT_EQ(seqs[1].frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3, 2, 1}));
    EXPECT_EQ(seqs[1].timeMs, 1500);
    // One loop lets the animation come to an end, which is what opening the notebook waits for.
    for (const auto& s : seqs) EXPECT_EQ(s.loopCount, 1) << s.name;
    // Without the art the sprite keeps its size, so its placeholder is 88 x 53.
    EXPECT_FLOAT_EQ(parts->libreta->width(), 88);
    EXPECT_FLOAT_EQ(parts->libreta->height(), 53);
}

// ---------------------------------------------------------------- the bag

TEST_F(HudTest, BagOpensPageOneAndRaisesTheNotesButtonThenShutsAgain) {
    // Seven items fill page 1 and leave two for page 2, so a bar that showed the whole list would
    // be noticed.
    holding(7);
    tapBag();
    // A tap is two touch phases but must sound once.
    EXPECT_EQ(plays("Audio/SInventario.wav"), 1);
    EXPECT_EQ(parts->bolsacerrada->alpha, 0);
    EXPECT_EQ(parts->bolsaabierta->alpha, 1);
    EXPECT_TRUE(barraAbierta());
    wait(250);
    EXPECT_EQ(barTop(), kBarraAbiertaY);
    EXPECT_EQ(notesTop(), kNotasAltaY);
    EXPECT_EQ(shownIcons(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(pos(), 1);

    // Selects something first, so that the checks after the second tap can show that shutting the
    // bar drops the selection and hides its frame.
    tapOn(icon(3));
    ASSERT_EQ(inventario::ItemSeleccionado(), 3);
    tapBag();
    EXPECT_EQ(plays("Audio/SInventario.wav"), 2);
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_FALSE(parts->selector->isVisible);
    EXPECT_EQ(parts->bolsacerrada->alpha, 1);
    EXPECT_EQ(parts->bolsaabierta->alpha, 0);
    wait(250);
    EXPECT_EQ(barTop(), kBarraCerradaY);
    EXPECT_EQ(notesTop(), kNotasBajaY);
    EXPECT_EQ(pos(), 1);
    EXPECT_EQ(sceneTouches, 0) << "the bag stops the touches it takes";
}

TEST_F(HudTest, ArrowsShowWhereThereIsAPageToGoTo) {
    // An arrow is at alpha 0.5 when there is a page on its side and at 0 when there is none. The
    // counts sit on both sides of a full page: 10 items end on page 2 with no right arrow, 11
    // items give page 2 one.
    struct Case {
        int items, page;
        float left, right;
    };
    const Case cases[] = {
        {5, 1, 0, 0},      {6, 1, 0, 0.5f},  {6, 2, 0.5f, 0},   {10, 1, 0, 0.5f},  {10, 2, 0.5f, 0},
        {11, 2, 0.5f, 0.5f}, {11, 3, 0.5f, 0}, {16, 3, 0.5f, 0.5f}, {16, 4, 0.5f, 0}, {20, 3, 0.5f, 0.5f},
        {20, 4, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, page " + std::to_string(c.page));
        holding(c.items);
        abrirmanual(c.page);
        EXPECT_EQ(pos(), c.page);
        EXPECT_FLOAT_EQ(parts->bizquierda->alpha, c.left);
        EXPECT_FLOAT_EQ(parts->bderecha->alpha, c.right);
        cerrarinventario();
        if (c.page == 1) {  // the bag opens page 1 with the same arrows
            tapBag();
            EXPECT_FLOAT_EQ(parts->bizquierda->alpha, c.left);
            EXPECT_FLOAT_EQ(parts->bderecha->alpha, c.right);
            cerrarinventario();
        }
        // Lets the shut bar reach its resting place, so that the next case does not begin in the
        // middle of a slide.
        wait(250);
    }
}

TEST_F(HudTest, ArrowsWalkThePagesAndNeverPassTheEnds) {
    // Sixteen items make four pages, the last with a single icon.
    holding(16);
    tapBag();
    wait(250);
    for (int page = 2; page <= 4; ++page) {
        tapOn(parts->bderecha);
        EXPECT_EQ(pos(), page);
        EXPECT_TRUE(loggedLine(std::to_string(page)));
        // The first item of a page is 5 * page - 4, as the ids here equal the slots: page 3 begins
        // with 11.
        EXPECT_EQ(shownIcons().front(), 5 * page - 4);
    }
    EXPECT_EQ(shownIcons(), (std::vector<int>{16}));
    tapOn(parts->bderecha);  // invisible on page 4: the background takes the tap
    EXPECT_EQ(pos(), 4);
    // Calls the page functions directly as well. The limit has to hold inside them, and not just
    // because an invisible arrow takes no tap.
    engine::TouchEvent ended;
    ended.phase = Phase::Ended;
    correrd(ended);
    EXPECT_EQ(pos(), 4);
    // Three taps are enough to come back from page 4 to page 1. The other two fall where the arrow
    // is now invisible and must change nothing.
    for (int k = 0; k < 5; ++k) tapOn(parts->bizquierda);
    EXPECT_EQ(pos(), 1);
    correri(ended);
    EXPECT_EQ(pos(), 1);
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_EQ(barTop(), kBarraAbiertaY);
}

TEST_F(HudTest, ShowingAndHidingKeepTheBarAsItIs) {
    // Uses page 3 with item 12 selected, so that a bar put back to page 1 or stripped of its
    // selection would show.
    holding(12);
    abrirmanual(3);
    wait(250);
    tapOn(icon(12));
    ocultarhud();
    EXPECT_FALSE(parts->ghud->visibleInTree());
    EXPECT_FALSE(parts->ginventario->visibleInTree());
    tapBag();  // the hidden HUD takes nothing; the scene gets it
    EXPECT_GT(sceneTouches, 0);
    mostrarhud();
    EXPECT_EQ(pos(), 3);
    EXPECT_EQ(inventario::ItemSeleccionado(), 12);
    EXPECT_EQ(barTop(), kBarraAbiertaY);
}

// ---------------------------------------------------------------- adding

TEST_F(HudTest, AddingOpensTheNewItemsPageWithTheItemLast) {
    // The page is held / 5 + 1 and the place on it is held % 5. Places are 50 units apart, from
    // -101 to 99: with 12 held, the new item goes to page 3, third place, x = -101 + 2 * 50 = -1.
    struct Case {
        int held;
        bool barOpenOnPage1;
        int page;
        float x;
    };
    const Case cases[] = {
        {0, false, 1, -101}, {4, false, 1, 99}, {5, false, 2, -101}, {5, true, 2, -101}, {10, false, 3, -101},
        {12, true, 3, -1},   {15, false, 4, -101}, {19, false, 4, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " held" + (c.barOpenOnPage1 ? ", bar open on page 1" : ""));
        cerrarinventario();
        wait(250);
        holding(c.held);
        if (c.barOpenOnPage1) {
            tapBag();
            wait(250);
        }
        // Read after the bag may have been opened, since the button rests high in that case and
        // low in the others. The sounds are cleared here too, so the bag's own is not counted
        // against the adding.
        const float notesBefore = notesTop();
        recorder().clearEvents();
        const int id = 40;
        ASSERT_TRUE(inventario::agregarItem(id));
        wait(250);
        EXPECT_EQ(pos(), c.page);
        EXPECT_TRUE(barraAbierta());
        EXPECT_EQ(barTop(), kBarraAbiertaY);
        EXPECT_EQ(parts->bolsaabierta->alpha, 1);
        EXPECT_EQ(notesTop(), notesBefore) << "adding does not move the notes button";
        EXPECT_TRUE(recorder().events().empty()) << "adding plays no sound";
        EXPECT_EQ(inventario::ItemSeleccionado(), 0);
        EXPECT_TRUE(icon(id)->isVisible);
        EXPECT_FLOAT_EQ(icon(id)->x, c.x);
        EXPECT_FLOAT_EQ(icon(id)->y, -7);
        EXPECT_EQ(shownIcons().back(), id);
        // The last page holds what was left over plus the new item: 12 held gives 12 % 5 + 1 = 3
        // icons.
        EXPECT_EQ(static_cast<int>(shownIcons().size()), (c.held % 5) + 1);
        EXPECT_EQ(slotField(c.held + 1), id);
        // With 19 held the new item takes slot 20, and there is no slot 21 to look at.
        if (c.held + 2 <= kSlotCount) {
            EXPECT_EQ(slotField(c.held + 2), 0);
        }
    }
}

TEST_F(HudTest, AddingClearsTheNamePlateAndTheSelection) {
    holding(3);
    // Selecting first puts the name plate, the name and the frame on show. Left there after an
    // add, they would name an item that is no longer selected.
    selectSlot(2);
    ASSERT_TRUE(parts->fondonombre->isVisible);
    inventario::agregarItem(30);
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_FALSE(parts->fondonombre->isVisible);
    EXPECT_FALSE(parts->nombre->isVisible);
    EXPECT_FALSE(parts->selector->isVisible);
}

// A 21st item would be shown nowhere and saved nowhere; a held one would stand
// twice in the list but once on the bar, and the next load would drop it.
TEST_F(HudTest, AddingRefusesWhatTheBarCannotHold) {
    struct Case {
        const char* what;
        int held;
        int id;
    };
    const Case cases[] = {
        {"a 21st item", 20, 40}, {"an item held already", 3, 2}, {"id 0", 3, 0}, {"id 69", 3, 69}, {"id -1", 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holding(c.held);
        // Gives the last field a known value, so that a refused item written there anyway would be
        // seen.
        estado().set("slot20", c.held == 20 ? 20 : 0);
        const std::vector<int> before = Inventario();
        EXPECT_FALSE(inventario::agregarItem(c.id));
        EXPECT_EQ(Inventario(), before);
        EXPECT_EQ(slotField(20), c.held == 20 ? 20 : 0);
        // Room depends on the count alone: with three items held there is space, even though the
        // id itself is refused.
        EXPECT_EQ(inventario::hayEspacio(), c.held < 20);
    }
    EXPECT_FALSE(logged.empty()) << "each refusal is logged";
}

// ---------------------------------------------------------------- selecting

TEST_F(HudTest, TappingAnIconSelectsItAndNamesIt) {
    // The ids are out of order on purpose, so that id and slot differ: item 7 sits in slot 2, and
    // mixing up the two would fail.
    holdingIds({12, 7, 40});
    tapBag();
    wait(250);
    tapOn(icon(7));
    EXPECT_EQ(inventario::ItemSeleccionado(), 7);
    EXPECT_EQ(inventario::slot(), 2);
    EXPECT_TRUE(loggedLine("El item seleccionado es el numero 7 en el slot 2"));
    EXPECT_TRUE(parts->selector->isVisible);
    EXPECT_FLOAT_EQ(parts->selector->x, icon(7)->x);
    EXPECT_FLOAT_EQ(parts->selector->y, icon(7)->y);
    // A lower index in the group is drawn first, so the frame lies behind the icon and does not
    // cover it.
    EXPECT_LT(parts->ginventario->indexOf(parts->selector), parts->ginventario->indexOf(icon(7)));
    EXPECT_EQ(parts->nombre->text(), "Roca verde");
    EXPECT_TRUE(parts->nombre->isVisible);
    EXPECT_EQ(sceneTouches, 0);

    // The name is looked up at each selection, in the language of that moment.
    estado().set("idioma", "en");
    tapOn(icon(12));
    EXPECT_EQ(parts->nombre->text(), "Log");
    EXPECT_EQ(inventario::slot(), 1);
}

// Sends a touch that begins on an icon, moves a little and is cancelled. No Ended phase arrives,
// so nothing may be selected, yet the bar still keeps the touch from the scene.
TEST_F(HudTest, OnlyTheEndOfATouchSelects) {
    holding(3);
    tapBag();
    wait(250);
    const engine::Point c = centre(icon(2));
    touch(Phase::Began, c.x, c.y);
    touch(Phase::Moved, c.x + 3, c.y);
    touch(Phase::Cancelled, c.x + 3, c.y);
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_EQ(inventario::slot(), 0);
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(HudTest, SharedNamesShowTheSameTextOnDifferentIcons) {
    // Each group has several ids under one name. The last has eight, so its slots 6 to 8 lie on
    // page 2 and selectSlot has to turn to it.
    const std::vector<std::vector<int>> groups = {{33, 68}, {50, 51, 52, 53}, {56, 57, 58, 59, 60, 61, 62, 63}};
    for (const auto& ids : groups) {
        SCOPED_TRACE("ids from " + std::to_string(ids.front()));
        holdingIds(ids);
        std::set<std::string> texts, icons;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            selectSlot(static_cast<int>(k) + 1);
            ASSERT_EQ(inventario::ItemSeleccionado(), ids[k]);
            texts.insert(parts->nombre->text());
            icons.insert(icon(ids[k])->path());
        }
        // Sets drop duplicates: one text is left for the whole group, while the number of icon
        // paths still equals the number of ids.
        EXPECT_EQ(texts.size(), 1u);
        EXPECT_EQ(icons.size(), ids.size());
        cerrarinventario();
        wait(250);
    }
}

// Once the bar has begun to slide shut, a tap on an icon would select an item
// on a closed bar.
TEST_F(HudTest, IconsTakeNoSelectionOnceTheBarBeginsToClose) {
    holding(3);
    tapBag();
    wait(250);
    tapBag();  // shutting: the bar slides down for 200 ms
    // Both limits are needed to prove that the next tap falls within the slide. On a bar at rest,
    // open or shut, the test would not reach the case it is for.
    ASSERT_GT(barTop(), kBarraAbiertaY);
    ASSERT_LT(barTop(), kBarraCerradaY);
    tapOn(icon(2));
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_FALSE(parts->fondonombre->isVisible);
    EXPECT_EQ(sceneTouches, 0) << "the sliding bar still stops the touch";
}

// ---------------------------------------------------------------- removing

TEST_F(HudTest, RemovingTakesTheRememberedSlotAndClosesTheGap) {
    // The ids equal the slots at the start, so the wanted lists can be read directly: seven items
    // without slot 4 leave 1, 2, 3, 5, 6, 7.
    struct Case {
        const char* what;
        int held;
        std::vector<int> selectSlots;  // selections before the removal, in order
        std::vector<int> left;
    };
    const Case cases[] = {
        {"the fourth of seven", 7, {4}, {1, 2, 3, 5, 6, 7}},
        {"the last of six", 6, {6}, {1, 2, 3, 4, 5}},
        {"the first of one", 1, {1}, {}},
        {"the slot selected last", 5, {2, 5}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holding(c.held);
        for (int s : c.selectSlots) selectSlot(s);
        // Fills the twenty fields with a value that no case leaves behind, so each one has to be
        // written anew, the empty slots after the last item included.
        for (int k = 1; k <= kSlotCount; ++k) estado().set("slot" + std::to_string(k), 99);  // stale fields
        inventario::removerItem();
        EXPECT_EQ(Inventario(), c.left);
        EXPECT_EQ(inventario::ItemSeleccionado(), 0);
        EXPECT_FALSE(barraAbierta());
        for (int k = 1; k <= kSlotCount; ++k) {
            // Fields up to the length of the list carry its ids and the rest carry 0. With six
            // items left, slots 1 to 6 are filled and 7 to 20 are zero.
            const int want = k <= static_cast<int>(c.left.size()) ? c.left[static_cast<std::size_t>(k - 1)] : 0;
            EXPECT_EQ(slotField(k), want) << "slot" << k;
        }
        // The slot number serves as the id here, which works because holding(n) puts item k in
        // slot k. With two selections, the later one is the item that goes.
        EXPECT_FALSE(icon(c.selectSlots.back())->isVisible);
        wait(250);
        EXPECT_EQ(barTop(), kBarraCerradaY);
        EXPECT_EQ(notesTop(), kNotasBajaY);
    }
}

TEST_F(HudTest, RemovingWithNoSelectionInThisRunRemovesNothing) {
    holding(4);
    // Opens the page from code, without a tap on an icon, so there is no remembered slot for the
    // removal to act on.
    abrirmanual(1);
    for (int k = 1; k <= kSlotCount; ++k) estado().set("slot" + std::to_string(k), 99);
    // Even with nothing to remove, the call shuts the bar and writes the slot fields, and the
    // checks below rely on both.
    inventario::removerItem();
    EXPECT_EQ(Inventario(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(barraAbierta());
    EXPECT_EQ(slotField(4), 4);
    EXPECT_EQ(slotField(5), 0) << "the slot fields are written again";
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(icon(id)->isVisible) << "the shut bar keeps its icons";
}

TEST_F(HudTest, RemovingPastTheEndOfTheListRemovesNothing) {
    holding(6);
    // Slot 6 is alone on page 2, so removing it empties the page that the bar was showing.
    selectSlot(6);
    inventario::removerItem();
    ASSERT_EQ(Inventario().size(), 5u);
    inventario::removerItem();  // slot 6 is remembered but lies beyond the list now
    EXPECT_EQ(Inventario(), (std::vector<int>{1, 2, 3, 4, 5}));
    wait(250);
    tapBag();  // page 2 is empty: the bag opens page 1
    EXPECT_EQ(pos(), 1);
    EXPECT_EQ(shownIcons(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Five items fit on one page, so the right arrow has to be gone again.
    EXPECT_EQ(parts->bderecha->alpha, 0);
}

// ---------------------------------------------------------------- resets

// The options reset and the epilogue restart start a new game: the old one's
// selection and open bar must not let a lock of the new game take an item.
TEST_F(HudTest, ResetShutsTheBarAndForgetsTheSelection) {
    holding(8);
    // Slot 7 is on page 2, so the page, the selection and the open bar all differ from their
    // starting values before the reset.
    selectSlot(7);
    ASSERT_EQ(pos(), 2);
    ASSERT_EQ(inventario::ItemSeleccionado(), 7);
    inventario::reiniciar();
    EXPECT_TRUE(Inventario().empty());
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    EXPECT_EQ(inventario::slot(), 0);
    EXPECT_EQ(pos(), 1);
    EXPECT_FALSE(barraAbierta());
    EXPECT_FALSE(parts->fondonombre->isVisible);
    // The field still has the 1 that holding(8) wrote: reiniciar() leaves the saved slots alone,
    // and whoever resets the state has to set them.
    EXPECT_EQ(slotField(1), 1) << "the reset sets the slot fields itself";
    wait(250);
    EXPECT_EQ(barTop(), kBarraCerradaY);
    EXPECT_EQ(parts->bolsacerrada->alpha, 1);
    // Looks through the four pages, as an icon left visible from the old game could sit on a page
    // other than the first.
    for (int page = 1; page <= 4; ++page) {
        abrirmanual(page);
        EXPECT_TRUE(shownIcons().empty()) << "page " << page;
    }
    // The new game's first item: removing without a new selection takes nothing.
    inventario::agregarItem(4);
    // The remembered slot went back to 0 with the reset, and adding an item does not select it, so
    // item 4 stays.
    inventario::removerItem();
    EXPECT_EQ(Inventario(), (std::vector<int>{4}));
}

// ---------------------------------------------------------------- the notes button

TEST_F(HudTest, NotesButtonOpensTheNotebookOnlyWhenFullyRaised) {
    holding(2);
    tapBag();
    // After 60 ms the button is on its way up but not at the top yet, which the next line makes
    // sure of.
    wait(60);
    ASSERT_GT(notesTop(), kNotasAltaY);
    const engine::Point rising = centre(parts->botonnotas);
    tap(rising.x, rising.y);  // still moving: nothing happens, nothing passes on
    wait(500);
    EXPECT_EQ(plays("Audio/PasarPagina.wav"), 0);
    EXPECT_EQ(parts->libreta->alpha, 0);
    EXPECT_EQ(indexBuilds, 0);
    EXPECT_EQ(sceneTouches, 0);

    ASSERT_EQ(notesTop(), kNotasAltaY);
    // The clock starts before the tap. The opening animation lasts 400 ms, so the checks at 360
    // and 500 ms lie on either side of its end.
    markStart();
    tapOn(parts->botonnotas);
    EXPECT_EQ(plays("Audio/PasarPagina.wav"), 1);
    EXPECT_EQ(parts->libreta->alpha, 1);
    EXPECT_EQ(parts->libreta->sequence(), "abrir");
    EXPECT_TRUE(parts->libreta->isPlaying());
    until(360);
    EXPECT_EQ(indexBuilds, 0) << "the notebook opens when the animation ends";
    until(500);
    EXPECT_EQ(indexBuilds, 1);
    EXPECT_EQ(engine_->scenes().currentName(), "E000INDICE");
    EXPECT_FALSE(barraAbierta());
    // By now the notebook sprite has gone and the button has sunk back, which happens after the
    // change of scene and not before it.
    until(1100);
    EXPECT_EQ(parts->libreta->alpha, 0);
    EXPECT_EQ(notesTop(), kNotasBajaY);
}

// A second tap during the 400 ms animation, or the menu button in that time,
// would open the notebook twice or over the menu.
TEST_F(HudTest, OneNotebookOpeningAtATime) {
    // The two counters together tell who won: a second tap still gives one notebook, while the
    // menu button gives the menu and calls the notebook off.
    struct Case {
        const char* what;
        bool menu;  // else a second tap on the notes button
        int index, menus;
    };
    const Case cases[] = {{"second tap", false, 1, 0}, {"menu button", true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, and the one before ended in another scene. The scene, the
        // counters, the HUD and the bar are put back first, and the wait lets these changes run
        // out.
        engine_->scenes().gotoScene("ESCENA");
        indexBuilds = menuBuilds = 0;
        mostrarhud();
        cerrarinventario();
        wait(600);
        recorder().clearEvents();
        tapBag();
        wait(250);
        tapOn(parts->botonnotas);
        // 100 ms is well within the 400 ms animation, so the second touch meets a notebook that is
        // still opening.
        wait(100);
        if (c.menu) tapOn(parts->botonmenu);
        else tapOn(parts->botonnotas);
        // Long enough for a second opening to have run its course, so a late one would be counted
        // as well.
        wait(1500);
        EXPECT_EQ(indexBuilds, c.index);
        EXPECT_EQ(menuBuilds, c.menus);
        EXPECT_EQ(plays("Audio/PasarPagina.wav"), 1);
        if (c.menu) {
            EXPECT_EQ(engine_->scenes().currentName(), "E000MENU");
            EXPECT_EQ(parts->libreta->alpha, 0);
        }
    }
}

// The notes button follows its newest movement, and each ends on its target.
TEST_F(HudTest, NotesButtonFollowsItsNewestMovement) {
    // The time is in milliseconds from markStart(). The action gets the fixture as an argument, so
    // the lambdas below need no capture and can be shared by the cases.
    struct Step {
        double at;
        std::function<void(HudTest&)> act;
    };
    const auto bag = [](HudTest& t) { t.tapBag(); };
    const auto clue = [](HudTest&) { dibujarn(); };
    struct Case {
        const char* what;
        bool startOpen;
        std::vector<Step> steps;
        double checkAt;
        float notes;
        float bar;
    };
    // A clue raises the button, keeps it up during the drawing and then sinks it, even with the
    // bar open. In the last case the bag is opened at 1850 ms, while the button sinks, so the
    // newer rise has to win and leave it high.
    const Case cases[] = {
        {"bag opened, shut 100 ms later", false, {{0, bag}, {100, bag}}, 600, kNotasBajaY, kBarraCerradaY},
        {"bag shut, opened 100 ms later", true, {{0, bag}, {100, bag}}, 600, kNotasAltaY, kBarraAbiertaY},
        {"clue noted while the bag shuts", true, {{0, bag}, {34, clue}}, 500, kNotasAltaY, kBarraCerradaY},
        {"clue noted with the bar open", true, {{0, clue}}, 2300, kNotasBajaY, kBarraAbiertaY},
        {"bag opened as the notes button sinks", false, {{0, clue}, {1850, bag}}, 2400, kNotasAltaY, kBarraAbiertaY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cerrarinventario();
        // A clue from the case before moves the button for a little over two seconds. Waiting 2500
        // ms keeps those movements out of this case.
        wait(2500);
        holding(3);
        if (c.startOpen) {
            tapBag();
            wait(250);
        }
        markStart();
        for (const Step& s : c.steps) {
            // Runs the frames up to the step's time and then acts, so the steps must be listed in
            // rising order of time.
            until(s.at);
            s.act(*this);
        }
        until(c.checkAt);
        EXPECT_EQ(notesTop(), c.notes);
        EXPECT_EQ(barTop(), c.bar);
    }
}

TEST_F(HudTest, DrawingAnimationRaisesTheNotesButtonForAWhile) {
    // The times checked below follow the 1500 ms drawing: raised by 150, still drawing at 1480,
    // notebook gone by 1850 and button down again by 2150.
    markStart();
    dibujarn();
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    EXPECT_EQ(parts->libreta->alpha, 1);
    EXPECT_EQ(parts->libreta->sequence(), "dibujar");
    until(150);
    EXPECT_EQ(notesTop(), kNotasAltaY);
    // Changes scene in the middle of the animation. The HUD lies outside the scenes, so its
    // movements have to carry on and end on time.
    engine_->scenes().gotoScene("E000MENU");  // a scene change stops none of it
    mostrarhud();
    until(1480);
    EXPECT_EQ(parts->libreta->alpha, 1);
    EXPECT_EQ(notesTop(), kNotasAltaY);
    until(1850);
    EXPECT_EQ(parts->libreta->alpha, 0);
    until(2150);
    EXPECT_EQ(notesTop(), kNotasBajaY);
    EXPECT_FALSE(barraAbierta());
}

// ---------------------------------------------------------------- the menu button

TEST_F(HudTest, MenuButtonLeavesTheBarAsItWasForTheContinue) {
    holding(13);
    // Slot 12 is on page 3, so the checks after the return can tell a kept page from one that was
    // reset.
    selectSlot(12);
    ASSERT_EQ(pos(), 3);
    tapOn(parts->botonmenu);
    EXPECT_EQ(sceneTouches, 0) << "the menu button stops its touch";
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
    EXPECT_FALSE(parts->ghud->visibleInTree());
    EXPECT_EQ(engine_->scenes().currentName(), "E000MENU");
    EXPECT_EQ(menuBuilds, 1);
    wait(600);

    // The menu's continue: the HUD again, back to the scene.
    mostrarhud();
    engine_->scenes().gotoScene("ESCENA");
    wait(600);
    EXPECT_EQ(pos(), 3);
    EXPECT_TRUE(barraAbierta());
    EXPECT_EQ(barTop(), kBarraAbiertaY);
    EXPECT_EQ(inventario::ItemSeleccionado(), 12);
    EXPECT_TRUE(parts->selector->isVisible);
    // Page 3 begins at item 11, and with 13 held it shows three icons.
    EXPECT_EQ(shownIcons(), (std::vector<int>{11, 12, 13}));
}

// ---------------------------------------------------------------- the catalogue

TEST_F(HudTest, CatalogueGivesEveryIdItsIconAndNameKey) {
    // Holds pointers, so two ids that shared one image object would make the count at the end fall
    // short of 69, the ids 0 to 68.
    std::set<const engine::Image*> icons;
    for (const inventario::Articulo& a : inventario::kCatalogo) {
        SCOPED_TRACE(a.id);
        engine::Image* i = icon(a.id);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->path(), a.icono);
        EXPECT_EQ(i->width(), 50);
        EXPECT_EQ(i->height(), 50);
        EXPECT_FALSE(i->isVisible);
        icons.insert(i);
        EXPECT_EQ(inventario::clave(a.id), a.nombre);
        // Id 0 stands for no item, so its name need not be in the text table.
        if (a.id == 0) continue;
        const bool isKey = std::find(std::begin(kClavesDelJuego), std::end(kClavesDelJuego), a.nombre) !=
                           std::end(kClavesDelJuego);
        EXPECT_TRUE(isKey) << a.nombre << " is no key of the text table";
    }
    EXPECT_EQ(icons.size(), 69u);
    EXPECT_EQ(inventario::kCatalogo[1].icono, "Graficos/llave1.png");
    EXPECT_EQ(inventario::kCatalogo[68].icono, "Graficos/palancab.png");
    // Ids outside 1 to 68 get the empty picture and not a null pointer, so callers can use the
    // result for such an id directly. Both edges, 0 and 69, are tried.
    for (int id : {0, 69, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(icon(id), icon(0));
        EXPECT_EQ(icon(id)->path(), "Graficos/vacio.png");
    }
}

// ---------------------------------------------------------------- the script hooks

TEST_F(HudTest, ScriptSelectTapsTheRealBar) {
    // Twelve items make three pages: item 3 is on the first, item 12 on the third and item 6 on
    // the second, so the script has to turn pages both ways with the real arrows.
    holding(12);
    JuegoScript game;
    std::ostringstream errors;
    const char* script =
        "select 3\n"
        "expect selected 3\n"
        "select 12\n"  // two pages on: the right arrow twice
        "expect selected 12\n"
        "select 6\n"  // one page back
        "expect selected 6\n"
        "give 40\n"
        "expect held 40\n"
        "expect field slot13 40\n";
    EXPECT_EQ(engine::runScript(*engine_, script, "bar.txt", errors, {&game}), engine::kScriptPassed) << errors.str();
    // Item 40 is the thirteenth, and 12 / 5 + 1 = 3, so adding it turned the bar from page 2 to
    // page 3.
    EXPECT_EQ(pos(), 3);
    EXPECT_EQ(inventario::ItemSeleccionado(), 0) << "the pick-up cleared the selection";
    EXPECT_EQ(sceneTouches, 0);

    struct Case {
        const char* line;
        const char* error;
    };
    // These lines run against what the script above left: items 1 to 12 and 40. That is why 20 is
    // not held and 40 cannot be given again.
    const Case failures[] = {
        {"select 20", "select: item 20 is not held"},
        {"select 0", "select: \"0\" is not an item id (1 to 68)"},
        {"give 40", "give: item 40 is held already"},
        {"give llave", "give: \"llave\" is not an item id (1 to 68)"},
    };
    for (const Case& f : failures) {
        SCOPED_TRACE(f.line);
        std::ostringstream err;
        EXPECT_EQ(engine::runScript(*engine_, f.line, "f.txt", err, {&game}), engine::kScriptFailed);
        // Errors read file, line, message. Each failure is a script of one line, so the line is 1
        // each time.
        EXPECT_EQ(err.str(), std::string("f.txt:1: ") + f.error + "\n");
    }
    // Hidden only now, because the cases above need a visible bar. Item 3 is held, so the hidden
    // HUD is the one reason left for the refusal.
    ocultarhud();
    std::ostringstream hidden;
    EXPECT_EQ(engine::runScript(*engine_, "select 3", "h.txt", hidden, {&game}), engine::kScriptFailed);
    EXPECT_EQ(hidden.str(), "h.txt:1: select: the HUD is hidden\n");
}

TEST_F(HudTest, ScriptEnterLeavesAsAScene) {
    holding(3);
    // Leaves an open bar with a selection, so that enter has something to shut and clear, as a
    // scene does when it is left.
    selectSlot(2);
    JuegoScript game;
    std::ostringstream errors;
    EXPECT_EQ(engine::runScript(*engine_, "enter E000MENU\nexpect scene E000MENU\nset escena E101SALON\n"
                                          "expect field escena E101SALON\nset vmusica 0.25\n",
                                "e.txt", errors, {&game}),
              engine::kScriptPassed)
        << errors.str();
    EXPECT_FALSE(barraAbierta());
    EXPECT_EQ(inventario::ItemSeleccionado(), 0);
    // The value was written in the script as text, but it must be stored as a number for the code
    // that reads it as one.
    EXPECT_TRUE(estado().get("vmusica").isNumber());
    std::ostringstream unknown;
    EXPECT_EQ(engine::runScript(*engine_, "enter E999NADA", "u.txt", unknown, {&game}), engine::kScriptFailed);
    EXPECT_EQ(unknown.str(), "u.txt:1: enter: unknown scene \"E999NADA\"\n");
}

}  // namespace
}  // namespace shell
