#pragma once
// Reading the small text files that come from outside the program (scripts,
// settings) without trusting what stands at their path: only a regular file is
// read, never a device, a pipe or a folder, and never past a size cap.

#include <cstddef>
#include <string>

namespace engine {

// What readSmallFile found at a path.
struct SmallFile {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string text;     // the whole file, when it was read
    std::string problem;  // why it was not read ("not a regular file", ...)
};

// Reads the file at `path` whole when it is a regular file of at most
// `maxBytes` bytes. Opening never waits on a pipe, and nothing past the cap is
// read even from a file that grows meanwhile.
SmallFile readSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
