#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RunningRoutine;

/// Work spread over frames, written as a coroutine:
///
///     Routine Toast::Show(std::string text) {
///         label->SetText(text);
///         co_await WaitSeconds(6);
///         co_await FadeOut();
///     }
///
/// It does nothing until it is awaited or handed to Owner::StartRoutine. Take parameters by value: a reference would
/// not outlive the first wait. An exception passes to the awaiting routine, and from the outermost one to the log.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Awaiting this pauses a routine until the condition holds; it is tested once a frame, from the next frame on.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    bool overAlready = false;

    bool await_ready() const { return overAlready; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait NextFrame();
/// Game time; at least one frame.
Wait WaitSeconds(float seconds);
/// Does not pause when the condition holds already.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

/// Stops a started routine, or awaits its end. Dropping the handle lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};
