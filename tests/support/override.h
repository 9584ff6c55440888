#pragma once

#include <type_traits>
#include <utility>

namespace support {

/// Gives a shared variable another value for the length of a test: `const Override comma(base::dezimalkomma, true);`
template <typename T>
class Override {
 public:
  Override(T& variable, std::type_identity_t<T> value) : variable_(variable), saved_(std::exchange(variable, value)) {}
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;
  ~Override() { variable_ = saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace support
