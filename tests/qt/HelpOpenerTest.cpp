#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fstream>

#include "platform/qt/HelpOpener.h"
#include "tests/qt/TestApplication.h"
#include "tests/support/TempFolder.h"

// Before handing the document over, the opener asks the desktop's file-type
// registry (xdg-mime) whether any program opens it.
namespace vek::qt {
namespace {

class HelpOpenerTest : public ::testing::Test {
protected:
    HelpOpenerTest() : path_(qgetenv("PATH")) {
        EnsureApplication();
        folder.Write("Vek32.hlp", testing::Hex("3F 5F 03 00"));
        std::filesystem::create_directory(folder / "bin");
    }
    ~HelpOpenerTest() override { qputenv("PATH", path_); }

    // An xdg-mime that notes its arguments and answers `answer` for the default program.
    void FakeRegistry(const std::string& answer) {
        const auto script = folder / "bin" / "xdg-mime";
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" > '" << (folder / "asked").string() << "'\n"
                              << "printf '%s' '" << answer << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QFile::encodeName(QString::fromStdString((folder / "bin").string())));
    }
    std::string Asked() const {
        const auto bytes = folder.Read("asked");
        return std::string(bytes.begin(), bytes.end());
    }

    QByteArray path_;
    testing::TempFolder folder;
};

TEST_F(HelpOpenerTest, NoProgramForTheFileKindIsNoViewer) {
    FakeRegistry("");
    EXPECT_FALSE(OpenHelpDocument(folder / "Vek32.hlp"));
    // The question names the document's kind, found from its name.
    EXPECT_EQ(Asked().rfind("query default ", 0), 0u);
    EXPECT_GT(Asked().size(), std::string("query default \n").size());
}

}  // namespace
}  // namespace vek::qt
