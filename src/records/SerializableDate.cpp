/*
 * Converts between three stored whole numbers and a calendar day. IsSet guards the way out, so
 * GetDate returns only days that exist and throws for an unset or impossible one.
 */
#include "records/SerializableDate.h"

#include <stdexcept>

namespace {

std::chrono::year_month_day ToDay(const SerializableDate& date) {
    return std::chrono::year(date.endYear) / date.endMonth / date.endDay;
}

} // namespace

bool SerializableDate::IsSet() const {
    // The calendar types wrap what does not fit them, so the ranges are checked first.
    const bool inRange =
        endYear >= 1 && endYear <= 9999 && endMonth >= 1 && endMonth <= 12 && endDay >= 1 && endDay <= 31;
    // The range check lets 30 February through; ok() rejects it, as it knows month lengths and
    // leap years.
    return inRange && ToDay(*this).ok();
}

// Ask IsSet first where a date may be absent, or be ready for the exception.
std::chrono::year_month_day SerializableDate::GetDate() const {
    if (!IsSet()) throw std::out_of_range("The stored date is not a real day");
    return ToDay(*this);
}

SerializableDate SerializableDate::GetSerializable(std::chrono::year_month_day date) {
    // The calendar's day and month convert explicitly only to unsigned, hence the two casts.
    return {.endDay = static_cast<int>(static_cast<unsigned>(date.day())),
            .endMonth = static_cast<int>(static_cast<unsigned>(date.month())),
            .endYear = static_cast<int>(date.year())};
}
