/*
 * Gives a test its own directory on disk, with whole-file reads and writes as raw bytes, plus
 * helpers to spell bytes as hex and to snapshot a directory. Names passed to Read and Write are
 * joined to the folder's path. Trouble with a file or with hex text is thrown, so a test stops
 * there and does not go on with partial data.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vek::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        // The process id separates test programs running at once, the atomic counter the folders
        // within one.
        auto candidate = base / ("vek-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False means the name already exists, so the loop tries the next number; other errors
        // throw and end it.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> TempFolder::Read(const std::filesystem::path& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + (path_ / name).string());
    // Stream buffer iterators skip no whitespace, so blanks and newlines arrive as bytes.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::Write(const std::filesystem::path& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened ends up here too, for example in a subfolder that does not
    // exist.
    if (!out) throw std::runtime_error("cannot write " + (path_ / name).string());
}

std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // The first digit of a pair waits here, -1 when none does. For "82", 8 waits, then 8 * 16 + 2
    // gives 130.
    int high = -1;
    for (char ch : text) {
        int v;
        if (ch >= '0' && ch <= '9') v = ch - '0';
        else if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
        else continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const auto type = std::filesystem::symlink_status(e.path()).type();
        // A slash cannot occur in a file name, so name and kind number stay distinct.
        names.insert(e.path().filename().string() + "/" + std::to_string(static_cast<int>(type)));
    }
    return names;
}

}  // namespace vek::testing
