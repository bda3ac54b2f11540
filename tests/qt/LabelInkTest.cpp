// How the Qt backend paints a label's text: where its alignment puts it, and
// in what ink when the label is disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

namespace vek::qt {
namespace {

// The same red twice, once for the model and once as the opaque pixel value the grabbed image
// holds.
const forms::Color Red{255, 0, 0};
constexpr QRgb PureRed = 0xffff0000u;
constexpr QRgb Grey = 0xff808080u;

// Form and label are both white, so a pixel of another colour in the label's area can only come
// from its text. The caption is two filled squares, which leave solid areas of the ink to count.
class LabelForm : public forms::Form {
public:
    explicit LabelForm(forms::Environment& env) : Form(env, "frm_Label"), lbl(*this, "lbl") {
        SetCaption(u"Label");
        SetClientSize(4500, 1500);
        SetBackColor(forms::colors::White);
        lbl.Move(0, 0, 4500, 600);  // 300 x 40 pixels
        lbl.SetBackColor(forms::colors::White);
        lbl.SetForeColor(Red);
        lbl.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
        lbl.SetCaption(u"■■");
    }
    forms::Label lbl;
};

class LabelInkTest : public QtFormsTest {
protected:

    // Columns of the label with any pixel other than white, and the pixels of `ink`.
    struct Ink {
        // With no ink at all, left and right stay at -1 and count at 0, so a blank label fails the
        // lower bound of the left edge too.
        int left = -1, right = -1, count = 0;
    };
    // Scans the label's 300 x 40 pixels from the image's origin, which works because the label
    // sits at 0, 0. The edges take in blended pixels as well, while count takes exact matches of
    // `ink` only.
    static Ink InkOf(const QImage& image, QRgb ink) {
        Ink found;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x) {
                if (image.pixel(x, y) == 0xffffffffu) continue;
                if (found.left < 0 || x < found.left) found.left = x;
                found.right = std::max(found.right, x);
                found.count += image.pixel(x, y) == ink;
            }
        return found;
    }

};

TEST_F(LabelInkTest, AlignmentPlacesTheTextLeftCentreOrRight) {
    LabelForm form(env);
    form.Show();
    QWidget* client = PeerOf(form).Client();
    const struct {
        forms::Alignment alignment;
        int minLeft, maxRight;  // where the text's ink may lie
    } cases[] = {
        {forms::Alignment::Left, 0, 100},
        {forms::Alignment::Center, 100, 200},
        {forms::Alignment::Right, 200, 299},
    };
    // One shown form serves the three alignments, so each grab also checks that a change made
    // after Show is painted. The bounds cut the 300 pixels into thirds.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        form.lbl.SetAlignment(c.alignment);
        const Ink ink = InkOf(client->grab().toImage(), PureRed);
        EXPECT_GT(ink.count, 20);
        EXPECT_GE(ink.left, c.minLeft);
        EXPECT_LE(ink.right, c.maxRight);
    }
    form.Unload();
}

TEST_F(LabelInkTest, ADisabledLabelWritesInGrey) {
    LabelForm form(env);
    form.Show();
    QWidget* client = PeerOf(form).Client();
    EXPECT_GT(InkOf(client->grab().toImage(), PureRed).count, 20);
    // No grey may be there beforehand, or the count after disabling would prove nothing.
    EXPECT_EQ(InkOf(client->grab().toImage(), Grey).count, 0);
    form.lbl.SetEnabled(false);
    EXPECT_EQ(InkOf(client->grab().toImage(), PureRed).count, 0);
    EXPECT_GT(InkOf(client->grab().toImage(), Grey).count, 20);
    form.Unload();
}

}  // namespace
}  // namespace vek::qt
