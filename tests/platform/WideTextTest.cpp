#include "platform/WideText.h"

#include <gtest/gtest.h>

TEST(WideText, ConvertsBothWaysAtEveryEncodedLength)
{
    const std::pair<std::string, WideString> cases[] = {{"", {}},
                                                        {"a\x7f", {0x61, 0x7f}},
                                                        {"\xc2\x80\xdf\xbf", {0x80, 0x7ff}},
                                                        {"\xe0\xa0\x80\xe6\x9c\xa8", {0x800, 0x6728}},
                                                        {"\xf0\x9f\x98\x80", {0xd83d, 0xde00}}};
    for (const auto& [utf8, wide] : cases) {
        EXPECT_EQ(platform::ToUtf8(wide), utf8);
        EXPECT_TRUE(platform::FromUtf8(utf8) == wide) << utf8;
    }
}

TEST(WideText, IllFormedTextNeverTurnsIntoASeparator)
{
    EXPECT_EQ(platform::ToUtf8(WideString{0xd83d, 'a'}), "\xef\xbf\xbd\x61");
    for (const char* text : {"\xc0\xaf", "\xe0\x80\xaf", "\xe6\x9c", "\x80", "\xff"}) {
        const WideString wide = platform::FromUtf8(text);
        EXPECT_FALSE(wide.empty());
        EXPECT_EQ(wide.find_first_not_of(WideChar{0xfffd}), WideString::npos);
    }
}
