/*
 * Checks that readPictureHeader finds a picture's format and size from its first bytes, or names a
 * problem instead. Small helpers put PNG chunks and JPEG segments together byte by byte, so a case
 * can claim a huge size, break off early or lack a part with no real picture behind it. One test
 * runs a table of such strings through the stream form of the function; the other saves files with
 * SDL_image and reads them through the path form.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/picture_header.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Takes ints so that values such as 0x89 and 0xFF can be listed without a narrowing error where
// char is signed. Zero bytes are kept, since the string is built by push_back and not from a C
// string.
std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (const int b : list) out.push_back(static_cast<char>(b));
    return out;
}

// High byte first, as PNG stores its numbers: 300 becomes 0, 0, 1, 44.
std::string be32(std::uint32_t v) { return bytes({int(v >> 24), int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)}); }

const std::string kPng = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
// An IHDR chunk of 8-bit RGB (its CRC is not read for the size).
std::string ihdr(std::uint32_t w, std::uint32_t h) { return be32(13) + "IHDR" + be32(w) + be32(h) + bytes({8, 2, 0, 0, 0}) + be32(0); }

const std::string kSoi = bytes({0xFF, 0xD8});
// A segment of marker `m` holding `body`.
std::string segment(int m, const std::string& body) {
    // A JPEG segment's length counts its own two bytes but not the marker: the 15-byte body made
    // by frame() gives 17, written as 0, 17.
    const auto n = body.size() + 2;
    return bytes({0xFF, m, int(n >> 8), int(n & 0xFF)}) + body;
}
// A frame header of 8-bit samples with three components.
std::string frame(int m, int w, int h) {
    // The height goes before the width: for 300 by 200 the bytes are 0, 200 and then 1, 44.
    // Swapping them would still make a valid header, but of 200 by 300.
    return segment(m, bytes({8, h >> 8, h & 0xFF, w >> 8, w & 0xFF, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}));
}

struct HeaderCase {
    const char* name;
    std::string file;
    PictureFormat format;
    int w, h;             // the size read, when no problem is
    const char* problem;  // a part of the problem's text, "" when the size is read
};

TEST(PictureHeaderTest, TheSizeComesFromTheHeaderAloneOrAProblemIsNamed) {
    // The explicit length 5 keeps the zero byte that ends the JFIF identifier; without it the
    // string would stop at four characters.
    const std::string app0 = segment(0xE0, std::string("JFIF\0", 5) + bytes({1, 1, 0, 0, 1, 0, 1, 0, 0}));
    // A table segment whose bytes, read as a frame header, would give 0x0102 by 0x0304.
    const std::string dht = segment(0xC4, bytes({0x08, 0x01, 0x02, 0x03, 0x04, 0x03}));
    const std::vector<HeaderCase> cases = {
        {"png", kPng + ihdr(300, 200) + "IDAT", PictureFormat::Png, 300, 200, ""},
        {"png claiming 20000x20000, cut short after its header", kPng + ihdr(20000, 20000) + be32(9) + "IDAT",
         PictureFormat::Png, 20000, 20000, ""},
        {"png cut short in its header", kPng + ihdr(300, 200).substr(0, 12), PictureFormat::Png, 0, 0, "cut short"},
        {"png whose first chunk is not IHDR", kPng + be32(13) + "tEXt" + be32(300) + be32(200), PictureFormat::Png, 0, 0,
         "IHDR"},
        {"png of no width", kPng + ihdr(0, 200), PictureFormat::Png, 0, 0, "zero"},
        {"png wider than an int", kPng + ihdr(0x80000000u, 2), PictureFormat::Png, 0, 0, "past"},
        {"jpeg", kSoi + app0 + frame(0xC0, 300, 200), PictureFormat::Jpeg, 300, 200, ""},
        {"progressive jpeg after fill bytes and a table", kSoi + app0 + bytes({0xFF, 0xFF}) + dht + frame(0xC2, 640, 480),
         PictureFormat::Jpeg, 640, 480, ""},
        {"jpeg claiming 65535x65535", kSoi + frame(0xC0, 65535, 65535), PictureFormat::Jpeg, 65535, 65535, ""},
        {"jpeg whose image data comes before any frame header", kSoi + app0 + segment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0})),
         PictureFormat::Jpeg, 0, 0, "no frame header"},
        {"jpeg cut short inside a segment", kSoi + app0.substr(0, 8), PictureFormat::Jpeg, 0, 0, "cut short"},
        {"jpeg whose height comes later", kSoi + frame(0xC0, 300, 0), PictureFormat::Jpeg, 0, 0, "zero"},
        {"jpeg with a segment too short for its length", kSoi + bytes({0xFF, 0xE1, 0, 1}), PictureFormat::Jpeg, 0, 0,
         "shorter"},
        {"gif", "GIF89a" + bytes({0x2C, 0x01, 0xC8, 0}), PictureFormat::Unknown, 0, 0, "not a PNG or JPEG"},
        {"empty", "", PictureFormat::Unknown, 0, 0, "not a PNG or JPEG"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.file);
        const PictureHeader got = readPictureHeader(in);
        EXPECT_EQ(got.format, c.format);
        // Where a problem is expected, the case's w and h are fillers and are not compared; only
        // part of the message is matched, so its wording may change around that part.
        if (*c.problem) {
            EXPECT_NE(got.problem.find(c.problem), std::string::npos) << got.problem;
        } else {
            EXPECT_EQ(got.problem, "");
            EXPECT_EQ(got.w, c.w);
            EXPECT_EQ(got.h, c.h);
        }
    }
}

// What SDL_image itself writes reads back at its size.
TEST(PictureHeaderTest, FilesOfTheImageLibraryReadBackAtTheirSize) {
    std::string folder = (fs::temp_directory_path() / "picture_header_XXXXXX").string();
    // mkdtemp writes the folder's real name over the X characters, which is why it gets the
    // string's own buffer.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    const std::string png = folder + "/a.png", jpeg = folder + "/a.jpg";
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(s, jpeg.c_str(), 80), 0);
    SDL_FreeSurface(s);
    for (const auto& [file, format] : {std::pair{png, PictureFormat::Png}, std::pair{jpeg, PictureFormat::Jpeg}}) {
        SCOPED_TRACE(file);
        const PictureHeader got = readPictureHeader(file);
        EXPECT_EQ(got.problem, "");
        EXPECT_EQ(got.format, format);
        EXPECT_EQ(got.w, 37);
        EXPECT_EQ(got.h, 21);
    }
    // A file that cannot be opened must be reported as a problem too, not as an empty size without
    // a reason.
    EXPECT_NE(readPictureHeader(folder + "/none.png").problem, "");
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace engine
