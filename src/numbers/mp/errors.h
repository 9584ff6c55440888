#pragma once

#include <string>

#include "platform/error.h"

namespace numbers {

/// Root of the multi-precision errors. `fault()` names the routine and the condition, as in "mp_divrem: b=0";
/// `what()` says in German what went wrong and what to change, for the user.
struct MPXError : platform::Error {
  explicit MPXError(const std::string& fault);
  const std::string& fault() const { return fault_; }

 private:
  std::string fault_;
};

/// The digits of a number did not fit into memory.
struct MPXMemory : MPXError {
  using MPXError::MPXError;
};

/// An argument lies outside the routine's domain.
struct MPXRange : MPXError {
  using MPXError::MPXError;
};

/// Malformed text, or arguments that do not go together.
struct MPXBadArg : MPXError {
  using MPXError::MPXError;
};

/// The result does not exist.
struct MPXUndef : MPXError {
  using MPXError::MPXError;
};

/// The result would have more than `MP_MAXBIT` bits.
struct MPXMaxDigits : MPXError {
  using MPXError::MPXError;
};

}  // namespace numbers
