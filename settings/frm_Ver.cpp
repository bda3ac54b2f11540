/*
 * Shows a fixed-size version dialog whose layout is set in the constructor and whose texts are set
 * on load. Form_Load takes the description and legal notice from the context's app data and the
 * version numbers from its table state, and VersionLine joins the former with the numbers. The
 * dialog changes nothing in the context, and OK just unloads it.
 */
#include "settings/frm_Ver.h"

#include <string>

#include "platform/NumberText.h"
#include "records/TrimSpace.h"
#include "settings/DialogStyle.h"

namespace vek {

std::u16string VersionLine(std::u16string_view fileDescription, int major, int minor, int revision) {
    std::u16string line(fileDescription);
    line += u" Ver";
    // The numbers are joined without padding: "Abc" with 1, 2 and 3 gives "Abc Ver1.2.3".
    line += Decimal(major) + u"." + Decimal(minor) + u"." + Decimal(revision);
    return line;
}

frm_Ver::frm_Ver(Context& ctx, forms::Form& owner, forms::Picture icon)
    : forms::Form(ctx.env, "frm_Ver"),
      Image1(*this, "Image1"),
      lbl_Ver(*this, "lbl_Ver"),
      lbl_Copyright(*this, "lbl_Copyright"),
      Line1(*this, "Line1"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    const forms::Font dialogFont{u"ＭＳ Ｐゴシック", 12};
    SetCaption(u"バージョン情報");
    SetFixedDialog(*this, 5160, 2850);
    SetBackColor(forms::colors::White);
    SetFont(dialogFont);

    Image1.Move(120, 120, 384, 384);
    Image1.SetStretch(true);
    Image1.SetPicture(icon);

    // Width and height start at 0 because auto-sizing fits the label to its caption, which arrives
    // in Form_Load.
    lbl_Ver.Move(2400, 240, 0, 0);
    lbl_Ver.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12, true});
    lbl_Ver.SetAlignment(forms::Alignment::Center);
    lbl_Ver.SetTransparent(true);
    lbl_Ver.SetAutoSize(true);

    lbl_Copyright.Move(2520, 600, 0, 0);
    lbl_Copyright.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 9, true});
    lbl_Copyright.SetAlignment(forms::Alignment::Center);
    lbl_Copyright.SetTransparent(true);
    lbl_Copyright.SetAutoSize(true);

    // Runs from 0 to 5160, the width given to SetFixedDialog; change both together.
    Line1.SetEnds(0, 1200, 5160, 1200);
    Line1.SetBorderWidth(3);
    Line1.SetBorderColor(forms::colors::Black);

    cmd_Ok.Move(2280, 2280, 735, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(dialogFont);
    cmd_Ok.Click = [this] { Unload(); };
}

void frm_Ver::Form_Load() {
    CenterOn(owner_);
    const TableState& t = ctx_.table;
    lbl_Ver.SetCaption(VersionLine(ctx_.app.fileDescription, t.VerMajor, t.VerMinor, t.VerRevision));
    lbl_Copyright.SetCaption(TrimSpace(ctx_.app.legalNotice));
}

}  // namespace vek
