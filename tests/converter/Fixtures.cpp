#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {

std::vector<std::uint8_t> OldFile111() {
    // clang-format off
    return Cat({
        // 0 OldHeadText, 20 OldHeadData: nothing reads them
        Hex("48454144"), Blanks(16),
        Hex("0102030405060708090A0B0C0D0E0F10111213141516171819 1A"),
        // 46 OldMaxName, 20 bytes each
        Hex("4142434445464748494A4B4C4D4E4F5051525354"),    // 0 ABCDEFGHIJKLMNOPQRST
        Hex("82A082A282A482A682A882A982AB82AD82AF82B1"),    // 1 あいうえおかきくけこ
        Hex("4182A082A282A482A682A882A982AB"), Blanks(5),  // 2 Aあいうえおかき
        Hex("544945"), Blanks(17),                          // 3 TIE
        Hex("4C4F57"), Blanks(17),                          // 4 LOW
        Hex("4551424546 4F5245"), Blanks(12),               // 5 EQBEFORE
        Hex("4551414654 4552"), Blanks(13),                 // 6 EQAFTER
        Hex("5A45524F"), Blanks(16),                        // 7 ZERO
        Hex("4E4547"), Blanks(17),                          // 8 NEG
        Hex("54454E5448"), Blanks(15),                      // 9 TENTH
        // 246 OldMaxYmd
        Hex("39352E30332E3034"),  // 0 95.03.04
        Hex("39352E30312E3031"),  // 1 95.01.01
        Hex("39342E31322E3331"),  // 2 94.12.31
        Hex("39342E31322E3331"),  // 3 94.12.31
        Hex("39392E31322E3331"),  // 4 99.12.31
        Hex("38392E31322E3331"),  // 5 89.12.31
        Hex("39302E30312E3032"),  // 6 90.01.02
        Hex("39362E30362E3036"),  // 7 96.06.06
        Hex("39372E30372E3037"),  // 8 97.07.07
        Hex("39382E30382E3038"),  // 9 98.08.08
        // 326 OldMaxTen: 120, 300, 300, 300, -101, -100, -100, 0, -50, 50
        Hex("7800 2C01 2C01 2C01 9BFF 9CFF 9CFF 0000 CEFF 3200"),
        // 346 OldMinName abcdefghijklmnopqrst, 366 OldMinYmd 93.03.03, 374 OldMinTen -200
        Hex("6162636465666768696A6B6C6D6E6F7071727374"),
        Hex("39332E30332E3033"),
        Hex("38FF"),
    });
    // clang-format on
}

std::vector<std::uint8_t> NewFileOf111() {
    const auto dots = Cat({Hex("2E2E2E2E2E"), Blanks(9)});
    const auto ymd900101 = Hex("39302E30312E3031");
    // clang-format off
    return Cat({
        // 0 MaxName, 14 bytes each
        Hex("82A082A282A482A682A882A982AB"),    // 0 あいうえおかき: seven of the ten fit
        Hex("544945"), Blanks(11),              // 1 TIE: equal date, later in the old table
        Hex("4182A082A282A482A682A882A9"), Blanks(1),  // 2 Aあいうえおか: き would end at byte 15
        Hex("4142434445464748494A4B4C4D4E"),    // 3 ABCDEFGHIJKLMN
        Hex("54454E5448"), Blanks(9),           // 4 TENTH
        Hex("5A45524F"), Blanks(10),            // 5 ZERO
        Hex("4E4547"), Blanks(11),              // 6 NEG
        Hex("4551414654 4552"), Blanks(7),      // 7 EQAFTER
        dots, dots,                             // 8, 9; LOW and EQBEFORE stay out
        // 140 MaxYmd
        Hex("39352E30312E3031 39342E31322E3331 39342E31322E3331 39352E30332E3034"),
        Hex("39382E30382E3038 39362E30362E3036 39372E30372E3037 39302E30312E3032"),
        ymd900101, ymd900101,
        // 220 MaxTen: 300, 300, 300, 120, 50, 0, -50, -100, -100, -100
        Hex("2C01 2C01 2C01 7800 3200 0000 CEFF 9CFF 9CFF 9CFF"),
        // 240 MinName
        Hex("6162636465666768696A6B6C6D6E"), dots, dots, dots, dots,
        // 310 MinYmd
        Hex("39332E30332E3033"), ymd900101, ymd900101, ymd900101, ymd900101,
        // 350 MinTen: -200, then 500 four times
        Hex("38FF F401 F401 F401 F401"),
    });
    // clang-format on
}

}  // namespace vek::testing
