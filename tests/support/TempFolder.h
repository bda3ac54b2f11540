#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <initializer_list>
#include <set>
#include <vector>
#include <cstdint>
#include <string>

namespace vek::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    std::vector<std::uint8_t> Read(const std::filesystem::path& name) const;
    void Write(const std::filesystem::path& name, const std::vector<std::uint8_t>& bytes) const;
    bool Exists(const std::filesystem::path& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

// The names in a folder with their kinds (regular, folder, link ...), so that
// a FIFO that became a file or a link that became its target shows.
std::set<std::string> Listing(const std::filesystem::path& folder);

// "82 A0 20" → bytes; blanks and newlines between bytes are ignored.
std::vector<std::uint8_t> Hex(std::string_view text);

// Fixture pieces joined in order, and one piece repeated.
inline std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline std::vector<std::uint8_t> Times(int n, const std::vector<std::uint8_t>& part) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace vek::testing
