#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What a calendar and a clock show, in some time zone.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    std::chrono::year_month_day Date() const;
    /// 0 is Sunday.
    int DayOfWeek() const;

    auto operator<=>(const CivilTime&) const = default;
};

/// An instant, to the millisecond. Any system_clock time converts to it; the default is the start of year 1, which
/// stands for "never". It does not know the present: ask the game's clock, which tests can set.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    constexpr DateTime() = default;
    template <class Precision>
    constexpr DateTime(std::chrono::sys_time<Precision> time) : time(std::chrono::floor<Duration>(time)) {}

    /// These clamp to the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUtc(const CivilTime& civil);
    static DateTime FromLocal(const CivilTime& civil);

    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const { return time.time_since_epoch().count(); }
    std::chrono::sys_time<Duration> TimePoint() const { return time; }
    CivilTime Utc() const;
    CivilTime Local() const;
    /// The local calendar day, for comparing and counting days.
    std::chrono::sys_days LocalDay() const { return Local().Date(); }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
    friend DateTime operator+(DateTime at, Duration span) { return at.time + span; }
    friend DateTime operator-(DateTime at, Duration span) { return at.time - span; }
    friend Duration operator-(DateTime later, DateTime earlier) { return later.time - earlier.time; }

private:
    std::chrono::sys_time<Duration> time = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};

/// Reads ISO 8601 ("2025-03-09", "2025-03-09T14:05:00.250Z", "…+02:00") and "3/9/2025", with or without a time such as
/// "2:05:00 PM". A text without a zone is local time.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// The same texts as they are written, with any zone ignored.
std::optional<CivilTime> ParseCivilTime(std::string_view text);

/// "2025-03-09T14:05:00.250Z"
std::string FormatIso(DateTime time);
/// "2025-03-09"
std::string FormatIsoDate(const CivilTime& time);
/// "3/9/2025"
std::string FormatShortDate(const CivilTime& time);
/// "3/9/2025 2:05 PM"
std::string FormatShortDateTime(const CivilTime& time);
/// "3/9/2025 2:05:00 PM"
std::string FormatDateTime(const CivilTime& time);
