/*
 * Runs two tasks at once, one on a new thread, and passes on an exception from either.
 */
#include "lists/RunAlongside.h"

#include <thread>

std::exception_ptr runAlongside(const std::function<void()>& there, const std::function<void()>& here)
{
    std::exception_ptr failed;
    std::thread other([&] {
        try {
            there();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        here();
    } catch (...) {
        // Joined first, because a joinable thread destroyed by the rethrow would call
        // std::terminate.
        other.join();
        throw;
    }
    other.join();
    return failed;
}
