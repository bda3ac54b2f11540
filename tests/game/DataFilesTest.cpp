// Vek32's data files: every writer under a torn write and a failed close,
// odd files in a data file's place, and files made for a shared folder.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <set>

#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "scores/ScoreFile.h"
#include "settings/ConfFile.h"
#include "tests/scores/ScoreFixtures.h"
#include "tests/settings/SettingsWorld.h"
#include "tests/support/Harness.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::FirstStart;
using fixture::Layout;

// Defined above the tables that use it, because objects at namespace scope are initialised from
// top to bottom within one file.
const std::filesystem::path ConfFileName{u8"登録者.dat"};

Bytes Taro() { return fixture::UserRecord(fixture::TaroKey(), fixture::TaroName()); }
Bytes Hanako() { return fixture::UserRecord(fixture::HanakoKey(), fixture::HanakoName()); }

// Names have a fixed width of 14 in the game record, so a shorter one has to be padded before it
// is stored.
std::u16string Field14(std::u16string_view name) { return Pad(std::u16string(name), 14); }

// たろう ends a game with 150, the others with 0; the clock says 2000-01-01.
void FinishAGame(Context& ctx) {
    GameRecord& g = ctx.GameData;
    g.Name1 = Field14(u"たろう");
    g.Name2 = Field14(u"CPU-A");
    g.Name3 = Field14(u"CPU-B");
    g.Name4 = Field14(u"CPU-C");
    // Only the first of the five points is set for たろう. The other three seats end with 0, which
    // does not displace the zeros already in the worst table.
    g.Point1 = {150, 0, 0, 0, 0};
    g.Point2 = g.Point3 = g.Point4 = {0, 0, 0, 0, 0};
}

const auto TaroField = Name14("82BD82EB82A4");
const auto Ymd000101 = Hex("30302E30312E3031");

// The game's defaults as a file holds them.
Bytes DefaultScores() {
    // Ten best entries and then five worst ones, each table stored by column: all names, all
    // dates, all scores. An entry takes 14 + 8 + 2 = 24 bytes, so the file is 15 * 24 = 360 bytes
    // long.
    return Cat({Times(10, Dots), Times(10, Ymd960101), Times(10, Hex("6400")), Times(5, Dots),
                Times(5, Ymd960101), Times(5, Hex("0000"))});
}
// たろう's 150 of 2000-01-01 on top of the defaults; nothing enters the worst table.
Bytes DefaultsWithTaro() {
    // The new entry heads each of the three best columns and the last default drops out, which is
    // why nine defaults follow instead of ten. The score is stored low byte first, so 150 is
    // written 96 00.
    return Cat({TaroField, Times(9, Dots), Ymd000101, Times(9, Ymd960101), Hex("9600"), Times(9, Hex("6400")),
                Times(5, Dots), Times(5, Ymd960101), Times(5, Hex("0000"))});
}

// One writer of the game: the file before, what the run did first, the
// routine that writes, and the file it leaves when nothing goes wrong.
struct Writer {
    const char* name;
    // Without a login and with userConf 0, the settings are kept in the first, shared position
    // instead of in a record per user.
    std::optional<std::u16string> login;
    int userConf;
    std::filesystem::path file;
    std::optional<Bytes> before;  // nullopt: no file yet
    // Runs in SetUp, before a fault is injected, so that the fault can only strike the routine
    // under test.
    std::function<void(Context&)> prepare;
    std::function<void(Context&)> write;
    // The routine's name as it appears in the error prompt, which can differ from the function
    // called in write.
    const char16_t* label;
    Bytes after;
};

// Makes a failing test show the case name instead of a dump of the whole structure.
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

void Nothing(Context&) {}
void StartAndLoadTheNameDialog(Context& c) {
    // ReadConf comes first because it loads the settings that SelectPlayerName goes on to use.
    ReadConf(c);
    SelectPlayerName(c);
}
void SaveNewName(Context& c) {
    // The same name is stored at two widths: 20 for the dialog's input and 14 for the settings.
    c.table.InputName = Pad(u"hanako", 20);
    c.ConfData.MyName = Pad(u"hanako", 14);
    RewriteConf(c);
}
void BalloonOff(Context& c) {
    c.ConfData.HukiErr = 0;
    RewriteConf(c);
}

// The file after the second user was added, and also the starting point for the rewrite cases,
// which change only a few bytes of it.
const Bytes TwoUsers = Layout({FirstStart(), Taro(), Hanako()});

// The settings cases patch one field of a record: HukiErr at 100 and the draw options at 78.
// Taro's record is addressed from 117 and hanako's from 235, so the bytes change at 217 and 313,
// or at 100 and 78 in the shared position. For the scores, a file of seven bytes keeps them as the
// start of the first name and takes defaults for the rest, and four bytes beyond the 360 survive
// the merge.
const Writer Writers[] = {
    {"FirstStart", u"taro", 1, ConfFileName, std::nullopt, Nothing, ReadConf, u"ReadConf", FirstStart()},
    {"NewUserAppend", u"hanako", 1, ConfFileName, Layout({FirstStart(), Taro()}), StartAndLoadTheNameDialog,
     SaveNewName, u"RewriteConf", TwoUsers},
    {"KnownUserRewrite", u"taro", 1, ConfFileName, TwoUsers, StartAndLoadTheNameDialog, BalloonOff,
     u"RewriteConf", With(TwoUsers, 117 + 100, "00 00")},
    {"SharedPositionOne", std::nullopt, 0, ConfFileName, TwoUsers, StartAndLoadTheNameDialog, BalloonOff,
     u"RewriteConf", With(TwoUsers, 100, "00 00")},
    {"DrawSavePerUser", u"hanako", 1, ConfFileName, TwoUsers, StartAndLoadTheNameDialog,
     [](Context& c) {
         // Four two-byte values: -1 becomes FF FF and the three zeros fill the other six bytes.
         SaveDrawOption(c, {-1, 0, 0, 0});
     },
     u"DrawOk", With(TwoUsers, 235 + 78, "FF FF 00 00 00 00 00 00")},
    {"DrawSaveShared", std::nullopt, 0, ConfFileName, TwoUsers, StartAndLoadTheNameDialog,
     [](Context& c) {
         SaveDrawOption(c, {-1, 0, 0, 0});
     },
     u"DrawOk", With(TwoUsers, 78, "FF FF 00 00 00 00 00 00")},
    {"MergeMissing", u"taro", 1, ScoreFileName, std::nullopt, FinishAGame, MergeHiScoreFile, u"SetHiScore",
     DefaultsWithTaro()},
    {"MergeShort", u"taro", 1, ScoreFileName, Hex("5A5A5A5A5A5A5A"), FinishAGame, MergeHiScoreFile,
     u"SetHiScore",
     Cat({TaroField, Name14("5A5A5A5A5A5A5A"), Times(8, Dots), Ymd000101, Times(9, Ymd960101), Hex("9600"),
          Times(9, Hex("6400")), Times(5, Dots), Times(5, Ymd960101), Times(5, Hex("0000"))})},
    {"Merge360", u"taro", 1, ScoreFileName, DefaultScores(), FinishAGame, MergeHiScoreFile, u"SetHiScore",
     DefaultsWithTaro()},
    {"MergeLong", u"taro", 1, ScoreFileName, Cat({DefaultScores(), Hex("ABCDEF01")}), FinishAGame,
     MergeHiScoreFile, u"SetHiScore", Cat({DefaultsWithTaro(), Hex("ABCDEF01")})},
};

struct Fault {
    const char* name;
    FileOp op;
    int errnum;
    // How many bytes reach the file before the operation fails.
    std::size_t landed;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// 85 bytes reach the file, then the disk is full; or the flush at the close fails.
const Fault Faults[] = {{"TornWrite", FileOp::Put, ENOSPC, 85}, {"FailedClose", FileOp::Close, EIO, 0}};

// The wording is shared by all the routines; only the label and the error number change.
std::u16string Prompt(std::u16string_view label, int errnum) {
    return std::u16string(label) + u" でエラーが発生しました。 \rエラー番号  " +
           FromUtf8(std::to_string(errnum));
}

class WriterFault : public ::testing::TestWithParam<std::tuple<Writer, Fault>> {
protected:
    void SetUp() override {
        const Writer& writer = std::get<0>(GetParam());
        world.emplace(writer.login, writer.userConf);
        // The file has to exist before prepare runs, since the settings cases read it there. When
        // there is no earlier content, nothing is created, so the routine meets a missing file.
        if (writer.before) world->folder.Write(writer.file, *writer.before);
        writer.prepare(world->ctx);
    }
    std::optional<SettingsWorld> world;
};

// A fault that stays: the fatal box, with file 1 already released, and the
// file exactly as it was before the routine (a file its open made stays empty).
TEST_P(WriterFault, ThatStaysLeavesTheFileAsItWas) {
    const auto& [writer, fault] = GetParam();
    SettingsWorld& w = *world;
    bool releasedDuringTheBox = false;
    w.backend.onMessageBox = [&](const forms::MessageBoxRequest&) {
        BinaryFile secondCopy;
        // An exclusive open succeeds only if nobody else holds the file, so this shows that file 1
        // was released before the box appeared and not just after the program ended.
        releasedDuringTheBox = secondCopy.OpenExisting(w.folder / writer.file, OpenMode::Exclusive);
        return forms::msgbox::Ok;
    };
    // The second argument is the number of times the fault strikes. So many failures outlast the
    // retries, whereas the next test injects a single one that the first retry gets past.
    w.ctx.file1.InjectFault(fault.op, 100001, fault.errnum, fault.landed);
    EXPECT_TRUE(w.Ends([&] { writer.write(w.ctx); }));
    ASSERT_EQ(w.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.backend.messageBoxes[0].prompt, Prompt(writer.label, fault.errnum));
    EXPECT_EQ(w.backend.messageBoxes[0].title, u"致命的エラー!!");
    EXPECT_TRUE(releasedDuringTheBox);
    EXPECT_FALSE(w.ctx.file1.IsOpen());
    EXPECT_EQ(w.folder.Read(writer.file), writer.before.value_or(Bytes{}));
}

// A fault that clears: the retried statement starts from the same whole file,
// and the file ends as if nothing had gone wrong.
TEST_P(WriterFault, ThatClearsLeavesNoTrace) {
    const auto& [writer, fault] = GetParam();
    SettingsWorld& w = *world;
    w.ctx.file1.InjectFault(fault.op, 1, fault.errnum, fault.landed);
    EXPECT_FALSE(w.Ends([&] { writer.write(w.ctx); }));
    // Exactly one retry, and no box: the player notices nothing of a fault that clears.
    EXPECT_EQ(w.ctx.RetrySu, 1);
    EXPECT_TRUE(w.backend.messageBoxes.empty());
    EXPECT_EQ(w.folder.Read(writer.file), writer.after);
}

// Ten writers with two faults each, run through both tests above. The names join both parts, as in
// FirstStart_TornWrite.
INSTANTIATE_TEST_SUITE_P(EveryWriter, WriterFault,
                         ::testing::Combine(::testing::ValuesIn(Writers), ::testing::ValuesIn(Faults)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// --- odd files in a data file's place ------------------------------------------

struct OddKind {
    const char* name;
    std::function<void(const std::filesystem::path& place)> make;
    int errnum;
};

void PrintTo(const OddKind& k, std::ostream* os) { *os << k.name; }

// A plain open of a fifo can wait for the other end, and writes to /dev/null would succeed and
// vanish, so both are expected to be refused with ENXIO. The dangling link points into the same
// folder: an open that created its target would leave a gone.dat there.
const OddKind OddKinds[] = {
    {"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, ENXIO},
    {"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, EISDIR},
    {"LinkToNothing",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.parent_path() / "gone.dat", p); },
     ENOENT},
    {"LinkToADevice", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
     ENXIO},
};

struct OddPlace {
    const char* name;
    std::filesystem::path file;
    const char16_t* label;
    // The score cases need a normal start first, because the odd file should be met only by the
    // routine under test. The settings case has to put it in place beforehand, since the start
    // itself is what opens it.
    bool startFirst;                                   // the program runs before the odd file appears
    std::function<std::optional<int>(Harness&)> open;  // the exit status when the program ended
};

void PrintTo(const OddPlace& p, std::ostream* os) { *os << p.name; }

const OddPlace OddPlaces[] = {
    {"ConfAtStartUp", ConfFileName, u"ReadConf", false, [](Harness& h) { return h.Start(); }},
    {"ScoresAtTheMerge", ScoreFileName, u"SetHiScore", true,
     [](Harness& h) {
         // The merge takes its names and points from the game record, so that is filled in first.
         FinishAGame(h.ctx);
         return h.Run([&] { h.main->SetHiScore(); });
     }},
    {"ScoresForTheWindow", ScoreFileName, u"HiScore", true,
     [](Harness& h) { return h.Run([&] { h.main->DisplayHiScore(); }); }},
};

class OddFile : public ::testing::TestWithParam<std::tuple<OddPlace, OddKind>> {};

TEST_P(OddFile, FailsItsOpenWithoutBlockingOrCreatingAnything) {
    const auto& [place, kind] = GetParam();
    Harness h;
    h.AcceptMessageBoxes();
    h.AnswerName(u"taro");
    if (place.startFirst) {
        ASSERT_EQ(h.Start(), std::nullopt);
    }
    kind.make(h.folder / place.file);
    // Listed after the odd file is made, so the comparison at the end covers that file as well as
    // anything the open might have added.
    const auto before = Listing(h.folder.Path());
    // The program ends with exit status 1 after the box has been answered.
    EXPECT_EQ(place.open(h), 1);
    ASSERT_EQ(h.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(h.backend.messageBoxes[0].prompt, Prompt(place.label, kind.errnum));
    EXPECT_EQ(Listing(h.folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, OddFile,
                         ::testing::Combine(::testing::ValuesIn(OddPlaces), ::testing::ValuesIn(OddKinds)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// --- a folder shared by several players ------------------------------------------

struct FolderMode {
    mode_t folder;
    mode_t file;
};

// Octal, so that the mode reads as it is written in the table below.
void PrintTo(const FolderMode& m, std::ostream* os) { *os << std::oct << m.folder << "_" << m.file; }

class CreatedFile : public ::testing::TestWithParam<FolderMode> {
protected:
    // The mask belongs to the whole process, so it is fixed here and restored in TearDown. With
    // 022 a plain creation could never give group or others write permission, which makes the 0777
    // case a real test.
    void SetUp() override { oldMask = ::umask(022); }
    void TearDown() override { ::umask(oldMask); }
    mode_t oldMask = 0;
};

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    // Drops the file type and keeps the permission and special bits.
    return st.st_mode & 07777;
}

TEST_P(CreatedFile, TakesTheReadAndWriteBitsOfItsFolder) {
    Harness h;
    h.AcceptMessageBoxes();
    h.AnswerName(u"taro");
    // The folder's mode must be set before Start, which creates the settings file and takes the
    // mode from the folder at that moment.
    ASSERT_EQ(::chmod(h.folder.Path().c_str(), GetParam().folder), 0);
    ASSERT_EQ(h.Start(), std::nullopt);
    EXPECT_EQ(ModeOf(h.folder / ConfFileName), GetParam().file);
    // The high-score window's open creates the score file; the merge finds it.
    h.OnModal("frm_HScore", [](forms::Form& f) { f.Unload(); });
    h.main->DisplayHiScore();
    EXPECT_EQ(ModeOf(h.folder / ScoreFileName), GetParam().file);
    // Removed so that SetHiScore has to create the file itself instead of finding the one the
    // window made.
    std::filesystem::remove(h.folder / ScoreFileName);
    FinishAGame(h.ctx);
    h.main->SetHiScore();
    EXPECT_EQ(ModeOf(h.folder / ScoreFileName), GetParam().file);
    EXPECT_TRUE(h.backend.messageBoxes.empty());
}

// The file gets the folder's bits without the execute bits: 0750 & 0666 is 0640.
INSTANTIATE_TEST_SUITE_P(Folders, CreatedFile,
                         ::testing::Values(FolderMode{0777, 0666}, FolderMode{0755, 0644},
                                           FolderMode{0750, 0640}, FolderMode{0700, 0600}));

// The error number another login gets when it opens `path` for writing (0
// when it can), from a child process running as that login.
int OpenAsAnotherLogin(const std::filesystem::path& path, uid_t uid, gid_t gid) {
    // A child process is used because giving up root with setuid cannot be undone, and the test
    // program still needs its own rights.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 99;
        // The user id has to change last: after setuid the process no longer has the right to
        // change its groups. If a step fails, the status stays 99, so the caller does not take it
        // for success.
        if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
            try {
                BinaryFile f;
                f.Open(path, OpenMode::Exclusive);
                f.Close();
                status = 0;
            } catch (const FileError& e) {
                // The error number travels back as the exit status, which has room for eight bits
                // only.
                status = e.Number();
            }
        }
        ::_exit(status);
    }
    int status = 0;
    // -1 means that the child could not be started, waited for or did not exit normally, so it
    // cannot be mistaken for an error number.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(SharedFolder, ASecondLoginCanUseTheFileTheFirstOneCreated) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing as a second login needs root";
    // The mask stays in force until Start has created the file, because it is the creation that
    // has to overcome it.
    const mode_t oldMask = ::umask(022);
    Harness h;
    h.AcceptMessageBoxes();
    h.AnswerName(u"taro");
    ASSERT_EQ(::chmod(h.folder.Path().c_str(), 0777), 0);
    ASSERT_EQ(h.Start(), std::nullopt);
    ::umask(oldMask);
    // Group and user differ from root's, so the second login depends on the write bit for others,
    // which the file takes from the 0777 folder.
    EXPECT_EQ(OpenAsAnotherLogin(h.folder / ConfFileName, 65534, 65534), 0);
}

TEST(CreatedFile, AFileAlreadyThereKeepsItsMode) {
    Harness h;
    h.AcceptMessageBoxes();
    h.AnswerName(u"taro");
    ASSERT_EQ(::chmod(h.folder.Path().c_str(), 0777), 0);
    h.folder.Write(ConfFileName, FirstStart());
    // A new file in this folder would get 0666, so 0600 after the start shows that the mode is
    // only set on creation.
    ASSERT_EQ(::chmod((h.folder / ConfFileName).c_str(), 0600), 0);
    ASSERT_EQ(h.Start(), std::nullopt);
    EXPECT_EQ(ModeOf(h.folder / ConfFileName), 0600u);
}

}  // namespace
}  // namespace vek::testing
