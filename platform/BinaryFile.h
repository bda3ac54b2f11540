#pragma once
// File number 1 of the program: binary records at 1-based byte positions,
// locked against every other open while it is open.
//
// Every record write of both programs goes through Put and Close here, so
// that a write lands whole or leaves the file as it was:
// - Put keeps the bytes it will cover and the length before it. When the
//   write fails part way (a full disk writes some bytes, then refuses the
//   rest), those bytes go back and the file is cut to its old length before
//   the FileError is raised. A retried Put starts again from the same file.
// - Close flushes the writes since the open to the disk before it reports
//   success. When the flush fails, every write since the open goes back, the
//   file stays open and locked, and a retried Close writes them all again
//   before it flushes once more.
// - Discard puts back whatever has not been closed and releases the file; the
//   program's end in the middle of a routine goes through it.
// The one limit: when putting the old bytes back fails as well (the disk
// refuses even a write over bytes it already holds, or the system goes down
// meanwhile), the file can be left as the failed write left it.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vek {

// Why an open refused a file that it could have opened: a name in a shared
// folder is no proof of whose file it is.
enum class Refusal {
    None,
    ForeignLink,  // a symbolic link made by another user
    SecondName,   // a file with more than one name (a hard link)
};

class FileError : public std::runtime_error {
public:
    FileError(int errnum, const std::string& what, Refusal refusal = Refusal::None);
    int Number() const { return errnum_; }
    Refusal Refused() const { return refusal_; }

private:
    int errnum_;
    Refusal refusal_;
};

enum class OpenMode {
    Exclusive,  // read and write; every other open is refused
    ReadLock,   // read only; every other open is refused as well
};

// What a test can make fail.
enum class FileOp { Open, Length, Get, Put, Close };

class BinaryFile {
public:
    BinaryFile() = default;
    // Like Discard.
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opens a regular file, creating a missing one empty with the read and
    // write bits of its folder. Never blocks: a directory (EISDIR), a FIFO,
    // device or socket (ENXIO) in its place fails, and so does a symbolic link
    // to nothing (ENOENT), whose target is not created. Throws FileError
    // (EWOULDBLOCK when another open holds the file).
    //
    // Other players of a shared folder may put anything in a file's place, so:
    // - a symbolic link is followed only when it belongs to the user who runs
    //   the program, to the owner of the folder that holds the link, or to
    //   root; any other fails with EACCES (Refusal::ForeignLink) before its
    //   target is touched. Every link of a chain, and every link met on the way
    //   to the target, is judged the same way.
    // - a file with a second name (a hard link) fails with EACCES
    //   (Refusal::SecondName): whoever made that name is unknown.
    // - what is opened is what was judged: each step is taken from the folder
    //   opened before it, without following a link, and the file opened last
    //   is checked to be the one looked at.
    void Open(const std::filesystem::path& path, OpenMode mode);
    // Opens only a file that is there: false, with nothing created, when the
    // name is missing or is a symbolic link to nothing. Fails as Open does.
    bool OpenExisting(const std::filesystem::path& path, OpenMode mode);
    bool IsOpen() const { return fd_ >= 0; }
    std::int64_t Length();
    // Reads at byte position `position` (1 = first byte). A read that cannot
    // fill the buffer fills what the file supplies, leaves the rest as it was
    // and sets Eof().
    void Get(std::int64_t position, std::span<std::uint8_t> buffer);
    // Writes `data` at `position` whole, or leaves the file as it was.
    void Put(std::int64_t position, std::span<const std::uint8_t> data);
    bool Eof() const { return eof_; }
    // Makes the writes since the open durable, then closes. On failure the
    // file is back as it was at the open and still open. Closing a file that
    // is not open does nothing.
    void Close();
    // Puts back every write since the open and closes; never fails.
    void Discard() noexcept;
    static void Delete(const std::filesystem::path& path);

    // Tests: the next `count` operations of any kind fail with `errnum`
    // before touching the file (a Close fails as a failed flush does).
    void InjectFaults(long count, int errnum);
    long PendingFaults() const { return faults_; }
    // Tests: the next `count` operations of kind `op` fail with `errnum`. A
    // failing Put first writes `landed` of its bytes into the file (a torn
    // write); a failing Close fails once the writes since the open are in the
    // file, where a failed flush would.
    void InjectFault(FileOp op, long count, int errnum, std::size_t landed = 0);

private:
    struct Write {
        off_t offset = 0;
        std::vector<std::uint8_t> data;
        off_t lengthBefore = 0;
        std::vector<std::uint8_t> old;  // what `data` covers of the file before it
    };

    bool OpenFile(const std::filesystem::path& path, OpenMode mode, bool createMissing);
    void MaybeFail(FileOp op, const char* what);
    bool TakeFault(FileOp op, int& errnum, std::size_t& landed);
    void Apply(Write& write);
    void Undo(const Write& write) noexcept;
    void UndoAll() noexcept;
    void Reapply();

    int fd_ = -1;
    bool writable_ = false;
    bool eof_ = false;
    std::vector<Write> writes_;  // since the open, oldest first
    bool writesInFile_ = true;   // false once a failed Close has put them back
    long faults_ = 0;
    int faultErrno_ = 0;
    FileOp faultOp_ = FileOp::Open;
    long opFaults_ = 0;
    int opFaultErrno_ = 0;
    std::size_t opFaultLanded_ = 0;
};

}  // namespace vek
