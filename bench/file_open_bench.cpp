// The cost of opening a data file: the open alone (read lock, close without
// writes) and a whole record write (open, one 118-byte record, flushed close),
// for a plain name and for a name that is a symbolic link.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/BinaryFile.h"

namespace {

struct Folder {
    Folder() {
        path = std::filesystem::temp_directory_path() / ("vek-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::ofstream(path / "target.dat", std::ios::binary) << std::string(4011, 'x');
        std::filesystem::copy_file(path / "target.dat", path / "plain.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(path / "link.dat");
        std::filesystem::create_symlink(path / "target.dat", path / "link.dat");
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

void OpenClose(benchmark::State& state, const char* name) {
    const auto path = TheFolder().path / name;
    for (auto _ : state) {
        vek::BinaryFile f;
        f.Open(path, vek::OpenMode::ReadLock);
        f.Close();
    }
}

void OpenPutClose(benchmark::State& state, const char* name) {
    const auto path = TheFolder().path / name;
    const std::vector<std::uint8_t> record(118, 0x20);
    for (auto _ : state) {
        vek::BinaryFile f;
        f.Open(path, vek::OpenMode::Exclusive);
        f.Put(119, record);
        f.Close();
    }
}

BENCHMARK_CAPTURE(OpenClose, Plain, "plain.dat");
BENCHMARK_CAPTURE(OpenClose, Link, "link.dat");
BENCHMARK_CAPTURE(OpenPutClose, Plain, "plain.dat");
BENCHMARK_CAPTURE(OpenPutClose, Link, "link.dat");

}  // namespace

BENCHMARK_MAIN();
