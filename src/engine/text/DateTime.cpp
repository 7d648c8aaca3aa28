/*
 * Converts between instants, calendar fields and text. Both parsers go through Parse, which scans
 * the text from left to right and yields the fields plus the zone offset, if one was written.
 * ParseDateTime then turns them into an instant, by that offset or by the system's local zone.
 * Formatting works on CivilTime, so the caller picks the zone by calling Utc or Local first.
 */
#include "engine/text/DateTime.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

using namespace std::chrono;

namespace {

// The first and last whole seconds of the years 1 to 9999 in UTC, counted from 1970.
constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t LastSecond = 253'402'300'799;

/// Walks through a date text; one piece that is not there spoils the whole.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    // Moves on only when the word is there. A miss does not set `failed`, so callers can try
    // optional pieces.
    bool Accept(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    // Takes up to `most` digits and leaves further ones in `rest`. Finding none sets `failed`.
    std::string Digits(std::size_t most) {
        const std::string digits(rest.substr(0, std::min(most, rest.find_first_not_of("0123456789"))));
        rest.remove_prefix(digits.size());
        failed |= digits.empty();
        return digits;
    }

    int Number(std::size_t mostDigits) { return ParseInt(Digits(mostDigits)).value_or(0); }

    // Goes on scanning after a missing separator. Parse looks at `failed` once, at the end.
    int NumberAfter(std::string_view separator, std::size_t mostDigits) {
        failed |= !Accept(separator);
        return Number(mostDigits);
    }
};

// `offset` is empty when the text names no zone, which differs from an offset of zero.
struct WrittenTime {
    CivilTime civil;
    std::optional<minutes> offset;
};

void ScanTimeOfDay(Scanner& scan, CivilTime& time) {
    time.hour = scan.Number(2);
    time.minute = scan.NumberAfter(":", 2);
    if (scan.Accept(":")) time.second = scan.Number(2);
    // Padding makes the digits a fraction: "5" becomes "5000" and gives 500 ms, while "1234567" is
    // cut to 123 ms.
    if (scan.Accept(".")) time.millisecond = ParseInt((scan.Digits(9) + "000").substr(0, 3)).value_or(0);
    // Twelve counts as zero on this clock: 12 AM gives 0, 12 PM gives 12 and 2 PM gives 14.
    if (scan.Accept(" AM")) time.hour %= 12;
    if (scan.Accept(" PM")) time.hour = time.hour % 12 + 12;
}

std::optional<minutes> ScanOffset(Scanner& scan) {
    if (scan.Accept("Z")) return minutes(0);
    const int sign = scan.Accept("+") ? 1 : scan.Accept("-") ? -1 : 0;
    if (sign == 0) return std::nullopt;
    minutes offset = hours(scan.Number(2));
    // Minutes may follow with or without a colon, or be left out: "+02:00", "+0200" and "+02" all
    // give 120. Any other text left here is scanned as minutes and fails.
    if (scan.Accept(":") || !scan.rest.empty()) offset += minutes(scan.Number(2));
    return sign * offset;
}

std::optional<WrittenTime> Parse(std::string_view text) {
    // The scanner holds a view into `upper`, which must outlive it. Upper case lets "t", "z" and
    // "pm" match too.
    const std::string upper = ToUpper(Trim(text));
    Scanner scan{upper};
    CivilTime time;
    if (Contains(upper, "/")) {
        // Braced initializers run from left to right, so the scans follow the text. The year is
        // the first field but is written last here, so it needs a step of its own.
        time = {.year = 1, .month = scan.Number(2), .day = scan.NumberAfter("/", 2)};
        time.year = scan.NumberAfter("/", 4);
    } else {
        time = {.year = scan.Number(4), .month = scan.NumberAfter("-", 2), .day = scan.NumberAfter("-", 2)};
    }
    if (scan.Accept("T") || scan.Accept(" ")) ScanTimeOfDay(scan, time);
    const auto offset = ScanOffset(scan);

    // Date().ok() rejects days that the month lacks, such as February 30.
    const bool exists = time.year > 0 && time.Date().ok() && time.hour < 24 && time.minute < 60 && time.second < 60;
    if (scan.failed || !scan.rest.empty() || !exists) return std::nullopt;
    return WrittenTime{time, offset};
}

std::string FormatClock(const CivilTime& time, std::string_view seconds) {
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 14 gives 25 % 12 + 1 = 2.
    return fmt::format("{} {}:{:02}{} {}", FormatShortDate(time), (time.hour + 11) % 12 + 1, time.minute, seconds,
                       time.hour < 12 ? "AM" : "PM");
}

} // namespace

year_month_day CivilTime::Date() const {
    return std::chrono::year(year) / month / day;
}

int CivilTime::DayOfWeek() const {
    return static_cast<int>(weekday(Date()).c_encoding());
}

DateTime DateTime::FromUnixSeconds(std::int64_t count) {
    return sys_seconds(seconds(std::clamp(count, FirstSecond, LastSecond)));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t count) {
    return sys_time<Duration>(Duration(std::clamp(count, FirstSecond * 1000, LastSecond * 1000)));
}

DateTime DateTime::FromUtc(const CivilTime& civil) {
    return sys_days(civil.Date()) + hours(civil.hour) + minutes(civil.minute) + seconds(civil.second) +
           milliseconds(civil.millisecond);
}

DateTime DateTime::FromLocal(const CivilTime& civil) {
    // tm counts months from 0 and years from 1900, so March 2025 is 2 and 125. With -1, mktime
    // works out itself whether daylight saving time applies.
    std::tm fields{.tm_sec = civil.second,
                   .tm_min = civil.minute,
                   .tm_hour = civil.hour,
                   .tm_mday = civil.day,
                   .tm_mon = civil.month - 1,
                   .tm_year = civil.year - 1900,
                   .tm_isdst = -1};
    return FromUnixSeconds(std::mktime(&fields)) + milliseconds(civil.millisecond);
}

std::int64_t DateTime::UnixSeconds() const {
    // Rounding down matters before 1970: -1500 ms gives -2 seconds, where a plain cast would give
    // -1.
    return floor<seconds>(time).time_since_epoch().count();
}

CivilTime DateTime::Utc() const {
    // Rounding down keeps the time since midnight between 0 and 24 hours, also before 1970.
    const sys_days midnight = floor<days>(time);
    const year_month_day date = midnight;
    const hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

CivilTime DateTime::Local() const {
    // "Never" shows the same fields in any zone. West of UTC, the shift below would move it into
    // the year 0.
    if (*this == DateTime()) return {};
    const std::time_t unixTime = UnixSeconds();
    std::tm fields{};
    localtime_r(&unixTime, &fields);
    // Shifts the instant by the zone's seconds east of UTC, so that its UTC fields read as local
    // time.
    return (*this + seconds(fields.tm_gmtoff)).Utc();
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const auto written = Parse(text);
    if (!written) return std::nullopt;
    // Local time is ahead of UTC by the offset, so 14:05+02:00 becomes 12:05 UTC.
    return written->offset ? DateTime::FromUtc(written->civil) - *written->offset : DateTime::FromLocal(written->civil);
}

std::optional<CivilTime> ParseCivilTime(std::string_view text) {
    const auto written = Parse(text);
    return written ? std::optional(written->civil) : std::nullopt;
}

std::string FormatIso(DateTime time) {
    const CivilTime utc = time.Utc();
    return fmt::format("{}T{:02}:{:02}:{:02}.{:03}Z", FormatIsoDate(utc), utc.hour, utc.minute, utc.second,
                       utc.millisecond);
}

std::string FormatIsoDate(const CivilTime& time) {
    return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

std::string FormatShortDate(const CivilTime& time) {
    return fmt::format("{}/{}/{:04}", time.month, time.day, time.year);
}

std::string FormatShortDateTime(const CivilTime& time) {
    return FormatClock(time, "");
}

std::string FormatDateTime(const CivilTime& time) {
    return FormatClock(time, fmt::format(":{:02}", time.second));
}
