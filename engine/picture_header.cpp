#include "engine/picture_header.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads `n` bytes (at most 4) as a big-endian number; false when the stream ends first.
bool bigEndian(std::istream& in, int n, std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof()) return false;
        out = out << 8 | static_cast<std::uint32_t>(c);
    }
    return true;
}

PictureHeader problem(PictureFormat format, std::string why) {
    PictureHeader h;
    h.format = format;
    h.problem = std::move(why);
    return h;
}

PictureHeader sized(PictureFormat format, std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0) return problem(format, "the header gives a size of zero");
    constexpr auto kMost = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (w > kMost || h > kMost) return problem(format, "the header gives a size past any picture's");
    PictureHeader out;
    out.format = format;
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    return out;
}

// The chunk right after the signature is IHDR: width, then height.
PictureHeader pngHeader(std::istream& in) {
    std::uint32_t length = 0, type = 0, w = 0, h = 0;
    if (!bigEndian(in, 4, length) || !bigEndian(in, 4, type)) return problem(PictureFormat::Png, "the header is cut short");
    if (type != 0x49484452u || length != 13) return problem(PictureFormat::Png, "the file does not open with its IHDR chunk");
    if (!bigEndian(in, 4, w) || !bigEndian(in, 4, h)) return problem(PictureFormat::Png, "the header is cut short");
    return sized(PictureFormat::Png, w, h);
}

// Walks the markers after the start of the image to the first frame header
// (SOF0 to SOF15; C4, C8 and CC are other tables), stepping over each
// segment by its length, as the decoder does; bytes between segments are
// passed over as the decoder passes them.
PictureHeader jpegHeader(std::istream& in) {
    const PictureFormat f = PictureFormat::Jpeg;
    for (;;) {
        int c = in.get();
        while (c != std::char_traits<char>::eof() && c != 0xFF) c = in.get();
        while (c == 0xFF) c = in.get();  // fill bytes
        if (c == std::char_traits<char>::eof()) return problem(f, "the header is cut short");
        const int marker = c;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no segment follows
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return problem(f, "no frame header before the image data");
        std::uint32_t length = 0;
        if (!bigEndian(in, 2, length)) return problem(f, "the header is cut short");
        if (length < 2) return problem(f, "a segment's length is shorter than its own two bytes");
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            std::uint32_t precision = 0, h = 0, w = 0;
            if (!bigEndian(in, 1, precision) || !bigEndian(in, 2, h) || !bigEndian(in, 2, w))
                return problem(f, "the header is cut short");
            // A height of zero, given later by the image data, is not taken.
            return sized(f, w, h);
        }
        in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
        if (!in) return problem(f, "the header is cut short");
    }
}

}  // namespace

PictureHeader readPictureHeader(std::istream& in) {
    std::array<unsigned char, 8> start{};
    in.read(reinterpret_cast<char*>(start.data()), 2);
    if (in.gcount() == 2 && start[0] == 0xFF && start[1] == 0xD8) return jpegHeader(in);
    in.read(reinterpret_cast<char*>(start.data()) + 2, 6);
    if (in.gcount() == 6 && start == kPngSignature) return pngHeader(in);
    return problem(PictureFormat::Unknown, "not a PNG or JPEG picture");
}

PictureHeader readPictureHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return problem(PictureFormat::Unknown, "cannot open the file");
    return readPictureHeader(in);
}

}  // namespace engine
