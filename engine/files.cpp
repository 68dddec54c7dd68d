/*
 * Reads a whole regular file into memory under a size cap, reporting through the returned outcome
 * and problem text whether it was read, missing or refused.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SmallFile readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile f;
    // Clears the text too, so a read that fails midway hands back no partial content.
    auto refuse = [&](std::string why) {
        f.outcome = SmallFile::Outcome::Refused;
        f.problem = std::move(why);
        f.text.clear();
        return f;
    };
    // Non-blocking, so that a pipe at the path cannot hold the open up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // Only a path that does not exist keeps the default outcome; every other open failure is
        // refused.
        if (err == ENOENT) {
            f.problem = std::strerror(err);
            return f;
        }
        return refuse(std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        return refuse(std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(st.st_mode) ? "a folder, not a regular file" : "not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return refuse(tooLarge);
    }
    // One byte past the cap tells a file that grew since fstat.
    f.text.resize(maxBytes + 1);
    std::size_t got = 0;
    // A single read may return fewer bytes than asked, so it repeats until end of file or a full
    // buffer.
    while (got < f.text.size()) {
        const ssize_t n = ::read(fd, f.text.data() + got, f.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return refuse(std::strerror(err));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // With a cap of 100 the buffer holds 101: got 100 passes, 101 is refused.
    if (got > maxBytes) return refuse(tooLarge);
    f.text.resize(got);
    f.outcome = SmallFile::Outcome::Read;
    return f;
}

}  // namespace engine
