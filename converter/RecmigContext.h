#pragma once
// What Recmig32 keeps for its whole run, created by RunRecmig (or a test) and
// handed to its window by reference.
#include <filesystem>

#include "converter/OldVer.h"
#include "platform/BinaryFile.h"
#include "records/HiScoreRecord.h"
#include "records/OldHiScoreRecord.h"

namespace vek {

struct RecmigContext {
    explicit RecmigContext(std::filesystem::path programFolder) : folder(std::move(programFolder)) {}
    RecmigContext(const RecmigContext&) = delete;
    RecmigContext& operator=(const RecmigContext&) = delete;

    std::filesystem::path folder;  // both files live here
    BinaryFile file1;              // file number 1

    OldHiScoreRecord OldData;
    HiScoreRecord ScoreData;
    int OldVer = OldVerNone;

    std::filesystem::path OldPath() const { return folder / u"vek.dat"; }
    std::filesystem::path ScorePath() const { return folder / u"成績表.dat"; }
};

}  // namespace vek
