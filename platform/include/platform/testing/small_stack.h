#pragma once
// Work run on a small stack of its own, on the calling thread, so that the objects it meets keep
// their thread (a widget paints only on the thread that made it). A walk that takes a call for
// each level of a deep nesting overflows such a stack at once, where the megabytes of a thread's
// own stack could still hold a nesting of some thousands.
#include <cstddef>
#include <functional>

namespace platform::testing {

// 256 KB; four times that under AddressSanitizer, whose frames are that much larger.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr size_t kSmallStack = 1024 * 1024;
#else
inline constexpr size_t kSmallStack = 256 * 1024;
#endif

// Runs the work to its end on a stack of `bytes` above a page that no access may touch, and
// returns on the caller's stack; an exception the work lets out is thrown again here.
void runOnSmallStack(const std::function<void()>& work, size_t bytes = kSmallStack);

}  // namespace platform::testing
