/*
 * Overwrites the start of the score file with a way back. SaveScoreFileHead must run on the open
 * file before PutScoreRecordAndClose, whose failure path hands the saved state to PutBack.
 */
#include "converter/ScoreWrite.h"

#include <algorithm>
#include <system_error>

namespace vek {

namespace {

// Best effort: the failure that brought us here is the one to report.
void PutBack(BinaryFile& file, const std::filesystem::path& path, const ScoreFileBefore& before) {
    try {
        // A failed Close may already have let go of the file, so it is opened again when needed.
        if (!file.IsOpen()) file.Open(path, OpenMode::Exclusive);
        if (!before.head.empty()) file.Put(1, before.head);
        // A file of 100 bytes has grown to 360 once the record is put; after its 100 old bytes are
        // back, it is cut to 100 again. A file of 360 or more never grew.
        if (before.length < static_cast<std::int64_t>(HiScoreRecordSize)) {
            // BinaryFile cannot shorten a file; the path names the same file we hold.
            std::error_code ec;
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(before.length), ec);
        }
    } catch (const std::exception&) {
    }
    // Tried separately so that the file is closed even when the restoring above failed.
    try {
        file.Close();
    } catch (const std::exception&) {
    }
}

}  // namespace

ScoreFileBefore SaveScoreFileHead(BinaryFile& file) {
    ScoreFileBefore before;
    before.length = file.Length();
    const auto n = std::min<std::int64_t>(before.length, HiScoreRecordSize);
    before.head.assign(static_cast<std::size_t>(n), 0);
    if (n > 0) file.Get(1, before.head);
    return before;
}

void PutScoreRecordAndClose(BinaryFile& file, const std::filesystem::path& path,
                            const std::array<std::uint8_t, HiScoreRecordSize>& bytes,
                            const ScoreFileBefore& before, const std::function<void(BinaryFile&)>& beforePut,
                            const std::function<void(BinaryFile&)>& beforeClose) {
    try {
        if (beforePut) beforePut(file);
        file.Put(1, bytes);
        if (beforeClose) beforeClose(file);
        file.Close();
    } catch (const std::exception&) {
        PutBack(file, path, before);
        // PutBack swallows its own exceptions, so the caller gets the first failure.
        throw;
    }
}

}  // namespace vek
