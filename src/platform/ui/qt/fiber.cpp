#include "platform/ui/qt/fiber.h"

#include <sys/mman.h>

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace ui {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kStackSize = 32 << 20;
constexpr auto startSwitch = __sanitizer_start_switch_fiber;
constexpr auto finishSwitch = __sanitizer_finish_switch_fiber;
void forgetStack(void* stack) { __asan_unpoison_memory_region(stack, kStackSize); }
#else
/// As much as a program's main thread has, so that a recursion too deep for that fails here too.
constexpr std::size_t kStackSize = 8 << 20;
void startSwitch(void**, const void*, std::size_t) {}
void finishSwitch(void*, const void**, std::size_t*) {}
void forgetStack(void*) {}
#endif

constexpr std::size_t kGuardSize = 256 << 10;

Fiber* entering = nullptr;

/// Does what swapcontext() does, without the warning that the address sanitizer prints for that.
[[gnu::noinline]] void switchContext(ucontext_t& from, const ucontext_t& to) {
  volatile bool back = false;
  getcontext(&from);
  if (back) return;
  back = true;
  setcontext(&to);
}

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      stack_(mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)) {
  if (stack_ == MAP_FAILED) throw std::bad_alloc();
  mprotect(stack_, kGuardSize, PROT_NONE);
  getcontext(&own_);
  own_.uc_stack.ss_sp = stack_;
  own_.uc_stack.ss_size = kStackSize;
  makecontext(&own_, enter, 0);
}

Fiber::~Fiber() {
  forgetStack(stack_);
  munmap(stack_, kStackSize);
}

void Fiber::enter() {
  Fiber& fiber = *entering;
  finishSwitch(nullptr, &fiber.callerStack_, &fiber.callerStackSize_);
  fiber.body_();
  fiber.finished_ = true;
  startSwitch(nullptr, fiber.callerStack_, fiber.callerStackSize_);
  setcontext(&fiber.caller_);
}

void Fiber::resume() {
  entering = this;
  inside_ = true;
  void* fakeStack = nullptr;
  startSwitch(&fakeStack, stack_, kStackSize);
  switchContext(caller_, own_);
  finishSwitch(fakeStack, nullptr, nullptr);
  inside_ = false;
}

void Fiber::yield() {
  void* fakeStack = nullptr;
  startSwitch(&fakeStack, callerStack_, callerStackSize_);
  switchContext(own_, caller_);
  finishSwitch(fakeStack, &callerStack_, &callerStackSize_);
}

}  // namespace ui
