#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace vek {
namespace {

// Each length of UTF-8 at both ends of its range, written out by hand.
TEST(Utf8Test, EveryLengthAtItsBoundsBothWays) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\x7F", u"\u007F"},          // the last single byte
        {"\xC2\x80", u"\u0080"},      // the first two-byte form
        {"\xC3\xA9", u"\u00E9"},      // é
        {"\xDF\xBF", u"\u07FF"},      // the last two-byte form
        {"\xE0\xA0\x80", u"\u0800"},  // the first three-byte form
        {"\xE3\x81\x82", u"\u3042"},  // あ
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", u"\U00010000"},  // the first four-byte form: a surrogate pair
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a\xC3\xA9"
         "b\xE3\x81\x82\xF0\x9F\x98\x80",
         u"a\u00E9bあ\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
    // A NUL inside the text travels like any other character.
    EXPECT_EQ(FromUtf8(std::string_view("a\0b", 3)), std::u16string(u"a\0b", 3));
    EXPECT_EQ(ToUtf8(std::u16string(u"a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8Test, InvalidInputBecomesOneReplacementPerByte) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xFF"
         "b\xE3\x81",
         u"a\uFFFDb\uFFFD\uFFFD"},      // a stray byte; a sequence cut short
        {"\xC0\x80", u"\uFFFD\uFFFD"},  // an overlong NUL
        {"\xC1\xBF", u"\uFFFD\uFFFD"},  // an overlong two-byte form
        {"\xC3"
         "a",
         u"\uFFFDa"},  // a lead byte without its follower
        {"\x80"
         "a",
         u"\uFFFDa"},                                       // a follower without its lead
        {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},            // an overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
}

TEST(Utf8Test, ALoneSurrogateBecomesTheReplacementCharacter) {
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string{u'a', char16_t(0xD800)}), "a\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xD800), u'b'}),
              "\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDC00), char16_t(0xD800)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vek
