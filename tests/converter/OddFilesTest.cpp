// Recmig32 with odd files in the places of its two files, and the mode of
// the score file it creates.
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

const std::u16string NoOldFile = u"旧ファイル(vek.dat)がないのでコンバートはできません。";


struct OddKind {
    const char* name;
    std::function<void(const std::filesystem::path& place)> make;
};

void PrintTo(const OddKind& k, std::ostream* os) { *os << k.name; }

const OddKind Fifo{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }};
const OddKind Folder{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }};
const OddKind LinkToADevice{
    "LinkToADevice", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }};
const OddKind LinkToNothing{"LinkToNothing", [](const std::filesystem::path& p) {
                                std::filesystem::create_symlink(p.parent_path() / "gone.dat", p);
                            }};

class OddOldFile : public RecmigTest, public ::testing::WithParamInterface<OddKind> {};

// The open fails at once: the error box, and the program ends.
TEST_P(OddOldFile, EndsInTheErrorBoxWithoutWaitingOrCreating) {
    GetParam().make(folder / OldName());
    const auto before = Listing(folder.Path());
    form = std::make_unique<recmigf>(env, ctx);
    EXPECT_EQ(Ends([&] { form->Load(); }), 1);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].style, 16);
    EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
    EXPECT_EQ(Listing(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddOldFile, ::testing::Values(Fifo, Folder, LinkToADevice),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecmigTest, AnOldFileLinkedToNothingIsNoOldFile) {
    LinkToNothing.make(folder / OldName());
    const auto before = Listing(folder.Path());
    Load();
    EXPECT_EQ(form->lbl_Mess.Caption(), NoOldFile);
    EXPECT_FALSE(form->cmd_Ok.Enabled());
    // The link stays, and nothing is made at its target.
    EXPECT_EQ(Listing(folder.Path()), before);
    EXPECT_TRUE(backend.messageBoxes.empty());
}

class OddScoreFile : public RecmigTest, public ::testing::WithParamInterface<OddKind> {};

TEST_P(OddScoreFile, EndsInTheErrorBoxWithoutWaitingOrCreating) {
    folder.Write(OldName(), OldFile111());
    GetParam().make(folder / NewName());
    const auto before = Listing(folder.Path());
    Load();
    EXPECT_EQ(ClickOk(), 1);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
    EXPECT_EQ(Listing(folder.Path()), before);
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddScoreFile, ::testing::Values(Fifo, Folder, LinkToADevice, LinkToNothing),
                         [](const auto& info) { return std::string(info.param.name); });

// A new "成績表.dat" is as usable by the other players of the folder as the
// folder itself: the folder's read and write bits, whatever the umask.
TEST_F(RecmigTest, TheCreatedScoreFileTakesTheReadAndWriteBitsOfItsFolder) {
    const mode_t oldMask = ::umask(022);
    for (const auto& [folderMode, fileMode] : {std::pair<mode_t, mode_t>{0777, 0666}, {0755, 0644}}) {
        SCOPED_TRACE(folderMode);
        std::filesystem::remove(folder / NewName());
        ASSERT_EQ(::chmod(folder.Path().c_str(), folderMode), 0);
        folder.Write(OldName(), OldFile111());
        RecmigContext run(folder.Path());
        recmigf window(env, run);
        window.Load();
        EXPECT_EQ(Ends([&] { window.cmd_Ok.RaiseClick(); }), 0);
        struct stat st {};
        ASSERT_EQ(::stat((folder / NewName()).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, fileMode);
    }
    ::umask(oldMask);
}

}  // namespace
}  // namespace vek::testing
