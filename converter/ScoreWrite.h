#pragma once
// Writing the new record over "成績表.dat" so that a failure leaves the file
// as it was: the old first bytes are kept in memory and put back.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/BinaryFile.h"
#include "scores/HiScoreRecord.h"

namespace vek {

// What the open file held before the write: its length and its first bytes.
struct ScoreFileBefore {
    std::int64_t length = 0;
    std::vector<std::uint8_t> head;  // the first min(length, 360) bytes
};

ScoreFileBefore SaveScoreFileHead(BinaryFile& file);

// Puts the record at byte position 1 in one statement and closes the file.
// When either fails, the saved bytes go back, a file that was shorter is cut
// back to its old length, the file is closed and the failure goes on to the caller.
void PutScoreRecordAndClose(BinaryFile& file, const std::filesystem::path& path,
                            const std::array<std::uint8_t, HiScoreRecordSize>& bytes,
                            const ScoreFileBefore& before, const std::function<void(BinaryFile&)>& beforePut,
                            const std::function<void(BinaryFile&)>& beforeClose);

}  // namespace vek
