/*
 * Starts a program with pipes on its standard input and output, and ends it together with the
 * object. The constructor forks and keeps the parent's pipe ends, which WriteLine and ReadLine
 * use; Wait collects the exit code once.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::optional<std::string>& input,
                           bool sharedOutput) {
    // These pointers refer to the words of `command`, and execvp needs the null at the end.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int in[2];
    int out[2];
    // O_CLOEXEC keeps the child from inheriting spare pipe ends, which would hide the end of its
    // input; the copies made by dup2 stay open. The input is written before anyone reads, so it
    // must fit into the pipe's buffer.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
        (input && write(in[1], input->data(), input->size()) < 0) || (id = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        if (!sharedOutput) dup2(out[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        // _exit leaves the parent's buffered output and exit handlers alone.
        _exit(127);
    }
    // While the parent held out[1], ReadLine would never see the end of the output.
    for (const int end : {in[0], out[1]}) close(end);
    if (input)
        close(in[1]);
    else
        openInput = in[1];
    output = fdopen(out[0], "r");
}

ChildProcess::~ChildProcess() {
    if (id > 0) kill(id, SIGKILL);
    Wait();
    if (openInput >= 0) close(openInput);
    std::fclose(output);
}

void ChildProcess::WriteLine(const std::string& line) const {
    // Without this, writing to an ended program would kill the test instead of failing.
    std::signal(SIGPIPE, SIG_IGN);
    if (dprintf(openInput, "%s\n", line.c_str()) < 0) throw std::runtime_error("the program takes no more input");
}

void ChildProcess::Signal(int signal) const {
    if (id > 0) kill(id, signal);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing the id makes a second call give -1 and keeps later signals from a reused process
    // number. Death by a signal gives -1 too.
    if (id <= 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunThisTestAgain(const std::vector<std::string>& variables) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> command{"env"};
    command.insert(command.end(), variables.begin(), variables.end());
    command.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    command.push_back(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name());
    std::fflush(stdout);
    return ChildProcess(command, "", true).Wait();
}
