/*
 * Checks BinaryFile against real files in a temporary folder, reading the results back outside the
 * class so that its own bookkeeping can't hide a mistake. The first tests cover positions,
 * end-of-file and the lock that one open file holds against another, in this process or a forked
 * one. The next group injects failures into Put and Close and expects the old bytes back, with a
 * retry landing whole. The last groups cover what may stand in the file's place, and the
 * permission bits of a file that an open creates. Errors are compared as errno numbers through one
 * small helper, where 0 stands for no error.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "platform/BinaryFile.h"
#include "tests/platform/TempFolder.h"

namespace vek {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns a throw into a value, so one EXPECT_EQ can cover both outcomes: the errno of a FileError,
// or 0 when the statement returns normally. Other exception types pass through to the test.
int ErrorOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const FileError& e) {
        return e.Number();
    }
    return 0;
}

// Gives a test its own folder and a path in it. The path is only a name: nothing exists there
// until a test writes or opens it.
class BinaryFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Built from `folder`, so it has to stay declared after it; members are initialised in
    // declaration order.
    std::filesystem::path file = folder / "data.dat";
};

class BinaryFileModeTest : public BinaryFileTest, public ::testing::WithParamInterface<OpenMode> {};

// Both modes create, the read-only one included.
TEST_P(BinaryFileModeTest, OpeningAMissingFileCreatesItEmpty) {
    ASSERT_FALSE(std::filesystem::exists(file));
    BinaryFile f;
    f.Open(file, GetParam());
    EXPECT_TRUE(f.IsOpen());
    EXPECT_EQ(f.Length(), 0);
    // The file is empty, yet Eof stays clear: it reports on a past Get, not on the length.
    EXPECT_FALSE(f.Eof());
    f.Close();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothModes, BinaryFileModeTest,
                         ::testing::Values(OpenMode::Exclusive, OpenMode::ReadLock));

TEST_F(BinaryFileTest, GetReadsAtOneBasedPositions) {
    test::WriteBytes(file, {0x01, 0x02, 0x03, 0x04, 0x05});
    BinaryFile f;
    f.Open(file, OpenMode::ReadLock);
    EXPECT_EQ(f.Length(), 5);
    Bytes buffer(3);
    // The buffer's size is the byte count: 3 bytes from position 2 are the bytes at offsets 1 to
    // 3.
    f.Get(2, buffer);
    EXPECT_EQ(buffer, (Bytes{0x02, 0x03, 0x04}));
    // Going back to 1 shows that positions are absolute and don't continue from the last Get.
    f.Get(1, buffer);
    EXPECT_EQ(buffer, (Bytes{0x01, 0x02, 0x03}));
}

TEST_F(BinaryFileTest, PutWritesAtOneBasedPositionsAndGrowsTheFile) {
    test::WriteBytes(file, {0x01, 0x02, 0x03, 0x04, 0x05});
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Put(3, Bytes{0xAA, 0xBB});
    // Position 6 is just past the five bytes, so this appends one.
    f.Put(6, Bytes{0xCC});
    EXPECT_EQ(f.Length(), 6);
    // Position 9 skips 7 and 8; the gap reads back as zeros in the final comparison.
    f.Put(9, Bytes{0xDD});
    EXPECT_EQ(f.Length(), 9);
    f.Close();
    EXPECT_EQ(test::ReadBytes(file),
              (std::vector<unsigned char>{0x01, 0x02, 0xAA, 0xBB, 0x05, 0xCC, 0x00, 0x00, 0xDD}));
}

// Positions start at 1, so 0 has no byte to name and is refused as an argument error, for reading
// and writing alike.
TEST_F(BinaryFileTest, PositionZeroIsRefused) {
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    Bytes buffer(1);
    EXPECT_EQ(ErrorOf([&] { f.Get(0, buffer); }), EINVAL);
    EXPECT_EQ(ErrorOf([&] { f.Put(0, buffer); }), EINVAL);
}

TEST_F(BinaryFileTest, ReadEndingExactlyAtTheEndLeavesEofClear) {
    test::WriteBytes(file, {0x10, 0x11, 0x12, 0x13, 0x14});
    BinaryFile f;
    f.Open(file, OpenMode::ReadLock);
    Bytes buffer(2);
    // Bytes 4 and 5 are the last two. Nothing was asked for beyond them, so Eof must not be set.
    f.Get(4, buffer);
    EXPECT_EQ(buffer, (Bytes{0x13, 0x14}));
    EXPECT_FALSE(f.Eof());
}

TEST_F(BinaryFileTest, ShortReadSetsEofAndFillsWhatThereIs) {
    test::WriteBytes(file, {0x10, 0x11, 0x12, 0x13, 0x14});
    BinaryFile f;
    f.Open(file, OpenMode::ReadLock);
    // The 0xEE filling makes untouched bytes visible: only positions 4 and 5 exist, so the last
    // two elements must keep it.
    Bytes buffer(4, 0xEE);
    f.Get(4, buffer);
    EXPECT_EQ(buffer, (Bytes{0x13, 0x14, 0xEE, 0xEE}));
    EXPECT_TRUE(f.Eof());
}

TEST_F(BinaryFileTest, ReadWhollyBeyondTheEndSetsEofAndFillsNothing) {
    test::WriteBytes(file, {0x10, 0x11});
    BinaryFile f;
    f.Open(file, OpenMode::ReadLock);
    Bytes buffer(3, 0xEE);
    // Position 3 is the first one past a two-byte file, the nearest read that finds nothing. It is
    // no error, only Eof.
    f.Get(3, buffer);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0xEE, 0xEE}));
    EXPECT_TRUE(f.Eof());
}

TEST_F(BinaryFileTest, EofIsClearAfterOpeningAgain) {
    test::WriteBytes(file, {0x10});
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    // Two bytes wanted from a one-byte file, to set Eof before the object is used again.
    Bytes buffer(2);
    f.Get(1, buffer);
    ASSERT_TRUE(f.Eof());
    f.Close();
    f.Open(file, OpenMode::Exclusive);
    EXPECT_FALSE(f.Eof());
}

// The mode of the open that holds the file and the mode of the one that is turned away.
struct ModePair {
    OpenMode first;
    OpenMode second;
};

// Also forms the end of generated test names further down, so the texts must stay free of spaces
// and punctuation.
const char* ModeName(OpenMode mode) { return mode == OpenMode::Exclusive ? "Exclusive" : "ReadLock"; }
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModePair; without it a failure would print the parameter as raw bytes.
void PrintTo(const ModePair& p, std::ostream* os) { *os << ModeName(p.first) << "/" << ModeName(p.second); }

class BinaryFileLockTest : public BinaryFileTest, public ::testing::WithParamInterface<ModePair> {};

// The lock must belong to the open file and not to the process: a lock owned by the process, as
// with classic fcntl record locks, would let the second object in.
TEST_P(BinaryFileLockTest, SecondOpenInThisProcessIsRefusedUntilTheFirstCloses) {
    BinaryFile first;
    first.Open(file, GetParam().first);
    BinaryFile second;
    EXPECT_EQ(ErrorOf([&] { second.Open(file, GetParam().second); }), EWOULDBLOCK);
    // A refused open leaves the object closed and usable, which the later Open on the same object
    // relies on.
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    second.Open(file, GetParam().second);
    EXPECT_TRUE(second.IsOpen());
}

// The child tries to open the file: exit status 0 when refused with EWOULDBLOCK,
// 1 when it got the file, 2 for any other outcome.
int OpenInAnotherProcess(const std::filesystem::path& path, OpenMode mode) {
    // The child is a copy of the whole test program, so it must end inside this function and
    // report through its exit status alone.
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 2;
        try {
            BinaryFile f;
            f.Open(path, mode);
            // Reached only if Open didn't throw. The child's own file is closed at the end of the
            // try block, before the exit.
            status = 1;
        } catch (const FileError& e) {
            status = e.Number() == EWOULDBLOCK ? 0 : 2;
        }
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent;
        // a plain exit could print the parent's pending output twice.
        _exit(status);
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait and a child ended by a signal. It matches neither 0
    // nor 1, so the calling test fails instead of mistaking it for an answer.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_P(BinaryFileLockTest, SecondOpenFromAnotherProcessIsRefusedUntilTheFirstCloses) {
    BinaryFile first;
    first.Open(file, GetParam().first);
    EXPECT_EQ(OpenInAnotherProcess(file, GetParam().second), 0);
    first.Close();
    EXPECT_EQ(OpenInAnotherProcess(file, GetParam().second), 1);
}

// All four pairs expect a refusal: even two ReadLock opens shut each other out.
INSTANTIATE_TEST_SUITE_P(AllModes, BinaryFileLockTest,
                         ::testing::Values(ModePair{OpenMode::Exclusive, OpenMode::Exclusive},
                                           ModePair{OpenMode::Exclusive, OpenMode::ReadLock},
                                           ModePair{OpenMode::ReadLock, OpenMode::Exclusive},
                                           ModePair{OpenMode::ReadLock, OpenMode::ReadLock}));

TEST_F(BinaryFileTest, FailuresCarryTheErrorNumber) {
    BinaryFile f;
    // Open creates a missing file but not a missing folder.
    EXPECT_EQ(ErrorOf([&] { f.Open(folder / "missing" / "data.dat", OpenMode::Exclusive); }), ENOENT);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(ErrorOf([&] { BinaryFile::Delete(folder / "nothing.dat"); }), ENOENT);
    f.Open(file, OpenMode::ReadLock);
    // ReadLock creates the file when needed but gives no right to write, so Put fails with EBADF.
    EXPECT_EQ(ErrorOf([&] { f.Put(1, Bytes{0x01}); }), EBADF);
}

TEST_F(BinaryFileTest, InjectedFaultsFailTheNextOperationsWithoutTouchingTheFile) {
    BinaryFile f;
    // Two faults for two opens: the pending count goes from 2 to 1 to 0, and the third open is the
    // first to reach the disk.
    f.InjectFaults(2, EIO);
    EXPECT_EQ(ErrorOf([&] { f.Open(file, OpenMode::Exclusive); }), EIO);
    EXPECT_EQ(f.PendingFaults(), 1);
    EXPECT_EQ(ErrorOf([&] { f.Open(file, OpenMode::Exclusive); }), EIO);
    EXPECT_EQ(f.PendingFaults(), 0);
    // The fault strikes before the file is created, so even an open that would create it leaves no
    // trace.
    EXPECT_FALSE(std::filesystem::exists(file));
    f.Open(file, OpenMode::Exclusive);
    f.Put(1, Bytes{0x41, 0x42});

    // The count is shared by the different operations: Put, Get and Length use up one fault
    // apiece.
    f.InjectFaults(3, EAGAIN);
    EXPECT_EQ(ErrorOf([&] { f.Put(1, Bytes{0x5A}); }), EAGAIN);
    Bytes buffer(2);
    EXPECT_EQ(ErrorOf([&] { f.Get(1, buffer); }), EAGAIN);
    EXPECT_EQ(ErrorOf([&] { f.Length(); }), EAGAIN);
    EXPECT_EQ(f.PendingFaults(), 0);
    f.Get(1, buffer);
    // The old first byte 0x41, not 0x5A, shows that the failed Put wrote nothing.
    EXPECT_EQ(buffer, (Bytes{0x41, 0x42}));
}

// A failed Close doesn't give the file up, so the caller can call Close again on the same object.
TEST_F(BinaryFileTest, InjectedFaultFailsCloseAndTheFileStaysOpen) {
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.InjectFaults(1, EIO);
    EXPECT_EQ(ErrorOf([&] { f.Close(); }), EIO);
    EXPECT_TRUE(f.IsOpen());
    f.Close();
    EXPECT_FALSE(f.IsOpen());
}

TEST_F(BinaryFileTest, ClosingAClosedFileDoesNothing) {
    BinaryFile f;
    f.InjectFaults(1, EIO);
    EXPECT_EQ(ErrorOf([&] { f.Close(); }), 0);
    // The fault is still waiting, so Close on a closed file returns before it counts as an
    // operation.
    EXPECT_EQ(f.PendingFaults(), 1);
}

TEST_F(BinaryFileTest, OperationsOnAClosedFileFail) {
    BinaryFile f;
    Bytes buffer(1);
    EXPECT_EQ(ErrorOf([&] { f.Length(); }), EBADF);
    EXPECT_EQ(ErrorOf([&] { f.Get(1, buffer); }), EBADF);
}

TEST_F(BinaryFileTest, DeleteRemovesTheFile) {
    test::WriteBytes(file, {0x01});
    BinaryFile::Delete(file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// --- a write lands whole or leaves the file as it was ------------------------

struct TornCase {
    const char* name;
    std::vector<unsigned char> before;
    // One-based, as for Put.
    std::int64_t position;
    Bytes data;
    std::size_t landed;                // what reaches the file before the error
    std::vector<unsigned char> whole;  // after the retried write
};

void PrintTo(const TornCase& c, std::ostream* os) { *os << c.name; }

class TornPut : public BinaryFileTest, public ::testing::WithParamInterface<TornCase> {};

// Lets `landed` bytes reach the file and then fails the Put, as a disk that fills up halfway
// would.
TEST_P(TornPut, PutsTheOldBytesBackAndARetryLandsWhole) {
    const auto& c = GetParam();
    test::WriteBytes(file, c.before);
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.InjectFault(FileOp::Put, 1, ENOSPC, c.landed);
    EXPECT_EQ(ErrorOf([&] { f.Put(c.position, c.data); }), ENOSPC);
    // Read while the file is still open, so the undoing must happen within the failing Put and not
    // wait for Close.
    EXPECT_EQ(test::ReadBytes(file), c.before);
    // The length must come back too. In AcrossTheEnd, three bytes landing at position 4 stretch
    // the file from 5 to 6 bytes, and it has to be cut to 5 again.
    EXPECT_EQ(f.Length(), static_cast<std::int64_t>(c.before.size()));
    f.Put(c.position, c.data);
    f.Close();
    EXPECT_EQ(test::ReadBytes(file), c.whole);
}

// The cases differ in where the write meets the old end: inside, across, just after, beyond a gap,
// and with no old bytes at all. AllButTheError lands both of its two bytes, so an error must undo
// even a complete write.
INSTANTIATE_TEST_SUITE_P(
    Writes, TornPut,
    ::testing::Values(TornCase{"InPlace",
                               {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},
                               3,
                               Bytes{0xAA, 0xBB, 0xCC},
                               2,
                               {0x01, 0x02, 0xAA, 0xBB, 0xCC, 0x06, 0x07, 0x08}},
                      TornCase{"AcrossTheEnd",
                               {0x01, 0x02, 0x03, 0x04, 0x05},
                               4,
                               Bytes{0xAA, 0xBB, 0xCC, 0xDD},
                               3,
                               {0x01, 0x02, 0x03, 0xAA, 0xBB, 0xCC, 0xDD}},
                      TornCase{"Append",
                               {0x01, 0x02, 0x03, 0x04, 0x05},
                               6,
                               Bytes{0xAA, 0xBB},
                               1,
                               {0x01, 0x02, 0x03, 0x04, 0x05, 0xAA, 0xBB}},
                      TornCase{"PastTheEnd", {0x01, 0x02}, 5, Bytes{0xAA}, 0, {0x01, 0x02, 0x00, 0x00, 0xAA}},
                      TornCase{"IntoAnEmptyFile", {}, 1, Bytes{0xAA, 0xBB, 0xCC}, 2, {0xAA, 0xBB, 0xCC}},
                      TornCase{
                          "AllButTheError", {0x01, 0x02, 0x03}, 1, Bytes{0xAA, 0xBB}, 2, {0xAA, 0xBB, 0x03}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BinaryFileTest, AFailedCloseUndoesEveryWriteSinceTheOpenAndARetryWritesThemAgain) {
    const std::vector<unsigned char> before{0x01, 0x02, 0x03, 0x04, 0x05};
    test::WriteBytes(file, before);
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Put(2, Bytes{0xAA});
    f.Put(5, Bytes{0xBB, 0xCC});
    // Overlaps the first write on purpose. Undoing must reach the original 0x02 and not stop at
    // 0xAA, and the retry must keep the order so that 0xDD wins.
    f.Put(2, Bytes{0xDD});
    f.InjectFault(FileOp::Close, 1, EIO);
    EXPECT_EQ(ErrorOf([&] { f.Close(); }), EIO);
    EXPECT_TRUE(f.IsOpen());
    // The second write had grown the file to six bytes; equality with `before` also demands the
    // old length of five.
    EXPECT_EQ(test::ReadBytes(file), before);
    // Still held: no other open gets in between.
    BinaryFile other;
    EXPECT_EQ(ErrorOf([&] { other.Open(file, OpenMode::Exclusive); }), EWOULDBLOCK);
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(test::ReadBytes(file), (std::vector<unsigned char>{0x01, 0xDD, 0x03, 0x04, 0xBB, 0xCC}));
}

TEST_F(BinaryFileTest, DiscardPutsBackWhatWasNotClosedAndReleasesTheFile) {
    const std::vector<unsigned char> before{0x01, 0x02, 0x03};
    // Discard has to work both with writes still in place and after a failed Close has already
    // taken them back.
    for (const bool closeFailedFirst : {false, true}) {
        SCOPED_TRACE(closeFailedFirst);
        test::WriteBytes(file, before);
        BinaryFile f;
        f.Open(file, OpenMode::Exclusive);
        f.Put(3, Bytes{0xAA, 0xBB});
        if (closeFailedFirst) {
            f.InjectFault(FileOp::Close, 1, EIO);
            EXPECT_EQ(ErrorOf([&] { f.Close(); }), EIO);
        }
        f.Discard();
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(test::ReadBytes(file), before);
        BinaryFile other;
        // `f` is still in scope here, so it is Discard, not the destructor, that must have
        // released the lock.
        EXPECT_NO_THROW(other.Open(file, OpenMode::Exclusive));
    }
}

TEST_F(BinaryFileTest, AFileLeftOpenIsPutBackWhenItGoes) {
    test::WriteBytes(file, {0x01, 0x02});
    {
        // The inner block ends the object's life without a Close. Writes last only through a
        // successful Close, so the destructor must take back both the changed bytes and the added
        // third one.
        BinaryFile f;
        f.Open(file, OpenMode::Exclusive);
        f.Put(1, Bytes{0xAA, 0xBB, 0xCC});
    }
    EXPECT_EQ(test::ReadBytes(file), (std::vector<unsigned char>{0x01, 0x02}));
}

// --- what the open accepts ------------------------------------------------------

// Names with their kinds, so that a FIFO turned file or a link turned target shows.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    // A set, because a directory is listed in no fixed order. The kind comes from symlink_status,
    // which looks at a link itself and so also copes with one that points nowhere.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string() + "/" +
                     std::to_string(static_cast<int>(std::filesystem::symlink_status(e.path()).type())));
    return names;
}

// `make` puts the odd thing at the given path, and `errnum` is what Open must then report.
struct OddCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    int errnum;
};

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }

class OddFileInPlace : public BinaryFileTest,
                       public ::testing::WithParamInterface<std::tuple<OddCase, OpenMode>> {};

// A plain blocking open of a FIFO can wait for its other end, so a wrong open here could show up
// as a hang rather than a failed check.
TEST_P(OddFileInPlace, FailsTheOpenAtOnceAndCreatesNothing) {
    const auto& [c, mode] = GetParam();
    c.make(file);
    const auto before = Listing(folder.Path());
    BinaryFile f;
    EXPECT_EQ(ErrorOf([&] { f.Open(file, mode); }), c.errnum);
    EXPECT_FALSE(f.IsOpen());
    // OpenExisting treats a link to nothing like a missing name and returns false, while Open
    // reports ENOENT; the other kinds make both throw the same error.
    if (c.errnum != ENOENT) {
        EXPECT_EQ(ErrorOf([&] { f.OpenExisting(file, mode); }), c.errnum);
    } else {
        EXPECT_FALSE(f.OpenExisting(file, mode));
    }
    // The dangling link's target would lie in this same folder, so a file created through the link
    // would show up in the listing.
    EXPECT_EQ(Listing(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFileInPlace,
    ::testing::Combine(
        ::testing::Values(
            OddCase{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
                    ENXIO},
            OddCase{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                    EISDIR},
            OddCase{"LinkToADevice",
                    [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
                    ENXIO},
            OddCase{"LinkToNothing",
                    [](const std::filesystem::path&
                           p) { std::filesystem::create_symlink(p.parent_path() / "gone.dat", p); },
                    ENOENT}),
        ::testing::Values(OpenMode::Exclusive, OpenMode::ReadLock)),
    [](const auto& info) {
        // Joins case and mode into names such as FifoExclusive, which must be unique and valid in
        // an identifier.
        return std::string(std::get<0>(info.param).name) + ModeName(std::get<1>(info.param));
    });

// A FIFO or device in a data file's place is refused by its look alone:
// opening it at all could wake a FIFO's reader or start a device. The kernel
// tells every real open of the node (O_PATH looks are not opens).
TEST_F(BinaryFileTest, AFifoOrDeviceInTheFilesPlaceIsNeverOpened) {
    struct NodeCase {
        const char* name;
        mode_t kind;
    };
    for (const NodeCase& node : {NodeCase{"Fifo", S_IFIFO}, NodeCase{"Device", S_IFCHR}}) {
        SCOPED_TRACE(node.name);
        // The node of the previous pass has to go first, because mknod fails on a name that
        // exists.
        std::filesystem::remove(file);
        // A private node (the C library's null device) that no other program opens.
        if (::mknod(file.c_str(), node.kind | 0666, node.kind == S_IFCHR ? ::makedev(1, 3) : 0) != 0) {
            ASSERT_EQ(node.kind, S_IFCHR) << "mkfifo: " << std::strerror(errno);
            continue;  // making a device needs root
        }
        // Non-blocking, so that reading an empty queue fails with EAGAIN instead of waiting for an
        // event that should never come.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
        for (const OpenMode mode : {OpenMode::Exclusive, OpenMode::ReadLock}) {
            BinaryFile f;
            EXPECT_EQ(ErrorOf([&] { f.Open(file, mode); }), ENXIO);
            EXPECT_EQ(ErrorOf([&] { f.OpenExisting(file, mode); }), ENXIO);
        }
        char events[4096];
        // No event may have queued up after four attempts, two calls in two modes. errno is
        // checked right after the read, before another call can change it.
        EXPECT_LT(::read(watch, events, sizeof events), 0) << "the node was opened";
        EXPECT_EQ(errno, EAGAIN);
        // The watch itself sees opens: a real one shows.
        // (A folder mounted without devices refuses the device's open.)
        const int opened = ::open(file.c_str(), O_RDWR | O_NONBLOCK);
        // Opening a FIFO for both reading and writing doesn't block on Linux and must succeed, so
        // this check of the watch is certain to run at least for the FIFO.
        if (node.kind == S_IFIFO) {
            ASSERT_GE(opened, 0);
        }
        if (opened >= 0) {
            ::close(opened);
            EXPECT_GT(::read(watch, events, sizeof events), 0);
        }
        ::close(watch);
    }
}

TEST_F(BinaryFileTest, ALinkToAFileIsFollowed) {
    test::WriteBytes(folder / "target.dat", {0x01, 0x02});
    std::filesystem::create_symlink(folder / "target.dat", file);
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Put(2, Bytes{0xAA});
    f.Close();
    EXPECT_EQ(test::ReadBytes(folder / "target.dat"), (std::vector<unsigned char>{0x01, 0xAA}));
    // The link must survive the write: replacing the file by renaming a new one over it would turn
    // the link into a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

// A missing name is an ordinary answer here, false and not an exception, and the object can be
// used again once the file is there.
TEST_F(BinaryFileTest, OpenExistingCreatesNothingForAMissingName) {
    BinaryFile f;
    EXPECT_FALSE(f.OpenExisting(file, OpenMode::ReadLock));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(file));
    test::WriteBytes(file, {0x01});
    EXPECT_TRUE(f.OpenExisting(file, OpenMode::ReadLock));
    EXPECT_EQ(f.Length(), 1);
}

// --- created files and their folder -----------------------------------------

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    // Drops the file type and keeps the permission bits together with setuid, setgid and sticky.
    return st.st_mode & 07777;
}

TEST_F(BinaryFileTest, ACreatedFileTakesTheReadAndWriteBitsOfItsFolderNotTheUmasks) {
    // The expected mode is the folder's mode and 0666: 0755 gives 0644, 0700 gives 0600, and the
    // sticky bit of 01777 drops out. With umask 077 an ordinary creation would give 0600, yet 0666
    // is expected.
    const struct {
        mode_t umask, folder, file;
    } cases[] = {
        {022, 0777, 0666}, {022, 0755, 0644}, {077, 0777, 0666}, {0, 0700, 0600}, {022, 01777, 0666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.umask << " " << c.folder);
        // The mode is chosen only on creation, so a file left from the previous pass would keep
        // its old one.
        std::filesystem::remove(file);
        ASSERT_EQ(::chmod(folder.Path().c_str(), c.folder), 0);
        // The umask belongs to the whole process, so it is put back before the check and doesn't
        // leak into other tests.
        const mode_t old = ::umask(c.umask);
        BinaryFile f;
        f.Open(file, OpenMode::ReadLock);
        f.Close();
        ::umask(old);
        EXPECT_EQ(ModeOf(file), c.file);
    }
}

TEST_F(BinaryFileTest, AFileThatIsThereKeepsItsMode) {
    test::WriteBytes(file, {0x01});
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    // This folder would give a new file 0666, so a result of 0600 shows that opening leaves an
    // existing file's mode alone.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Close();
    EXPECT_EQ(ModeOf(file), 0600u);
}

}  // namespace
}  // namespace vek
