// The window backend under SDL's dummy video driver (a real window and a
// software renderer, no screen): SDL events are pushed as the desktop would
// send them, and what reaches the engine is read back. The mouse is finger 1,
// Shift leaves fingers down, touch screens give their own fingers, and the
// window's keys, hiding and closing become the engine's events.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/sdl/window.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Received {
    Phase phase;
    int id;
    float x, y;
};

std::string describe(const std::vector<Received>& got) {
    std::string s;
    for (const Received& r : got)
        s += "  phase " + std::to_string(static_cast<int>(r.phase)) + " finger " + std::to_string(r.id) + " at (" +
             std::to_string(r.x) + ", " + std::to_string(r.y) + ")\n";
    return s;
}

// Compares what the engine received with what a case expects, within a
// hundredth of a content unit.
void expectTouches(const std::vector<Received>& got, const std::vector<Received>& want) {
    ASSERT_EQ(got.size(), want.size()) << describe(got);
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("touch " + std::to_string(i));
        EXPECT_EQ(got[i].phase, want[i].phase);
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_NEAR(got[i].x, want[i].x, 0.01f);
        EXPECT_NEAR(got[i].y, want[i].y, 0.01f);
    }
}

// An engine on a window of the given size whose stage is one catcher, far
// larger than any window, that takes every phase of every finger, margins
// included; suspends, resumes, exits and shakes are counted.
class Window {
public:
    Window(int w, int h) {
        auto backend = std::make_unique<WindowBackend>("window test", w, h);
        backend_ = backend.get();
        engine_ = std::make_unique<Engine>(std::move(backend));
        RectShape* catcher = engine_->stage().addRect(6000, 6000, {0, 0, 0, 255});
        catcher->placeCentre(240, 160);
        catcher->setTouchHandler([this](const TouchEvent& e) {
            touches.push_back({e.phase, e.id, e.x, e.y});
            return true;
        });
        engine_->systemListeners().add([this](SystemEvent e) { events.push_back(e); });
        engine_->shakeListeners().add([this] { ++shakes; });
        pump();  // what SDL sends as the window opens
        touches.clear();
        events.clear();
    }
    ~Window() { SDL_SetModState(KMOD_NONE); }

    bool ok() const { return backend_->ok(); }
    Engine& engine() { return *engine_; }
    WindowBackend& backend() { return *backend_; }
    void pump() { backend_->pumpEvents(); }

    void push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError(); }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.which = which;
            ev.motion.x = x;
            ev.motion.y = y;
            ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.which = which;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = x;
            ev.button.y = y;
        }
        push(ev);
    }
    void finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = nx;
        ev.tfinger.y = ny;
        push(ev);
    }
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.repeat = repeat ? 1 : 0;
        ev.key.keysym.sym = sym;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        push(ev);
    }
    void window(SDL_WindowEventID what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        push(ev);
    }

    std::vector<Received> touches;
    std::vector<SystemEvent> events;
    int shakes = 0;

private:
    WindowBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

#define OPEN_WINDOW(name, w, h) \
    Window name(w, h);          \
    if (!name.ok()) GTEST_SKIP() << "SDL's dummy video driver opened no window: " << SDL_GetError()

// ---------------------------------------------------------------- the mouse

struct MouseCase {
    const char* what;
    int windowW, windowH;
    SDL_Point down, moveTo;  // window pixels; the button comes up where the motion ended
    Point downAt, movedAt;   // content units, as the letter-box maps them
};

const MouseCase kMouseCases[] = {
    {"960x640: the whole window is content", 960, 640, {480, 320}, {2, 638}, {240, 160}, {1, 319}},
    {"960x640: the corners", 960, 640, {0, 0}, {958, 638}, {0, 0}, {479, 319}},
    {"wide 1280x640: content", 1280, 640, {160, 0}, {1120, 640}, {0, 0}, {480, 320}},
    {"wide 1280x640: the side margins", 1280, 640, {80, 320}, {1200, 100}, {-40, 160}, {520, 50}},
    {"tall 960x1000: content", 960, 1000, {480, 180}, {960, 820}, {240, 0}, {480, 320}},
    {"tall 960x1000: the top and bottom margins", 960, 1000, {480, 90}, {100, 910}, {240, -45}, {50, 365}},
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.what; }

// "wide 1280x640: content" is named wide_1280x640_content.
std::string caseName(const ::testing::TestParamInfo<MouseCase>& p) {
    std::string name;
    for (const char* c = p.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    return name;
}

class MouseFinger : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseFinger, DownMoveAndUpArriveAsFinger1InContentUnits) {
    const MouseCase& c = GetParam();
    SCOPED_TRACE(c.what);
    OPEN_WINDOW(w, c.windowW, c.windowH);
    w.mouse(SDL_MOUSEBUTTONDOWN, c.down.x, c.down.y);
    w.mouse(SDL_MOUSEMOTION, c.moveTo.x, c.moveTo.y);
    w.mouse(SDL_MOUSEBUTTONUP, c.moveTo.x, c.moveTo.y);
    w.mouse(SDL_MOUSEMOTION, 10, 10);  // no button down: no finger
    w.pump();
    expectTouches(w.touches, {{Phase::Began, 1, c.downAt.x, c.downAt.y},
                              {Phase::Moved, 1, c.movedAt.x, c.movedAt.y},
                              {Phase::Ended, 1, c.movedAt.x, c.movedAt.y}});
}

INSTANTIATE_TEST_SUITE_P(Windows, MouseFinger, ::testing::ValuesIn(kMouseCases), caseName);

TEST(WindowBackend, ShiftLeavesFingersDownUntilItIsLetGo) {
    OPEN_WINDOW(w, 960, 640);
    SDL_SetModState(KMOD_LSHIFT);
    w.mouse(SDL_MOUSEBUTTONDOWN, 200, 100);
    w.mouse(SDL_MOUSEBUTTONUP, 200, 100);  // finger 1 stays down here
    w.mouse(SDL_MOUSEBUTTONDOWN, 600, 400);
    w.mouse(SDL_MOUSEMOTION, 640, 420);
    w.mouse(SDL_MOUSEBUTTONUP, 640, 420);  // and finger 2 here
    w.pump();
    expectTouches(w.touches, {{Phase::Began, 1, 100, 50}, {Phase::Began, 2, 300, 200}, {Phase::Moved, 2, 320, 210}});

    w.touches.clear();
    SDL_SetModState(KMOD_NONE);
    w.key(SDL_KEYUP, SDLK_LSHIFT);
    w.mouse(SDL_MOUSEBUTTONDOWN, 20, 20);  // with both lifted, the next press is finger 1 again
    w.mouse(SDL_MOUSEBUTTONUP, 20, 20);
    w.pump();
    expectTouches(w.touches, {{Phase::Ended, 1, 100, 50},
                              {Phase::Ended, 2, 320, 210},
                              {Phase::Began, 1, 10, 10},
                              {Phase::Ended, 1, 10, 10}});
}

// A ring shows where a Shift-held finger stays down, and goes with it.
TEST(WindowBackend, AHeldFingerShowsARingWhileItIsHeld) {
    OPEN_WINDOW(w, 960, 640);
    const fs::path shot = fs::temp_directory_path() / ("window-test-ring-" + std::to_string(::getpid()) + ".png");
    // The window pixel 9 content units right of the held point (the ring's edge) and the point itself.
    auto ringAndCentre = [&] {
        w.engine().render();
        EXPECT_TRUE(w.backend().saveFrame(shot.string()));
        SDL_Surface* raw = IMG_Load(shot.string().c_str());
        EXPECT_NE(raw, nullptr);
        if (!raw) return std::pair<int, int>{0, 0};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        auto bright = [&](int x, int y) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            return p[0] + p[1] + p[2];
        };
        const std::pair<int, int> r{bright(480 + 18, 320), bright(480, 320)};
        SDL_FreeSurface(s);
        return r;
    };
    SDL_SetModState(KMOD_LSHIFT);
    w.mouse(SDL_MOUSEBUTTONDOWN, 480, 320);
    w.mouse(SDL_MOUSEBUTTONUP, 480, 320);
    w.pump();
    const auto [ringHeld, centreHeld] = ringAndCentre();
    EXPECT_GT(ringHeld, 3 * 180) << "a light ring around the held finger";
    EXPECT_EQ(centreHeld, 0) << "the point itself stays clear";

    SDL_SetModState(KMOD_NONE);
    w.key(SDL_KEYUP, SDLK_LSHIFT);
    w.pump();
    EXPECT_EQ(ringAndCentre().first, 0) << "no ring once the finger is lifted";
    std::error_code ec;
    fs::remove(shot, ec);
}

// ---------------------------------------------------------------- touch screens

TEST(WindowBackend, TouchFingersHaveTheirOwnIdsAndNormalisedPoints) {
    OPEN_WINDOW(w, 1280, 640);  // wide: content from x 160 to 1120
    w.mouse(SDL_MOUSEBUTTONDOWN, 640, 320);  // the mouse holds finger 1
    w.finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    w.finger(SDL_FINGERDOWN, 88, 0.0f, 0.25f);
    w.finger(SDL_FINGERMOTION, 77, 0.75f, 1.0f);
    w.finger(SDL_FINGERUP, 88, 0.0f, 0.25f);
    w.finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f);  // a finger never put down
    w.finger(SDL_FINGERUP, 77, 0.75f, 1.0f);
    w.mouse(SDL_MOUSEBUTTONUP, 640, 320);
    w.finger(SDL_FINGERDOWN, 55, 0.125f, 0.0f);  // ids are free again
    w.pump();
    expectTouches(w.touches, {{Phase::Began, 1, 240, 160},
                              {Phase::Began, 2, 240, 160},
                              {Phase::Began, 3, -80, 80},
                              {Phase::Moved, 2, 400, 320},
                              {Phase::Ended, 3, -80, 80},
                              {Phase::Ended, 2, 400, 320},
                              {Phase::Ended, 1, 240, 160},
                              {Phase::Began, 1, 0, 0}});
}

// SDL can copy every touch as mouse events of the touch "mouse"; those
// copies are dropped, so a touch arrives once.
TEST(WindowBackend, MouseEventsCopiedFromTouchesAreIgnored) {
    OPEN_WINDOW(w, 960, 640);
    w.finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    w.mouse(SDL_MOUSEBUTTONDOWN, 240, 160, SDL_TOUCH_MOUSEID);
    w.finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    w.mouse(SDL_MOUSEMOTION, 480, 320, SDL_TOUCH_MOUSEID);
    w.finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    w.mouse(SDL_MOUSEBUTTONUP, 480, 320, SDL_TOUCH_MOUSEID);
    w.pump();
    expectTouches(w.touches, {{Phase::Began, 1, 120, 80}, {Phase::Moved, 1, 240, 160}, {Phase::Ended, 1, 240, 160}});
}

// ---------------------------------------------------------------- keys and the window

TEST(WindowBackend, F1SwitchesTheZoneViewAndF2ShakesOnce) {
    OPEN_WINDOW(w, 960, 640);
    struct Step {
        SDL_Keycode key;
        bool repeat;
        bool debugView;
        int shakes;
    };
    const Step steps[] = {
        {SDLK_F1, false, true, 0},  {SDLK_F1, true, true, 0},  // a held key's repeats change nothing
        {SDLK_F2, false, true, 1},  {SDLK_F2, true, true, 1},  {SDLK_F1, false, false, 1},
        {SDLK_a, false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(s.key)) + (s.repeat ? " (repeat)" : ""));
        w.key(SDL_KEYDOWN, s.key, s.repeat);
        w.pump();
        EXPECT_EQ(w.engine().debugView(), s.debugView);
        EXPECT_EQ(w.shakes, s.shakes);
    }
    EXPECT_TRUE(w.touches.empty());
}

TEST(WindowBackend, HidingAfterTheFirstFrameSuspendsOnceAndShowingResumesOnce) {
    OPEN_WINDOW(w, 960, 640);
    w.window(SDL_WINDOWEVENT_HIDDEN);  // the window manager, before anything was drawn
    w.window(SDL_WINDOWEVENT_SHOWN);
    w.pump();
    EXPECT_TRUE(w.events.empty());

    w.window(SDL_WINDOWEVENT_EXPOSED);  // the first frame is on screen
    w.window(SDL_WINDOWEVENT_MINIMIZED);
    w.window(SDL_WINDOWEVENT_HIDDEN);
    w.pump();
    EXPECT_EQ(w.events, std::vector<SystemEvent>{SystemEvent::Suspend});

    w.window(SDL_WINDOWEVENT_RESTORED);
    w.window(SDL_WINDOWEVENT_SHOWN);
    w.window(SDL_WINDOWEVENT_EXPOSED);
    w.pump();
    EXPECT_EQ(w.events, (std::vector<SystemEvent>{SystemEvent::Suspend, SystemEvent::Resume}));
}

TEST(WindowBackend, ClosingTheWindowIsTheExit) {
    OPEN_WINDOW(w, 960, 640);
    EXPECT_FALSE(w.engine().exitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    w.push(quit);
    w.pump();
    EXPECT_EQ(w.events, std::vector<SystemEvent>{SystemEvent::Exit});
    EXPECT_TRUE(w.engine().exitRequested()) << "the run loop ends after the exit event";
}

// ---------------------------------------------------------------- placeholders

// The window draws the stand-ins of missing pictures as a frame saved headless
// shows them, labels included: a gate's two leaves, one mirrored over the
// other, a small menu button, a box too small for a name, a slightly turned note.
TEST(WindowBackend, PlaceholdersAndTheirLabelsLookAsInAHeadlessFrame) {
    OPEN_WINDOW(w, 960, 640);
    auto placeholders = [](Group& g) {
        Image* left = g.addImage("Graficos/e000portoni.png", 51, 95);
        left->placeCentre(222.75f, 90.25f);
        Image* right = g.addImage("Graficos/e000portoni.png", 51, 95);
        right->placeCentre(257.5f, 90.25f);
        right->xScale = -1;
        g.addImage("Graficos/e000facebook.png", 31, 32)->placeCentre(23.12f, 240.12f);
        g.addImage("Graficos/e000x.png", 10, 10)->placeCentre(60, 240);
        Image* note = g.addImage("Graficos/e000papiro.png", 180, 50);
        note->placeCentre(320, 200);
        note->rotation = -2;
    };
    placeholders(w.engine().stage());
    HeadlessBackend hb(960, 640);
    auto stage = std::make_shared<Group>();
    placeholders(*stage);
    hb.render(*stage, false);

    const fs::path shot = fs::temp_directory_path() / ("window-test-placeholders-" + std::to_string(::getpid()) + ".png");
    w.engine().render();
    ASSERT_TRUE(w.backend().saveFrame(shot.string()));
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    std::error_code ec;
    fs::remove(shot, ec);
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    int differ = 0, white = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const Color q = hb.pixel(x, y);
            if (p[0] != q.r || p[1] != q.g || p[2] != q.b) ++differ;
            if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(white, 100) << "the labels show";
    EXPECT_EQ(differ, 0) << "pixels unlike the headless frame's";
}

}  // namespace
}  // namespace engine
