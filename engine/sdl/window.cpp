/*
 * Runs the game in an SDL window: it opens the window and renderer, draws the stage through an
 * SdlCanvas, feeds input to the engine and paces the frames. Mouse presses and real touches become
 * numbered fingers in content units, sharing one range of ids, and fingers pinned with Shift stay
 * down until Shift is released. The letter-box is computed afresh from the renderer's output size,
 * so drawing and input agree after a resize. Alerts and web addresses go to the system, and the
 * caller waits for both.
 */
#include "engine/sdl/window.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/sdl_canvas.h"

// Handed to posix_spawnp so the opener inherits this process's environment.
extern char** environ;

namespace engine {

// Each step needs the one before it, so a failure logs and returns early. canvas_ is then left
// empty, which render() and releasePictures() check for.
WindowBackend::WindowBackend(const std::string& title, int width, int height) : shell_(*this) {
    // The mouse is one finger and a touch is another: never let SDL turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Picks nearest-pixel sampling. SDL reads this hint when a texture is created, so it has to be
    // set before the canvas loads anything.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logLine(std::string("window: cannot open a window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        logLine(std::string("window: no accelerated renderer (") + SDL_GetError() + "), using the software one");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        logLine(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    canvas_->setLetterbox(letterbox());
    useCanvasForMeasuring(canvas_.get());
}

WindowBackend::~WindowBackend() {
    // The canvas holds textures of renderer_, so it must go first; left to member destruction, it
    // would be freed after its renderer.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Letterbox WindowBackend::letterbox() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

void WindowBackend::render(const Group& stage, bool debugView) {
    if (!canvas_) return;
    // Set again on every frame, which is how a resized window gets the right scale without a
    // resize event being handled.
    canvas_->setLetterbox(letterbox());
    // A ring marks each finger left down with Shift, so the player sees where it stays.
    std::vector<Point> held;
    for (const auto& [id, p] : pinned_) held.push_back(p);
    canvas_->drawFrame(stage, debugView && engine_ ? engine_->touches().touchables() : std::vector<DisplayObject*>{},
                       held);
}

// Reads back the renderer's current pixels and writes them as a PNG. `why` is optional and is
// written only on failure.
bool WindowBackend::saveFrame(const std::string& path, std::string* why) {
    std::string problem = "no window";
    bool ok = false;
    if (renderer_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // RGBA32 names a byte order rather than a word layout, and the read below asks for the
        // same format, so rows are copied in unchanged.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) problem = SDL_GetError();
        else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0)
            problem = SDL_GetError();
        else
            ok = writePng(s, path, problem);
        if (s) SDL_FreeSurface(s);
    }
    if (!ok && why) *why = problem;
    return ok;
}

void WindowBackend::releasePictures(const Group& stage) {
    if (canvas_) canvas_->releasePicturesNotIn(stage);
}

std::unique_ptr<AudioDevice> WindowBackend::makeAudioDevice() {
    if (auto dev = makeSdlMixerDevice()) return dev;
    logLine("audio: no sound device; the game runs silent");
    return std::make_unique<RecordingAudioDevice>();
}

// Scales window points to output pixels, then undoes the letter-box. In a window 800 points wide
// with 1600 output pixels, x = 100 becomes 100 * 1600 / 800 = 200 before toContent(). The max()
// calls keep a zero-sized window from dividing by zero.
Point WindowBackend::mouseToContent(int x, int y) const {
    // Mouse positions are in window points; the renderer may have more pixels (high DPI).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float px = static_cast<float>(x) * ow / std::max(1, ww);
    const float py = static_cast<float>(y) * oh / std::max(1, wh);
    return letterbox().toContent({px, py});
}

// Returns the lowest id not held by the mouse, a pinned finger or a touch. Ids start at 1 because
// 0 in mouseFinger_ means the button is up. With the mouse on 1 and a pinned finger on 2, a new
// touch gets 3.
int WindowBackend::freeFingerId() const {
    for (int id = 1;; ++id) {
        bool used = id == mouseFinger_ || pinned_.count(id);
        for (const auto& [sdl, ours] : touchFingers_) used = used || ours == id;
        if (!used) return id;
    }
}

void WindowBackend::liftPinnedFingers() {
    // The map is emptied before the engine hears of any lift, so the loop runs over a local copy
    // and those ids already count as free.
    auto pinned = std::move(pinned_);
    pinned_.clear();
    for (const auto& [id, p] : pinned) engine_->touch(Phase::Ended, id, p.x, p.y);
}

void WindowBackend::pumpEvents() {
    if (!engine_) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                engine_->systemEvent(SystemEvent::Exit);
                break;
            case SDL_WINDOWEVENT:
                // One suspend per time the window goes out of sight, one resume when it is back;
                // the window manager's show and hide before the window is first drawn are not a suspend.
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) shown_ = true;
                if ((ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                    shown_ && !suspended_) {
                    suspended_ = true;
                    engine_->systemEvent(SystemEvent::Suspend);
                } else if ((ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                            ev.window.event == SDL_WINDOWEVENT_EXPOSED) &&
                           suspended_) {
                    // Exposed events also arrive during ordinary redraws; suspended_ keeps those
                    // from sending a resume.
                    suspended_ = false;
                    engine_->systemEvent(SystemEvent::Resume);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL may copy a touch as a mouse event too; the touch itself is the finger.
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                if (ev.button.button != SDL_BUTTON_LEFT || mouseFinger_) break;
                {
                    mouseFinger_ = freeFingerId();
                    const Point p = mouseToContent(ev.button.x, ev.button.y);
                    engine_->touch(Phase::Began, mouseFinger_, p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID && mouseFinger_) {
                    const Point p = mouseToContent(ev.motion.x, ev.motion.y);
                    engine_->touch(Phase::Moved, mouseFinger_, p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                if (ev.button.button != SDL_BUTTON_LEFT || !mouseFinger_) break;
                {
                    const Point p = mouseToContent(ev.button.x, ev.button.y);
                    // With Shift held no Ended is sent, so the engine still sees the finger down.
                    // Two Shift-clicks give Began 1, Began 2, and releasing Shift then sends Ended
                    // for both, which lets one mouse play several fingers.
                    if (SDL_GetModState() & KMOD_SHIFT) {
                        pinned_[mouseFinger_] = p;  // stays down where it is
                    } else {
                        engine_->touch(Phase::Ended, mouseFinger_, p.x, p.y);
                    }
                    mouseFinger_ = 0;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ow = 1, oh = 1;
                SDL_GetRendererOutputSize(renderer_, &ow, &oh);
                // SDL gives touch positions as fractions of the window, so 0.5 across a 1600-pixel
                // output is pixel 800.
                const Point p = letterbox().toContent({ev.tfinger.x * ow, ev.tfinger.y * oh});
                if (ev.type == SDL_FINGERDOWN) {
                    const int id = freeFingerId();
                    touchFingers_[ev.tfinger.fingerId] = id;
                    engine_->touch(Phase::Began, id, p.x, p.y);
                    break;
                }
                auto it = touchFingers_.find(ev.tfinger.fingerId);
                // A move or lift whose press was not recorded here has no id, so it is dropped.
                if (it == touchFingers_.end()) break;
                // Copied out first, because erasing the entry below invalidates `it`.
                const int id = it->second;
                if (ev.type == SDL_FINGERUP) touchFingers_.erase(it);
                engine_->touch(ev.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved, id, p.x, p.y);
                break;
            }
            case SDL_KEYDOWN:
                // Without this, holding F1 would keep flipping the debug view.
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F2) engine_->shake();
                if (ev.key.keysym.sym == SDLK_F1) engine_->setDebugView(!engine_->debugView());
                break;
            case SDL_KEYUP:
                if (ev.key.keysym.sym == SDLK_LSHIFT || ev.key.keysym.sym == SDLK_RSHIFT) liftPinnedFingers();
                break;
            default:
                break;
        }
    }
}

void WindowBackend::waitFrame(double ms) {
    // Paces the fixed frames against real time; after a stall the rhythm
    // starts again from now rather than racing to catch up.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 step = static_cast<Uint64>(ms / 1000.0 * static_cast<double>(freq));
    Uint64 now = SDL_GetPerformanceCounter();
    // With a 20 ms step, a call 5 ms past the deadline keeps the rhythm and waits 15 ms; one 25 ms
    // past it restarts from now and waits the full 20. Zero marks the first call.
    if (nextFrame_ == 0 || now > nextFrame_ + step) nextFrame_ = now;
    nextFrame_ += step;
    while ((now = SDL_GetPerformanceCounter()) < nextFrame_) {
        const Uint64 leftMs = (nextFrame_ - now) * 1000 / freq;
        // SDL_Delay may oversleep, so it asks for 1 ms less than remains and covers the last
        // stretch with zero-length delays.
        SDL_Delay(leftMs > 1 ? static_cast<Uint32>(leftMs - 1) : 0);
    }
}

// Blocks until the player answers. Button ids are the index plus one, so onPress receives 1 for
// the first button. A dialog closed without a choice reports -1 and counts as the first button, as
// does a failure to show it.
void WindowBackend::Shell::showAlert(Alert alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < alert.buttons.size(); ++i)
        buttons.push_back({0, static_cast<int>(i + 1), alert.buttons[i].c_str()});
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, owner_.window_, alert.title.c_str(), alert.message.c_str(),
                            static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 1) {
        logLine("alert: " + alert.title + " (no dialog could be shown: " + SDL_GetError() + "; first button)");
        pressed = 1;
    }
    if (alert.onPress) alert.onPress(pressed);
}

bool WindowBackend::Shell::openURL(const std::string& url) { return openWithSystemOpener(url); }

bool openWithSystemOpener(const std::string& url) {
    // Only web addresses, passed as one argument with no shell between: an
    // address can never become an option or a command.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        logLine("system: refusing to open \"" + url + "\" (not a web address)");
        return false;
    }
    char opener[] = "xdg-open";
    // argv needs writable strings, hence the copy.
    std::string arg = url;
    char* argv[] = {opener, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        logLine("system: cannot run xdg-open for " + url);
        return false;
    }
    int status = 0;
    // Waits for the opener to exit, which yields its status and leaves no zombie process. An
    // opener ended by a signal counts as a failure.
    if (waitpid(pid, &status, 0) < 0) return false;
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) logLine("system: xdg-open could not open " + url);
    return ok;
}

}  // namespace engine
