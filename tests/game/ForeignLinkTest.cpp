// A shared program folder where another login puts symbolic links in the
// data files' places: every reader and writer of Vek32 refuses them, and
// still follows the links of the player, the folder's owner and root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "game/frm_Main.h"
#include "platform/Utf8.h"
#include "settings/frm_Name.h"
#include "tests/support/Harness.h"
#include "tests/support/OtherLogin.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path ConfFile{u8"登録者.dat"};
const std::filesystem::path ScoreFile{u8"成績表.dat"};
const Bytes Notes{'m', 'y', ' ', 'n', 'o', 't', 'e', 's', '\n'};

// One place where the game opens a data file, and the routine that does it.
struct Opener {
    const char* name;
    std::filesystem::path file;
    const char16_t* label;
    bool startFirst;  // the link appears once the game runs
    bool writes;      // false: the routine only reads the file
    std::function<std::optional<int>(Harness&)> open;
};

void PrintTo(const Opener& o, std::ostream* os) { *os << o.name; }

void EndAGame(Context& ctx) {
    GameRecord& g = ctx.GameData;
    g.Name1 = FixText(u"たろう", NameLength);
    g.Name2 = FixText(u"CPU-A", NameLength);
    g.Name3 = FixText(u"CPU-B", NameLength);
    g.Name4 = FixText(u"CPU-C", NameLength);
    g.Point1 = {150, 0, 0, 0, 0};
    g.Point2 = g.Point3 = g.Point4 = {0, 0, 0, 0, 0};
}

const Opener Openers[] = {
    {"FirstStart", ConfFile, u"ReadConf", false, true, [](Harness& h) { return h.Start(); }},
    // The link appears while the name dialog shows; its OK writes the name.
    {"NameDialog", ConfFile, u"RewriteConf", false, true, [](Harness& h) { return h.Start(); }},
    {"BalloonDialog", ConfFile, u"RewriteConf", true, true,
     [](Harness& h) {
         h.OnModal("frm_Huki", [](forms::Form& f) { f.FindControl("cmd_Ok")->RaiseClick(); });
         return h.Run([&] { h.main->mnu_Huki.RaiseClick(); });
     }},
    {"Merge", ScoreFile, u"SetHiScore", true, true,
     [](Harness& h) {
         EndAGame(h.ctx);
         return h.Run([&] { h.main->SetHiScore(); });
     }},
    {"HighScoreWindow", ScoreFile, u"HiScore", true, false,
     [](Harness& h) {
         h.OnModal("frm_HScore", [](forms::Form& f) { f.Unload(); });
         return h.Run([&] { h.main->DisplayHiScore(); });
     }},
};

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Who makes the link, and whether the game follows it.
struct Maker {
    const char* name;
    uid_t uid;
    bool followed;
};

void PrintTo(const Maker& m, std::ostream* os) { *os << m.name; }

const Maker Makers[] = {
    {"AnotherPlayer", AnotherPlayer, false},
    {"TheFolderOwner", FolderOwner, true},
    {"Root", 0, true},  // also the player: the suite plays as root
};

class LinkInAFilesPlace : public ::testing::TestWithParam<std::tuple<Opener, Maker>> {};

TEST_P(LinkInAFilesPlace, IsRefusedUnlessATrustedLoginMadeIt) {
    if (!CanActAsOtherLogins()) GTEST_SKIP() << "acting as other logins needs root";
    const auto& [opener, maker] = GetParam();
    Harness h;
    h.AcceptMessageBoxes();
    TempFolder home;
    const auto target = home / "notes.txt";
    const auto place = h.folder / opener.file;
    ASSERT_EQ(::chown(h.folder.Path().c_str(), FolderOwner, FolderOwner), 0);
    ASSERT_EQ(::chmod(h.folder.Path().c_str(), 0777), 0);
    home.Write("notes.txt", Notes);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const auto plant = [&, uid = maker.uid] {
        std::filesystem::remove(place);
        if (uid == 0) {
            ASSERT_EQ(::symlink(target.c_str(), place.c_str()), 0);
        } else {
            ASSERT_TRUE(PlantLink(uid, target, place));
        }
    };
    if (std::string(opener.name) == "NameDialog") {
        h.OnModal("frm_Name", [&](forms::Form& form) {
            plant();
            auto& dialog = static_cast<frm_Name&>(form);
            dialog.txt_Name.TextEditedByUser(u"");
            dialog.txt_Name.Type(u"taro");
            dialog.cmd_Ok.RaiseClick();
        });
    } else {
        h.AnswerName(u"taro");
    }
    if (opener.startFirst) {
        ASSERT_EQ(h.Start(), std::nullopt);
    }
    if (std::string(opener.name) != "NameDialog") plant();

    const auto ended = opener.open(h);
    EXPECT_TRUE(std::filesystem::is_symlink(place));
    if (maker.followed) {
        EXPECT_EQ(ended, std::nullopt);
        EXPECT_TRUE(h.backend.messageBoxes.empty());
        // The game's record went where the link points.
        if (opener.writes) {
            EXPECT_NE(home.Read("notes.txt"), Notes);
        }
        return;
    }
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(h.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(h.backend.messageBoxes[0].prompt,
              std::u16string(opener.label) + u" でエラーが発生しました。 \rエラー番号  13");
    EXPECT_EQ(home.Read("notes.txt"), Notes);
    EXPECT_EQ(ModeOf(target), 0600u);
}

INSTANTIATE_TEST_SUITE_P(EveryOpener, LinkInAFilesPlace,
                         ::testing::Combine(::testing::ValuesIn(Openers), ::testing::ValuesIn(Makers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace vek::testing
