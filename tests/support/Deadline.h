#pragma once

#include <chrono>
#include <functional>
#include <thread>

// How long a test waits for something that comes unless the code under test
// hangs. It bounds a hang and is no window to fit in: a sanitized build on
// two busy cores takes many times as long as a quiet machine.
constexpr std::chrono::seconds kHangDeadline(60);

// Polls `done` until it holds; false once `giveUpAt` has passed first.
inline bool PollUntil(const std::function<bool()>& done,
                      std::chrono::steady_clock::time_point giveUpAt) {
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUpAt) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Polls `done` until it holds; false once kHangDeadline has passed.
inline bool WaitUntil(const std::function<bool()>& done) {
    return PollUntil(done, std::chrono::steady_clock::now() + kHangDeadline);
}
