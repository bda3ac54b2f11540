/*
 * Runs the game's main form on the Qt backend and checks its picture by pixels. The form is
 * loaded, some of its hidden parts are switched on, and the client area is then grabbed into an
 * image whose size, variety of colours and three known points are compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>

#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace vek::qt {
namespace {

TEST(MainWindowOnQt, TheRealTableHasItsClientSizeAndIsNotBlank) {
    EnsureApplication();
    testing::TempFolder folder;
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    Random random(3);
    AppInfo app;
    app.folder = folder.Path();
    Context ctx(env, random, app);
    ctx.userNameCall = [] { return std::optional<std::u16string>(u"tester"); };

    frm_Main table(ctx);
    table.Load();
    // Set after Load and before Show, and checked again at the end to be unchanged.
    ctx.table.ActiveDone = 1;  // no name dialog in this test
    table.Show();
    // Show a little of everything: a card, the colour labels, a balloon.
    table.img_Leave.SetPicture(table.Pictures().card[26 + 7]);
    table.img_Leave.SetVisible(true);
    for (int i = 0; i < 4; ++i) table.lbl_Color(i).SetVisible(true);
    table.shp_Mess0.SetVisible(true);
    QApplication::processEvents();

    auto* peer = static_cast<QtFormPeer*>(table.Peer());
    ASSERT_NE(peer, nullptr);
    const QImage image = peer->Client()->grab().toImage();
    EXPECT_EQ(image.width(), 510);
    EXPECT_EQ(image.height(), 407);
    QSet<QRgb> colours;
    // Every third pixel each way is enough to tell a painted table from a blank one. The alpha
    // bits are forced on so that one colour is not counted twice for its alpha.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y) | 0xFF000000u);
    EXPECT_GT(colours.size(), 6);
    EXPECT_EQ(QColor(image.pixel(250, 20)), QColor(0, 128, 0));     // the table
    EXPECT_EQ(QColor(image.pixel(340, 125)), QColor(0, 0, 255));    // the blue label
    EXPECT_EQ(QColor(image.pixel(505, 403)), QColor(192, 192, 192)); // the status bar
    EXPECT_EQ(ctx.table.ActiveDone, 1);
}

}  // namespace
}  // namespace vek::qt
