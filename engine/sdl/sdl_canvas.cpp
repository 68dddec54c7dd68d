#include "engine/sdl/sdl_canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::uint64_t kTextKeepFrames = 90;
// The largest picture side handed to a renderer that names no limit of its own
// (the game's largest, a map at "@2", is under half of it).
constexpr int kLargestTexture = 4096;

std::map<std::string, std::vector<std::string>>& aliases() {
    static std::map<std::string, std::vector<std::string>> a;
    return a;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Asks fontconfig for a family; returns the file only when the family it
// found is the one asked for (fontconfig always finds *something*).
std::string exactFontFile(const std::string& family) {
    // fontconfig's configuration lives until exit; FcFini frees it so leak
    // checkers see a clean exit.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    if (!ready) return {};
    std::string file;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        bool same = false;
        FcChar8* fam = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            if (lower(reinterpret_cast<const char*>(fam)) == lower(family)) same = true;
        FcChar8* path = nullptr;
        if (same && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

SDL_Surface* loadRgba(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return conv;
}

std::string highResName(std::string_view path) {
    const std::string p(path);
    const auto dot = p.find_last_of('.');
    const auto slash = p.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return p + "@2";
    return p.substr(0, dot) + "@2" + p.substr(dot);
}

// JPEG pictures have no transparency.
bool isJpeg(std::string_view path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    std::string ext(path.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "jpg" || ext == "jpeg";
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f)); }

SdlCanvas* g_measuring = nullptr;

Size measureWithCanvas(const TextStyle& style, std::string_view text) {
    return g_measuring ? g_measuring->measure(style, text) : Size{};
}

}  // namespace

void setFontAliases(std::map<std::string, std::vector<std::string>> a) { aliases() = std::move(a); }

std::string fontFileFor(const std::string& family) {
    static std::map<std::string, std::string> found;
    if (auto it = found.find(family); it != found.end()) return it->second;
    std::string file = exactFontFile(family);
    if (file.empty()) {
        if (auto it = aliases().find(family); it != aliases().end())
            for (const auto& alt : it->second)
                if (file = exactFontFile(alt); !file.empty()) break;
    }
    if (file.empty()) file = exactFontFile(kFallbackFamily);
    if (file.empty() && std::filesystem::exists(kFallbackFile)) file = kFallbackFile;
    if (file.empty()) logOnce("font-missing:" + family, "font: no font file found for \"" + family + "\"");
    found[family] = file;
    return file;
}

bool initMediaLibraries() {
    static bool ok = [] {
        const int img = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        if (!(img & IMG_INIT_PNG)) logLine(std::string("graphics: PNG support unavailable: ") + IMG_GetError());
        if (TTF_Init() != 0) {
            logLine(std::string("font: SDL_ttf failed: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

void useCanvasForMeasuring(SdlCanvas* canvas) {
    g_measuring = canvas;
    setTextMeasurer(canvas ? &measureWithCanvas : nullptr);
}

// ---------------------------------------------------------------- PNG files

namespace {

// A write-only SDL stream that grows a byte string: the PNG is made whole in
// memory first, so that writing it to the file is one checked step.
SDL_RWops* memoryWriter(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(static_cast<std::string*>(r->hidden.unknown.data1)->size());
        // Only telling where the end is: the writer appends and never goes back.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return end;
        return SDL_SetError("a PNG in memory cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string& why) {
    std::string png;
    SDL_RWops* rw = memoryWriter(png);
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) {
        why = std::string("cannot encode the PNG: ") + IMG_GetError();
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    int err = 0;
    std::string_view rest = png;
    while (!rest.empty() && err == 0) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) err = n < 0 ? errno : EIO;
        else rest.remove_prefix(static_cast<std::size_t>(n));
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return true;
    why = std::strerror(err);
    // A half-written picture would pass for a shot; a device at the path stays.
    if (regular) ::unlink(path.c_str());
    return false;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : r_(renderer) {
    initMediaLibraries();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    if (g_measuring == this) useCanvasForMeasuring(nullptr);
    for (auto& [k, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, m] : masked_)
        if (m.texture) SDL_DestroyTexture(m.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

void SdlCanvas::setLetterbox(const Letterbox& lb) {
    const bool wasHigh = lb_.scale >= 1.6f;
    lb_ = lb;
    if (wasHigh != (lb_.scale >= 1.6f)) {
        // The other set of pictures applies now, and masked copies were made
        // from the old ones (at their size).
        for (auto& [k, p] : pictures_) {
            if (p.texture) SDL_DestroyTexture(p.texture);
            if (p.pixels) SDL_FreeSurface(p.pixels);
        }
        pictures_.clear();
        for (auto& [k, m] : masked_)
            if (m.texture) SDL_DestroyTexture(m.texture);
        masked_.clear();
    }
}

void SdlCanvas::drawFrame(const Group& stage, const std::vector<DisplayObject*>& outlined,
                          const std::vector<Point>& heldFingers) {
    beginFrame();
    stage.draw(*this, Affine{}, 1);
    if (!outlined.empty()) drawDebugOutlines(outlined);
    if (!heldFingers.empty()) drawFingerRings(heldFingers);
    endFrame();
    SDL_RenderPresent(r_);
}

void SdlCanvas::beginFrame() {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
}

void SdlCanvas::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

SdlCanvas::Picture& SdlCanvas::picture(std::string_view path, Size display) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    Picture pic;
    SDL_Surface* s = nullptr;
    if (lb_.scale >= 1.6f) {
        const std::string hi = highResName(path);
        if (assetExists(hi)) {
            s = loadRgba(assetPath(hi));
            pic.highRes = s != nullptr;
        }
    }
    if (!s && assetExists(path)) {
        s = loadRgba(assetPath(path));
        if (!s) logOnce("picture-bad:" + std::string(path),
                        "graphics: cannot decode picture " + std::string(path) + ": " + IMG_GetError());
    }
    bool refused = false;  // logged as such by fitForUse
    if (s) {
        const int loadedW = s->w, loadedH = s->h;
        SDL_Surface* fitted = fitForUse(s, path, display);  // frees `s` when it makes another or refuses
        refused = fitted == nullptr;
        if (fitted) {
            pic.texture = SDL_CreateTextureFromSurface(r_, fitted);
            pic.w = fitted->w;
            pic.h = fitted->h;
            // A scaled copy stays as the pixels masks read, which the file's are not.
            if (pic.w != loadedW || pic.h != loadedH) pic.pixels = fitted;
            else SDL_FreeSurface(fitted);
        }
    }
    if (!pic.texture) {
        pic.missing = true;
        if (!refused)
            logOnce("picture-missing:" + std::string(path),
                    "graphics: missing picture " + std::string(path) + " (drawn as a placeholder)");
    }
    return pictures_.emplace(std::string(path), pic).first->second;
}

// ---------------------------------------------------------------- oversized pictures

namespace {

// A side of a picture for its use: kept while it is at most twice the "@2"
// size (four times the display size) and within what the renderer takes,
// otherwise the "@2" size, which is all any output shows of it.
int fittedSide(int have, float display, int largest) {
    const bool farTooLarge = display > 0 && static_cast<float>(have) > 4 * display;
    if (!farTooLarge && have <= largest) return have;
    const int atTwo = display > 0 ? static_cast<int>(std::ceil(2 * display)) : largest;
    return std::clamp(atTwo, 1, largest);
}

}  // namespace

SDL_Surface* SdlCanvas::fitForUse(SDL_Surface* s, std::string_view path, Size display) {
    // SDL's software renderer (the headless one, and the window's fallback)
    // crashes drawing a texture far taller than the place it fills, and no
    // renderer takes one past its limits; the software one names none.
    SDL_RendererInfo info{};
    int largest = kLargestTexture;
    if (SDL_GetRendererInfo(r_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        largest = std::min(info.max_texture_width, info.max_texture_height);
    const int w = fittedSide(s->w, display.w, largest), h = fittedSide(s->h, display.h, largest);
    if (w == s->w && h == s->h) return s;

    const std::string size = std::to_string(s->w) + "x" + std::to_string(s->h);
    const std::string use = display.w > 0 && display.h > 0
                                ? "its use at " + std::to_string(static_cast<int>(std::ceil(display.w))) + "x" +
                                      std::to_string(static_cast<int>(std::ceil(display.h)))
                                : "what the renderer takes";
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) == 0) {
        logOnce("picture-scaled:" + std::string(path), "graphics: picture " + std::string(path) + " is " + size +
                                                           ", far larger than " + use + "; scaled down to " +
                                                           std::to_string(w) + "x" + std::to_string(h));
        SDL_FreeSurface(s);
        return out;
    }
    logOnce("picture-refused:" + std::string(path), "graphics: picture " + std::string(path) + " is " + size +
                                                        ", far larger than " + use +
                                                        ", and cannot be scaled down (" + SDL_GetError() +
                                                        "); drawn as a placeholder");
    if (out) SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    return nullptr;
}

Point SdlCanvas::toWindow(const Affine& world, Point local) const { return lb_.toWindow(world.apply(local)); }

void SdlCanvas::quad(SDL_Texture* tex, const Point c[4], const float uv[4], Color col, float alpha) {
    const SDL_Color vc{col.r, col.g, col.b, toByte(col.a * alpha)};
    SDL_Vertex v[4];
    const float us[4] = {uv[0], uv[2], uv[0], uv[2]};
    const float vs[4] = {uv[1], uv[1], uv[3], uv[3]};
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{c[i].x, c[i].y}, vc, {us[i], vs[i]}};
    static const int idx[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

void SdlCanvas::image(const ImageDraw& d) {
    // A sheet's frames are cut from its declared size; without one its use is unknown.
    const Size use = d.source ? d.sheetSize : Size{std::fabs(d.local.w), std::fabs(d.local.h)};
    Picture& pic = picture(d.path, use);
    if (pic.missing) {
        placeholder(d);
        return;
    }
    SDL_Texture* tex = pic.texture;
    if (d.mask) tex = maskedTexture(d, pic);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, d.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const Rect& l = d.local;
    const Point c[4] = {toWindow(d.world, {l.x, l.y}), toWindow(d.world, {l.x + l.w, l.y}),
                        toWindow(d.world, {l.x, l.y + l.h}), toWindow(d.world, {l.x + l.w, l.y + l.h})};
    float uv[4] = {0, 0, 1, 1};
    if (d.source) {
        // Sheet rectangles are in the sheet's declared units, whatever its real
        // resolution; without a declared size, in the pixels of the plain sheet.
        const float res = pic.highRes ? 2.0f : 1.0f;
        const float sw = d.sheetSize.w > 0 ? d.sheetSize.w : static_cast<float>(pic.w) / res;
        const float sh = d.sheetSize.h > 0 ? d.sheetSize.h : static_cast<float>(pic.h) / res;
        uv[0] = d.source->x / sw;
        uv[1] = d.source->y / sh;
        uv[2] = (d.source->x + d.source->w) / sw;
        uv[3] = (d.source->y + d.source->h) / sh;
    }
    quad(tex, c, uv, d.tint, d.alpha);
}

void SdlCanvas::placeholder(const ImageDraw& d) {
    // A tinted box of the picture's display size with its file name in the
    // top-left corner (clear of any text drawn over the picture), so the game
    // can be played and read without its art. The stand-in of a picture with
    // no transparency (a JPEG, or one the game marks opaque) is solid, as the
    // picture would be; others let what lies beneath show through.
    std::uint32_t h = 2166136261u;
    for (char ch : d.path) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    const Uint8 alpha = d.opaque || isJpeg(d.path) ? 255 : 150;
    const Color fill{static_cast<Uint8>(60 + (h & 0x7F)), static_cast<Uint8>(60 + ((h >> 8) & 0x7F)),
                     static_cast<Uint8>(60 + ((h >> 16) & 0x7F)), alpha};
    rect(d.local, d.world, fill, d.alpha, 0, 1, Color{230, 230, 230, 200});
    const std::string label = std::filesystem::path(std::string(d.path)).filename().string();
    // One line when the name fits the box, else wrapped to its width.
    TextStyle style{kFallbackFamily, std::clamp(d.local.h / 4, 6.0f, 11.0f), 0};
    Size s = measure(style, label);
    if (s.w > d.local.w - 4) {
        style.wrapWidth = std::max(0.0f, d.local.w - 4);
        s = measure(style, label);
    }
    TextDraw t;
    t.text = label;
    t.style = &style;
    // The corner of the part on screen: a scene's picture bleeds past the
    // content area's top-left corner.
    Point corner{d.local.x, d.local.y};
    const Affine& w = d.world;
    if (w.b == 0 && w.c == 0 && w.a > 0 && w.d > 0) {
        corner.x = std::clamp(-w.tx / w.a, d.local.x, std::max(d.local.x, d.local.x + d.local.w - s.w - 2));
        corner.y = std::clamp(-w.ty / w.d, d.local.y, std::max(d.local.y, d.local.y + d.local.h - s.h - 1));
    }
    t.local = {corner.x + 2, corner.y + 1, s.w, s.h};
    t.world = d.world;
    t.alpha = d.alpha;
    t.color = Color{255, 255, 255, 255};
    text(t);
}

SDL_Texture* SdlCanvas::maskedTexture(const ImageDraw& d, Picture& pic) {
    const Mask& m = *d.mask;
    Picture& mp = picture(m.path);
    if (mp.missing) return pic.texture;  // no mask to apply: show the picture whole
    auto load = [&](Picture& p, std::string_view path) {
        if (p.pixels) return;
        const std::string file = p.highRes ? highResName(path) : std::string(path);
        p.pixels = loadRgba(assetPath(file));
    };
    load(pic, d.path);
    load(mp, m.path);
    if (!pic.pixels || !mp.pixels) return pic.texture;

    char buf[160];
    std::snprintf(buf, sizeof buf, "%.3f|%.3f|%.3f|%.3f|%.3f|%.2f|%.2f", m.x, m.y, m.rotation, m.xScale, m.yScale,
                  d.local.w, d.local.h);
    const std::string key = std::string(d.path) + "|" + m.path;
    Masked& out = masked_[key];
    if (out.texture && out.params == buf) return out.texture;
    if (!out.texture)
        out.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, pic.w, pic.h);
    if (!out.texture) return pic.texture;
    out.params = buf;

    // Each output pixel, as a point about the picture's centre in display
    // units, is carried into the mask's own pixels; light mask pixels keep it.
    const float res = mp.highRes ? 2.0f : 1.0f;
    const float maskW = mp.w / res, maskH = mp.h / res;
    const double rad = -m.rotation * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    const float sx = m.xScale == 0 ? 1e-6f : m.xScale, sy = m.yScale == 0 ? 1e-6f : m.yScale;
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out.texture, nullptr, &dst, &pitch) != 0) return pic.texture;
    const auto* src = static_cast<const Uint8*>(pic.pixels->pixels);
    const auto* msk = static_cast<const Uint8*>(mp.pixels->pixels);
    for (int py = 0; py < pic.h; ++py) {
        auto* row = static_cast<Uint8*>(dst) + py * pitch;
        const Uint8* srow = src + py * pic.pixels->pitch;
        const float ly = (py + 0.5f) / pic.h * d.local.h - d.local.h / 2 - m.y;
        for (int px = 0; px < pic.w; ++px) {
            const float lx = (px + 0.5f) / pic.w * d.local.w - d.local.w / 2 - m.x;
            const float mx = (lx * cs - ly * sn) / sx + maskW / 2;
            const float my = (lx * sn + ly * cs) / sy + maskH / 2;
            Uint8 lum = 0;
            const int ux = static_cast<int>(std::floor(mx * res)), uy = static_cast<int>(std::floor(my * res));
            if (ux >= 0 && uy >= 0 && ux < mp.w && uy < mp.h) lum = msk[uy * mp.pixels->pitch + ux * 4];
            row[px * 4 + 0] = srow[px * 4 + 0];
            row[px * 4 + 1] = srow[px * 4 + 1];
            row[px * 4 + 2] = srow[px * 4 + 2];
            row[px * 4 + 3] = static_cast<Uint8>(srow[px * 4 + 3] * lum / 255);
        }
    }
    SDL_UnlockTexture(out.texture);
    return out.texture;
}

void SdlCanvas::rect(Rect l, const Affine& world, Color fill, float alpha, float radius, float strokeWidth,
                     Color stroke) {
    // The outline of the shape, corner arcs included.
    std::vector<Point> ring;
    const float rr = std::clamp(radius, 0.0f, std::min(l.w, l.h) / 2);
    if (rr <= 0) {
        ring = {{l.x, l.y}, {l.x + l.w, l.y}, {l.x + l.w, l.y + l.h}, {l.x, l.y + l.h}};
    } else {
        const Point centres[4] = {{l.x + l.w - rr, l.y + rr},
                                  {l.x + l.w - rr, l.y + l.h - rr},
                                  {l.x + rr, l.y + l.h - rr},
                                  {l.x + rr, l.y + rr}};
        constexpr int kSeg = 6;
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i <= kSeg; ++i) {
                const double a = (-90.0 + 90.0 * c + 90.0 * i / kSeg) * 3.14159265358979323846 / 180.0;
                ring.push_back({centres[c].x + rr * static_cast<float>(std::cos(a)),
                                centres[c].y + rr * static_cast<float>(std::sin(a))});
            }
        }
    }
    if (fill.a > 0) {
        const SDL_Color vc{fill.r, fill.g, fill.b, toByte(fill.a * alpha)};
        std::vector<SDL_Vertex> v;
        v.reserve(ring.size() + 1);
        const Point centre = toWindow(world, {l.x + l.w / 2, l.y + l.h / 2});
        v.push_back({{centre.x, centre.y}, vc, {0, 0}});
        for (const Point& p : ring) {
            const Point w = toWindow(world, p);
            v.push_back({{w.x, w.y}, vc, {0, 0}});
        }
        std::vector<int> idx;
        const int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            idx.push_back(0);
            idx.push_back(1 + i);
            idx.push_back(1 + (i + 1) % n);
        }
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }
    if (strokeWidth > 0 && stroke.a > 0) {
        const int n = static_cast<int>(ring.size());
        const float half = strokeWidth / 2;
        const float uv[4] = {0, 0, 1, 1};
        for (int i = 0; i < n; ++i) {
            const Point a = toWindow(world, ring[i]), b = toWindow(world, ring[(i + 1) % n]);
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len <= 0) continue;
            const float k = std::max(1.0f, half * pixelScale());
            const float nx = -dy / len * k, ny = dx / len * k;
            const Point c[4] = {{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}};
            quad(nullptr, c, uv, stroke, alpha);
        }
    }
}

TTF_Font* SdlCanvas::font(const std::string& family, int pixelSize) {
    const std::string key = family + "|" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string file = fontFileFor(family);
    if (!file.empty()) f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) logOnce("font-open:" + family, "font: cannot open a font for \"" + family + "\"");
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[key] = f;
    return f;
}

SdlCanvas::TextTexture* SdlCanvas::textTexture(const TextStyle& style, std::string_view txt, int pixelSize) {
    const float scale = static_cast<float>(pixelSize) / std::max(1.0f, style.size);
    const int wrapPx = style.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.wrapWidth * scale))) : 0;
    std::string key = style.font + "|" + std::to_string(pixelSize) + "|" + std::to_string(wrapPx) + "|";
    key.append(txt);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture t;
        if (TTF_Font* f = font(style.font, pixelSize)) {
            const std::string s(txt);
            SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, wrapPx);
            if (surf) {
                t.texture = SDL_CreateTextureFromSurface(r_, surf);
                t.w = surf->w;
                t.h = surf->h;
                SDL_FreeSurface(surf);
            }
        }
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

Size SdlCanvas::measure(const TextStyle& style, std::string_view txt) {
    // Layout is measured at content size, so it does not change with the window.
    if (txt.empty()) return {};
    const int px = std::max(1, static_cast<int>(std::lround(style.size)));
    TextTexture* t = textTexture(style, txt, px);
    if (!t->texture) return {};
    return {static_cast<float>(t->w) * style.size / px, static_cast<float>(t->h) * style.size / px};
}

void SdlCanvas::text(const TextDraw& d) {
    if (d.text.empty() || !d.style) return;
    const int px = std::max(1, static_cast<int>(std::lround(d.style->size * pixelScale())));
    TextTexture* t = textTexture(*d.style, d.text, px);
    if (!t->texture) return;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    // Centre the sharp texture on the measured box.
    const float w = t->w / pixelScale() * (d.style->size * pixelScale() / px);
    const float h = t->h / pixelScale() * (d.style->size * pixelScale() / px);
    const float x0 = d.local.x + (d.local.w - w) / 2, y0 = d.local.y + (d.local.h - h) / 2;
    const Point c[4] = {toWindow(d.world, {x0, y0}), toWindow(d.world, {x0 + w, y0}), toWindow(d.world, {x0, y0 + h}),
                        toWindow(d.world, {x0 + w, y0 + h})};
    const float uv[4] = {0, 0, 1, 1};
    quad(t->texture, c, uv, d.color, d.alpha);
}

void SdlCanvas::pushClip(Rect l, const Affine& world) {
    const Point pts[4] = {toWindow(world, {l.x, l.y}), toWindow(world, {l.x + l.w, l.y}),
                          toWindow(world, {l.x, l.y + l.h}), toWindow(world, {l.x + l.w, l.y + l.h})};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    SDL_RenderSetClipRect(r_, &clips_.back());
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    SDL_RenderSetClipRect(r_, clips_.empty() ? nullptr : &clips_.back());
}

void SdlCanvas::drawDebugOutlines(const std::vector<DisplayObject*>& objects) {
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    TextStyle style{kFallbackFamily, 7, 0};
    for (const DisplayObject* o : objects) {
        const Rect b = o->localBounds();
        const Affine w = o->worldTransform();
        rect(b, w, Color{0, 0, 0, 0}, 1, 0, 1, Color{255, 0, 255, 230});
        std::string label = o->name;
        for (const DisplayObject* p = o->parent(); label.empty() && p; p = p->parent()) label = p->name;
        if (label.empty()) continue;
        const Point tl = w.apply({b.x, b.y});
        const Size s = measure(style, label);
        TextDraw t;
        t.text = label;
        t.style = &style;
        t.local = {tl.x + 1, tl.y + 1, s.w, s.h};
        t.world = Affine{};
        t.color = Color{255, 180, 255, 255};
        rect(t.local, t.world, Color{0, 0, 0, 160}, 1, 0, 0, Color{});
        text(t);
    }
}

void SdlCanvas::drawFingerRings(const std::vector<Point>& points) {
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    constexpr float kRadius = 9;
    for (const Point& p : points) {
        const Rect ring{p.x - kRadius, p.y - kRadius, 2 * kRadius, 2 * kRadius};
        rect(ring, Affine{}, Color{0, 0, 0, 0}, 1, kRadius, 3, Color{0, 0, 0, 160});
        rect(ring, Affine{}, Color{0, 0, 0, 0}, 1, kRadius, 1.5f, Color{255, 255, 255, 230});
    }
}

}  // namespace engine
