#pragma once
// File number 1 of the program: binary records at 1-based byte positions,
// locked against every other open while it is open.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace vek {

class FileError : public std::runtime_error {
public:
    FileError(int errnum, const std::string& what);
    int Number() const { return errnum_; }

private:
    int errnum_;
};

enum class OpenMode {
    Exclusive,  // read and write; every other open is refused
    ReadLock,   // read only; every other open is refused as well
};

class BinaryFile {
public:
    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Creates a missing file empty. Throws FileError (EWOULDBLOCK when another
    // open holds the file).
    void Open(const std::filesystem::path& path, OpenMode mode);
    bool IsOpen() const { return fd_ >= 0; }
    std::int64_t Length();
    // Reads at byte position `position` (1 = first byte). A read that cannot
    // fill the buffer fills what the file supplies, leaves the rest as it was
    // and sets Eof().
    void Get(std::int64_t position, std::span<std::uint8_t> buffer);
    void Put(std::int64_t position, std::span<const std::uint8_t> data);
    bool Eof() const { return eof_; }
    // Closing a file that is not open does nothing.
    void Close();
    static void Delete(const std::filesystem::path& path);

    // Tests: the next `count` operations (open, length, get, put, close) fail
    // with `errnum` before touching the file.
    void InjectFaults(long count, int errnum);
    long PendingFaults() const { return faults_; }

private:
    void MaybeFail(const char* what);

    int fd_ = -1;
    bool eof_ = false;
    long faults_ = 0;
    int faultErrno_ = 0;
};

}  // namespace vek
