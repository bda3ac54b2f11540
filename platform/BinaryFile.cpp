#include "platform/BinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Only a regular file holds records; anything else in a data file's place is
// refused before it is opened, so that opening it can neither block nor
// start a device.
void RefuseIfNotRegular(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return;
    if (S_ISDIR(st.st_mode)) Fail(EISDIR, "open: a folder stands in the data file's place");
    Fail(ENXIO, "open: a FIFO, device or socket stands in the data file's place");
}

// The read and write bits of the file's folder: a file created in a folder
// that every player may write is one that every player may use.
mode_t FolderReadWriteBits(const std::filesystem::path& path) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return 0;
    return st.st_mode & 0666;
}

void PreadAll(int fd, std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "write: reading the bytes it covers");
        }
        if (n == 0) Fail(EIO, "write: the file ended while reading the bytes it covers");
        done += static_cast<std::size_t>(n);
    }
}

// 0, or the error number of the write that stopped short.
int PwriteAll(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

FileError::FileError(int errnum, const std::string& what) : std::runtime_error(what), errnum_(errnum) {}

BinaryFile::~BinaryFile() { Discard(); }

bool BinaryFile::TakeFault(FileOp op, int& errnum, std::size_t& landed) {
    if (opFaults_ <= 0 || faultOp_ != op) return false;
    --opFaults_;
    errnum = opFaultErrno_;
    landed = opFaultLanded_;
    return true;
}

void BinaryFile::MaybeFail(FileOp op, const char* what) {
    if (faults_ > 0) {
        --faults_;
        Fail(faultErrno_, what);
    }
    int errnum = 0;
    std::size_t landed = 0;
    if (TakeFault(op, errnum, landed)) Fail(errnum, what);
}

void BinaryFile::Open(const std::filesystem::path& path, OpenMode mode) { OpenFile(path, mode, true); }

bool BinaryFile::OpenExisting(const std::filesystem::path& path, OpenMode mode) {
    return OpenFile(path, mode, false);
}

bool BinaryFile::OpenFile(const std::filesystem::path& path, OpenMode mode, bool createMissing) {
    MaybeFail(FileOp::Open, "open");
    if (fd_ >= 0) Fail(EBUSY, "open: already open");
    const bool writable = mode == OpenMode::Exclusive;
    // O_NONBLOCK: should a FIFO take the file's place between the look and the
    // open, the open returns at once and the look below refuses it.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = -1;
    bool created = false;
    // Each turn either opens or sees the file come or go under another
    // program's hands; a few turns are plenty.
    for (int turn = 0; fd < 0; ++turn) {
        if (turn == 8) Fail(EAGAIN, "open: the file keeps coming and going");
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) {
            RefuseIfNotRegular(st);
            fd = ::open(path.c_str(), flags);
            if (fd < 0 && errno != ENOENT) Fail(errno, "open");
            continue;
        }
        if (errno != ENOENT) Fail(errno, "open");
        if (!createMissing) return false;
        // O_EXCL creates only a file that is not there: a symbolic link to
        // nothing stays as it is, and its target is not created.
        fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            created = true;
        } else {
            if (errno != EEXIST) Fail(errno, "open");
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
                Fail(ENOENT, "open: a symbolic link to nothing stands in the data file's place");
            // Another program created it meanwhile: open that one.
        }
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "open");
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        RefuseIfNotRegular(st);
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    // Not the umask's bits: the other players of the folder need the file too.
    // Only a file made here; a failure leaves the umask's bits, usable by us.
    if (created) ::fchmod(fd, FolderReadWriteBits(path));
    // Both modes lock every other open out, in this process and in others.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, "open: locked");
    }
    fd_ = fd;
    writable_ = writable;
    eof_ = false;
    writes_.clear();
    writesInFile_ = true;
    return true;
}

std::int64_t BinaryFile::Length() {
    MaybeFail(FileOp::Length, "length");
    if (fd_ < 0) Fail(EBADF, "length");
    Reapply();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno, "length");
    return static_cast<std::int64_t>(st.st_size);
}

void BinaryFile::Get(std::int64_t position, std::span<std::uint8_t> buffer) {
    MaybeFail(FileOp::Get, "read");
    if (fd_ < 0) Fail(EBADF, "read");
    Reapply();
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
    if (faults_ > 0) {
        --faults_;
        Fail(faultErrno_, "write");
    }
    if (fd_ < 0 || !writable_) Fail(EBADF, "write");
    Reapply();
    Write write;
    write.offset = Offset(position);
    write.data.assign(data.begin(), data.end());
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno, "write");
    write.lengthBefore = st.st_size;
    const off_t covered =
        std::clamp<off_t>(write.lengthBefore - write.offset, 0, static_cast<off_t>(data.size()));
    write.old.resize(static_cast<std::size_t>(covered));
    PreadAll(fd_, write.old.data(), write.old.size(), write.offset);

    int faultErrno = 0;
    std::size_t landed = 0;
    const bool torn = TakeFault(FileOp::Put, faultErrno, landed);
    const std::size_t limit = torn ? std::min(landed, data.size()) : data.size();
    int err = PwriteAll(fd_, data.data(), limit, write.offset);
    if (err == 0 && torn) err = faultErrno;
    if (err != 0) {
        Undo(write);
        Fail(err, "write");
    }
    writes_.push_back(std::move(write));
}

void BinaryFile::Undo(const Write& write) noexcept {
    // Cut first: that also gives back whatever the write took of a full disk.
    if (write.offset + static_cast<off_t>(write.data.size()) > write.lengthBefore) {
        while (::ftruncate(fd_, write.lengthBefore) != 0 && errno == EINTR) {
        }
    }
    // Should this fail too, the file keeps what the failed write left: the
    // one case this layer cannot mend.
    PwriteAll(fd_, write.old.data(), write.old.size(), write.offset);
}

void BinaryFile::UndoAll() noexcept {
    if (!writesInFile_) return;
    for (auto it = writes_.rbegin(); it != writes_.rend(); ++it) Undo(*it);
    writesInFile_ = false;
}

void BinaryFile::Reapply() {
    if (writesInFile_) return;
    for (std::size_t i = 0; i < writes_.size(); ++i) {
        const Write& write = writes_[i];
        if (const int err = PwriteAll(fd_, write.data.data(), write.data.size(), write.offset); err != 0) {
            for (std::size_t j = i + 1; j-- > 0;) Undo(writes_[j]);
            Fail(err, "write");
        }
    }
    writesInFile_ = true;
}

void BinaryFile::Close() {
    if (fd_ < 0) return;
    if (faults_ > 0) {
        --faults_;
        UndoAll();
        Fail(faultErrno_, "close");
    }
    Reapply();
    int err = 0;
    std::size_t landed = 0;
    if (!TakeFault(FileOp::Close, err, landed) && !writes_.empty() && ::fdatasync(fd_) != 0) {
        // A file system that cannot flush has nothing to report.
        if (errno != EINVAL && errno != ENOSYS) err = errno;
    }
    if (err != 0) {
        UndoAll();
        Fail(err, "close");
    }
    const int fd = fd_;
    fd_ = -1;
    writable_ = false;
    eof_ = false;
    writes_.clear();
    writesInFile_ = true;
    // The flush has told how the writes went; the descriptor and its lock are
    // gone whatever close itself reports.
    ::close(fd);
}

void BinaryFile::Discard() noexcept {
    if (fd_ < 0) return;
    UndoAll();
    ::close(fd_);
    fd_ = -1;
    writable_ = false;
    eof_ = false;
    writes_.clear();
    writesInFile_ = true;
}

void BinaryFile::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) Fail(errno, "delete");
}

void BinaryFile::InjectFaults(long count, int errnum) {
    faults_ = count > 0 ? count : 0;
    faultErrno_ = errnum;
}

void BinaryFile::InjectFault(FileOp op, long count, int errnum, std::size_t landed) {
    faultOp_ = op;
    opFaults_ = count > 0 ? count : 0;
    opFaultErrno_ = errnum;
    opFaultLanded_ = landed;
}

}  // namespace vek
