// Vek32: the card table on Qt.
#include <QApplication>

#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/AppInfo.h"
#include "platform/Random.h"
#include "platform/forms/Environment.h"
#include "platform/qt/HelpOpener.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPump.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vek::QtPump pump;
    vek::qt::QtBackend backend;
    vek::forms::Environment env(pump, backend);
    vek::Random random;
    vek::Context ctx(env, random, vek::AppInfo::ForThisBuild());
    // Ending the program releases file number 1 first; a routine that had not
    // finished with it leaves the file as it found it.
    env.BeforeEnd = [&ctx] { ctx.file1.Discard(); };
    ctx.openHelp = vek::qt::OpenHelpDocument;

    vek::frm_Main table(ctx);
    table.Show();
    // The table ends the program from its Unload; the loop only ends early
    // if Qt itself quits.
    return QApplication::exec();
}
