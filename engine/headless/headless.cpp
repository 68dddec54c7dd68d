/*
 * Draws the stage with SDL's software renderer into a surface in memory, which can then be saved
 * as a PNG or read pixel by pixel. The constructor makes surface, renderer and canvas in that
 * order, each built on the one before. If the surface or the renderer fails, canvas_ stays null
 * and render() and releasePictures() do nothing.
 */
#include "engine/headless/headless.h"

#include <SDL.h>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/sdl_canvas.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : lb_(Letterbox::fit(width, height)) {
    // ARGB8888: the layout SDL's fast blitters draw into.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logLine(std::string("headless: cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, surface_);
    canvas_->setLetterbox(lb_);
    useCanvasForMeasuring(canvas_.get());
}

HeadlessBackend::~HeadlessBackend() {
    // The canvas was handed both the renderer and the surface, so it goes first; left to member
    // destruction it would outlive them.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::render(const Group& stage, bool debugView) {
    if (!canvas_) return;
    canvas_->drawFrame(stage, debugView && engine_ ? engine_->touches().touchables() : std::vector<DisplayObject*>{});
}

bool HeadlessBackend::saveFrame(const std::string& path, std::string* why) {
    std::string problem = "no frame has been drawn";
    if (surface_ && writePng(surface_, path, problem)) return true;
    logLine("headless: cannot write " + path + ": " + problem);
    if (why) *why = problem;
    return false;
}

Color HeadlessBackend::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows lie pitch bytes apart, which may be more than width * 4, so y steps in bytes before the
    // cast.
    const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

void HeadlessBackend::releasePictures(const Group& stage) {
    if (canvas_) canvas_->releasePicturesNotIn(stage);
}

std::unique_ptr<AudioDevice> HeadlessBackend::makeAudioDevice() {
    auto dev = std::make_unique<RecordingAudioDevice>();
    // The caller owns the device; audio_ only borrows it.
    audio_ = dev.get();
    return dev;
}

void HeadlessBackend::Shell::showAlert(Alert alert) {
    // Alerts wait for the script's answer; System keeps them pending.
    logLine("alert: " + alert.title + " (no dialog can be shown; first button)");
    if (alert.onPress) alert.onPress(1);
}

}  // namespace engine
