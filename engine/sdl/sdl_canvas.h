#pragma once
// The renderer both backends share: draws the display tree through an
// SDL_Renderer (a window's, or a software one over a surface) at the
// letter-box transform, with pictures, sprite sheets, masks, texts, placeholders
// for missing pictures and the debug view's outlines.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/canvas.h"
#include "engine/fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class DisplayObject;
class Group;

class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Sets where content units land in the output, and so which pictures
    // ("@2" at a scale of 1.6 or more) and font sizes are used.
    void setLetterbox(const Letterbox& lb);
    const Letterbox& letterbox() const { return lb_; }

    // Draws a whole frame: the stage, then the outlines of `outlined` (the
    // debug view), then a ring at each content point of `heldFingers`, and shows it.
    void drawFrame(const Group& stage, const std::vector<DisplayObject*>& outlined,
                   const std::vector<Point>& heldFingers = {});
    // Clears the output to black and starts a frame.
    void beginFrame();
    // Draws the outline and owner's name of each touchable object.
    void drawDebugOutlines(const std::vector<DisplayObject*>& objects);
    // Draws a small ring around each content point.
    void drawFingerRings(const std::vector<Point>& points);
    // Frees textures not used for a while (texts change often).
    void endFrame();

    void image(const ImageDraw& d) override;
    void rect(Rect local, const Affine& world, Color fill, float alpha, float radius, float strokeWidth,
              Color stroke) override;
    void text(const TextDraw& d) override;
    void pushClip(Rect local, const Affine& world) override;
    void popClip() override;

    // Measures a text in content units as text() would lay it out.
    Size measure(const TextStyle& style, std::string_view text);

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for masks
        int w = 0, h = 0;
        bool missing = false;
        bool highRes = false;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Masked {
        SDL_Texture* texture = nullptr;
        std::string params;
    };

    // The picture loaded for a use of `display` content units (0 when unknown),
    // scaled down first when it is far larger than that or than the renderer takes.
    Picture& picture(std::string_view path, Size display = {});
    SDL_Surface* fitForUse(SDL_Surface* s, std::string_view path, Size display);
    TTF_Font* font(const std::string& family, int pixelSize);
    TextTexture* textTexture(const TextStyle& style, std::string_view text, int pixelSize);
    void quad(SDL_Texture* tex, const Point corners[4], const float uv[4], Color c, float alpha);
    void placeholder(const ImageDraw& d);
    SDL_Texture* maskedTexture(const ImageDraw& d, Picture& pic);
    Point toWindow(const Affine& world, Point local) const;
    float pixelScale() const { return lb_.scale; }

    SDL_Renderer* r_;
    Letterbox lb_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, TextTexture> texts_;
    std::map<std::string, Masked> masked_;
    std::vector<SDL_Rect> clips_;
    std::uint64_t frame_ = 0;
};

// Makes measureText use this canvas (null: the built-in estimate).
void useCanvasForMeasuring(SdlCanvas* canvas);

// Initialises SDL_image and SDL_ttf once per process (safe to call again).
bool initMediaLibraries();

// Writes a surface as a PNG file; false with the reason in `why` unless every
// byte reached the file (a full disk, a file-size limit, a missing folder). A
// regular file left half-written is removed.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace engine
