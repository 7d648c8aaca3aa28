#pragma once

#include <chrono>
#include <cstdint>

/// The three clocks. Game time moves by one fixed step a frame. Real time and the wall clock follow the machine, unless
/// they are made virtual: then they move with game time, and a run can be repeated exactly.
namespace Time {

constexpr int FramesPerSecond = 60;
/// The seconds of game time in one frame.
constexpr float Delta = 1.f / FramesPerSecond;

std::int64_t Frame();
/// Seconds of game time since the start.
double Now();
float RealSinceStartup();
std::chrono::system_clock::time_point Wall();

/// Makes the clocks virtual, or moves the virtual wall clock. Wall() may be read from any thread.
void SetVirtualWall(std::chrono::system_clock::time_point now);
bool IsVirtual();

/// For the loop alone.
void AdvanceFrame();

} // namespace Time
