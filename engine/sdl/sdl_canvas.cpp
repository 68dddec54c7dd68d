#include "engine/sdl/sdl_canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <set>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/picture_header.h"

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

// The most pixels a picture file is decoded at: the largest texture's square
// (64 MiB at four bytes a pixel, and as much again for its copy in the
// blitters' layout). No picture is kept larger, so a file past it would hold
// far more memory, for far longer, than anything it can show.
constexpr std::int64_t kLargestDecode = std::int64_t{kLargestTexture} * kLargestTexture;

// Decodes a PNG or JPEG picture into ARGB8888, the layout SDL's fast blitters
// are made for. Its size is read from its header first, and a picture past
// kLargestDecode is refused before any pixel is decoded. Null, with the
// reason logged once, for a picture refused or undecodable.
SDL_Surface* loadArgb(std::string_view path) {
    const std::string file = assetPath(path);
    const PictureHeader head = readPictureHeader(file);
    if (!head.problem.empty()) {
        logOnce("picture-bad:" + std::string(path),
                "graphics: cannot decode picture " + std::string(path) + ": " + head.problem + " (drawn as a placeholder)");
        return nullptr;
    }
    if (std::int64_t{head.w} * head.h > kLargestDecode) {
        logOnce("picture-refused:" + std::string(path),
                "graphics: picture " + std::string(path) + " is " + std::to_string(head.w) + "x" +
                    std::to_string(head.h) + ", more pixels than the " + std::to_string(kLargestTexture) + "x" +
                    std::to_string(kLargestTexture) + " a picture is decoded at; not decoded, drawn as a placeholder");
        return nullptr;
    }
    SDL_Surface* raw = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        raw = head.format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
    }
    SDL_Surface* conv = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (!conv)
        logOnce("picture-bad:" + std::string(path), "graphics: cannot decode picture " + std::string(path) + ": " +
                                                        IMG_GetError() + " (drawn as a placeholder)");
    if (raw) SDL_FreeSurface(raw);
    return conv;
}

bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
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

// x / 255 for products of two bytes, without a division.
inline Uint32 div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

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

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void pngChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// A 32-bit surface as PNG bytes, with fast compression (frames are saved
// often by scripts and tests).
bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& png, std::string& why) {
    if (!surface) {
        why = "no picture to save";
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        why = SDL_GetError();
        return false;
    }
    // Rows of RGBA bytes, each after its filter byte (none).
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<unsigned char> rows((rowBytes + 1) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        unsigned char* row = &rows[(rowBytes + 1) * y];
        row[0] = 0;
        std::memcpy(row + 1, static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(rgba->w));
    putBigEndian(header, static_cast<std::uint32_t>(rgba->h));
    for (const unsigned char b : {8, 6, 0, 0, 0}) header.push_back(b);  // 8-bit RGBA, no interlace
    SDL_FreeSurface(rgba);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
        why = "cannot compress the picture";
        return false;
    }
    png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    pngChunk(png, "IHDR", header.data(), header.size());
    pngChunk(png, "IDAT", packed.data(), packedSize);
    pngChunk(png, "IEND", nullptr, 0);
    return true;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path, std::string& why) {
    std::vector<unsigned char> png;
    if (!encodePng(surface, png, why)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    int err = 0;
    std::string_view rest(reinterpret_cast<const char*>(png.data()), png.size());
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

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* target)
    : r_(renderer), target_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr) {
    initMediaLibraries();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    if (g_measuring == this) useCanvasForMeasuring(nullptr);
    for (auto& [k, p] : pictures_) freePicture(p);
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
        for (auto& [k, p] : pictures_) freePicture(p);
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
            s = loadArgb(hi);
            pic.highRes = s != nullptr;
        }
    }
    bool refused = false;  // logged as such by loadArgb or fitForUse
    if (!s && assetExists(path)) {
        s = loadArgb(path);
        refused = s == nullptr;
    }
    if (s) {
        const int loadedW = s->w, loadedH = s->h;
        SDL_Surface* fitted = fitForUse(s, path, display);  // frees `s` when it makes another or refuses
        refused = fitted == nullptr;
        if (fitted) {
            pic.texture = SDL_CreateTextureFromSurface(r_, fitted);
            pic.w = fitted->w;
            pic.h = fitted->h;
            pic.opaque = allOpaque(fitted);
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

void SdlCanvas::freePicture(Picture& pic) {
    if (pic.texture) SDL_DestroyTexture(pic.texture);
    if (pic.pixels) SDL_FreeSurface(pic.pixels);
    pic = Picture{};
}

void SdlCanvas::releasePicturesNotIn(const Group& root) {
    std::set<std::string, std::less<>> shown;
    std::vector<const Group*> groups{&root};
    while (!groups.empty()) {
        const Group* g = groups.back();
        groups.pop_back();
        for (const auto& c : g->children()) {
            if (c->isGroup()) {
                groups.push_back(static_cast<const Group*>(c.get()));
            } else if (const auto* img = dynamic_cast<const Image*>(c.get())) {
                shown.insert(img->path());
                if (const Mask* m = img->mask()) shown.insert(m->path);
            } else if (const auto* sprite = dynamic_cast<const Sprite*>(c.get())) {
                shown.insert(sprite->sheetPath());
            }
        }
    }
    for (auto it = masked_.begin(); it != masked_.end();) {
        if (shown.count(it->second.picture) && shown.count(it->second.mask)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = masked_.erase(it);
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (shown.count(it->first)) {
            ++it;
            continue;
        }
        freePicture(it->second);
        it = pictures_.erase(it);
    }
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
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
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

Affine SdlCanvas::windowTransform(const Affine& w) const {
    const float s = lb_.scale;
    return Affine{w.a * s, w.b * s, w.c * s, w.d * s, w.tx * s + lb_.offsetX, w.ty * s + lb_.offsetY};
}

void SdlCanvas::copy(const Copy& c) {
    if (!c.texture || c.source.w <= 0 || c.source.h <= 0) return;
    const Uint8 alpha = toByte(c.mod.a * c.alpha);
    if (alpha == 0) return;
    const Affine m = windowTransform(c.world);
    const Rect& l = c.local;
    const float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
    if (scaleX * l.w < 1e-3f || scaleY * l.h < 1e-3f) return;
    const bool square = std::abs(m.b) <= 1e-4f * scaleX && std::abs(m.c) <= 1e-4f * scaleY;
    // An opaque picture copied square at full strength needs no blending (a
    // turned one does, for the corners it leaves).
    const bool plain = square && c.picture && c.picture->opaque && alpha == 255 && c.blend == BlendMode::Normal;
    SDL_SetTextureBlendMode(c.texture, plain                         ? SDL_BLENDMODE_NONE
                                       : c.blend == BlendMode::Add ? SDL_BLENDMODE_ADD
                                                                   : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, alpha);
    if (target_ && c.picture && (!square || m.a < 0 || m.d < 0)) {
        if (const SDL_Surface* pixels = pixelsOf(*c.picture, c.path)) {
            directCopy(c, m, pixels, alpha);
            return;
        }
    }
    if (square) {
        // Unturned: a rectangle copy, mirrored by flips.
        float x0 = m.a * l.x + m.tx, x1 = m.a * (l.x + l.w) + m.tx;
        float y0 = m.d * l.y + m.ty, y1 = m.d * (l.y + l.h) + m.ty;
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) {
            std::swap(x0, x1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (y1 < y0) {
            std::swap(y0, y1);
            flip |= SDL_FLIP_VERTICAL;
        }
        // The pixels whose centres lie inside, as for any filled shape; a copy
        // at the texture's own size keeps it (no stretch by a pixel).
        auto span = [](float a, float b, int size, int& from, int& length) {
            from = static_cast<int>(std::lround(a));
            length = std::abs(b - a - static_cast<float>(size)) < 1e-3f ? size : static_cast<int>(std::lround(b)) - from;
        };
        SDL_Rect dst{};
        span(x0, x1, c.source.w, dst.x, dst.w);
        span(y0, y1, c.source.h, dst.y, dst.h);
        if (dst.w <= 0 || dst.h <= 0) return;
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(r_, c.texture, &c.source, &dst);
        else
            SDL_RenderCopyEx(r_, c.texture, &c.source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (std::abs(m.a * m.c + m.b * m.d) <= 1e-3f * scaleX * scaleY) {
        // Turned (and perhaps mirrored): the rectangle at its size, turned about its centre.
        const float w = scaleX * l.w, h = scaleY * l.h;
        const Point centre = m.apply({l.x + l.w / 2, l.y + l.h / 2});
        const double angle = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
        const bool mirrored = m.a * m.d - m.b * m.c < 0;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        SDL_RenderCopyExF(r_, c.texture, &c.source, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    sheared(c, m, alpha);
}

void SdlCanvas::sheared(const Copy& c, const Affine& m, Uint8 alpha) {
    // Neither square nor turned (a turned picture inside a group scaled
    // unevenly): triangles, cut small, as SDL's software renderer goes wrong
    // on large textured ones.
    constexpr float kPiece = 48;  // output pixels
    int tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    const Rect& l = c.local;
    const int nx = std::clamp(static_cast<int>(std::ceil(std::hypot(m.a, m.b) * l.w / kPiece)), 1, 64);
    const int ny = std::clamp(static_cast<int>(std::ceil(std::hypot(m.c, m.d) * l.h / kPiece)), 1, 64);
    const SDL_Color col{c.mod.r, c.mod.g, c.mod.b, alpha};
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            const float fx = static_cast<float>(i) / nx, fy = static_cast<float>(j) / ny;
            const Point p = m.apply({l.x + l.w * fx, l.y + l.h * fy});
            v.push_back({{p.x, p.y}, col,
                         {(c.source.x + c.source.w * fx) / tw, (c.source.y + c.source.h * fy) / th}});
        }
    }
    std::vector<int> idx;
    idx.reserve(static_cast<std::size_t>(nx * ny * 6));
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int k = j * (nx + 1) + i;
            for (const int n : {k, k + 1, k + nx + 1, k + 1, k + nx + 2, k + nx + 1}) idx.push_back(n);
        }
    }
    SDL_RenderGeometry(r_, c.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

SDL_Surface* SdlCanvas::pixelsOf(Picture& pic, std::string_view path) {
    if (!pic.pixels && !pic.missing) {
        pic.pixels = loadArgb(assetPath(pic.highRes ? highResName(path) : std::string(path)));
        if (pic.pixels && (pic.pixels->w != pic.w || pic.pixels->h != pic.h)) {
            SDL_FreeSurface(pic.pixels);  // the file changed since its texture was made
            pic.pixels = nullptr;
        }
    }
    return pic.pixels;
}

void SdlCanvas::directCopy(const Copy& c, const Affine& m, const SDL_Surface* src, Uint8 alpha) {
    // Each output pixel the picture covers takes the picture's pixel under its
    // centre, blended as SDL blends a copy.
    bool ok = false;
    const Affine inv = m.inverse(&ok);
    if (!ok) return;
    SDL_Rect area{0, 0, target_->w, target_->h};
    if (!clips_.empty() && !SDL_IntersectRect(&area, &clips_.back(), &area)) return;
    const Rect& l = c.local;
    float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
    for (const Point& p : {Point{l.x, l.y}, Point{l.x + l.w, l.y}, Point{l.x, l.y + l.h}, Point{l.x + l.w, l.y + l.h}}) {
        const Point q = m.apply(p);
        bx0 = std::min(bx0, q.x), by0 = std::min(by0, q.y), bx1 = std::max(bx1, q.x), by1 = std::max(by1, q.y);
    }
    const int ya = std::max(area.y, static_cast<int>(std::floor(by0))),
              yb = std::min(area.y + area.h, static_cast<int>(std::ceil(by1)));
    if (ya >= yb) return;
    // Output pixel centre -> picture pixels: u = ua x + uc y + ut, v = vb x + vd y + vt.
    const float ku = c.source.w / l.w, kv = c.source.h / l.h;
    const float ua = inv.a * ku, uc = inv.c * ku, ut = (inv.tx - l.x) * ku + c.source.x;
    const float vb = inv.b * kv, vd = inv.d * kv, vt = (inv.ty - l.y) * kv + c.source.y;
    const int u0 = c.source.x, u1 = c.source.x + c.source.w, v0 = c.source.y, v1 = c.source.y + c.source.h;
    const bool add = c.blend == BlendMode::Add;
    const bool tinted = c.mod.r != 255 || c.mod.g != 255 || c.mod.b != 255;
    SDL_RenderFlush(r_);
    for (int y = ya; y < yb; ++y) {
        const float cy = y + 0.5f;
        // The centres along the row that fall inside the picture.
        float xa = std::max(bx0, static_cast<float>(area.x)), xb = std::min(bx1, static_cast<float>(area.x + area.w));
        auto limit = [&](float k, float base, float lo, float hi) {
            if (std::abs(k) < 1e-9f) {
                if (base < lo || base >= hi) xb = xa;
                return;
            }
            float a = (lo - base) / k, b = (hi - base) / k;
            if (a > b) std::swap(a, b);
            xa = std::max(xa, a);
            xb = std::min(xb, b);
        };
        limit(ua, uc * cy + ut, static_cast<float>(u0), static_cast<float>(u1));
        limit(vb, vd * cy + vt, static_cast<float>(v0), static_cast<float>(v1));
        int xs = std::max(area.x, static_cast<int>(std::ceil(xa - 0.5f)));
        int xe = std::min(area.x + area.w, static_cast<int>(std::ceil(xb - 0.5f)));
        if (xs >= xe) continue;
        // Picture coordinates in 16.16 fixed point, stepped along the row; the
        // span's ends are trimmed with the same steps, so every pixel between
        // them reads inside the picture.
        const float fx = xs + 0.5f;
        std::int64_t u = std::llround((ua * fx + uc * cy + ut) * 65536.0), v = std::llround((vb * fx + vd * cy + vt) * 65536.0);
        const std::int64_t du = std::llround(ua * 65536.0), dv = std::llround(vb * 65536.0);
        auto inside = [&](std::int64_t pu, std::int64_t pv) {
            return (pu >> 16) >= u0 && (pu >> 16) < u1 && (pv >> 16) >= v0 && (pv >> 16) < v1;
        };
        while (xs < xe && !inside(u, v)) ++xs, u += du, v += dv;
        while (xe > xs && !inside(u + (xe - 1 - xs) * du, v + (xe - 1 - xs) * dv)) --xe;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
        const auto* pixels = static_cast<const Uint8*>(src->pixels);
        for (int x = xs; x < xe; ++x, u += du, v += dv) {
            Uint32 s = *reinterpret_cast<const Uint32*>(pixels + (v >> 16) * src->pitch + (u >> 16) * 4);
            const Uint32 sa = alpha == 255 ? s >> 24 : div255((s >> 24) * alpha);
            if (sa == 0) continue;
            if (tinted)
                s = (div255(((s >> 16) & 0xFF) * c.mod.r) << 16) | (div255(((s >> 8) & 0xFF) * c.mod.g) << 8) |
                    div255((s & 0xFF) * c.mod.b);
            const Uint32 d = row[x];
            if (add) {
                const Uint32 r = std::min(255u, ((d >> 16) & 0xFF) + div255(((s >> 16) & 0xFF) * sa));
                const Uint32 g = std::min(255u, ((d >> 8) & 0xFF) + div255(((s >> 8) & 0xFF) * sa));
                const Uint32 b = std::min(255u, (d & 0xFF) + div255((s & 0xFF) * sa));
                row[x] = (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
            } else if (sa == 255) {
                row[x] = 0xFF000000u | (s & 0x00FFFFFFu);
            } else {
                // Red and blue side by side in one word, then green.
                const Uint32 k = 255 - sa;
                Uint32 rb = (s & 0xFF00FFu) * sa + (d & 0xFF00FFu) * k;
                rb = ((rb + 0x10001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
                Uint32 g = ((s >> 8) & 0xFF) * sa + ((d >> 8) & 0xFF) * k;
                g = (g + 1 + (g >> 8)) & 0xFF00u;
                row[x] = ((sa + div255((d >> 24) * k)) << 24) | rb | g;
            }
        }
    }
}

void SdlCanvas::fillPixels(float x0, float y0, float x1, float y1, Color col, float alpha) {
    const Uint8 a = toByte(col.a * alpha);
    if (a == 0) return;
    const float rx0 = std::round(std::min(x0, x1)), ry0 = std::round(std::min(y0, y1));
    const SDL_FRect r{rx0, ry0, std::round(std::max(x0, x1)) - rx0, std::round(std::max(y0, y1)) - ry0};
    if (r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, a);
    SDL_RenderFillRectF(r_, &r);
}

void SdlCanvas::quad(const Point c[4], Color col, float alpha) {
    const SDL_Color vc{col.r, col.g, col.b, toByte(col.a * alpha)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{c[i].x, c[i].y}, vc, {0, 0}};
    static const int idx[6] = {0, 1, 3, 0, 3, 2};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void SdlCanvas::image(const ImageDraw& d) {
    // A sheet's frames are cut from its declared size; without one its use is unknown.
    const Size use = d.source ? d.sheetSize : Size{std::fabs(d.local.w), std::fabs(d.local.h)};
    Picture& pic = picture(d.path, use);
    if (pic.missing) {
        placeholder(d);
        return;
    }
    Copy c;
    c.texture = d.mask ? maskedTexture(d, pic) : pic.texture;
    if (!d.mask) {
        c.picture = &pic;
        c.path = d.path;
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (d.source) {
        // Sheet rectangles are in the sheet's declared units, whatever its real
        // resolution; without a declared size, in the pixels of the plain sheet.
        const float res = pic.highRes ? 2.0f : 1.0f;
        const float sw = d.sheetSize.w > 0 ? d.sheetSize.w : static_cast<float>(pic.w) / res;
        const float sh = d.sheetSize.h > 0 ? d.sheetSize.h : static_cast<float>(pic.h) / res;
        u0 = d.source->x / sw;
        v0 = d.source->y / sh;
        u1 = (d.source->x + d.source->w) / sw;
        v1 = (d.source->y + d.source->h) / sh;
    }
    const int sx = static_cast<int>(std::lround(u0 * pic.w)), sy = static_cast<int>(std::lround(v0 * pic.h));
    c.source = {sx, sy, static_cast<int>(std::lround(u1 * pic.w)) - sx, static_cast<int>(std::lround(v1 * pic.h)) - sy};
    c.local = d.local;
    c.world = d.world;
    c.mod = d.tint;
    c.alpha = d.alpha;
    c.blend = d.blend;
    copy(c);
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
    if (d.label) placeholderLabel(d);
}

namespace {

// Where a placeholder's label may go: the box on screen, in content units, as
// its centre and the half-width and half-height vectors of its sides.
struct LabelRoom {
    Point centre, u, v;
};

constexpr float kLabelMarginX = 2, kLabelMarginY = 1;

// The box of a placeholder as the player sees it. A box standing square on
// screen (mirrored, or turned by a right angle) counts only from the content
// area's top-left corner: a scene's picture bleeds past it into the margins.
LabelRoom labelRoom(const ImageDraw& d) {
    const Affine& m = d.world;
    const Rect& l = d.local;
    const Point centre = m.apply({l.x + l.w / 2, l.y + l.h / 2});
    const Point u{m.a * l.w / 2, m.b * l.w / 2}, v{m.c * l.h / 2, m.d * l.h / 2};
    const float size = std::abs(u.x) + std::abs(u.y) + std::abs(v.x) + std::abs(v.y);
    const bool square = (std::abs(u.y) + std::abs(v.x) <= 1e-4f * size) || (std::abs(u.x) + std::abs(v.y) <= 1e-4f * size);
    if (!square) return {centre, u, v};
    const float hw = std::abs(u.x) + std::abs(v.x), hh = std::abs(u.y) + std::abs(v.y);
    const float x1 = centre.x + hw, y1 = centre.y + hh;
    const float x0 = std::min(std::max(centre.x - hw, 0.0f), x1), y0 = std::min(std::max(centre.y - hh, 0.0f), y1);
    return {{(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, 0}, {0, (y1 - y0) / 2}};
}

// How far a square label reaches from its centre across the box, as fractions
// of the box's half sides; a label whose reach is at most 1 each way fits.
struct Reach {
    float s, t;
};

}  // namespace

void SdlCanvas::placeholderLabel(const ImageDraw& d) {
    // The label reads left to right whatever the picture's mirror or turn: it
    // is drawn square on screen, inside the box, at the box's corner nearest
    // the screen's top-left. A name too long for the box is shortened with an
    // ellipsis; a box that cannot hold three of its characters shows none.
    const LabelRoom room = labelRoom(d);
    const float det = room.u.x * room.v.y - room.v.x * room.u.y;
    if (!(std::abs(det) > 1e-6f)) return;
    // Content offsets -> fractions of the half sides: s = i11 x + i12 y, t = i21 x + i22 y.
    const float i11 = std::abs(room.v.y / det), i12 = std::abs(room.v.x / det);
    const float i21 = std::abs(room.u.y / det), i22 = std::abs(room.u.x / det);
    const float boxHeight = 2 * std::hypot(room.v.x, room.v.y);
    TextStyle style{kFallbackFamily, std::clamp(boxHeight / 4, 6.0f, 11.0f), 0};
    const std::string name = std::filesystem::path(std::string(d.path)).filename().string();
    if (name.empty()) return;
    const float hh = measure(style, name).h / 2 + kLabelMarginY;
    auto reach = [&](float textWidth) {
        const float hw = textWidth / 2 + kLabelMarginX;
        return Reach{i11 * hw + i12 * hh, i21 * hw + i22 * hh};
    };
    auto fits = [&](float textWidth) {
        const Reach r = reach(textWidth);
        return r.s <= 1 && r.t <= 1;
    };

    std::string label = name;
    float width = measure(style, label).w;
    if (!fits(width)) {
        // The longest start of the name (whole characters) that fits with an
        // ellipsis after it; at least two characters.
        std::vector<std::size_t> ends;
        for (std::size_t i = 1; i <= name.size(); ++i)
            if (i == name.size() || (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) ends.push_back(i);
        auto shortened = [&](std::size_t k) { return name.substr(0, ends[k - 1]) + "\xE2\x80\xA6"; };
        std::size_t lo = 2, hi = ends.size() - 1;  // lo characters fit, hi + 1 do not
        if (hi < lo || !fits(measure(style, shortened(lo)).w)) return;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (fits(measure(style, shortened(mid)).w))
                lo = mid;
            else
                hi = mid - 1;
        }
        label = shortened(lo);
        width = measure(style, label).w;
    }

    // The label's centre may lie anywhere in the box shrunk by its reach; of
    // that smaller box's corners, the one nearest the screen's top-left.
    const Reach r = reach(width);
    const float fs = 1 - r.s, ft = 1 - r.t;
    Point best{};
    bool first = true;
    for (const float ss : {-fs, fs})
        for (const float tt : {-ft, ft}) {
            const Point p{room.centre.x + ss * room.u.x + tt * room.v.x, room.centre.y + ss * room.u.y + tt * room.v.y};
            if (first || p.x + p.y < best.x + best.y) best = p;
            first = false;
        }
    const float textHeight = 2 * (hh - kLabelMarginY);
    TextDraw t;
    t.text = label;
    t.style = &style;
    t.local = {best.x - width / 2, best.y - textHeight / 2, width, textHeight};
    t.world = Affine{};
    t.alpha = d.alpha;
    t.color = Color{255, 255, 255, 255};
    // Drawn at the output's scale, a text may come out a pixel wider than
    // measured; the box's own edges stop it.
    pushClip(d.local, d.world);
    text(t);
    popClip();
}

SDL_Texture* SdlCanvas::maskedTexture(const ImageDraw& d, Picture& pic) {
    const Mask& m = *d.mask;
    Picture& mp = picture(m.path);
    if (mp.missing) return pic.texture;  // no mask to apply: show the picture whole
    if (!pixelsOf(pic, d.path) || !pixelsOf(mp, m.path)) return pic.texture;

    Masked& out = masked_[std::string(d.path) + "|" + m.path];
    if (!out.texture) {
        out.picture = std::string(d.path);
        out.mask = m.path;
        out.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pic.w, pic.h);
        if (!out.texture) return pic.texture;
    }

    // Display units per picture pixel.
    const float kx = d.local.w / pic.w, ky = d.local.h / pic.h;
    char shape[160];
    std::snprintf(shape, sizeof shape, "%.3f|%.3f|%.3f|%.4f|%.4f", m.rotation, m.xScale, m.yScale, kx, ky);
    if (out.shape != shape) {
        // The mask turned and scaled into the picture's pixels, about its own
        // centre: each pixel, as a point in display units, is carried into the
        // mask's own pixels. Light mask pixels let the picture show.
        out.shape = shape;
        out.drawn = false;
        const float res = mp.highRes ? 2.0f : 1.0f;
        const float maskW = mp.w / res, maskH = mp.h / res;
        const double rad = -m.rotation * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
        const float sx = m.xScale == 0 ? 1e-6f : m.xScale, sy = m.yScale == 0 ? 1e-6f : m.yScale;
        // Where the turned mask can reach, in pixels from its centre (a mask
        // far larger than any output is cut to a size that still covers one).
        const float hw = std::abs(maskW / 2 * sx), hh = std::abs(maskH / 2 * sy);
        const float ex = std::min((hw * std::abs(cs) + hh * std::abs(sn)) / std::abs(kx), 4096.0f);
        const float ey = std::min((hw * std::abs(sn) + hh * std::abs(cs)) / std::abs(ky), 4096.0f);
        out.coverX = static_cast<int>(std::floor(-ex)) - 1;
        out.coverY = static_cast<int>(std::floor(-ey)) - 1;
        out.coverW = static_cast<int>(std::ceil(ex)) + 1 - out.coverX;
        out.coverH = static_cast<int>(std::ceil(ey)) + 1 - out.coverY;
        out.cover.assign(static_cast<std::size_t>(out.coverW) * out.coverH, 0);
        const auto* msk = static_cast<const Uint8*>(mp.pixels->pixels);
        for (int r = 0; r < out.coverH; ++r) {
            const float ly = (out.coverY + r + 0.5f) * ky;
            for (int q = 0; q < out.coverW; ++q) {
                const float lx = (out.coverX + q + 0.5f) * kx;
                const float mx = (lx * cs - ly * sn) / sx + maskW / 2;
                const float my = (lx * sn + ly * cs) / sy + maskH / 2;
                const int ux = static_cast<int>(std::floor(mx * res)), uy = static_cast<int>(std::floor(my * res));
                if (ux < 0 || uy < 0 || ux >= mp.w || uy >= mp.h) continue;
                const Uint32 px = reinterpret_cast<const Uint32*>(msk + uy * mp.pixels->pitch)[ux];
                out.cover[static_cast<std::size_t>(r) * out.coverW + q] = static_cast<Uint8>((px >> 16) & 0xFF);
            }
        }
    }

    // The mask's centre in the picture's pixels; only a move to another pixel
    // changes the picture.
    const int shiftX = static_cast<int>(std::lround(pic.w / 2.0f + m.x / kx));
    const int shiftY = static_cast<int>(std::lround(pic.h / 2.0f + m.y / ky));
    if (out.drawn && shiftX == out.shiftX && shiftY == out.shiftY) return out.texture;
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out.texture, nullptr, &dst, &pitch) != 0) return pic.texture;
    out.shiftX = shiftX;
    out.shiftY = shiftY;
    out.drawn = true;
    const auto* src = static_cast<const Uint8*>(pic.pixels->pixels);
    // The picture column under the cover's first one, and the columns it reaches.
    const int first = shiftX + out.coverX;
    const int qa = std::clamp(first, 0, pic.w), qb = std::clamp(first + out.coverW, qa, pic.w);
    for (int py = 0; py < pic.h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst) + py * pitch);
        const auto* srow = reinterpret_cast<const Uint32*>(src + py * pic.pixels->pitch);
        const int r = py - shiftY - out.coverY;
        const bool inside = r >= 0 && r < out.coverH;
        const int a = inside ? qa : pic.w, b = inside ? qb : pic.w;
        for (int px = 0; px < a; ++px) row[px] = srow[px] & 0x00FFFFFFu;
        const Uint8* lum = inside ? &out.cover[static_cast<std::size_t>(r) * out.coverW] : nullptr;
        for (int px = a; px < b; ++px) {
            const Uint32 s = srow[px];
            row[px] = (s & 0x00FFFFFFu) | (((s >> 24) * lum[px - first] / 255) << 24);
        }
        for (int px = b; px < pic.w; ++px) row[px] = srow[px] & 0x00FFFFFFu;
    }
    SDL_UnlockTexture(out.texture);
    return out.texture;
}

void SdlCanvas::rect(Rect l, const Affine& world, Color fill, float alpha, float radius, float strokeWidth,
                     Color stroke) {
    const float rr = std::clamp(radius, 0.0f, std::min(l.w, l.h) / 2);
    const Affine m = windowTransform(world);
    const bool square = std::abs(m.b) <= 1e-4f * std::abs(m.a) && std::abs(m.c) <= 1e-4f * std::abs(m.d);
    const bool outlined = strokeWidth > 0 && stroke.a > 0;
    // Outlines are at least a pixel either side of the edge.
    const float k = std::max(1.0f, strokeWidth / 2 * pixelScale());
    if (square && rr <= 0) {
        const Point a = m.apply({l.x, l.y}), b = m.apply({l.x + l.w, l.y + l.h});
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        if (fill.a > 0) fillPixels(x0, y0, x1, y1, fill, alpha);
        if (outlined) {
            fillPixels(x0 - k, y0 - k, x1 + k, y0 + k, stroke, alpha);
            fillPixels(x0 - k, y1 - k, x1 + k, y1 + k, stroke, alpha);
            fillPixels(x0 - k, y0 + k, x0 + k, y1 - k, stroke, alpha);
            fillPixels(x1 - k, y0 + k, x1 + k, y1 - k, stroke, alpha);
        }
        return;
    }
    // The outline of the shape, corner arcs included.
    std::vector<Point> ring;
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
        const Point centre = m.apply({l.x + l.w / 2, l.y + l.h / 2});
        v.push_back({{centre.x, centre.y}, vc, {0, 0}});
        for (const Point& p : ring) {
            const Point w = m.apply(p);
            v.push_back({{w.x, w.y}, vc, {0, 0}});
        }
        std::vector<int> idx;
        const int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            idx.push_back(0);
            idx.push_back(1 + i);
            idx.push_back(1 + (i + 1) % n);
        }
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }
    if (outlined) {
        const int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            const Point a = m.apply(ring[i]), b = m.apply(ring[(i + 1) % n]);
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len <= 0) continue;
            const float nx = -dy / len * k, ny = dx / len * k;
            const Point c[4] = {{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}};
            quad(c, stroke, alpha);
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
    // Centre the sharp texture on the measured box.
    const float w = t->w / pixelScale() * (d.style->size * pixelScale() / px);
    const float h = t->h / pixelScale() * (d.style->size * pixelScale() / px);
    Copy c;
    c.texture = t->texture;
    c.source = {0, 0, t->w, t->h};
    c.local = {d.local.x + (d.local.w - w) / 2, d.local.y + (d.local.h - h) / 2, w, h};
    c.world = d.world;
    c.mod = d.color;
    c.alpha = d.alpha;
    copy(c);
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
