#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// Another program that runs for as long as this object lives, and never outlives the test.
class ChildProcess {
public:
    /// `input` is all that it gets on its standard input; without any, that stays open for WriteLine. With
    /// `sharedOutput`, it writes to this process's standard output, and ReadLine() has nothing.
    explicit ChildProcess(const std::vector<std::string>& command, const std::optional<std::string>& input = "",
                          bool sharedOutput = false);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line) const;
    void Signal(int signal) const;
    /// Waits for the next line of its output. Empty once it has ended.
    std::string ReadLine();
    /// Waits for its end, and gives its exit code.
    int Wait();

private:
    int id = 0;
    int openInput = -1;
    std::FILE* output = nullptr;
};

/// Runs the test that is running now once more, alone in a process of its own with these extra environment variables
/// ("NAME=value"), and gives its exit code.
int RunThisTestAgain(const std::vector<std::string>& variables);
