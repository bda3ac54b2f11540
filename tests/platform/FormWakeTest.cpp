// A form's unload wakes the pump's loops, so that a modal loop waiting for
// that unload looks at its condition again whatever event did it.
#include <gtest/gtest.h>

#include "platform/VirtualPump.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/forms/HeadlessBackend.h"

namespace vek {
namespace {

struct WakeCountingPump : VirtualPump {
    int wakes = 0;
    void Wake() override { ++wakes; }
};

struct CancellingForm : forms::Form {
    using forms::Form::Form;
    int cancel = 0;
    void Form_Unload(int& c) override { c = cancel; }
};

TEST(FormUnload, WakesThePumpOnceItIsDone) {
    WakeCountingPump pump;
    forms::HeadlessBackend backend;
    forms::Environment env(pump, backend);
    CancellingForm form(env, "frm_Test");
    form.Load();
    form.Show();
    EXPECT_EQ(pump.wakes, 0);

    form.cancel = 1;  // a cancelled unload leaves the form, and the loops, as they are
    form.Unload();
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(pump.wakes, 0);

    form.cancel = 0;
    form.Unload();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(pump.wakes, 1);
    form.Unload();  // not loaded: nothing happens
    EXPECT_EQ(pump.wakes, 1);
}

}  // namespace
}  // namespace vek
