#pragma once
// What the converter's Load found in "vek.dat".
namespace vek {

constexpr int OldVerNone = 0;  // no old file, or an empty one
constexpr int OldVer100 = 1;   // version 1.00: the tenth date of the old best table is blank
constexpr int OldVer111 = 9;   // version 1.11: anything else

}  // namespace vek
