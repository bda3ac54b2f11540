// When the desktop's file-type registry has no answer on the help file's
// type, the desktop's launcher decides, and the document goes to it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>
#include <QFile>
#include <QString>
#include <fstream>

#include "platform/qt/HelpOpener.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace vek::qt {
namespace {

class HelpLauncherTest : public ::testing::Test {
protected:
    HelpLauncherTest() : path_(qgetenv("PATH")) {
        EnsureApplication();
        folder.Write("Vek32.hlp", testing::Hex("3F 5F 03 00"));
        std::filesystem::create_directory(folder / "bin");
        qputenv("PATH", QFile::encodeName(QString::fromStdString((folder / "bin").string())));
    }
    ~HelpLauncherTest() override { qputenv("PATH", path_); }

    void Script(const char* name, const std::string& body) {
        const auto script = folder / "bin" / name;
        std::ofstream(script) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    QByteArray path_;
    testing::TempFolder folder;
};

TEST_F(HelpLauncherTest, ARegistryWithoutATypeLeavesItToTheLauncher) {
    Script("xdg-mime", "exit 0\n");  // knows no type for anything
    // The launcher stands in as a handler of local files that notes what it was given.
    QTextBrowser launcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &launcher, "setSource");
    const auto document = folder / "Vek32.hlp";
    const bool opened = OpenHelpDocument(document);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(launcher.source(), QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

}  // namespace
}  // namespace vek::qt
