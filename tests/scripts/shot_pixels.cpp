// Checks the colours of a shot a script run saved, so that a script test can
// say what a frame must show:
//   shot_pixels FILE X Y W H has|lacks RRGGBB
// `has`: some pixel of the rectangle (output pixels, left, top, width, height)
// is within kTolerance of the colour on every channel; `lacks`: none is.
// Exit 0 when that holds, 1 when not (with the colours seen), 2 for a file
// that cannot be read or a malformed check.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Wide enough for an outline or a fill drawn slightly see-through over the
// background, narrow enough to tell the demo's colours apart.
constexpr int kTolerance = 24;

struct Rgb {
    int r, g, b;
};

bool parseColour(const std::string& hex, Rgb& out) {
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const long v = std::strtol(hex.c_str(), nullptr, 16);
    out = {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    return true;
}

bool parseInt(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

bool near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

}  // namespace

int main(int argc, char** argv) {
    int x = 0, y = 0, w = 0, h = 0;
    Rgb want{};
    const std::string mode = argc == 8 ? argv[6] : "";
    if (argc != 8 || !parseInt(argv[2], x) || !parseInt(argv[3], y) || !parseInt(argv[4], w) ||
        !parseInt(argv[5], h) || w <= 0 || h <= 0 || (mode != "has" && mode != "lacks") ||
        !parseColour(argv[7], want)) {
        std::fprintf(stderr, "usage: shot_pixels FILE X Y W H has|lacks RRGGBB\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "shot_pixels: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        std::fprintf(stderr, "shot_pixels: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 2;
    }
    if (x < 0 || y < 0 || x + w > s->w || y + h > s->h) {
        std::fprintf(stderr, "shot_pixels: %d,%d %dx%d lies outside the %dx%d shot %s\n", x, y, w, h, s->w, s->h,
                     argv[1]);
        SDL_FreeSurface(s);
        return 2;
    }
    int matching = 0;
    std::map<unsigned, int> seen;  // colour -> pixels, for the report
    for (int py = y; py < y + h; ++py) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + py * s->pitch;
        for (int px = x; px < x + w; ++px) {
            const Uint8* p = row + px * 4;
            const Rgb c{p[0], p[1], p[2]};
            if (near(c, want)) ++matching;
            ++seen[(static_cast<unsigned>(c.r) << 16) | (static_cast<unsigned>(c.g) << 8) | c.b];
        }
    }
    SDL_FreeSurface(s);
    const bool ok = mode == "has" ? matching > 0 : matching == 0;
    if (ok) return 0;
    std::fprintf(stderr, "%s: %d,%d %dx%d %s %s, but %d of its pixels match; colours seen:", argv[1], x, y, w, h,
                 mode.c_str(), argv[7], matching);
    int listed = 0;
    for (const auto& [colour, count] : seen) {
        if (++listed > 8) break;
        std::fprintf(stderr, " %06x x%d", colour, count);
    }
    std::fprintf(stderr, "\n");
    return 1;
}
