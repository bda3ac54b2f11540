/*
 * Converts the old score file into the new one from a window with two buttons. Form_Load reads
 * "vek.dat" into the shared context, sets OldVer from what it found and chooses the message; the
 * OK button stays enabled only for version 1.11. OK then builds a new record from the old one and
 * writes it, so it depends on Form_Load having run. Both buttons leave through Unload, which ends
 * the program.
 */
#include "converter/recmigf.h"

#include <array>

#include "converter/FileFailure.h"
#include "converter/UnhandledError.h"
#include "records/TrimSpace.h"

namespace vek {

namespace {

constexpr char16_t CrLf[] = u"\r\n";

// The converter's own defaults, lower than anything the game writes.
void SetConverterDefaults(HiScoreRecord& record) {
    FillHiScoreDefaults(record, u".....", u"90.01.01", -100, 500);
}

}  // namespace

recmigf::recmigf(forms::Environment& env, RecmigContext& ctx)
    : Form(env, "recmigf"),
      lbl_Mess(*this, "lbl_Mess"),
      cmd_Ok(*this, "cmd_Ok"),
      cmd_Cancel(*this, "cmd_Cancel"),
      ctx_(ctx) {
    SetCaption(u"データコンバート");
    SetBorderStyle(forms::BorderStyle::FixedSingle);
    // Without a control box the window has no close button, which leaves the two buttons as the
    // way out.
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetSize(7725, 3015);

    lbl_Mess.Move(480, 360, 6732, 1332);
    lbl_Mess.SetWordWrap(true);
    lbl_Mess.SetTransparent(true);
    lbl_Mess.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 10.5});
    lbl_Mess.SetTabIndex(0);

    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.Move(2160, 2160, 972, 372);
    cmd_Ok.SetTabIndex(1);
    // The guard keeps a failure from escaping into the event loop: it discards file 1, shows the
    // box and ends the program with status 1.
    cmd_Ok.Click = [this] { RunGuarded(Env(), ctx_.file1, [this] { cmd_Ok_Click(); }); };

    cmd_Cancel.SetCaption(u"ｷｬﾝｾﾙ");
    cmd_Cancel.Move(4440, 2160, 852, 372);
    cmd_Cancel.SetTabIndex(2);
    cmd_Cancel.Click = [this] { RunGuarded(Env(), ctx_.file1, [this] { cmd_Cancel_Click(); }); };
}

// Adds one old row to the new best table. The name is narrowed from 20 to the 14 that the new
// record holds, as note 2 of the window's message tells the player.
void recmigf::SetRecord(const OldName& na, const OldYmd& ym, std::int16_t te) {
    InsertBest(ctx_.ScoreData, na.Narrowed<HiScoreNameLen>(), ym, te);
}

void recmigf::Form_Load() {
    RunGuarded(Env(), ctx_.file1, [this] {
        CenterOnScreen();

        BinaryFile& file = ctx_.file1;
        // No old file is made here: a missing "vek.dat", or a link to
        // nothing, is simply no old file.
        const std::filesystem::path& old = ctx_.OldPath();
        // Missing and empty files both give OldVerNone, but only an empty one is there to be
        // deleted.
        bool emptyFound = false;
        const bool opened = OnFile(old, FileStep::Open, [&] { return file.OpenExisting(old, OpenMode::ReadLock); });
        if (!opened) {
            ctx_.OldVer = OldVerNone;
        } else {
            OnFile(old, FileStep::Read, [&] {
                if (file.Length() < 1) {
                    file.Close();
                    emptyFound = true;
                    ctx_.OldVer = OldVerNone;
                } else {
                    // A short file reads as far as it goes; the rest stays zero, so a
                    // file that ends before the tenth date counts as version 1.00.
                    std::array<std::uint8_t, OldHiScoreRecordSize> bytes{};
                    file.Get(1, bytes);
                    ctx_.OldData = DecodeOldHiScore(bytes);
                    // The tenth date lies at bytes 318 to 325, 246 + 9 * 8 onwards. A file of 300
                    // bytes leaves it all zero, while a date such as "96.05.01" there makes it
                    // version 1.11.
                    ctx_.OldVer = TrimSpace(ctx_.OldData.OldMaxYmd[9].Text()).empty() ? OldVer100 : OldVer111;
                    file.Close();
                }
            });
        }

        switch (ctx_.OldVer) {
            case OldVerNone:
                lbl_Mess.SetCaption(u"旧ファイル(vek.dat)がないのでコンバートはできません。");
                // Done after the read step has closed the file, and as a step of its own, so that
                // a failure is reported as one of deleting.
                if (emptyFound) OnFile(old, FileStep::Delete, [&] { BinaryFile::Delete(old); });
                cmd_Ok.SetEnabled(false);
                break;
            case OldVer100:
                lbl_Mess.SetCaption(std::u16string(u"旧ファイル(vek.dat)は、バージョン1.00用です。") + CrLf +
                                    u"成績履歴がないのでコンバートはできません。");
                cmd_Ok.SetEnabled(false);
                break;
            default:
                lbl_Mess.SetCaption(std::u16string(u"旧ファイル(vek.dat)は、バージョン1.11用です。") + CrLf +
                                    u"ＯＫを押すと新ファイル(成績表.dat)を作成します。" + CrLf +
                                    u"注１）新ファイルがすでにある場合は、データ内容が変わってしまいます。" +
                                    CrLf + u"注２）名前が２０桁から１４桁になります。");
                break;
        }
    });
}

void recmigf::Form_Unload(int& cancel) {
    (void)cancel;
    Env().End(0);
}

void recmigf::cmd_Ok_Click() {
    // OK is disabled for both values; a click that still arrives closes the window before
    // "成績表.dat" is opened.
    if (ctx_.OldVer == OldVerNone || ctx_.OldVer == OldVer100) {
        Unload();
        return;
    }

    BinaryFile& file = ctx_.file1;
    const std::filesystem::path& path = ctx_.ScorePath();
    // Opened before the record is built, so a file that cannot be had stops the conversion early;
    // it stays held until the Close below.
    OnFile(path, FileStep::Open, [&] { file.Open(path, OpenMode::Exclusive); });

    // The tables start from the defaults and not from an existing "成績表.dat", which is never read
    // here. That is the change note 1 of the message warns about.
    SetConverterDefaults(ctx_.ScoreData);
    const OldHiScoreRecord& old = ctx_.OldData;
    for (std::size_t k = 0; k < 10; ++k) SetRecord(old.OldMaxName[k], old.OldMaxYmd[k], old.OldMaxTen[k]);
    // The old record keeps a single worst row, so at least four of the new table's five stay at
    // their defaults.
    InsertWorst(ctx_.ScoreData, old.OldMinName.Narrowed<HiScoreNameLen>(), old.OldMinYmd, old.OldMinTen);

    // A Put or Close that fails leaves the file as the open found it; the
    // error box then releases it.
    OnFile(path, FileStep::Write, [&] {
        // Close belongs to the same step, so a failure that shows only on closing is also reported
        // as one of writing.
        file.Put(1, EncodeHiScore(ctx_.ScoreData));
        file.Close();
    });

    // Reached only once Close has returned, so success is not announced for a write that failed.
    Env().MsgBox(u"データコンバートが完了しました。", forms::msgbox::Question, u"完了!!");
    Unload();
}

void recmigf::cmd_Cancel_Click() { Unload(); }

}  // namespace vek
