#pragma once
// The size a picture file says it has, read from its header alone, so that a
// picture too large to decode can be refused before any of its pixels is.

#include <istream>
#include <string>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int w = 0, h = 0;
    std::string problem;  // why the size cannot be read; empty when it was
};

// Reads the format and size of a PNG (its IHDR chunk) or JPEG (its first
// frame header) from the start of `in`; anything else, a header cut short or a
// size of zero is a problem.
PictureHeader readPictureHeader(std::istream& in);

// The same for a file.
PictureHeader readPictureHeader(const std::string& file);

}  // namespace engine
