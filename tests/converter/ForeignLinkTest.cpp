// Recmig32 in a shared folder where another login put symbolic links in the
// places of its two files: both are refused and the box says why; the links
// of root and of the folder's owner are still followed.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/converter/RecmigTestSupport.h"
#include "tests/support/OtherLogin.h"

namespace vek::testing {
namespace {

// Runs the converter against links planted under different logins and checks both the message box
// and the files behind the links. The shared-folder fixture gives the program folder to
// FolderOwner and opens it to everyone, while the link targets lie in a second folder, home. Those
// tests need root and are skipped without it; the hard-link test at the end uses the plain fixture
// and runs under any login. A refusal must end the program with code 1 and leave the target's
// bytes as they were.
std::string FromUtf16(const std::u16string& text) { return std::filesystem::path(text).string(); }

const std::u16string ForeignLink = u"このファイルはほかのユーザーが作ったシンボリックリンクです。";

class RecmigSharedFolder : public RecmigTest {
protected:
    void SetUp() override {
        if (!CanActAsOtherLogins()) GTEST_SKIP() << "acting as other logins needs root";
        ASSERT_EQ(::chown(folder.Path().c_str(), FolderOwner, FolderOwner), 0);
        // Write permission for everyone lets AnotherPlayer create a link in a folder that belongs
        // to FolderOwner.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    }
    // A private file of the player's outside the folder.
    std::filesystem::path Private(const std::vector<std::uint8_t>& bytes) {
        home.Write("private.dat", bytes);
        // Mode 0600 also serves as a marker: a test can tell from it whether the converter changed
        // the target's permissions.
        EXPECT_EQ(::chmod((home / "private.dat").c_str(), 0600), 0);
        return home / "private.dat";
    }
    void ExpectTheBox(const std::u16string& lead) {
        ASSERT_EQ(backend.messageBoxes.size(), 1u);
        EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
        const std::u16string& prompt = backend.messageBoxes[0].prompt;
        // The two lines must stand together and in this order, but the prompt may hold more text
        // around them.
        EXPECT_NE(prompt.find(lead + u"\r\n" + ForeignLink), std::u16string::npos) << FromUtf16(prompt);
    }
    TempFolder home;
};

TEST_F(RecmigSharedFolder, AnOldFileLinkedByAnotherPlayerIsNeitherReadNorDeleted) {
    // The second round uses an empty old file, since the converter has a separate delete step for
    // that case; neither reading nor deleting may get past the link.
    for (const auto& old : {OldFile111(), std::vector<std::uint8_t>{}}) {
        SCOPED_TRACE(old.size());
        backend.messageBoxes.clear();
        // Removes only the link left by the previous round, not its target, so that the next one
        // can be planted under the same name.
        std::filesystem::remove(folder / OldName());
        const auto target = Private(old);
        ASSERT_TRUE(PlantLink(AnotherPlayer, target, folder / OldName()));
        form = std::make_unique<recmigf>(env, ctx);
        EXPECT_EQ(Ends([&] { form->Load(); }), 1);
        ExpectTheBox(u"ファイル(vek.dat)を開けませんでした。");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / OldName()));
        EXPECT_EQ(home.Read("private.dat"), old);
        EXPECT_FALSE(folder.Exists(NewName()));
        // Both rounds share ctx, so its file is discarded before the next window uses it.
        ctx.file1.Discard();
    }
}

TEST_F(RecmigSharedFolder, AScoreFileLinkedByAnotherPlayerIsNotWritten) {
    // The old file is a regular one here, so loading succeeds and the refusal comes only at OK,
    // when the score file is opened.
    folder.Write(OldName(), OldFile111());
    const auto target = Private({'m', 'i', 'n', 'e'});
    ASSERT_TRUE(PlantLink(AnotherPlayer, target, folder / NewName()));
    Load();
    EXPECT_EQ(ClickOk(), 1);
    ExpectTheBox(u"ファイル(成績表.dat)を開けませんでした。");
    EXPECT_EQ(home.Read("private.dat"), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // A score file created in this 0777 folder would get mode 0666. The target must keep 0600, so
    // the refusal has to come before any change of mode.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
}

TEST_F(RecmigSharedFolder, LinksOfRootAndOfTheFolderOwnerAreFollowed) {
    for (const uid_t maker : {uid_t{0}, FolderOwner}) {
        SCOPED_TRACE(maker);
        backend.messageBoxes.clear();
        std::filesystem::remove(folder / OldName());
        std::filesystem::remove(folder / NewName());
        home.Write("old.dat", OldFile111());
        home.Write("new.dat", {});
        // The test itself runs as root, so a plain symlink call makes root's link; the owner's
        // link has to be planted under that login.
        if (maker == 0) {
            ASSERT_EQ(::symlink((home / "old.dat").c_str(), (folder / OldName()).c_str()), 0);
            ASSERT_EQ(::symlink((home / "new.dat").c_str(), (folder / NewName()).c_str()), 0);
        } else {
            ASSERT_TRUE(PlantLink(maker, home / "old.dat", folder / OldName()));
            ASSERT_TRUE(PlantLink(maker, home / "new.dat", folder / NewName()));
        }
        // Each round gets its own context and window, because a successful conversion ends the
        // program with code 0.
        RecmigContext run(folder.Path());
        recmigf window(env, run);
        ASSERT_EQ(Ends([&] { window.Load(); }), std::nullopt);
        EXPECT_EQ(Ends([&] { window.cmd_Ok.RaiseClick(); }), 0);
        ASSERT_EQ(backend.messageBoxes.size(), 1u);
        EXPECT_EQ(backend.messageBoxes[0].prompt, u"データコンバートが完了しました。");
        // The converted bytes are looked for in home, at the link's target, which started out
        // empty: this proves that the link was followed.
        EXPECT_EQ(home.Read("new.dat"), NewFileOf111());
    }
}

// Whoever gave a file a second name is unknown: refused like a foreign link.
TEST_F(RecmigTest, AnOldFileWithASecondNameIsRefused) {
    TempFolder home;
    home.Write("old.dat", OldFile111());
    // A hard link cannot cross file systems; if the two temporary folders lay on different ones,
    // the test would stop here.
    ASSERT_EQ(::link((home / "old.dat").c_str(), (folder / OldName()).c_str()), 0);
    form = std::make_unique<recmigf>(env, ctx);
    EXPECT_EQ(Ends([&] { form->Load(); }), 1);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_NE(backend.messageBoxes[0].prompt.find(u"ファイル(vek.dat)を開けませんでした。\r\n"
                                                  u"このファイルにはほかの名前(ハードリンク)があります。"),
              std::u16string::npos);
    EXPECT_EQ(home.Read("old.dat"), OldFile111());
}

}  // namespace
}  // namespace vek::testing
