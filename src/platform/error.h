#pragma once

#include <stdexcept>

namespace platform {

/// A failure that the user is told about: `what()` is a German sentence fit for a message box.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A division by zero, an overflow or an argument outside a function's domain.
class MathError : public Error {
 public:
  using Error::Error;
};

/// A text that is not the number or date it should be.
class ConversionError : public Error {
 public:
  using Error::Error;
};

/// A file that is missing, damaged or cannot be written.
class FileError : public Error {
 public:
  using Error::Error;
};

}  // namespace platform
