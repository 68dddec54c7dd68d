#pragma once
// What the engine needs of a backend: drawing frames, input, an audio device
// and the system shell. The SDL window backend and the headless backend
// implement it over the same renderer.

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/system.h"

namespace engine {

class AudioDevice;
class Engine;
class Group;

// Where the 480x320 content area lies in a window of some size: scaled to fit
// whole and centred, with margins left over on two sides.
struct Letterbox {
    static constexpr float kContentW = 480;
    static constexpr float kContentH = 320;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Letterbox fit(int windowW, int windowH);
    // Window pixel -> content units; points in a margin land outside 0..480 x 0..320.
    Point toContent(Point window) const { return {(window.x - offsetX) / scale, (window.y - offsetY) / scale}; }
    Point toWindow(Point content) const { return {content.x * scale + offsetX, content.y * scale + offsetY}; }
};

class Backend {
public:
    virtual ~Backend() = default;
    // Called once by the engine when it is built.
    virtual void attach(Engine& engine) { engine_ = &engine; }
    // Draws the stage as the frame to show (and to save with saveFrame).
    virtual void render(const Group& stage, bool debugView) = 0;
    // Writes the last drawn frame as a PNG; false, with the reason in `why`
    // when given, unless every byte reached the file.
    virtual bool saveFrame(const std::string& path, std::string* why = nullptr) = 0;
    // The audio device to play through (a recording one when there is no sound).
    virtual std::unique_ptr<AudioDevice> makeAudioDevice() = 0;
    // The shell for alerts and opening addresses.
    virtual SystemShell& shell() = 0;
    // Window backends: handles pending window and input events.
    virtual void pumpEvents() {}
    // True when frames are paced against the wall clock.
    virtual bool realTime() const = 0;
    // Window backends: sleeps until `ms` of real time have passed since the last frame.
    virtual void waitFrame(double ms) {}
    virtual Letterbox letterbox() const = 0;
    // Frees the pictures nothing under `stage` shows any more (called as a
    // scene is left); they are loaded again when next drawn.
    virtual void releasePictures(const Group& stage) {}

protected:
    Engine* engine_ = nullptr;
};

}  // namespace engine
