#pragma once

#include "driver/Driver.h"

#include <gmock/gmock.h>

/// Answers the parental gate on screen, rightly or wrongly, by reading its sum.
inline void AnswerGate(Driver& driver, bool rightly) {
    driver.Until("#answer-buttons");
    const std::string question = driver.TextOf("#Question");
    int one = 0;
    int two = 0;
    ASSERT_EQ(std::sscanf(question.c_str(), "WHAT IS %d + %d?", &one, &two), 2) << question;
    const int sum = one + two;
    driver.Tap(fmt::format("#answer-{}", rightly ? sum : sum == 8 ? 1 : sum + 1));
    driver.Wait(0.2f);
}
