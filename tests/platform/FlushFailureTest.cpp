// What the file system answers when the close flushes the writes. No file
// system here fails a flush on demand, so this program's own fdatasync stands
// in front of the C library's: it fails once with the number it was given,
// and otherwise makes the real call.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/BinaryFile.h"
#include "tests/platform/TempFolder.h"

namespace {

std::atomic<int> nextFlushFails{0};
std::atomic<int> flushes{0};

}  // namespace

extern "C" int fdatasync(int fd) {
    ++flushes;
    if (const int errnum = nextFlushFails.exchange(0); errnum != 0) {
        errno = errnum;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace vek {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct FlushCase {
    const char* name;
    int errnum;       // what the flush answers
    bool reported;    // the close fails with that number and takes the writes back
};

void PrintTo(const FlushCase& c, std::ostream* os) { *os << c.name; }

class FlushFailure : public ::testing::TestWithParam<FlushCase> {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "data.dat";
};

TEST_P(FlushFailure, IsReportedAndUndoneUnlessTheFileSystemCannotFlush) {
    const FlushCase& c = GetParam();
    const Bytes before{0x01, 0x02, 0x03};
    test::WriteBytes(file, before);
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    f.Put(2, Bytes{0xAA, 0xBB});
    const int flushesBefore = flushes;
    nextFlushFails = c.errnum;
    int seen = 0;
    try {
        f.Close();
    } catch (const FileError& e) {
        seen = e.Number();
    }
    nextFlushFails = 0;
    EXPECT_EQ(flushes - flushesBefore, 1) << "the close flushes once";
    if (c.reported) {
        EXPECT_EQ(seen, c.errnum);
        EXPECT_TRUE(f.IsOpen());
        EXPECT_EQ(test::ReadBytes(file), before);
        // The routine's retry closes again, and the writes go back in.
        f.Close();
    } else {
        EXPECT_EQ(seen, 0);
    }
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(test::ReadBytes(file), (Bytes{0x01, 0xAA, 0xBB}));
}

INSTANTIATE_TEST_SUITE_P(Answers, FlushFailure,
                         ::testing::Values(FlushCase{"InputOutputError", EIO, true},
                                           FlushCase{"DiskFull", ENOSPC, true},
                                           FlushCase{"QuotaExceeded", EDQUOT, true},
                                           FlushCase{"CannotFlush", EINVAL, false},
                                           FlushCase{"NoFlushCall", ENOSYS, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlushFailureNoWrites, AFileOnlyReadIsNotFlushed) {
    test::TempFolder folder;
    const auto file = folder / "data.dat";
    test::WriteBytes(file, {0x01});
    BinaryFile f;
    f.Open(file, OpenMode::Exclusive);
    const int flushesBefore = flushes;
    nextFlushFails = EIO;
    EXPECT_NO_THROW(f.Close());
    nextFlushFails = 0;
    EXPECT_EQ(flushes, flushesBefore);
    EXPECT_FALSE(f.IsOpen());
}

}  // namespace
}  // namespace vek
