/*
 * Writes and reads whole files as raw bytes, with no newline translation.
 */
#pragma once
// Byte files for the platform tests, in the shared temporary folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/TempFolder.h"

namespace vek::test {

using TempFolder = testing::TempFolder;

inline void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    // An existing file is emptied first, so no old tail remains after shorter content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vek::test
