#pragma once
// "登録者.dat": reading, choosing, saving and defaulting the live settings
// record ConfData. Each routine opens and closes file 1 itself and runs its
// file statements under the retry rule with its own label.
#include <array>
#include <string>

#include "core/Context.h"

namespace vek {

// Start-up: ConfData takes the record at byte position 1; a missing or empty
// file gets that record created with the defaults, a blank key and name.
void ReadConf(Context& ctx);

// The name dialog's load: ConfData takes this user's settings (per-user
// mode), or the shared record. Returns what the dialog's text box shows:
// TrimSpace(MyName).
std::u16string SelectPlayerName(Context& ctx);

// Saves ConfData: at byte position 1, or over this user's record, or appended
// as a new record with the defaults and the name from InputName.
void RewriteConf(Context& ctx);

// Every field of ConfData but UserKey and MyName to the defaults.
void SetDefaultConf(Context& ctx);

// The Draw dialog's OK: stores the values of opt_Draw(0..3) (-1 chosen, 0 not)
// as the OptDraw cells of this user's record, read back from the file first in
// per-user mode. The dialog unloads itself afterwards.
void SaveDrawOption(Context& ctx, const std::array<int, 4>& optDrawValues);

}  // namespace vek
