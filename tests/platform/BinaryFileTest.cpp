#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/BinaryFile.h"
#include "tests/platform/TempFolder.h"

namespace vek {
namespace {

using Bytes = std::vector<std::uint8_t>;

int ErrorOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const FileError& e) {
        return e.Number();
    }
    return 0;
}

class BinaryFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "data.dat";
};

class BinaryFileModeTest : public BinaryFileTest, public ::testing::WithParamInterface<OpenMode> {};

TEST_P(BinaryFileModeTest, OpeningAMissingFileCreatesItEmpty) {
    ASSERT_FALSE(std::filesystem::exists(file));
    BinaryFile f;
    f.Open(file, GetParam());
    EXPECT_TRUE(f.IsOpen());
    EXPECT_EQ(f.Length(), 0);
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
    f.Get(2, buffer);
    EXPECT_EQ(buffer, (Bytes{0x02, 0x03, 0x04}));
    f.Get(1, buffer);
    EXPECT_EQ(buffer, (Bytes{0x01, 0x02, 0x03}));
}

TEST_F(BinaryFileTest, PutWritesAtOneBasedPositionsAndGrowsTheFile) {
    test::WriteBytes(file, {0x01, 0x02, 0x03, 0x04, 0x05});
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Put(3, Bytes{0xAA, 0xBB});
    f.Put(6, Bytes{0xCC});
    EXPECT_EQ(f.Length(), 6);
    f.Put(9, Bytes{0xDD});
    EXPECT_EQ(f.Length(), 9);
    f.Close();
    EXPECT_EQ(test::ReadBytes(file),
              (std::vector<unsigned char>{0x01, 0x02, 0xAA, 0xBB, 0x05, 0xCC, 0x00, 0x00, 0xDD}));
}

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
    f.Get(4, buffer);
    EXPECT_EQ(buffer, (Bytes{0x13, 0x14}));
    EXPECT_FALSE(f.Eof());
}

TEST_F(BinaryFileTest, ShortReadSetsEofAndFillsWhatThereIs) {
    test::WriteBytes(file, {0x10, 0x11, 0x12, 0x13, 0x14});
    BinaryFile f;
    f.Open(file, OpenMode::ReadLock);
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
    f.Get(3, buffer);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0xEE, 0xEE}));
    EXPECT_TRUE(f.Eof());
}

TEST_F(BinaryFileTest, EofIsClearAfterOpeningAgain) {
    test::WriteBytes(file, {0x10});
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    Bytes buffer(2);
    f.Get(1, buffer);
    ASSERT_TRUE(f.Eof());
    f.Close();
    f.Open(file, OpenMode::Exclusive);
    EXPECT_FALSE(f.Eof());
}

struct ModePair {
    OpenMode first;
    OpenMode second;
};

const char* ModeName(OpenMode mode) { return mode == OpenMode::Exclusive ? "Exclusive" : "ReadLock"; }
void PrintTo(const ModePair& p, std::ostream* os) { *os << ModeName(p.first) << "/" << ModeName(p.second); }

class BinaryFileLockTest : public BinaryFileTest, public ::testing::WithParamInterface<ModePair> {};

TEST_P(BinaryFileLockTest, SecondOpenInThisProcessIsRefusedUntilTheFirstCloses) {
    BinaryFile first;
    first.Open(file, GetParam().first);
    BinaryFile second;
    EXPECT_EQ(ErrorOf([&] { second.Open(file, GetParam().second); }), EWOULDBLOCK);
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    second.Open(file, GetParam().second);
    EXPECT_TRUE(second.IsOpen());
}

// The child tries to open the file: exit status 0 when refused with EWOULDBLOCK,
// 1 when it got the file, 2 for any other outcome.
int OpenInAnotherProcess(const std::filesystem::path& path, OpenMode mode) {
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 2;
        try {
            BinaryFile f;
            f.Open(path, mode);
            status = 1;
        } catch (const FileError& e) {
            status = e.Number() == EWOULDBLOCK ? 0 : 2;
        }
        _exit(status);
    }
    int status = 0;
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

INSTANTIATE_TEST_SUITE_P(AllModes, BinaryFileLockTest,
                         ::testing::Values(ModePair{OpenMode::Exclusive, OpenMode::Exclusive},
                                           ModePair{OpenMode::Exclusive, OpenMode::ReadLock},
                                           ModePair{OpenMode::ReadLock, OpenMode::Exclusive},
                                           ModePair{OpenMode::ReadLock, OpenMode::ReadLock}));

TEST_F(BinaryFileTest, FailuresCarryTheErrorNumber) {
    BinaryFile f;
    EXPECT_EQ(ErrorOf([&] { f.Open(folder / "missing" / "data.dat", OpenMode::Exclusive); }), ENOENT);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(ErrorOf([&] { BinaryFile::Delete(folder / "nothing.dat"); }), ENOENT);
    f.Open(file, OpenMode::ReadLock);
    EXPECT_EQ(ErrorOf([&] { f.Put(1, Bytes{0x01}); }), EBADF);
}

TEST_F(BinaryFileTest, InjectedFaultsFailTheNextOperationsWithoutTouchingTheFile) {
    BinaryFile f;
    f.InjectFaults(2, EIO);
    EXPECT_EQ(ErrorOf([&] { f.Open(file, OpenMode::Exclusive); }), EIO);
    EXPECT_EQ(f.PendingFaults(), 1);
    EXPECT_EQ(ErrorOf([&] { f.Open(file, OpenMode::Exclusive); }), EIO);
    EXPECT_EQ(f.PendingFaults(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    f.Open(file, OpenMode::Exclusive);
    f.Put(1, Bytes{0x41, 0x42});

    f.InjectFaults(3, EAGAIN);
    EXPECT_EQ(ErrorOf([&] { f.Put(1, Bytes{0x5A}); }), EAGAIN);
    Bytes buffer(2);
    EXPECT_EQ(ErrorOf([&] { f.Get(1, buffer); }), EAGAIN);
    EXPECT_EQ(ErrorOf([&] { f.Length(); }), EAGAIN);
    EXPECT_EQ(f.PendingFaults(), 0);
    f.Get(1, buffer);
    EXPECT_EQ(buffer, (Bytes{0x41, 0x42}));
}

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

}  // namespace
}  // namespace vek
