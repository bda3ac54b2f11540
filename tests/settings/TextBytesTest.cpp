// Text fields of "登録者.dat" that the program does not change go back byte
// for byte, however odd their bytes; only a text the player or the program
// sets is encoded afresh.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "settings/ConfFile.h"
#include "records/ConfRecord.h"
#include "settings/frm_Name.h"
#include "settings/frm_Player.h"
#include "tests/settings/SettingsWorld.h"
#include "tests/support/OddNames.h"
#include "tests/support/TextFieldPrint.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::Blanks;
using fixture::Layout;

// Offsets 78..117 of a record holding the defaults: OptDraw 0 0 -1 0, eight
// balloons on, Manual -1, DispYama 1, OptComp and OptHuki 0 -1 0.
const std::string DefaultCells =
    "00 00 00 00 FF FF 00 00 "
    "01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 "
    "FF FF 01 00 "
    "00 00 FF FF 00 00 "
    "00 00 FF FF 00 00 ";

// A record with ConfVer 200, a 20-byte key, the four 14-byte names and the default cells.
Bytes Record(const std::string& key, const std::string& name, const std::string& comp1,
             const std::string& comp2, const std::string& comp3) {
    return Hex("C8 00 " + key + " " + name + " " + comp1 + " " + comp2 + " " + comp3 + " " + DefaultCells);
}

// The odd name in every text field: the key is the odd name and six blanks.
Bytes OddRecord(const std::string& odd) { return Record(odd + " " + Blanks(6), odd, odd, odd, odd); }
Bytes TaroRecord(const std::string& odd) { return Record(fixture::TaroKey(), odd, odd, odd, odd); }

// Shows `Dialog` modally over a bare owner, with `user` acting on it.
template <class Dialog>
void ShowDialog(SettingsWorld& w, std::function<void(Dialog&)> user) {
    forms::Form owner(w.env, "frm_Main");
    w.backend.onModal = [&w, user](forms::Form& form) {
        w.pump.Post([user, &form] { user(static_cast<Dialog&>(form)); });
    };
    Dialog dialog(w.ctx, owner);
    dialog.ShowModal();
    w.backend.onModal = nullptr;
}

void PressOk(frm_Name& d) { d.cmd_Ok.RaiseClick(); }
void PressOk(frm_Player& d) { d.cmd_Ok.RaiseClick(); }

class OddTextBytes : public ::testing::TestWithParam<OddName> {
protected:
    const std::string odd = GetParam().hex;
};

INSTANTIATE_TEST_SUITE_P(Names, OddTextBytes, ::testing::ValuesIn(OddNames()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(OddTextBytes, RecordDecodedAndEncodedKeepsEveryTextByte) {
    const Bytes bytes = OddRecord(odd);
    ASSERT_EQ(bytes.size(), ConfRecordSize);
    ConfRecord r;
    DecodeConf(std::span<const std::uint8_t, ConfRecordSize>(bytes.data(), ConfRecordSize), r);
    const auto again = EncodeConf(r);
    EXPECT_EQ(Bytes(again.begin(), again.end()), bytes);
}

TEST_P(OddTextBytes, SharedRecordKeepsItsKeyAndNamesThroughTheDialogsAndTheDrawSave) {
    const Bytes file = OddRecord(odd);
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(file);
    ReadConf(w.ctx);
    // The player confirms the offered name, then the opponents, unchanged.
    ShowDialog<frm_Name>(w, [](frm_Name& d) { PressOk(d); });
    EXPECT_EQ(w.File(), file);
    ShowDialog<frm_Player>(w, [](frm_Player& d) { PressOk(d); });
    EXPECT_EQ(w.File(), file);
    // The record at position 1 is written whole; its unused key goes back as read.
    SaveDrawOption(w.ctx, {-1, 0, 0, 0});
    EXPECT_EQ(w.File(), With(file, 78, "FF FF 00 00 00 00 00 00"));
    w.ctx.ConfData.Manual = 0;
    RewriteConf(w.ctx);
    EXPECT_EQ(w.File(), With(With(file, 78, "FF FF 00 00 00 00 00 00"), 102, "00 00"));
}

TEST_P(OddTextBytes, KnownUserKeepsTheNamesThroughTheDialogsAndTheDrawSave) {
    const Bytes file = Layout({OddRecord(odd), TaroRecord(odd)});
    SettingsWorld w(u"taro", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    ShowDialog<frm_Name>(w, [](frm_Name& d) { PressOk(d); });
    EXPECT_EQ(w.File(), file);
    ShowDialog<frm_Player>(w, [](frm_Player& d) { PressOk(d); });
    EXPECT_EQ(w.File(), file);
    // taro's record starts at offset 117: its OptDraw cells at 195.
    SaveDrawOption(w.ctx, {0, -1, 0, 0});
    EXPECT_EQ(w.File(), With(file, 195, "00 00 FF FF 00 00 00 00"));
}

TEST_P(OddTextBytes, ANameThePlayerTypesIsEncodedAfreshAndTheRestKeepTheirBytes) {
    const Bytes file = Layout({OddRecord(odd), TaroRecord(odd)});
    SettingsWorld w(u"taro", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    ShowDialog<frm_Name>(w, [](frm_Name& d) {
        d.txt_Name.TextEditedByUser(u"");
        d.txt_Name.Type(u"纊≒x");
        PressOk(d);
    });
    // The code page's own forms of 纊 and ≒; the opponents keep their bytes.
    EXPECT_EQ(w.File(), With(file, 117 + 22, "FA 5C 81 E0 78 20 20 20 20 20 20 20 20 20"));
    ShowDialog<frm_Player>(w, [](frm_Player& d) {
        d.txt_PlayerName2.TextEditedByUser(u"");
        d.txt_PlayerName2.Type(u"ぽち");
        PressOk(d);
    });
    EXPECT_EQ(w.File(), With(With(file, 117 + 22, "FA 5C 81 E0 78 20 20 20 20 20 20 20 20 20"), 117 + 50,
                             "82 DB 82 BF 20 20 20 20 20 20 20 20 20 20"));
}

TEST(UserKeyBytes, ANewUsersKeyIsStampedInItsOwnFormNotInBytesThatDecodeAlike) {
    // A stored key ED 40, NUL, blanks decodes to the same text as the key of
    // the login 纊, whose own form is FA 5C: a different user. The new user's
    // search reads that record last, and the live record keeps its bytes.
    const Bytes other =
        Record("ED 40 00 " + Blanks(17), "41 " + Blanks(13), Blanks(14), Blanks(14), Blanks(14));
    const Bytes first = Record(Blanks(20), Blanks(14), Blanks(14), Blanks(14), Blanks(14));
    SettingsWorld w(u"纊", 1);
    w.SetFile(Layout({first, other}));
    ReadConf(w.ctx);
    ShowDialog<frm_Name>(w, [](frm_Name& d) { PressOk(d); });
    const Bytes file = w.File();
    ASSERT_EQ(file.size(), 2u * 118 + 117);
    // Record 2 at offset 235: its key is the login's own bytes.
    EXPECT_EQ(Bytes(file.begin() + 237, file.begin() + 257), Hex("FA 5C 00 " + Blanks(17)));
    // The next save finds the record again instead of appending another.
    w.ctx.ConfData.Manual = 0;
    RewriteConf(w.ctx);
    EXPECT_EQ(w.File(), With(file, 235 + 102, "00 00"));
}

}  // namespace
}  // namespace vek::testing
