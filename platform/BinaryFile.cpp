#include "platform/BinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vek {

namespace {

[[noreturn]] void Fail(int errnum, const char* what) {
    throw FileError(errnum, std::string(what) + ": " + std::strerror(errnum));
}

// Byte offset of a 1-based position.
off_t Offset(std::int64_t position) {
    if (position < 1) Fail(EINVAL, "bad position");
    return static_cast<off_t>(position - 1);
}

}  // namespace

FileError::FileError(int errnum, const std::string& what) : std::runtime_error(what), errnum_(errnum) {}

BinaryFile::~BinaryFile() {
    if (fd_ >= 0) ::close(fd_);
}

void BinaryFile::MaybeFail(const char* what) {
    if (faults_ > 0) {
        --faults_;
        Fail(faultErrno_, what);
    }
}

void BinaryFile::Open(const std::filesystem::path& path, OpenMode mode) {
    MaybeFail("open");
    if (fd_ >= 0) Fail(EBUSY, "open: already open");
    const int flags = (mode == OpenMode::Exclusive ? O_RDWR : O_RDONLY) | O_CREAT | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) Fail(errno, "open");
    // Both modes lock every other open out, in this process and in others.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "open: locked");
    }
    fd_ = fd;
    eof_ = false;
}

std::int64_t BinaryFile::Length() {
    MaybeFail("length");
    if (fd_ < 0) Fail(EBADF, "length");
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno, "length");
    return static_cast<std::int64_t>(st.st_size);
}

void BinaryFile::Get(std::int64_t position, std::span<std::uint8_t> buffer) {
    MaybeFail("read");
    if (fd_ < 0) Fail(EBADF, "read");
    off_t offset = Offset(position);
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t n = ::pread(fd_, buffer.data() + done, buffer.size() - done, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "read");
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        offset += n;
    }
    eof_ = done < buffer.size();
}

void BinaryFile::Put(std::int64_t position, std::span<const std::uint8_t> data) {
    MaybeFail("write");
    if (fd_ < 0) Fail(EBADF, "write");
    off_t offset = Offset(position);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "write");
        }
        done += static_cast<std::size_t>(n);
        offset += n;
    }
}

void BinaryFile::Close() {
    if (fd_ < 0) return;
    MaybeFail("close");
    const int fd = fd_;
    fd_ = -1;
    eof_ = false;
    // The descriptor is gone even when close reports an error.
    if (::close(fd) != 0 && errno != EINTR) Fail(errno, "close");
}

void BinaryFile::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) Fail(errno, "delete");
}

void BinaryFile::InjectFaults(long count, int errnum) {
    faults_ = count > 0 ? count : 0;
    faultErrno_ = errnum;
}

}  // namespace vek
