#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace ui {

/// A function that runs on a stack of its own, on the caller's thread, and can be suspended anywhere.
class Fiber {
 public:
  /// `body` must not throw, and must have returned before the fiber is destroyed.
  explicit Fiber(std::function<void()> body);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
  ~Fiber();

  /// Lets the body run until it yields or returns.
  void resume();
  /// For the body: returns to the caller of resume().
  void yield();
  /// Whether the calling code is part of the body.
  bool inside() const { return inside_; }
  bool finished() const { return finished_; }

 private:
  static void enter();

  std::function<void()> body_;
  void* stack_;
  ucontext_t own_{};
  ucontext_t caller_{};
  bool inside_ = false;
  bool finished_ = false;
  // The address sanitizer has to be told which stack is in use.
  const void* callerStack_ = nullptr;
  std::size_t callerStackSize_ = 0;
};

}  // namespace ui
