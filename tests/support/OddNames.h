#pragma once
// 14-byte name fields whose bytes do not survive a trip through Unicode: all
// but FA 5C (the code page's own twin of ED 40) decode to a text that encodes
// back to other bytes. A field read and written back unchanged keeps them exactly.
#include <ostream>
#include <string>
#include <vector>

namespace vek::testing {

struct OddName {
    const char* name;
    const char* hex;  // exactly 14 bytes
};

inline void PrintTo(const OddName& n, std::ostream* os) { *os << n.name; }

inline const std::vector<OddName>& OddNames() {
    static const std::vector<OddName> names = {
        {"Byte80", "41 80 42 20 20 20 20 20 20 20 20 20 20 20"},  // A ? B
        {"ByteA0", "A0 41 42 20 20 20 20 20 20 20 20 20 20 20"},
        {"ByteFD", "41 FD 20 20 20 20 20 20 20 20 20 20 20 20"},
        {"ByteFE", "FE 82 A0 20 20 20 20 20 20 20 20 20 20 20"},  // ? あ
        {"ByteFF", "82 A0 FF 20 20 20 20 20 20 20 20 20 20 20"},  // あ ?
        // あいうえおか A, then the lead byte of a character cut off by the field's end
        {"LeadByteCutAtTheEnd", "82 A0 82 A2 82 A4 82 A6 82 A8 82 A9 41 88"},
        {"LeadByteBeforeABlank", "82 20 41 20 20 20 20 20 20 20 20 20 20 20"},
        // 纊 in the NEC-selected IBM extension; the code page's own form is FA 5C
        {"NecSelectedIbmED40", "ED 40 20 20 20 20 20 20 20 20 20 20 20 20"},
        // ≒ in NEC row 13; the code page's own form is 81 E0
        {"NecRow13x8790", "87 90 41 20 20 20 20 20 20 20 20 20 20 20"},
        {"IbmFA5C", "FA 5C 20 20 20 20 20 20 20 20 20 20 20 20"},
        // あ 80 A 纊(ED 40) ≒(87 90) FF ア
        {"Mixed", "82 A0 80 41 ED 40 87 90 FF 83 41 20 20 20"},
    };
    return names;
}

}  // namespace vek::testing
