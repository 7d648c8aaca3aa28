#pragma once

#include <functional>

/// Implemented by the script of the template "RewardWindow", which opens the day or night box that a tap on the base
/// has unlocked.
class RewardBoxWindow {
public:
    /// `settled` hears whether the box gives its reward, and so is to be used up.
    virtual void OpenRewardBoxById(int id, std::function<void(bool opened)> settled) = 0;

protected:
    ~RewardBoxWindow() = default;
};
