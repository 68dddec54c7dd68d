// The benchmarks' folders in the temporary directory, one set per run, and
// the main that removes them once the benchmarks are done.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

namespace bench {

// "shards-bench-<what>-<pid>" in the temporary directory: two runs at once
// never share a folder.
inline std::filesystem::path scratchFolder(const std::string& what) {
    return std::filesystem::temp_directory_path() / ("shards-bench-" + what + "-" + std::to_string(::getpid()));
}

// Runs the benchmarks the command line selects, then removes this run's folders.
inline int runBenchmarks(int argc, char** argv, std::initializer_list<const char*> folders) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* what : folders) {
        std::error_code ec;
        std::filesystem::remove_all(scratchFolder(what), ec);
    }
    return 0;
}

}  // namespace bench
