// Recmig32: converts the old score file beside the program.
#include <QApplication>

#include "converter/RunRecmig.h"
#include "platform/AppInfo.h"
#include "platform/forms/Environment.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPump.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vek::QtPump pump;
    vek::qt::QtBackend backend;
    vek::forms::Environment env(pump, backend);
    return vek::RunRecmig(env, vek::AppInfo::ForThisBuild().folder);
}
