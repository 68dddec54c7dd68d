#pragma once
// What a display object needs to draw itself. The SDL renderer implements it for
// both the window and the headless backend; the debug view and tests may wrap it.

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

enum class BlendMode { Normal, Add };

// An image mask: a greyscale picture whose light parts let the masked picture
// show. Its centre sits on the masked picture's centre, moved by (x, y) and
// turned and scaled about that point; outside the mask nothing shows.
struct Mask {
    std::string path;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float xScale = 1;
    float yScale = 1;
};

struct ImageDraw {
    std::string_view path;
    Rect local;                    // where the picture lies in the object's own units
    Affine world;                  // object units -> content units
    float alpha = 1;
    Color tint{};                  // multiplies the picture's colours
    BlendMode blend = BlendMode::Normal;
    const Rect* source = nullptr;  // a region of the picture (sprite frames), in sheet units
    Size sheetSize{};              // the sheet's declared size, which `source` is measured in
    const Mask* mask = nullptr;
    bool opaque = false;           // the picture has no transparent parts
    bool label = true;             // its placeholder shows the file name
};

struct TextStyle {
    std::string font;
    float size = 12;
    float wrapWidth = 0;  // 0: one line per line break
};

struct TextDraw {
    std::string_view text;
    const TextStyle* style = nullptr;
    Rect local;
    Affine world;
    float alpha = 1;
    Color color{};
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Draws a picture (or a placeholder of the same size when it is missing).
    virtual void image(const ImageDraw& d) = 0;
    // Fills a (rounded) rectangle; a stroke of width 0 draws no outline.
    virtual void rect(Rect local, const Affine& world, Color fill, float alpha, float radius = 0,
                      float strokeWidth = 0, Color stroke = {}) = 0;
    // Draws a text laid out in `local` (centred lines).
    virtual void text(const TextDraw& d) = 0;
    // Limits drawing to a rectangle of object units until the matching popClip.
    virtual void pushClip(Rect local, const Affine& world) = 0;
    virtual void popClip() = 0;
};

// Measures a text as it will be drawn, in content units. The backend installs
// the real measurer; without one, an estimate keeps layout and hit tests sane.
Size measureText(const TextStyle& style, std::string_view text);
void setTextMeasurer(Size (*measurer)(const TextStyle&, std::string_view));

}  // namespace engine
