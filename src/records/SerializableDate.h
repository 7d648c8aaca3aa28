#pragma once

#include <boost/describe/class.hpp>

#include <chrono>

/// A calendar day as the saved base and reward records store it. Every field is -1 until it is set.
struct SerializableDate {
    int endDay = -1;
    int endMonth = -1;
    int endYear = -1;

    /// Whether the fields name a real day.
    bool IsSet() const;
    /// Throws std::out_of_range unless IsSet().
    std::chrono::year_month_day GetDate() const;
    static SerializableDate GetSerializable(std::chrono::year_month_day date);

    bool operator==(const SerializableDate&) const = default;
};
BOOST_DESCRIBE_STRUCT(SerializableDate, (), (endDay, endMonth, endYear))
