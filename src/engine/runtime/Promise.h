#pragma once

#include "engine/runtime/Error.h"
#include "engine/runtime/Loop.h"

#include <variant>

template <class T = void>
class Promise;

namespace PromiseDetail {
template <class Result>
struct Flatten {
    using Type = Promise<Result>;
};
template <class T>
struct Flatten<Promise<T>> {
    using Type = Promise<T>;
};
} // namespace PromiseDetail

/// A value, or an Error, that comes later. Copies share one outcome, and only the first outcome counts. Handlers run
/// between frames, never inside the call that added them or settled the promise.
///
/// A handler may return a value, nothing, or another promise; throwing an Error rejects the rest of the chain. Any
/// other exception does so too, and is logged as the fault it is. A rejection that no handler takes is logged as an
/// error. Routines can `co_await` a promise, which gives its value or throws its Error.
template <class T>
class Promise {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static Promise Resolved(Value value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Rejected(Error error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    void Resolve(Value value = {}) const {
        if (!IsPending()) return;
        state->value = std::move(value);
        Notify();
    }
    void Reject(Error error) const {
        if (!IsPending()) return;
        state->error = std::move(error);
        Notify();
    }
    bool IsPending() const { return !state->value && !state->error; }

    /// The handler takes the value, or nothing.
    template <class Handler>
    auto Then(Handler handler) const {
        auto call = [handler = std::move(handler)](const Value& value) mutable {
            if constexpr (std::invocable<Handler&>)
                return handler();
            else
                return handler(value);
        };
        typename PromiseDetail::Flatten<std::invoke_result_t<decltype(call)&, const Value&>>::Type next;
        Subscribe([next, call](const State& settled) mutable {
            settled.error ? next.Reject(*settled.error) : next.SettleWith([&] { return call(*settled.value); });
        });
        return next;
    }

    /// The chain goes on after the handler, with the value it returns (or with none), unless it throws.
    template <class Handler>
    auto Catch(Handler handler) const {
        using Next = typename PromiseDetail::Flatten<std::invoke_result_t<Handler&, const Error&>>::Type;
        Next next;
        Subscribe([next, handler = std::move(handler)](const State& settled) mutable {
            if (settled.error)
                next.SettleWith([&] { return handler(*settled.error); });
            else if constexpr (std::same_as<Next, Promise<>>)
                next.Resolve();
            else
                next.Resolve(*settled.value);
        });
        return next;
    }

    /// Runs either way, and passes the outcome on.
    Promise Finally(std::function<void()> handler) const {
        Promise next;
        Subscribe([handler = std::move(handler)](const State&) { handler(); });
        Forward(next);
        return next;
    }

    auto operator co_await() const {
        struct Awaiter : Wait {
            T await_resume() const {
                if (state->error) throw *state->error;
                if constexpr (!std::is_void_v<T>) return *state->value;
            }
            std::shared_ptr<State> state;
        };
        state->handled = true;
        return Awaiter{{[promise = *this] { return !promise.IsPending(); }}, state};
    }

private:
    template <class>
    friend class Promise;

    struct State {
        std::optional<Value> value;
        std::optional<Error> error;
        std::vector<std::function<void(const State&)>> handlers;
        bool handled = false;
    };

    void Subscribe(std::function<void(const State&)> handler) const {
        state->handled = true;
        state->handlers.push_back(std::move(handler));
        if (!IsPending()) Notify();
    }

    void Notify() const {
        Loop::Post([state = state] {
            if (state->error && !state->handled) Log::Error("Unhandled rejection: {}", state->error->what());
            for (const auto& handler : std::exchange(state->handlers, {})) Guarded([&] { handler(*state); });
        });
    }

    void Forward(const Promise& next) const {
        Subscribe([next](const State& settled) {
            settled.error ? next.Reject(*settled.error) : next.Resolve(*settled.value);
        });
    }

    template <class Step>
    void SettleWith(Step step) const {
        try {
            if constexpr (std::is_void_v<decltype(step())>) {
                step();
                Resolve();
            } else if constexpr (std::same_as<decltype(step()), Promise>) {
                step().Forward(*this);
            } else {
                Resolve(step());
            }
        } catch (const Error& error) {
            Reject(error);
        } catch (const std::exception& fault) {
            Log::Exception(fault);
            Reject(Error(fault.what()));
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
