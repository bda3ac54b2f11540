/*
 * Reads and writes byte ranges of one locked file and keeps a journal, writes_, of the Puts since
 * the open. Put adds an entry with the old bytes and the old length; Close flushes and drops the
 * journal, or rolls the file back through it when the flush fails, and Discard rolls back without
 * flushing. After a failed Close the journal stays while its writes are out of the file, which
 * writesInFile_ records. Length, Get, Put and Close therefore call Reapply before they touch the
 * file.
 */
#include "platform/BinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/JudgedOpen.h"

namespace vek {

namespace {

[[noreturn]] void Fail(int errnum, const char* what) {
    throw FileError(errnum, std::string(what) + ": " + std::strerror(errnum));
}

// Byte offset of a 1-based position.
off_t Offset(std::int64_t position) {
    // Position 1 is offset 0; zero or a negative position is refused here, before it can become a
    // negative offset.
    if (position < 1) Fail(EINVAL, "bad position");
    return static_cast<off_t>(position - 1);
}

void PreadAll(int fd, std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "write: reading the bytes it covers");
        }
        // The caller took this range from the file's length, so an early end means the file shrank
        // meanwhile.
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
        // A write that takes nothing and sets no error would loop here forever, so it counts as a
        // full disk.
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

FileError::FileError(int errnum, const std::string& what, Refusal refusal)
    : std::runtime_error(what), errnum_(errnum), refusal_(refusal) {}

BinaryFile::~BinaryFile() { Discard(); }

// When no fault is due, errnum and landed stay untouched; Close relies on that to keep its err at
// 0.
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
    // open, the open returns at once and the look after it refuses it.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK;
    const int fd = OpenJudged(path, flags, createMissing).fd;
    if (fd < 0) return false;
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    // Both modes lock every other open out, in this process and in others.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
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
    // Set anew by each completed read: in a 10-byte file, position 8 with a 5-byte buffer gives 3
    // bytes and true; a later full read clears it.
    eof_ = done < buffer.size();
}

void BinaryFile::Put(std::int64_t position, std::span<const std::uint8_t> data) {
    // MaybeFail is not used here: it would also take a fault meant for Put, which has to wait
    // until the old bytes are saved so that a torn write can be undone.
    if (faults_ > 0) {
        --faults_;
        Fail(faultErrno_, "write");
    }
    if (fd_ < 0 || !writable_) Fail(EBADF, "write");
    // Must come before the old bytes and length are taken, since they have to include the earlier
    // writes.
    Reapply();
    Write write;
    write.offset = Offset(position);
    write.data.assign(data.begin(), data.end());
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno, "write");
    write.lengthBefore = st.st_size;
    // Only bytes inside the file need saving. With length 100, 20 bytes at offset 90 cover 10, and
    // a write at offset 150 gives -50, clamped to 0.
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
    // Recorded only once it has landed whole; a failed Put has already undone itself.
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
    // Newest first, because writes may overlap: if B replaced A and C then replaced B, the saved
    // bytes are A and B, and only undoing C before B ends at A.
    for (auto it = writes_.rbegin(); it != writes_.rend(); ++it) Undo(*it);
    writesInFile_ = false;
}

void BinaryFile::Reapply() {
    if (writesInFile_) return;
    for (std::size_t i = 0; i < writes_.size(); ++i) {
        const Write& write = writes_[i];
        if (const int err = PwriteAll(fd_, write.data.data(), write.data.size(), write.offset); err != 0) {
            // Starts with entry i itself, which may have landed in part: a failure at i = 2 undoes
            // 2, 1, 0. writesInFile_ stays false, so the next call starts again from the first
            // entry.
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
    // An injected fault takes the place of the flush and fills err. With no writes in the journal
    // there is nothing to flush.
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

// Holds one kind of operation at a time: a second call replaces the first, and a count of 0 or
// less clears it.
void BinaryFile::InjectFault(FileOp op, long count, int errnum, std::size_t landed) {
    faultOp_ = op;
    opFaults_ = count > 0 ? count : 0;
    opFaultErrno_ = errnum;
    opFaultLanded_ = landed;
}

}  // namespace vek
