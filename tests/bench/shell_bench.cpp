// One load and one save of a game in progress, as start-up and a suspend do
// them. Run by hand:
//   build/tests/bench/shell_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "shell/state.h"
#include "tests/bench/scratch.h"

namespace fs = std::filesystem;

namespace {

// A documents folder holding the state file of a game half played.
fs::path preparedFolder() {
    static const fs::path dir = [] {
        const fs::path d = bench::scratchFolder("state");
        fs::create_directories(d);
        shell::State s;
        s.set("escena", "E305INTERIOR");
        s.set("idioma", "es");
        for (std::size_t i = 3; i < shell::kFieldCount; i += 2) s.set(shell::kFields[i].name, 1);
        for (int k = 1; k <= 12; ++k) s.set("slot" + std::to_string(k), k * 5);
        s.set("vmusica", 0.37);
        s.set("vsonido", 0.8);
        shell::salvar(s, d);
        return d;
    }();
    return dir;
}

shell::StateFile stateFile() {
    return {preparedFolder(), [] { return std::string("es"); }, [](std::string_view) { return true; }};
}

void BM_Load(benchmark::State& st) {
    engine::setLogSink([](std::string_view) {});
    const shell::StateFile file = stateFile();
    for (auto _ : st) {
        shell::State s;
        benchmark::DoNotOptimize(shell::cargarestado(s, file));
        benchmark::DoNotOptimize(s.number("vmusica"));
    }
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// Includes the fsync of the file and of its folder, which dominates on a disk.
void BM_Save(benchmark::State& st) {
    engine::setLogSink([](std::string_view) {});
    shell::State s;
    shell::cargarestado(s, stateFile());
    const fs::path folder = preparedFolder();
    for (auto _ : st) benchmark::DoNotOptimize(shell::salvar(s, folder));
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv, {"state"}); }
