// Opening a data file while another program changes its name: the open
// never blocks on a FIFO swapped into the file's place, and never fails
// because a missing file was created by someone else at the same moment.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/BinaryFile.h"
#include "tests/platform/NameRacer.h"
#include "tests/platform/TempFolder.h"

namespace vek {
namespace {

constexpr int Rounds = 3000;

constexpr int Opened = 0;
constexpr int OpenedSomethingElse = -1;  // opened, but not a file of `length` bytes

// The error numbers of `Rounds` opens of `place` in `mode` (0: opened).
std::map<int, int> OpenAgainAndAgain(const std::filesystem::path& place, OpenMode mode, std::int64_t length) {
    std::map<int, int> outcomes;
    for (int i = 0; i < Rounds; ++i) {
        BinaryFile f;
        try {
            f.Open(place, mode);
            ++outcomes[f.Length() == length ? Opened : OpenedSomethingElse];
            f.Discard();
        } catch (const FileError& e) {
            ++outcomes[e.Number()];
        }
    }
    return outcomes;
}

// A read-only open of a FIFO with no writer would wait for one forever.
TEST(OpenRace, AFifoSwappedInNeverMakesTheOpenWait) {
    test::TempFolder folder;
    const auto place = folder / "data.dat";
    test::WriteBytes(place, {'G', 'O', 'O', 'D'});
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
    const test::NameRacer racer(place, folder / "fifo", test::NameRacer::Swap);
    ASSERT_TRUE(racer.Running());
    // The opens run in a child that an alarm ends should one of them wait.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(5);
        const auto outcomes = OpenAgainAndAgain(place, OpenMode::ReadLock, 4);
        for (const auto& [errnum, count] : outcomes)
            if (errnum != Opened && errnum != ENXIO && errnum != EAGAIN) ::_exit(2);
        ::_exit(outcomes.count(Opened) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_FALSE(WIFSIGNALED(status)) << "an open waited on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: an unexpected error or the FIFO opened, 3: never opened";
}

// The file is missing one moment and made by another program the next: the
// open takes the one that is there and reports nothing.
TEST(OpenRace, AFileCreatedMeanwhileIsOpenedNotReported) {
    test::TempFolder folder;
    const auto place = folder / "data.dat";
    const test::NameRacer racer(place, place, test::NameRacer::CreateRemove);
    ASSERT_TRUE(racer.Running());
    // EAGAIN: the name came and went at every turn of one open; the routines'
    // retry rule takes that up.
    const auto outcomes = OpenAgainAndAgain(place, OpenMode::Exclusive, 0);
    for (const auto& [errnum, count] : outcomes)
        EXPECT_TRUE(errnum == Opened || errnum == EAGAIN) << count << " opens failed with " << errnum;
    EXPECT_GT(outcomes.count(Opened) ? outcomes.at(Opened) : 0, 0);
}

}  // namespace
}  // namespace vek
