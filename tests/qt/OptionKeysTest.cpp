/*
 * Sends arrow keys to the option buttons of a small form and reads the choice back from the model.
 * The steps build on each other: each key goes to the button chosen by the one before, from the
 * first down to the last, round to the first and back again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"

namespace vek::qt {
namespace {

// The three buttons share one frame, which makes them the group the arrows move in. The first is
// chosen from the start; a chosen button has the value -1, the others 0.
class ChoiceForm : public forms::Form {
public:
    explicit ChoiceForm(forms::Environment& env) : Form(env, "frm_Choice"), fra(*this, "fra"), opt(*this, "opt") {
        SetCaption(u"Choice");
        SetSize(3000, 2400);
        fra.Move(120, 120, 2600, 1500);
        for (int i = 0; i < 3; ++i) {
            forms::OptionButton& o = opt.Define(i);
            o.SetContainer(&fra);
            o.Move(120, 240 + 360 * i, 2200, 300);
            o.SetCaption(u"choice");
            o.SetTabIndex(i);
        }
        opt(0).SetValue(-1);
    }
    forms::Frame fra;
    forms::ControlArray<forms::OptionButton> opt;
};

// Delivers the press straight to the widget and returns once it is handled, so the model can be
// checked at once.
void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

TEST(OptionKeysOnQt, ArrowKeysChooseWithinTheGroupAndWrap) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    ChoiceForm form(env);
    form.Show();
    QApplication::processEvents();
    auto& peer = *dynamic_cast<QtFormPeer*>(form.Peer());

    Press(peer.WidgetOf(&form.opt(0)), Qt::Key_Down);
    EXPECT_EQ(form.opt(0).Value(), 0);
    EXPECT_EQ(form.opt(1).Value(), -1);

    Press(peer.WidgetOf(&form.opt(1)), Qt::Key_Right);
    EXPECT_EQ(form.opt(2).Value(), -1);

    Press(peer.WidgetOf(&form.opt(2)), Qt::Key_Down);  // wraps to the first
    EXPECT_EQ(form.opt(0).Value(), -1);
    EXPECT_EQ(form.opt(2).Value(), 0);

    Press(peer.WidgetOf(&form.opt(0)), Qt::Key_Up);  // and back to the last
    EXPECT_EQ(form.opt(2).Value(), -1);
    form.Unload();
}

}  // namespace
}  // namespace vek::qt
