#pragma once
// The window backend: an SDL window (resizable, 960x640 at first) with the
// content area letter-boxed in it, SDL_mixer sound, real time.
//
// Input: the mouse is finger 1; real touch screens give their own fingers (the
// mouse events SDL may copy from them are dropped). Releasing the mouse button
// with Shift held leaves that finger down where it is, marked by a ring, so
// the next press is another finger (puzzles that need several fingers held at
// once); letting go of Shift lifts the fingers left down. F2 stands in for
// shaking the device; F1 switches the debug view of touchable zones.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {

class SdlCanvas;

class WindowBackend : public Backend {
public:
    WindowBackend(const std::string& title, int width = 960, int height = 640);
    ~WindowBackend() override;
    // False when no window could be opened.
    bool ok() const { return renderer_ != nullptr; }

    void render(const Group& stage, bool debugView) override;
    bool saveFrame(const std::string& path, std::string* why = nullptr) override;
    std::unique_ptr<AudioDevice> makeAudioDevice() override;
    SystemShell& shell() override { return shell_; }
    void pumpEvents() override;
    bool realTime() const override { return true; }
    void waitFrame(double ms) override;
    Letterbox letterbox() const override;
    void releasePictures(const Group& stage) override;

private:
    class Shell : public SystemShell {
    public:
        explicit Shell(WindowBackend& owner) : owner_(owner) {}
        void showAlert(Alert alert) override;
        bool openURL(const std::string& url) override;

    private:
        WindowBackend& owner_;
    };

    Point mouseToContent(int x, int y) const;
    int freeFingerId() const;
    void liftPinnedFingers();

    Shell shell_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    bool shown_ = false;
    bool suspended_ = false;
    Uint64 nextFrame_ = 0;
    // The mouse's finger while a button is down (0: none).
    int mouseFinger_ = 0;
    // Fingers left down with Shift: id -> where they are.
    std::map<int, Point> pinned_;
    // Touch-screen fingers: SDL finger id -> our id.
    std::map<SDL_FingerID, int> touchFingers_;
};

// Opens `url` (http or https only) with the desktop's opener, without a shell.
// True when the opener ran and reported success.
bool openWithSystemOpener(const std::string& url);

}  // namespace engine
