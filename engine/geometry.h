#pragma once
// Small value types shared by the whole engine: points, rectangles, colours and
// 2D affine transforms. Angles are degrees, positive clockwise (y grows down).

#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
};

struct Size {
    float w = 0;
    float h = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    // True when p lies inside; the right and bottom edges are outside.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The transform that places, turns and scales about (x, y).
    static Affine make(float x, float y, float rotationDeg, float sx, float sy);
    // this after other: applies `other` first, then this.
    Affine operator*(const Affine& other) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The inverse; a degenerate transform (a zero scale) gives nullopt-like identity flagged by ok=false.
    Affine inverse(bool* ok = nullptr) const;
};

}  // namespace engine
