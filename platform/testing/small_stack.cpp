#include "platform/testing/small_stack.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform::testing {
namespace {

struct SmallStackRun {
  const std::function<void()>* work = nullptr;
  std::exception_ptr escaped;
  ucontext_t caller{};
  ucontext_t own{};
  // Where the caller's stack lies, for AddressSanitizer, which keeps shadow for one stack at a time.
  const void* callerBottom = nullptr;
  size_t callerSize = 0;
  void* callerFakeStack = nullptr;
};

// The context's entry takes no pointer; the work runs at once, before any other run can start.
SmallStackRun* current = nullptr;

void RunCurrent() {
  SmallStackRun& run = *current;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_finish_switch_fiber(nullptr, &run.callerBottom, &run.callerSize);
#endif
  try {
    (*run.work)();
  } catch (...) {
    run.escaped = std::current_exception();
  }
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_start_switch_fiber(nullptr, run.callerBottom, run.callerSize);
#endif
  // Returning resumes the caller's context.
}

// Pages mapped for the stack with the lowest one, where an overflow lands, left inaccessible.
class GuardedStack {
 public:
  explicit GuardedStack(size_t bytes) {
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    usable_ = (bytes + page - 1) / page * page;
    mapped_ = usable_ + page;
    base_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (base_ == MAP_FAILED) throw std::runtime_error("no memory for a small stack");
    mprotect(base_, page, PROT_NONE);
    bottom_ = static_cast<char*>(base_) + page;
  }
  ~GuardedStack() { munmap(base_, mapped_); }
  GuardedStack(const GuardedStack&) = delete;
  GuardedStack& operator=(const GuardedStack&) = delete;

  void* bottom() const { return bottom_; }
  size_t size() const { return usable_; }

 private:
  void* base_ = nullptr;
  void* bottom_ = nullptr;
  size_t mapped_ = 0;
  size_t usable_ = 0;
};

}  // namespace

void runOnSmallStack(const std::function<void()>& work, size_t bytes) {
  GuardedStack stack(bytes);
  SmallStackRun run;
  run.work = &work;
  getcontext(&run.own);
  run.own.uc_stack.ss_sp = stack.bottom();
  run.own.uc_stack.ss_size = stack.size();
  run.own.uc_link = &run.caller;
  makecontext(&run.own, RunCurrent, 0);
  current = &run;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_start_switch_fiber(&run.callerFakeStack, stack.bottom(), stack.size());
#endif
  swapcontext(&run.caller, &run.own);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_finish_switch_fiber(run.callerFakeStack, nullptr, nullptr);
#endif
  current = nullptr;
  if (run.escaped) std::rethrow_exception(run.escaped);
}

}  // namespace platform::testing
