#pragma once
// Files that misbehave, for tests of code that reads or writes outside input:
// a named pipe, and a disk that fills as it is written.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

// A named pipe for code that must never wait on one. A writer opens and
// closes it again and again while it lives, so a reader that does block on it
// is let go with an empty read, and a faulty test fails rather than hangs.
class NamedPipe {
public:
    explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
        ok_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (ok_) freer_ = std::thread([this] {
            while (!done_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~NamedPipe() {
        done_ = true;
        if (freer_.joinable()) freer_.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // False when the pipe could not be made.
    bool ok() const { return ok_; }

private:
    std::filesystem::path path_;
    bool ok_ = false;
    std::atomic<bool> done_{false};
    std::thread freer_;
};

// Runs `f` while no file may grow past `bytes` (a disk that fills as it is
// written; unlike /dev/full it lets a sync and a close succeed afterwards),
// with the signal that would end the process ignored. Returns what `f` returns.
template <class F>
auto withFileSizeLimit(rlim_t bytes, F f) {
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = f();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}
