#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "calculators/frame/context.h"

namespace calculators {

/// Writes entries side by side, a fixed number of them to a result line.
class Columns {
 public:
  Columns(TRechenkontext& k, int count) : k_(k), count_(count) {}

  void add(std::string_view entry) {
    line_ += entry;
    if (++entries_ % count_ == 0) finish();
  }

  /// Writes the line that has been begun, if any.
  void finish() {
    if (!line_.empty()) k_.ausgabezeile(std::exchange(line_, ""));
  }

 private:
  TRechenkontext& k_;
  int count_;
  int entries_ = 0;
  std::string line_;
};

}  // namespace calculators
