/*
 * Draws small scenes through HeadlessBackend or SdlCanvas and judges them by the colours of the
 * output pixels and by the log lines. Content is laid out in 480 by 320 units, and the helpers
 * carry content points to output pixels through the backend's letterbox, so the same expectations
 * serve several output sizes. Pictures are written to temporary folders that a test sets as the
 * asset root, mostly in plain colours that tell which file or which part of it was drawn. The
 * fixture gathers log lines and puts the global log sink and asset root back after each test.
 * Decoding limits are tried in a forked child with a capped address space.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/backend.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sdl/sdl_canvas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The colour tests leave some room for blending and rounding, so they do not demand exact values.
// Colours between the bands, such as a half-transparent red of about 128, satisfy none of the
// four.
bool isBlack(Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }
bool isRed(Color c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool isGreen(Color c) { return c.g > 200 && c.r < 40 && c.b < 40; }
bool isBlue(Color c) { return c.b > 200 && c.r < 40 && c.g < 40; }

std::string describe(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The output pixel under a content point.
Color at(const HeadlessBackend& hb, Point content) {
    // Rounding down picks the pixel that holds the mapped point: at 1280x720 content (100, 50)
    // maps to (325, 112.5) and so reads pixel (325, 112).
    const Point p = hb.letterbox().toWindow(content);
    return hb.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

// Counts the output pixels inside a content rectangle that are not black.
int litPixels(const HeadlessBackend& hb, Rect content) {
    const Letterbox lb = hb.letterbox();
    const Point a = lb.toWindow({content.x, content.y});
    const Point b = lb.toWindow({content.x + content.w, content.y + content.h});
    // The far edges are left out, so neighbouring rectangles do not count a pixel twice. The
    // result is in output pixels, not content units: at 960x640 one square unit counts as four.
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            if (!isBlack(hb.pixel(x, y))) ++n;
    return n;
}

// A temporary folder for pictures and saved frames, removed afterwards.
struct TempDir {
    // Stays empty when the folder could not be made; tests check this before they write into it.
    fs::path path;
    TempDir() {
        // mkdtemp fills in the X characters in place, so it needs a string it may change.
        std::string tmpl = (fs::temp_directory_path() / "render_test_XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, which matters in a
        // destructor. It also runs when an ASSERT leaves the test early, so the folder does not
        // outlive the test.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Writes a PNG of w x h whose left half is `left` and right half is `right`.
bool writePng(const fs::path& file, int w, int h, Color left, Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The right half takes the odd column: a width of 5 splits into 2 and 3. Passing the same
    // colour twice gives a picture of one colour.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Catches the log lines of a test in `lines`. Tests that draw one scene use `stage`; those that
// draw several build a fresh root for each case, so that nothing of an earlier case stays in the
// picture.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        // The sink set in SetUp holds `this`, so it must be taken away before the fixture is
        // destroyed. Sink and asset root are both global, and a root left set would point later
        // tests at a folder that is already removed.
        setLogSink({});
        setAssetRoot(".");
    }
    RectShape* redBox(Group* g, float x, float y, float w, float h) {
        // The anchor is set before the placing, so x and y are the box's top-left corner and the
        // tests can read its edges straight from the arguments.
        RectShape* r = g->addRect(w, h, Color{255, 0, 0, 255});
        r->setAnchor(Anchor::topLeft());
        r->placeTopLeft(x, y);
        return r;
    }
    int linesMentioning(std::string_view word) const {
        // Counts lines, not occurrences: a line that holds the word twice adds one.
        int n = 0;
        for (const auto& l : lines)
            if (l.find(word) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<Group> stage = std::make_shared<Group>();
    std::vector<std::string> lines;
};

// ---------------------------------------------------------------- letterbox

struct WindowShape {
    // A window size and the mapping expected for it. The scale is the smaller of w / 480 and h /
    // 320, and what is left over is split evenly: 1280x720 gives 2.25, a picture 1080 wide and
    // margins of 100 on the left and right.
    int w, h;
    float scale, offsetX, offsetY;
    std::vector<Point> marginPoints;  // window pixels in the margins
};

const std::vector<WindowShape> kShapes = {
    {960, 640, 2, 0, 0, {}},
    {1280, 720, 2.25f, 100, 0, {{50, 360}, {1230, 360}, {0, 0}, {1279, 719}}},
    {1024, 768, 1024.0f / 480, 0, (768 - 320 * 1024.0f / 480) / 2, {{512, 20}, {512, 750}, {0, 0}}},
};

TEST(LetterboxTest, ContentIsScaledToFitAndCentred) {
    for (const auto& s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const Letterbox lb = Letterbox::fit(s.w, s.h);
        EXPECT_NEAR(lb.scale, s.scale, 1e-4);
        EXPECT_NEAR(lb.offsetX, s.offsetX, 1e-3);
        EXPECT_NEAR(lb.offsetY, s.offsetY, 1e-3);
        // The content corners land on the edges of the picture area.
        const Point tl = lb.toWindow({0, 0});
        const Point br = lb.toWindow({480, 320});
        EXPECT_NEAR(tl.x, s.offsetX, 1e-3);
        EXPECT_NEAR(tl.y, s.offsetY, 1e-3);
        EXPECT_NEAR(br.x, s.w - s.offsetX, 1e-3);
        EXPECT_NEAR(br.y, s.h - s.offsetY, 1e-3);
        // The last point lies outside the content on purpose: the mapping has to work both ways
        // there as well, without being cut to 0..480 by 0..320.
        for (const Point c : {Point{0, 0}, Point{480, 320}, Point{123.4f, 56.7f}, Point{-30, 400}}) {
            const Point back = lb.toContent(lb.toWindow(c));
            EXPECT_NEAR(back.x, c.x, 1e-3);
            EXPECT_NEAR(back.y, c.y, 1e-3);
        }
        for (const Point m : s.marginPoints) {
            SCOPED_TRACE("margin point " + std::to_string(m.x) + "," + std::to_string(m.y));
            const Point c = lb.toContent(m);
            // A point in a margin must come out beyond the content, so that it cannot be taken for
            // a point on the scene: window (50, 360) at 1280x720 becomes x = (50 - 100) / 2.25,
            // about -22.
            EXPECT_TRUE(c.x < 0 || c.x > 480 || c.y < 0 || c.y > 320) << c.x << "," << c.y;
            const Point w = lb.toWindow(c);  // not clamped: it maps back to the same pixel
            EXPECT_NEAR(w.x, m.x, 1e-3);
            EXPECT_NEAR(w.y, m.y, 1e-3);
        }
    }
}

// A window of no size would give a scale of 0 if it were simply divided, and toContent would then
// yield infinities. The scale must stay above zero.
TEST(LetterboxTest, AnEmptyWindowKeepsAUsableMapping) {
    const Letterbox lb = Letterbox::fit(0, 0);
    EXPECT_GT(lb.scale, 0);
    const Point c = lb.toContent({10, 10});
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

// ---------------------------------------------------------------- drawing

TEST_F(RenderTest, ARectangleIsDrawnWhereItIsPlacedInEveryWindowShape) {
    struct Out {
        int w, h;
    };
    for (const Out o : {Out{480, 320}, Out{960, 640}, Out{1280, 720}, Out{1024, 768}}) {
        SCOPED_TRACE(std::to_string(o.w) + "x" + std::to_string(o.h));
        HeadlessBackend hb(o.w, o.h);
        auto root = std::make_shared<Group>();
        redBox(root.get(), 100, 50, 40, 30);
        hb.render(*root, false);
        // The box covers 100..140 by 50..80. These points lie at least one unit inside it and the
        // next ones two units or more outside, so rounding at the edges does not decide the
        // result.
        for (const Point p : {Point{101, 51}, Point{120, 65}, Point{139, 79}}) {
            SCOPED_TRACE("inside " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_TRUE(isRed(at(hb, p))) << describe(at(hb, p));
        }
        for (const Point p : {Point{98, 65}, Point{142, 65}, Point{120, 48}, Point{120, 82}, Point{10, 10},
                              Point{470, 310}}) {
            SCOPED_TRACE("outside " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_TRUE(isBlack(at(hb, p))) << describe(at(hb, p));
        }
        // The output's corners lie in the margins where the window has them, and on bare
        // background otherwise; both must be black.
        EXPECT_TRUE(isBlack(hb.pixel(0, 0)));
        EXPECT_TRUE(isBlack(hb.pixel(o.w - 1, o.h - 1)));
    }
}

// One way to keep the box from showing. `hide` gets both the group and the box, so a case can act
// on either.
struct HiddenCase {
    const char* name;
    std::function<void(Group* holder, RectShape* r)> hide;
};

TEST_F(RenderTest, HiddenAndTransparentObjectsDrawNothing) {
    const std::vector<HiddenCase> cases = {
        {"alpha 0", [](Group*, RectShape* r) { r->alpha = 0; }},
        {"hidden", [](Group*, RectShape* r) { r->isVisible = false; }},
        {"hidden but hit-testable",
         [](Group*, RectShape* r) {
             r->isVisible = false;
             r->isHitTestable = true;
         }},
        {"alpha 0 and hit-testable",
         [](Group*, RectShape* r) {
             r->alpha = 0;
             r->isHitTestable = true;
         }},
        {"group hidden", [](Group* g, RectShape*) { g->isVisible = false; }},
        {"group at alpha 0", [](Group* g, RectShape*) { g->alpha = 0; }},
        {"group clipped elsewhere", [](Group* g, RectShape*) { g->setClip(Rect{300, 200, 50, 50}); }},
        {"squashed flat", [](Group*, RectShape* r) { r->yScale = 0; }},
        {"transparent fill", [](Group*, RectShape* r) { r->fill.a = 0; }},
    };
    // One backend draws all cases in turn, so pixels left over from an earlier frame would be
    // counted as well.
    HeadlessBackend hb;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Group>();
        Group* holder = root->addGroup();
        RectShape* r = redBox(holder, 100, 50, 200, 150);
        c.hide(holder, r);
        hb.render(*root, false);
        EXPECT_EQ(litPixels(hb, Rect{0, 0, 480, 320}), 0);
    }
}

TEST_F(RenderTest, HalfAlphaBlendsWithWhatIsBeneath) {
    HeadlessBackend hb;
    RectShape* r = redBox(stage.get(), 100, 50, 40, 30);
    r->alpha = 0.5f;
    hb.render(*stage, false);
    const Color c = at(hb, {120, 65});
    // Half of 255 over black is 127.5; the margin of 3 allows for rounding in the blend.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_LT(c.g, 8);
}

TEST_F(RenderTest, AGroupClipCutsItsChildren) {
    HeadlessBackend hb(960, 640);
    Group* g = stage->addGroup();
    g->x = 50;
    g->setClip(Rect{100, 50, 20, 30});  // group units: content 150..170 x 50..80
    // The box is much larger than the clip: in content units it covers 100..400 by 0..300. The
    // black points below lie on the box but outside the clip, so only the clip can have removed
    // them.
    redBox(g, 50, 0, 300, 300);
    hb.render(*stage, false);
    EXPECT_TRUE(isRed(at(hb, {160, 60})));
    EXPECT_TRUE(isBlack(at(hb, {145, 60})));
    EXPECT_TRUE(isBlack(at(hb, {175, 60})));
    EXPECT_TRUE(isBlack(at(hb, {160, 85})));
    // The exact count shows that the clip's edges fall on whole pixels: 20 by 30 units at scale 2
    // are 40 by 60 pixels, 2400 in all.
    EXPECT_EQ(litPixels(hb, Rect{0, 0, 480, 320}), 20 * 30 * 4);
}

TEST_F(RenderTest, AMissingPictureDrawsAPlaceholderAndIsLoggedOnce) {
    HeadlessBackend hb;
    Image* img = stage->addImage("no/such/picture.png", 80, 60);
    img->setAnchor(Anchor::topLeft());
    img->placeTopLeft(100, 100);
    // Several frames, because the failed load has to be remembered; trying again at every draw
    // would log a line per frame.
    for (int i = 0; i < 4; ++i) hb.render(*stage, false);
    EXPECT_EQ(linesMentioning("picture.png"), 1);
    EXPECT_GT(litPixels(hb, Rect{100, 100, 80, 60}), 80 * 60 / 2);
    EXPECT_FALSE(isBlack(at(hb, {110, 110})));
    // The box spans 100..180 by 100..160. The two checks leave five units of slack above it and to
    // its right for its border.
    EXPECT_EQ(litPixels(hb, Rect{0, 0, 480, 95}), 0);
    EXPECT_EQ(litPixels(hb, Rect{185, 0, 295, 320}), 0);
    // A second object with the same missing picture is not logged again.
    Image* again = stage->addImage("no/such/picture.png", 40, 40);
    again->x = 300;
    again->y = 200;
    hb.render(*stage, false);
    EXPECT_EQ(linesMentioning("picture.png"), 1);
    EXPECT_FALSE(isBlack(at(hb, {300, 200})));
}

// A stand-in is solid where the picture would be (a JPEG, or a picture the game
// marks opaque) and translucent otherwise: drawn over red, a solid one looks
// the same as over black.
TEST_F(RenderTest, APlaceholderIsSolidOnlyWhereThePictureWouldBe) {
    struct Case {
        const char* path;
        bool markedOpaque;
        bool solid;
    };
    // The extension is matched without regard to case, and a path without one counts as
    // translucent. The mark on the object makes even a PNG's box solid.
    const Case cases[] = {
        {"Graficos/scene.jpg", false, true},  {"Graficos/SCENE.JPEG", false, true},
        {"Graficos/prop.png", false, false},  {"Graficos/Default.png", true, true},
        {"Graficos/no-extension", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Draws the box alone or over a red sheet that fills the content, and returns one colour
        // from its fill. A translucent box lets the red through, so its two colours differ; a
        // solid one gives the same colour twice.
        auto drawn = [&](bool overRed) {
            HeadlessBackend hb;
            auto root = std::make_shared<Group>();
            if (overRed) redBox(root.get(), 0, 0, 480, 320);
            Image* img = root->addImage(c.path, 200, 120);
            img->opaque = c.markedOpaque;
            img->placeCentre(240, 160);
            hb.render(*root, false);
            return at(hb, {300, 200});  // inside the box, clear of its label and border
        };
        const Color black = drawn(false), red = drawn(true);
        EXPECT_EQ(black.r == red.r && black.g == red.g && black.b == red.b, c.solid)
            << describe(black) << " over black, " << describe(red) << " over red";
    }
}

// The file name sits in the top-left corner of the part of the box on screen,
// not over its middle, where a scene's own texts are drawn on the picture.
TEST_F(RenderTest, APlaceholderLabelSitsInTheTopLeftCorner) {
    struct Case {
        const char* what;
        Rect box;     // top-left and size, in content units
        Rect label;   // where the name shows
        Rect middle;  // where it does not
    };
    const Case cases[] = {
        {"a prop", {90, 60, 300, 200}, {92, 61, 100, 14}, {140, 130, 200, 60}},
        {"a scene's picture bleeding into the margins", {-44, -32, 568, 384}, {1, 0, 100, 14}, {140, 130, 200, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessBackend hb;
        auto root = std::make_shared<Group>();
        Image* img = root->addImage("Graficos/E101SALON.jpg", c.box.w, c.box.h);
        img->setAnchor(Anchor::topLeft());
        img->placeTopLeft(c.box.x, c.box.y);
        hb.render(*root, false);
        auto whitish = [&](Rect r) {
            int n = 0;
            for (float y = r.y; y < r.y + r.h; ++y)
                for (float x = r.x; x < r.x + r.w; ++x) {
                    // Samples the middle of each square unit, so that the point does not fall on
                    // the border between two pixels.
                    const Color p = at(hb, {x + 0.5f, y + 0.5f});
                    if (p.r > 240 && p.g > 240 && p.b > 240) ++n;
                }
            return n;
        };
        // More than five light pixels is enough to show that letters are there, without tying the
        // test to a font's exact shapes.
        EXPECT_GT(whitish(c.label), 5) << "the name in the corner";
        EXPECT_EQ(whitish(c.middle), 0) << "nothing over the middle";
    }
}

// The white pixels of a frame (a placeholder's fill and outline are never
// that light): where its label shows, and that label's shape measured from
// the label's own top-left pixel.
struct LabelPixels {
    int left = 0, top = 0;
    std::vector<std::pair<int, int>> shape;
};

LabelPixels labelPixels(const HeadlessBackend& hb, int w, int h) {
    std::vector<std::pair<int, int>> at;
    // Starting from w and h lets std::min take the first pixel found. Without any white pixel they
    // stay at w and h, and the shape is empty.
    LabelPixels out{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color p = hb.pixel(x, y);
            if (p.r <= 240 || p.g <= 240 || p.b <= 240) continue;
            at.emplace_back(x, y);
            out.left = std::min(out.left, x);
            out.top = std::min(out.top, y);
        }
    // The offsets need a second pass, since the label's left and top are known only once the whole
    // frame has been read. Pixels are kept row by row, so equal labels give equal lists that ==
    // can compare.
    for (const auto& [x, y] : at) out.shape.emplace_back(x - out.left, y - out.top);
    return out;
}

struct FlipCase {
    const char* what;
    float xScale, yScale, rotation;
    bool square;  // still square on screen: the label keeps the same corner
};

// A mirrored or turned picture's stand-in shows its name as an unturned one
// does: the same pixels, left to right, in the corner at the screen's
// top-left (so the two leaves of a gate, one the other's mirror, both read).
TEST_F(RenderTest, AMirroredOrTurnedPlaceholderReadsItsNameLikeAnUnturnedOne) {
    const FlipCase cases[] = {
        {"mirrored", -1, 1, 0, true},
        {"upside down", 1, -1, 0, true},
        {"mirrored both ways", -1, -1, 0, true},
        {"mirrored and enlarged", -1.25f, 1.25f, 0, true},
        {"turned half round", 1, 1, 180, true},
        {"turned a quarter round", 1, 1, 90, true},
        {"mirrored and turned a quarter round", -1, 1, 90, true},
        {"turned a little", 1, 1, 10, false},
        {"mirrored and turned a little back", -1, 1, -10, false},
    };
    for (const bool big : {false, true}) {
        const int w = big ? 960 : 480, h = big ? 640 : 320;
        HeadlessBackend hb(w, h);
        // Draws the picture with the given scales and rotation and returns its label. It also
        // checks each label pixel against the box by carrying the pixel's centre back into the
        // picture's own coordinates, which works for turned boxes too.
        auto drawn = [&](float xScale, float yScale, float rotation) {
            auto root = std::make_shared<Group>();
            Image* img = root->addImage("Graficos/e000portoni.png", 160, 160);
            img->placeCentre(240, 160);
            img->xScale = xScale;
            img->yScale = yScale;
            img->rotation = rotation;
            hb.render(*root, false);
            const LabelPixels l = labelPixels(hb, w, h);
            int outside = 0;
            for (const auto& [x, y] : l.shape) {
                Point local;
                const Point content = hb.letterbox().toContent({l.left + x + 0.5f, l.top + y + 0.5f});
                if (!img->contentToLocal(content, &local) || !img->localBounds().contains(local)) ++outside;
            }
            EXPECT_EQ(outside, 0) << "label pixels outside the box";
            return l;
        };
        const LabelPixels plain = drawn(1, 1, 0);
        // Without this an absent label would pass, since two empty shapes are equal.
        ASSERT_GT(plain.shape.size(), 20u);
        for (const FlipCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (big ? " at 960x640" : " at 480x320"));
            const LabelPixels l = drawn(c.xScale, c.yScale, c.rotation);
            EXPECT_EQ(l.shape, plain.shape);
            if (c.square) {
                // As far from the box's top-left on screen as the unturned one's.
                const float k = hb.letterbox().scale, grown = 80 * (std::abs(c.xScale) - 1) * k;
                EXPECT_NEAR(l.left + grown, plain.left, 1);
                EXPECT_NEAR(l.top + grown, plain.top, 1);
            }
        }
    }
}

struct TightCase {
    const char* what;
    const char* path;
    float w, h, xScale, yScale;
    bool named;  // the box is large enough for three characters of a name
};

// A label stays inside its box: shortened where the name is too long, left
// out where the box cannot hold three characters, never over a neighbour.
TEST_F(RenderTest, APlaceholderLabelStaysInsideItsBox) {
    // Sizes are before scaling: the footprint of 46 by 52 at half size shows as 23 by 26 units,
    // and the gate leaf of 50 at 0.1 is only 5 units wide, too narrow for a name.
    const TightCase cases[] = {
        {"a small menu button", "Graficos/e000facebook.png", 31, 32, 1, 1, true},
        {"its neighbour", "Graficos/e000info.png", 30, 30, 1, 1, true},
        {"a thin strip", "Graficos/e000barra.png", 300, 12, 1, 1, true},
        {"a narrow column", "Graficos/a_long_name_for_a_narrow_column.png", 40, 200, 1, 1, true},
        {"a footprint at half size", "Graficos/e000pasos.png", 46, 52, 0.5f, 0.5f, true},
        {"a mirrored footprint at half size", "Graficos/e000pasos.png", 46, 52, -0.5f, 0.5f, true},
        {"a gate leaf nearly shut", "Graficos/e000portoni.png", 50, 96, 0.1f, 1, false},
        {"a tiny button", "Graficos/e000x.png", 12, 12, 1, 1, false},
        {"a strip too low for a line", "Graficos/e000linea.png", 200, 6, 1, 1, false},
    };
    for (const bool big : {false, true}) {
        const int w = big ? 960 : 480, h = big ? 640 : 320;
        HeadlessBackend hb(w, h);
        const float k = hb.letterbox().scale;
        for (const TightCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (big ? " at 960x640" : " at 480x320"));
            auto root = std::make_shared<Group>();
            // The box's top-left on screen at (200, 100).
            const float bw = c.w * std::abs(c.xScale), bh = c.h * std::abs(c.yScale);
            Image* img = root->addImage(c.path, c.w, c.h);
            img->placeCentre(200 + bw / 2, 100 + bh / 2);
            img->xScale = c.xScale;
            img->yScale = c.yScale;
            hb.render(*root, false);
            // The box in output pixels, and the outline's pixel either side of its edge.
            const int x0 = static_cast<int>(std::lround(200 * k)) - 1, x1 = static_cast<int>(std::lround((200 + bw) * k)) + 1;
            const int y0 = static_cast<int>(std::lround(100 * k)) - 1, y1 = static_cast<int>(std::lround((100 + bh) * k)) + 1;
            int outside = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((x < x0 || x >= x1 || y < y0 || y >= y1) && !isBlack(hb.pixel(x, y))) ++outside;
            EXPECT_EQ(outside, 0) << "pixels drawn outside the box";
            const LabelPixels label = labelPixels(hb, w, h);
            EXPECT_EQ(!label.shape.empty(), c.named);
            // A name is shortened, not cut off by the box's edges.
            const int left = static_cast<int>(std::lround((200 + 2) * k)), right = static_cast<int>(std::lround((200 + bw - 2) * k));
            const auto atEdge = std::count_if(label.shape.begin(), label.shape.end(), [&](const auto& p) {
                return label.left + p.first < left || label.left + p.first >= right;
            });
            EXPECT_EQ(atEdge, 0) << "letters cut off at the box's edges";
        }
    }
}

// Rain and leaves of a missing picture fall as plain boxes, not as streams of letters.
TEST_F(RenderTest, AParticleOfAMissingPictureShowsNoLabel) {
    // Clock and listeners are declared before the particles built on them, so they are destroyed
    // after them.
    Clock clock;
    Listeners<> listeners;
    Particles fx{clock, listeners};
    fx.createEmitter("e", 240, 160, 0, false, false);
    // The box is 160 by 120, far larger than boxes that do get a name as plain images, so an
    // absent label cannot be put down to lack of room. The long lifetime keeps the particle alive
    // through the update.
    fx.defineType("leaf", ParticleType{.imagePath = "Graficos/e000hoja.png", .imageWidth = 160, .imageHeight = 120,
                                       .lifeTime = 100000});
    fx.attach("e", "leaf", 30, 100000, 0);
    fx.startEmitter("e");
    fx.update(kFrameMs);
    Group* leaves = fx.emitterGroup("e");
    ASSERT_NE(leaves, nullptr);
    // Makes sure that the one update did produce a particle; otherwise the later check for no
    // label would hold for an empty group.
    ASSERT_GT(leaves->numChildren(), 0);
    HeadlessBackend hb;
    hb.render(*leaves, false);
    EXPECT_GT(litPixels(hb, Rect{180, 120, 120, 80}), 0) << "the leaf's box";
    EXPECT_TRUE(labelPixels(hb, 480, 320).shape.empty());
}

TEST_F(RenderTest, TextsDrawSomePixelsInTheirBox) {
    // The second name stands for a font that is not installed: the text must still have a size and
    // draw something.
    for (const char* font : {"DejaVu Sans", "A Font Nobody Installed"}) {
        SCOPED_TRACE(font);
        HeadlessBackend hb;
        auto root = std::make_shared<Group>();
        Text* t = root->addText("Hello there", font, 24, Color{255, 255, 255, 255});
        t->x = 240;
        t->y = 160;
        ASSERT_GT(t->width(), 0);
        ASSERT_GT(t->height(), 0);
        hb.render(*root, false);
        // The text is centred on its position, so the box reaches half its measured size to each
        // side. The strips above and below it start two units away, to allow for soft edges.
        const Rect box{240 - t->width() / 2, 160 - t->height() / 2, t->width(), t->height()};
        EXPECT_GT(litPixels(hb, box), 30);
        EXPECT_EQ(litPixels(hb, Rect{0, 0, 480, box.y - 2}), 0);
        EXPECT_EQ(litPixels(hb, Rect{0, box.y + box.h + 2, 480, 320 - (box.y + box.h + 2)}), 0);
        // An empty text must draw without failing and leave none of the earlier letters behind.
        t->setText("");
        hb.render(*root, false);
        EXPECT_EQ(litPixels(hb, Rect{0, 0, 480, 320}), 0);
    }
}

TEST_F(RenderTest, ASavedFrameReadsBackAsTheSamePicture) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    HeadlessBackend hb(960, 640);
    redBox(stage.get(), 100, 50, 40, 30);
    hb.render(*stage, false);
    const fs::path file = dir.path / "frame.png";
    ASSERT_TRUE(hb.saveFrame(file.string()));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // The decoder picks its own pixel format. After conversion to RGBA32 the bytes are in the
    // order red, green, blue, alpha on any machine, which the reading below depends on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 960);
    EXPECT_EQ(s->h, 640);
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, which may be more than four bytes times the width.
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    };
    // At scale 2 the box covers pixels 200..280 by 100..160, so (240, 130) is near its middle.
    EXPECT_TRUE(isRed(px(240, 130)));
    EXPECT_TRUE(isBlack(px(20, 20)));
    EXPECT_EQ(px(20, 20).a, 255);  // the frame is opaque
    SDL_FreeSurface(s);

    EXPECT_FALSE(hb.saveFrame((dir.path / "no" / "such" / "folder" / "frame.png").string()));
    // The count covers both saves: the one that worked logged nothing with this name, and the one
    // that failed logged a single line.
    EXPECT_EQ(linesMentioning("frame.png"), 1);
}

// A scale and rotation and the colour then expected on the left. Turning upside down leaves the
// halves where they are, since they differ only from left to right; mirroring and a half turn each
// swap them, and both together put them back.
struct MirrorCase {
    const char* name;
    float xScale, yScale, rotation;
    bool leftIsRed;
};

TEST_F(RenderTest, PicturesAreMirroredAndTurnedAsAsked) {
    TempDir dir;
    ASSERT_TRUE(writePng(dir.path / "halves.png", 8, 4, Color{255, 0, 0, 255}, Color{0, 0, 255, 255}));
    setAssetRoot(dir.path.string());
    const std::vector<MirrorCase> cases = {
        {"as it is", 1, 1, 0, true},
        {"mirrored", -1, 1, 0, false},
        {"mirrored and enlarged", -1.5f, 1.5f, 0, false},
        {"upside down", 1, -1, 0, true},
        {"turned half round", 1, 1, 180, false},
        {"mirrored and turned half round", -1, 1, 180, true},
    };
    for (const bool big : {false, true}) {
        HeadlessBackend hb(big ? 960 : 480, big ? 640 : 320);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (big ? " at 960x640" : " at 480x320"));
            auto root = std::make_shared<Group>();
            Image* img = root->addImage("halves.png", 160, 80);
            img->x = 240;
            img->y = 160;
            img->xScale = c.xScale;
            img->yScale = c.yScale;
            img->rotation = c.rotation;
            hb.render(*root, false);
            const Color left = at(hb, {200, 160}), right = at(hb, {280, 160});
            EXPECT_TRUE(c.leftIsRed ? isRed(left) : isBlue(left)) << describe(left);
            EXPECT_TRUE(c.leftIsRed ? isBlue(right) : isRed(right)) << describe(right);
            // Half the shown width, 80 units or 120 when enlarged 1.5 times. Three units beyond it
            // on each side must be black, so the picture has grown about its centre and no
            // further.
            const float halfW = 80 * std::abs(c.xScale);
            EXPECT_TRUE(isBlack(at(hb, {240 - halfW - 3, 160})));
            EXPECT_TRUE(isBlack(at(hb, {240 + halfW + 3, 160})));
        }
    }
}

struct TurnedCase {
    const char* name;
    float x, y;         // where the picture's centre is placed
    bool cornerBeyond;  // a corner of the output lies beyond the picture
    float squash = 1;   // the height of the group holding it (a scene folding away)
};

TEST_F(RenderTest, ALargePictureScaledAndTurnedShowsEveryPixelWhereItsPlacingMapsIt) {
    // A picture as large as a scene's, of smooth ramps so that a pixel's
    // colour tells where on the picture it came from, drawn two and a half
    // times as large and turned 30 degrees (as the fall down the rabbit hole
    // shows its scene).
    constexpr int kW = 568, kH = 384;
    auto colourAt = [](int x, int y) {
        // Red rises with x, green with y and blue with both. One column changes red by less than
        // half a level, so the tolerance of 2 used below equals about four columns or three rows.
        return Color{static_cast<Uint8>(x * 255 / (kW - 1)), static_cast<Uint8>(y * 255 / (kH - 1)),
                     static_cast<Uint8>((x + y) * 255 / (kW + kH - 2)), 255};
    };
    TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color c = colourAt(x, y);
            // The surface is in RGBA32, so the four bytes can be written in this order; the pitch
            // gives the distance between rows.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_EQ(IMG_SavePNG(s, (dir.path / "big.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    setAssetRoot(dir.path.string());

    const float cs = std::cos(30 * 3.14159265f / 180), sn = std::sin(30 * 3.14159265f / 180);
    // Drawn by the headless backend, and by a canvas that knows only the
    // renderer (as a window's software renderer is used).
    for (const bool headless : {true, false}) {
        for (const TurnedCase& c : {TurnedCase{"about the centre", 240, 160, false},
                                    TurnedCase{"about a point off the output", 800, 520, true},
                                    TurnedCase{"in a group squashed to 0.6 of its height", 240, 160, false, 0.6f}}) {
            SCOPED_TRACE(std::string(c.name) + (headless ? ", headless" : ", on the renderer alone"));
            auto root = std::make_shared<Group>();
            Group* group = root->addGroup();
            group->yScale = c.squash;
            Image* img = group->addImage("big.png", kW, kH);
            img->x = c.x;
            // The group shrinks its heights, so the position is divided by the same factor: 160 /
            // 0.6 is 266.7, which the group brings back to 160.
            img->y = c.y / c.squash;
            img->xScale = img->yScale = 2.5f;
            img->rotation = 30;
            HeadlessBackend hb(480, 320);
            SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_NE(out, nullptr);
            if (headless) {
                hb.render(*root, false);
            } else {
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
                ASSERT_NE(renderer, nullptr);
                {
                    SdlCanvas canvas(renderer);
                    canvas.beginFrame();
                    root->draw(canvas, Affine{}, 1);
                    canvas.endFrame();
                }
                SDL_DestroyRenderer(renderer);
            }
            auto pixel = [&](int x, int y) {
                if (headless) return hb.pixel(x, y);
                const auto* b = static_cast<const Uint8*>(out->pixels) + y * out->pitch + x * 4;
                return Color{b[0], b[1], b[2], b[3]};
            };

            // Each output pixel's centre carried back onto the picture: stretched
            // back to the group's height, turned back 30 degrees about the
            // placing point and made 2.5 times smaller.
            int inside = 0, wrong = 0, beyond = 0, lit = 0;
            for (int y = 0; y < 320; ++y) {
                for (int x = 0; x < 480; ++x) {
                    const float dx = x + 0.5f - c.x, dy = (y + 0.5f - c.y) / c.squash;
                    // Example for the second case at the output's top left: dx is about -800 and
                    // dy -520, which gives u = -952.8 / 2.5 + 284, about -97. That is left of the
                    // picture, so the pixel must be black.
                    const float u = (dx * cs + dy * sn) / 2.5f + kW / 2.0f, v = (-dx * sn + dy * cs) / 2.5f + kH / 2.0f;
                    const Color got = pixel(x, y);
                    // The pixels fall into three kinds: clearly beyond the picture, which must be
                    // black; clearly on it, which must have the ramp's colour; and a rim about one
                    // picture pixel wide on either side of the edge, which is not judged.
                    if (u < -1 || v < -1 || u > kW + 1 || v > kH + 1) {
                        ++beyond;
                        if (!isBlack(got)) ++lit;
                    } else if (u >= 1 && v >= 1 && u <= kW - 1 && v <= kH - 1) {  // the rim may go either way
                        ++inside;
                        const Color want = colourAt(static_cast<int>(u), static_cast<int>(v));
                        if (std::abs(got.r - want.r) > 2 || std::abs(got.g - want.g) > 2 || std::abs(got.b - want.b) > 2) {
                            // Prints the first three differences only; the rest are just counted,
                            // or one misplaced picture would flood the output with up to 153600
                            // messages.
                            if (wrong < 3) {
                                ADD_FAILURE() << "pixel " << x << "," << y << ": " << describe(got) << " for "
                                              << describe(want);
                            }
                            ++wrong;
                        }
                    }
                }
            }
            // Guards against a mapping that leaves hardly any pixels to compare and so would pass
            // without testing much.
            ASSERT_GT(inside, 30000);
            EXPECT_EQ(wrong, 0) << "of " << inside;
            if (c.cornerBeyond) {
                EXPECT_GT(beyond, 1000);
            }
            EXPECT_EQ(lit, 0) << "of " << beyond;
            SDL_FreeSurface(out);
        }
    }
}

TEST_F(RenderTest, APictureOnlyALeftSceneShowedIsLoadedAgainOnTheNextEntry) {
    // Every picture is one colour; between the visits each file is written
    // again in another, so a picture drawn in the new colour was loaded again
    // and one in the old colour was kept.
    TempDir dir;
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    auto writeAll = [&](Color c) {
        for (const char* name : {"own.png", "both.png", "bar.png", "hidden.png"})
            ASSERT_TRUE(writePng(dir.path / name, 8, 8, c, c));
    };
    writeAll(red);
    setAssetRoot(dir.path.string());
    Engine eng(std::make_unique<HeadlessBackend>(480, 320));
    // The engine owns the backend, so this reference is good only as long as `eng` exists.
    auto& hb = static_cast<HeadlessBackend&>(eng.backend());
    auto place = [](Group& g, const char* file, float x) {
        Image* img = g.addImage(file, 40, 40);
        img->x = x;
        img->y = 100;
        return img;
    };
    eng.scenes().registerScene("A", [&](Group& g, Owner) {
        place(g, "own.png", 100);
        place(g, "both.png", 200);
    });
    eng.scenes().registerScene("B", [&](Group& g, Owner) { place(g, "both.png", 200); });
    // Outside the scenes, as the bar is: one shown, one hidden while the scenes change.
    place(eng.stage(), "bar.png", 300);
    Image* hidden = place(eng.stage(), "hidden.png", 400);
    // With no transition time, the one step after each gotoScene is enough to finish the change.
    eng.scenes().setTransitionTime(0);

    eng.scenes().gotoScene("A");
    eng.step();
    eng.render();
    // All four pictures are shown once in red, so that each has been loaded before its file is
    // overwritten.
    for (const float x : {100.0f, 200.0f, 300.0f, 400.0f}) EXPECT_TRUE(isRed(at(hb, {x, 100}))) << x;
    writeAll(blue);
    hidden->isVisible = false;
    eng.scenes().gotoScene("B");
    eng.step();  // A is gone
    eng.render();
    eng.scenes().gotoScene("A");
    eng.step();
    // Shown again only after the scene changes, so its picture had to outlast them while no frame
    // drew it.
    hidden->isVisible = true;
    eng.render();
    EXPECT_TRUE(isBlue(at(hb, {100, 100}))) << "only A showed it: loaded again";
    EXPECT_TRUE(isRed(at(hb, {200, 100}))) << "B showed it too: kept";
    EXPECT_TRUE(isRed(at(hb, {300, 100}))) << "shown outside the scenes: kept";
    EXPECT_TRUE(isRed(at(hb, {400, 100}))) << "hidden, not gone: kept";
}

struct ResolutionCase {
    int w, h;
    bool withHighRes;
    bool expectHighRes;
};

TEST_F(RenderTest, TheSharperPictureIsChosenForLargeOutputs) {
    TempDir dir;
    ASSERT_TRUE(writePng(dir.path / "x.png", 4, 4, Color{0, 255, 0, 255}, Color{0, 255, 0, 255}));
    TempDir hiDir;
    ASSERT_TRUE(writePng(hiDir.path / "x.png", 4, 4, Color{0, 255, 0, 255}, Color{0, 255, 0, 255}));
    ASSERT_TRUE(writePng(hiDir.path / "x@2.png", 8, 8, Color{0, 0, 255, 255}, Color{0, 0, 255, 255}));
    const std::vector<ResolutionCase> cases = {
        {480, 320, true, false},  {960, 640, true, true},    {1280, 720, true, true},
        {640, 427, true, false},  {768, 512, true, true},    {960, 640, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.withHighRes ? " with x@2" : " without"));
        // Both operands are named objects of one type, so the condition yields a reference. A copy
        // of TempDir would delete the folder when it is destroyed.
        setAssetRoot((c.withHighRes ? hiDir : dir).path.string());
        HeadlessBackend hb(c.w, c.h);
        auto root = std::make_shared<Group>();
        Image* img = root->addImage("x.png", 100, 100);
        img->x = 240;
        img->y = 160;
        hb.render(*root, false);
        const Color mid = at(hb, {240, 160});
        EXPECT_TRUE(c.expectHighRes ? isBlue(mid) : isGreen(mid)) << describe(mid);
        // The picture covers 190..290 by 110..210, so this point is five units inside its corner:
        // a file with twice the pixels must still fill the same content size.
        EXPECT_TRUE(c.expectHighRes ? isBlue(at(hb, {195, 115})) : isGreen(at(hb, {195, 115})));
    }
}

struct SheetCase {
    int w, h;
    bool declaredSize;
};

TEST_F(RenderTest, SpriteFramesComeFromTheSamePlaceOnEitherSheet) {
    // The sheet is red on the left and blue on the right; frame 2 is the right half.
    TempDir dir;
    ASSERT_TRUE(writePng(dir.path / "sheet.png", 8, 4, Color{255, 0, 0, 255}, Color{0, 0, 255, 255}));
    ASSERT_TRUE(writePng(dir.path / "sheet@2.png", 16, 8, Color{255, 0, 0, 255}, Color{0, 0, 255, 255}));
    setAssetRoot(dir.path.string());
    for (const SheetCase c : {SheetCase{480, 320, true}, SheetCase{960, 640, true}, SheetCase{480, 320, false},
                              SheetCase{960, 640, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.declaredSize ? " with the sheet's size" : " without the sheet's size"));
        auto sheet = std::make_shared<SpriteSheet>();
        sheet->path = "sheet.png";
        if (c.declaredSize) sheet->contentSize = {8, 4};
        // Frame rectangles are in the plain sheet's units. On the sheet of 16 by 8 the second one
        // has to be read as 8..16; taken unscaled it would give 4..8, which is red.
        sheet->frames = {SpriteFrame{Rect{0, 0, 4, 4}, 0, 0, 4, 4}, SpriteFrame{Rect{4, 0, 4, 4}, 0, 0, 4, 4}};
        HeadlessBackend hb(c.w, c.h);
        auto root = std::make_shared<Group>();
        // Frame numbers in a sequence start at 1, so {2} means the second entry of `frames`.
        Sprite* s = root->add<Sprite>(sheet, std::vector<SpriteSequence>{{"right", {2}, 0, 1, false}});
        s->setSize(100, 100);
        s->x = 240;
        s->y = 160;
        hb.render(*root, false);
        // Two points near opposite corners and the middle, so that a sprite showing both halves of
        // the sheet would be caught.
        for (const Point p : {Point{200, 120}, Point{240, 160}, Point{280, 200}})
            EXPECT_TRUE(isBlue(at(hb, p))) << describe(at(hb, p));
    }
}

struct MaskMove {
    const char* name;
    Mask mask;
    std::vector<Point> shown, hidden;  // content points
};

TEST_F(RenderTest, AMovedOrTurnedMaskCutsThePictureWhereItNowIs) {
    // The mask's left half is light; it is 40 x 40 about the centre of a green
    // picture of 100 x 100 placed at (240, 160). The same picture is drawn
    // frame after frame as its mask moves, turns and grows.
    TempDir dir;
    ASSERT_TRUE(writePng(dir.path / "x.png", 100, 100, Color{0, 255, 0, 255}, Color{0, 255, 0, 255}));
    ASSERT_TRUE(writePng(dir.path / "mask.png", 40, 40, Color{255, 255, 255, 255}, Color{0, 0, 0, 255}));
    setAssetRoot(dir.path.string());
    // The light half starts out over x 220..240. Moved right by 20 it is over 240..260, so (250,
    // 160) shows and (270, 160) is in the dark half. Twice as wide, the mask spans 200..280 with
    // its light half over 200..240. Points off the mask are hidden as well.
    const std::vector<MaskMove> moves = {
        {"at the centre", Mask{"mask.png"}, {{230, 160}}, {{250, 160}, {200, 160}, {230, 190}}},
        {"moved right by 20", Mask{"mask.png", 20}, {{250, 160}}, {{230, 160}, {270, 160}}},
        {"moved down by 30", Mask{"mask.png", 0, 30}, {{230, 190}}, {{230, 160}, {250, 190}}},
        {"turned half round", Mask{"mask.png", 0, 0, 180}, {{250, 160}}, {{230, 160}}},
        {"twice as wide", Mask{"mask.png", 0, 0, 0, 2}, {{210, 160}, {225, 160}}, {{250, 160}, {195, 160}}},
        {"back at the centre", Mask{"mask.png"}, {{230, 160}}, {{250, 160}}},
    };
    // Backend and image are kept through all moves, so a masked picture remembered from an earlier
    // frame would show in the wrong place. The last move returns to the first mask for the same
    // reason.
    HeadlessBackend hb(480, 320);
    auto root = std::make_shared<Group>();
    Image* img = root->addImage("x.png", 100, 100);
    img->x = 240;
    img->y = 160;
    for (const MaskMove& m : moves) {
        SCOPED_TRACE(m.name);
        img->setMask(m.mask);
        hb.render(*root, false);
        for (const Point p : m.shown) EXPECT_TRUE(isGreen(at(hb, p))) << p.x << "," << p.y << " " << describe(at(hb, p));
        for (const Point p : m.hidden) EXPECT_TRUE(isBlack(at(hb, p))) << p.x << "," << p.y << " " << describe(at(hb, p));
    }
}

TEST_F(RenderTest, AMaskedPictureFollowsAChangeOfOutputScale) {
    // A window dragged across the size where the sharper pictures apply.
    TempDir dir;
    ASSERT_TRUE(writePng(dir.path / "x.png", 40, 40, Color{0, 255, 0, 255}, Color{0, 255, 0, 255}));
    ASSERT_TRUE(writePng(dir.path / "x@2.png", 80, 80, Color{0, 0, 255, 255}, Color{0, 0, 255, 255}));
    ASSERT_TRUE(writePng(dir.path / "mask.png", 40, 40, Color{255, 255, 255, 255}, Color{0, 0, 0, 255}));
    setAssetRoot(dir.path.string());
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(out, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(renderer, nullptr);
    {
        SdlCanvas canvas(renderer);
        auto root = std::make_shared<Group>();
        Image* img = root->addImage("x.png", 100, 100);
        img->x = 240;
        img->y = 160;
        img->setMask(Mask{"mask.png"});  // 40 x 40 about the centre: its left half lets the picture show
        // Goes up, down and up again on the same canvas, so that a masked picture stored for one
        // scale and used at the other gives the wrong colour: green is the plain file, blue the
        // sharper one.
        for (const float scale : {1.0f, 2.0f, 1.0f, 2.0f}) {
            SCOPED_TRACE("scale " + std::to_string(scale));
            Letterbox lb;
            lb.scale = scale;
            // The letterbox is set before the frame begins, as the drawing inside the frame
            // depends on its scale.
            canvas.setLetterbox(lb);
            canvas.beginFrame();
            root->draw(canvas, Affine{}, 1);
            canvas.endFrame();
            auto px = [&](Point content) {
                const Point p = lb.toWindow(content);
                const auto* b = static_cast<const Uint8*>(out->pixels) + static_cast<int>(p.y) * out->pitch +
                                static_cast<int>(p.x) * 4;
                return Color{b[0], b[1], b[2], b[3]};
            };
            const Color shown = px({230, 160});
            EXPECT_TRUE(scale > 1 ? isBlue(shown) : isGreen(shown)) << describe(shown);
            EXPECT_TRUE(isBlack(px({250, 160}))) << describe(px({250, 160}));
            // This point is on the picture, which starts at x = 190, but off the mask, which
            // starts at x = 220.
            EXPECT_TRUE(isBlack(px({200, 160}))) << describe(px({200, 160}));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
}

// ---------------------------------------------------------------- oversized pictures

struct OversizedCase {
    // Also serves as the file's name, with .png added, so that log lines can be matched to the
    // case.
    const char* name;
    int w, h;          // the picture file's size
    float useW, useH;  // the size it is shown at
    int outW, outH;    // the output
    const char* logged;  // what its one log line ends with; "" when it is taken as it is
};

// The software renderer crashed on the first three as they were; every one is
// drawn as its picture (not a placeholder) and logged once when scaled.
TEST_F(RenderTest, PicturesFarLargerThanTheirUseAreScaledDownOnceAtLoad) {
    // The sizes are cut to twice the use in content units, each side on its own: 384 gives 768 and
    // 58 gives 116, while a width of 64 is already below its limit and stays. The output's scale
    // does not enter: a use of 200 gives 400 at 960x640 as well. The ratio alone does not decide,
    // as 6000 is only three times its use and is scaled, while 256 for 64 is left as it is.
    const std::vector<OversizedCase> cases = {
        {"tall_strip_as_the_screen", 64, 2463, 568, 384, 480, 320, "is 64x2463, far larger than its use at 568x384; "
                                                                   "scaled down to 64x768"},
        {"huge_square_as_the_screen", 2500, 2500, 568, 384, 480, 320, "scaled down to 1136x768"},
        {"tall_strip_on_a_large_output", 64, 2463, 300, 200, 960, 640, "scaled down to 64x400"},
        {"huge_square_as_a_button", 2500, 2500, 58, 58, 480, 320, "scaled down to 116x116"},
        {"wider_than_any_texture", 6000, 8, 2000, 8, 480, 320, "scaled down to 4000x8"},
        {"sharp_art_at_twice_its_use", 1136, 768, 568, 384, 480, 320, ""},
        {"four_times_its_use", 256, 256, 64, 64, 480, 320, ""},
    };
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    setAssetRoot(dir.path.string());
    for (const OversizedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        ASSERT_TRUE(writePng(dir.path / file, c.w, c.h, Color{255, 0, 0, 255}, Color{255, 0, 0, 255}));
        HeadlessBackend hb(c.outW, c.outH);
        auto root = std::make_shared<Group>();
        Image* img = root->addImage(file, c.useW, c.useH);
        img->x = 240;
        img->y = 160;
        // The sink gathers lines for the whole test, so each case starts with an empty list.
        // Drawing twice then shows that the scaling is done and logged a single time.
        lines.clear();
        hb.render(*root, false);
        hb.render(*root, false);
        EXPECT_TRUE(isRed(at(hb, {240, 160}))) << describe(at(hb, {240, 160}));
        // Two units in from the picture's left edge, or from the screen's where the picture starts
        // outside it: a use of 58 gives 213, a use of 568 gives 2. A scaled picture must still
        // fill its whole use.
        const Point nearLeftEdge{std::max(2.0f, 240 - c.useW / 2 + 2), 160};
        EXPECT_TRUE(isRed(at(hb, nearLeftEdge))) << describe(at(hb, nearLeftEdge));
        if (*c.logged) {
            // An ASSERT, because lines.back() below needs a line to be there.
            ASSERT_EQ(linesMentioning(file), 1);
            EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
        } else {
            EXPECT_EQ(linesMentioning(file), 0);
        }
    }
}

// ---------------------------------------------------------------- pictures too large to decode

void putBigEndian(std::string& out, std::uint32_t v) {
    // The cast keeps the lowest byte of each shifted value: 20000 is 0x4E20 and goes out as 00 00
    // 4E 20.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

void pngChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length written before counts the data alone, while the checksum covers the type and the
    // data, so the two are joined first. A wrong checksum could have the file rejected for another
    // reason than the one under test.
    const std::string body = type + data;
    out += body;
    putBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Signature and IHDR chunk with a valid checksum, 33 bytes in all. Callers add the other chunks,
// or leave them out to make a picture that breaks off.
std::string pngHeader(std::uint32_t w, std::uint32_t h, int depth, int colour) {
    std::string ihdr;
    putBigEndian(ihdr, w);
    putBigEndian(ihdr, h);
    for (const int b : {depth, colour, 0, 0, 0}) ihdr.push_back(static_cast<char>(b));
    std::string png = "\x89PNG\r\n\x1a\n";
    pngChunk(png, "IHDR", ihdr);
    return png;
}

// A whole PNG of w x h black one-bit grey pixels, packed a row at a time, so
// that a picture of any size costs the test little memory and time.
bool writeBlackPng(const fs::path& file, std::uint32_t w, std::uint32_t h) {
    std::string png = pngHeader(w, h, 1, 0);
    // Rows are padded to whole bytes: a width of 20000 takes 2500 bytes and one more for the
    // filter. Since each row is the same, one string serves them all.
    const std::string row(1 + (w + 7) / 8, '\0');  // filter byte, then the bits
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
    std::string packed;
    std::vector<unsigned char> buf(1 << 16);
    // Runs once more than there are rows: the extra round passes no input and has deflate finish
    // the stream.
    for (std::uint32_t y = 0; y <= h; ++y) {
        const bool last = y == h;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full buffer may mean that more output is waiting, so deflate is called again until it
        // leaves room. The input pointer is set outside this loop because deflate moves it on by
        // itself.
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<const char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    pngChunk(png, "IDAT", packed);
    pngChunk(png, "IEND", "");
    // The stream is a temporary and closes at the end of this statement, so the size read on the
    // next line is that of the finished file.
    std::ofstream(file, std::ios::binary) << png;
    return fs::file_size(file) == png.size();
}

// The process's address space now, in bytes (0 when it cannot be read).
std::uint64_t addressSpace() {
    std::ifstream status("/proc/self/status");
    // The kernel gives this value in kB, hence the factor 1024; stoull skips the blanks after the
    // colon.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// Draws `file` at `use` once, centred, in a child process whose address
// space may grow by at most `room` bytes, and returns its log lines, then
// a line "centre r g b" with the output's pixel at the picture's centre, or
// why the child failed.
std::vector<std::string> drawnWithin(const std::string& file, Size use, std::uint64_t room) {
    int fds[2];
    if (pipe(fds) != 0) return {"no pipe"};
    // A limit on the address space cannot be tried in the test's own process, as it would hit the
    // tests after it. In a child, running out of memory or crashing ends only the child, and the
    // parent reports it.
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int out = fds[1];
        auto say = [out](std::string_view line) {
            // Adds the newline by which the parent splits the text into lines again.
            const std::string l = std::string(line) + "\n";
            if (write(out, l.data(), l.size()) < 0) _exit(3);
        };
        const std::uint64_t now = addressSpace();
        // The child starts with all the address space its parent had, so the limit is counted from
        // the present size and not from zero.
        const rlimit limit{now + room, now + room};
        if (now == 0 || setrlimit(RLIMIT_AS, &limit) != 0) {
            say("cannot limit the address space");
            _exit(2);
        }
        // Replaces the fixture's sink, which would add to the child's own copy of `lines`, where
        // the parent could not see it.
        setLogSink(say);
        {
            HeadlessBackend hb;
            auto root = std::make_shared<Group>();
            Image* img = root->addImage(file, use.w, use.h);
            img->x = 240;
            img->y = 160;
            hb.render(*root, false);
            const Color c = at(hb, {240, 160});
            say("centre " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
        }
        setLogSink({});
        // _exit ends the child at once, without running the exit handlers and buffered output it
        // shares with the test program.
        _exit(0);
    }
    // The parent has to close its own copy of the write end, or read would wait forever for more
    // after the child is done.
    close(fds[1]);
    std::string text;
    char buf[4096];
    // Reads to the end before waiting for the child: a child whose output filled the pipe could
    // not finish if the parent were already in waitpid.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A child stopped by a signal or with a status other than 0 adds a line, so a caller that
    // expects an exact number of lines notices.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lines.push_back("the child failed: status " + std::to_string(status));
    return lines;
}

struct TooLargeCase {
    const char* file;
    std::function<bool(const fs::path&)> write;
    Size use;
    const char* logged;  // what its one log line holds
    bool drawn;          // the picture (black) rather than a placeholder
};

// A picture is refused from the size its header gives, before any of its
// pixels is decoded: within 200 MB of memory, the whole 20000x20000 picture
// and a few bytes that only claim that size are each one log line and a
// placeholder, while a picture within the limit is still scaled down.
TEST_F(RenderTest, APictureTooLargeToDecodeIsRefusedFromItsHeaderWithinTwoHundredMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    auto bytes = [](std::string text) {
        // Holds its own copy of the text, since the returned function is called after the
        // parameter is gone.
        return [text](const fs::path& f) {
            std::ofstream(f, std::ios::binary) << text;
            return fs::file_size(f) == text.size();
        };
    };
    std::string sixty = pngHeader(20000, 20000, 8, 2);
    putBigEndian(sixty, 1000);
    sixty += "IDAT";
    // The header and the start of the chunk take 41 bytes, so 19 bytes of data follow where 1000
    // are announced.
    sixty.resize(60, '\x78');
    // The length 21 is given because the bytes include zeros, at which a plain C string would end.
    // 4e 20 twice is 20000 for both height and width.
    const std::string sof{"\xff\xd8\xff\xc0\x00\x11\x08\x4e\x20\x4e\x20\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21};
    const std::vector<TooLargeCase> cases = {
        {"whole_20000x20000.png", [](const fs::path& f) { return writeBlackPng(f, 20000, 20000); }, {568, 384},
         "is 20000x20000, more pixels than the 4096x4096 a picture is decoded at", false},
        {"sixty_bytes_claiming_20000x20000.png", bytes(sixty), {568, 384}, "is 20000x20000, more pixels than", false},
        {"a_frame_header_claiming_20000x20000.jpg", bytes(sof), {568, 384}, "is 20000x20000, more pixels than", false},
        {"within_the_limit_2500x2500.png", [](const fs::path& f) { return writeBlackPng(f, 2500, 2500); }, {58, 58},
         "scaled down to 116x116", true},
    };
    // 200 MB is far below what the large picture needs decoded, 1.6 GB at four bytes a pixel, but
    // leaves ample room for the 2500x2500 one at 25 MB.
    constexpr std::uint64_t kRoom = 200ull << 20;
    for (const TooLargeCase& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.write(dir.path / c.file));
        const std::vector<std::string> got = drawnWithin((dir.path / c.file).string(), c.use, kRoom);
        std::string all;
        for (const std::string& l : got) all += l + "\n";
        // The log line and the centre line, in that order; a failed child or a second log line
        // changes the number.
        ASSERT_EQ(got.size(), 2u) << all;
        EXPECT_NE(got[0].find(c.file), std::string::npos) << all;
        EXPECT_NE(got[0].find(c.logged), std::string::npos) << all;
        // The picture is black and a placeholder is not, so black at the centre tells that the
        // picture itself was drawn.
        EXPECT_EQ(got[1] == "centre 0 0 0", c.drawn) << all;
    }
}

// Bytes that are no picture, or a picture that breaks off, are logged once
// with the reason, and drawn as a placeholder, also when loaded again.
TEST_F(RenderTest, AnUndecodablePictureIsLoggedOnceWithItsReason) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    setAssetRoot(dir.path.string());
    // A sound header for 64x64 followed by a chunk that announces 100 bytes and has none. The size
    // is within the limit, so the refusal has to come from the decoding.
    std::string cut = pngHeader(64, 64, 8, 2);
    putBigEndian(cut, 100);
    cut += "IDAT";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"text.png", "not a picture at all"},
        {"cut.png", cut},
        {"cut.jpg", std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x40\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21)},
    };
    for (const auto& [file, content] : cases) {
        SCOPED_TRACE(file);
        std::ofstream(dir.path / file, std::ios::binary) << content;
        HeadlessBackend hb;
        auto root = std::make_shared<Group>();
        Image* img = root->addImage(file, 80, 60);
        img->x = 240;
        img->y = 160;
        lines.clear();
        for (int i = 0; i < 3; ++i) hb.render(*root, false);
        // This lets go of the image, so `img` must not be used again until it is set anew below.
        root->clear();
        hb.releasePictures(*root);  // let go, and loaded again below
        img = root->addImage(file, 80, 60);
        img->x = 240;
        img->y = 160;
        hb.render(*root, false);
        // Covers all four draws, three before the release and one after it: the file is tried
        // again, but its failure is not logged a second time.
        ASSERT_EQ(linesMentioning(file), 1) << (lines.empty() ? "" : lines.back());
        EXPECT_NE(lines.back().find("cannot decode picture " + file + ": "), std::string::npos) << lines.back();
        EXPECT_FALSE(isBlack(at(hb, {240, 160})));
    }
}

}  // namespace
}  // namespace engine
