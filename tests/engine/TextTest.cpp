/*
 * Pins down how numbers, strings, UTF-8, URLs and dates turn into text and back, mostly as tables
 * of inputs with the exact result expected. The cases gather at the edges: halves, overflow,
 * malformed bytes and missing time zones.
 */
#include "engine/text/DateTime.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

using testing::ElementsAre;

TEST(Numbers, Format) {
    // Rounding comes before grouping, so 999.5 gains a separator, and -0.4 rounds to a zero
    // without its minus sign.
    const std::pair<double, const char*> grouped[] = {{0, "0"},    {999, "999"},          {999.5, "1,000"},
                                                      {-0.4, "0"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : grouped) EXPECT_EQ(FormatN0(value), text);
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(45), "45");
    // 0.125 is exact in binary, so this is a true half, and it goes up here, unlike the halves in
    // RoundToInt.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e20, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, ParseOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
    // A number too large for an int is refused here, whereas RoundToInt clamps it.
    for (const char* text : {"", "4x", "1.5", "+-1", "99999999999"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

TEST(Strings, SplitTrimAndReplace) {
    EXPECT_THAT(Split("a..b.", '.'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitNonEmpty("/a//b", '/'), ElementsAre("a", "b"));
    EXPECT_EQ(Trim(" \t\n"), "");
    // Text that was put in is not searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Utf8, CountsCharactersAndReplacesBadBytes) {
    EXPECT_EQ(Utf8Length("aé€🦉"), 4u);
    EXPECT_EQ(Utf8Substring("aé€🦉", 1, 3), "é€🦉");
    // In turn: a lone continuation byte, an overlong form, a cut-off character, a surrogate and a
    // value past the last code point. Each becomes one replacement mark, however many bytes it
    // had.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(ValidUtf8("<" + bad + ">"), "<\uFFFD>");
    }
}

TEST(Url, ValuesCannotEscapeTheirPlace) {
    EXPECT_EQ(PercentEncode("a/b?c=d&é #"), "a%2Fb%3Fc%3Dd%26%C3%A9%20%23");
    EXPECT_EQ(PercentEncode(".."), "%2E%2E");
    // Only a percent sign with two hex digits is decoded; the rest stays as it was.
    EXPECT_EQ(PercentDecode("%41%zz%4"), "A%zz%4");
    const FormFields fields{{"a b", "1+1=2"}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
}

TEST(DateTime, ReadsZonesAndLocalTime) {
    // Fixes the zone at five hours behind UTC, four in summer, so that texts without a zone give
    // the same result on any machine. tzset makes the C library read the new value.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-09T14:05:00.25Z", "2025-03-09T14:05:00.250Z"},
        {"2025-03-09T14:05:00.1234567+02:30", "2025-03-09T11:35:00.123Z"},
        {"2025-01-09", "2025-01-09T05:00:00.000Z"},
        {"7/4/2025 12:30 AM", "2025-07-04T04:30:00.000Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(FormatIso(ParseDateTime(text).value()), utc);
    for (const char* bad : {"", "soon", "2025-02-30", "2025-03-09T25:00", "2025-03-09x"}) {
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
    }

    // Five hours back from 02:07 on Monday is 21:07 on Sunday, and Sunday counts as day 0.
    const CivilTime local = ParseDateTime("2025-01-06T02:07:00Z")->Local();
    EXPECT_EQ(FormatShortDateTime(local), "1/5/2025 9:07 PM");
    EXPECT_EQ(local.DayOfWeek(), 0);
    EXPECT_EQ(FormatShortDate(DateTime().Local()), "1/1/0001");
}
