/*
 * Gives the benchmarks elapsed times on a monotonic clock, percentiles of samples, and the
 * process's memory in units of 2^20 bytes.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/* Needs at least one sample. The rank rounds down: of ten samples, 50 picks index 9 * 50 / 100 =
   4. */
inline double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double HeapMegabytes() {
    return double(mallinfo2().uordblks) / (1 << 20);
}
