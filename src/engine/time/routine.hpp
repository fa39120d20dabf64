#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace morvex {

/// A sequence that waits between its steps, started with `Component::run`:
///
///     Routine Stamp::play() {
///         show();
///         co_await waitSeconds(0.5f);
///         co_await fadeOut(); // another routine
///     }
///
/// Take parameters by value. A lambda inside a co_await expression may capture only `this`, references and plain
/// numbers: GCC 12 destroys other captures twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> waitIsOver;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Goes on to the next wait if the present one is over. True when the routine has ended; passes on its error.
    bool advance();

    bool await_ready() { return advance(); }
    void await_suspend(Handle outer) {
        outer.promise().waitIsOver = [this] { return advance(); };
    }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// What a routine can wait for. Its condition is asked once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

    bool await_ready() const { return !isOver_; }
    void await_suspend(Routine::Handle routine) { routine.promise().waitIsOver = std::move(isOver_); }
    void await_resume() {}

private:
    std::function<bool()> isOver_;
};

Wait nextFrame();
Wait waitSeconds(float gameSeconds);
Wait waitRealSeconds(float seconds);
/// Does not wait at all if the condition already holds.
Wait waitUntil(std::function<bool()> condition);

} // namespace morvex
