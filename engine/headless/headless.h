#pragma once
// The headless backend: no window and no sound device. The clock moves only
// when the test (or the script driver) steps it; frames are drawn with the
// software renderer only when asked for, so a test can save what a player sees.

#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlCanvas;
class RecordingAudioDevice;

class HeadlessBackend : public Backend {
public:
    // Draws into an off-screen picture of the given size (the content area
    // letter-boxed in it, as in a window of that size).
    explicit HeadlessBackend(int width = 480, int height = 320);
    ~HeadlessBackend() override;

    void render(const Group& stage, bool debugView) override;
    bool saveFrame(const std::string& path, std::string* why = nullptr) override;
    std::unique_ptr<AudioDevice> makeAudioDevice() override;
    SystemShell& shell() override { return shell_; }
    bool realTime() const override { return false; }
    Letterbox letterbox() const override { return lb_; }
    void releasePictures(const Group& stage) override;

    // The recording audio device the engine plays through.
    RecordingAudioDevice* audioDevice() const { return audio_; }
    // Colour of one pixel of the last frame (output pixels, not content units).
    Color pixel(int x, int y) const;

private:
    class Shell : public SystemShell {
    public:
        void showAlert(Alert alert) override;
        bool openURL(const std::string& url) override { return true; }
    };
    Shell shell_;
    Letterbox lb_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    RecordingAudioDevice* audio_ = nullptr;
};

}  // namespace engine
