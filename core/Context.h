#pragma once
// Everything the game keeps for the whole run, created by main (or a test)
// and handed to every window by reference.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/GameRecord.h"
#include "core/TableState.h"
#include "platform/AppInfo.h"
#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "platform/UserName.h"
#include "platform/forms/Environment.h"
#include "records/ConfRecord.h"
#include "records/HiScoreRecord.h"

namespace vek {

struct Context {
    Context(forms::Environment& environment, Random& generator, AppInfo info)
        : env(environment), random(generator), app(std::move(info)) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    forms::Environment& env;
    Random& random;
    AppInfo app;
    // The user-name call; tests choose the name.
    std::function<std::optional<std::u16string>()> userNameCall = LoginName;

    // Opens the help document at its contents beside the game; the Qt program
    // hands it to the desktop, tests record it. False: no viewer took it.
    std::function<bool(const std::filesystem::path&)> openHelp;

    BinaryFile file1;  // file number 1

    GameRecord GameData;
    GameRecord DisplayData;
    TableState table;
    ConfRecord ConfData;
    ConfRecord ConfWork;
    HiScoreRecord ScoreData;
    double RetrySu = 0;

    std::filesystem::path DataFile(std::u16string_view name) const;
    std::filesystem::path ConfPath() const { return DataFile(u"登録者.dat"); }
    std::filesystem::path ScorePath() const { return DataFile(u"成績表.dat"); }
};

}  // namespace vek
