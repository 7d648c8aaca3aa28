#pragma once

#include "driver/Driver.h"

#include <random>

/// Plays without a plan: seeded random taps, drags, keys and waits. It leans towards what is on screen, and now and
/// then answers a question properly, so that the base grows and later windows come within its reach.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver(driver), random(seed) {}

    /// Does one thing, and tells what it was.
    std::string Act();

private:
    int Below(int limit) { return int(random() % std::uint32_t(limit)); }
    Vector2 AnyPoint();
    /// Buildings stand mostly around the middle of the view.
    Vector2 CentralPoint() { return (AnyPoint() + AnyPoint()) / 2; }

    std::string TapControl();
    std::string TapWorld();
    std::string Drag();
    std::string Zoom();
    std::string Key();
    std::string Wait();
    std::string Study();

    Driver& driver;
    std::mt19937 random;
};
