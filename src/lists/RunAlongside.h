#pragma once

#include <exception>
#include <functional>

// Runs `there` on a thread of its own while `here` runs on this one, and
// returns once both are done with what `there` threw (null when nothing).
// What `here` throws is thrown on, once `there` is done.
std::exception_ptr runAlongside(const std::function<void()>& there, const std::function<void()>& here);
