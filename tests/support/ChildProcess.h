#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// Another program that runs for as long as this object lives, and never outlives the test.
class ChildProcess {
public:
    /// `input` is all that it gets on its standard input.
    explicit ChildProcess(const std::vector<std::string>& command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the next line of its output. Empty once it has ended.
    std::string ReadLine();
    /// Waits for its end, and gives its exit code.
    int Wait();

private:
    int id = 0;
    std::FILE* output = nullptr;
};
