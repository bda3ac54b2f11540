#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fstream>

#include "platform/qt/HelpOpener.h"
#include "tests/support/TestApplication.h"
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

    // An xdg-mime that notes each question and takes every file for
    // application/x-test, for which it knows the program `viewer`.
    void FakeRegistry(const std::string& viewer) {
        const auto script = folder / "bin" / "xdg-mime";
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" >> '" << (folder / "asked").string() << "'\n"
                              << "case \"$2\" in\n"
                              << "filetype) echo application/x-test ;;\n"
                              << "default) [ \"$3\" = application/x-test ] && printf '%s' '" << viewer << "' ;;\n"
                              << "esac\n";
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
    const auto document = folder / "Vek32.hlp";
    EXPECT_FALSE(OpenHelpDocument(document));
    // The type as the desktop sees the file, then a program for that type.
    EXPECT_EQ(Asked(), "query filetype " + document.string() + "\nquery default application/x-test\n");
}

}  // namespace
}  // namespace vek::qt
