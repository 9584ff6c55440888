#include "topics/functions/curves/contour.h"

#include <cmath>

#include "plot/kinds/context.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {

ContourScan::ContourScan(const std::string& term, double level, const ContourArea& area)
    : f_(std::make_unique<terms::Term>(plot::replaceName(term, "Y", "(Q)"))), level_(level), area_(area) {}

ContourScan::~ContourScan() = default;

std::vector<signed char> ContourScan::signsOf(double y) const {
  terms::termspeicher.Q = y;
  const double px = (area_.xmax - area_.xmin) / area_.width;
  std::vector<signed char> signs(area_.width);
  for (int j = 0; j < area_.width; ++j) {
    const terms::TermValue v = f_->evaluate(area_.xmin + (j + 1) * px);
    if (v.status == terms::kValid && std::isfinite(v.value)) signs[j] = v.value - level_ < 0 ? -1 : 1;
  }
  return signs;
}

std::vector<int> ContourScan::nextRow() {
  const double py = (area_.ymax - area_.ymin) / area_.height;
  const std::vector<signed char> signs = signsOf(area_.ymax - (row_ + 1) * py);
  std::vector<int> columns;
  for (int j = 0; j < area_.width; ++j) {
    if (signs[j] == 0) continue;
    const bool left = j > 0 && signs[j - 1] != 0 && signs[j - 1] != signs[j];
    const bool up = !above_.empty() && above_[j] != 0 && above_[j] != signs[j];
    if (left || up) columns.push_back(j);
  }
  above_ = signs;
  ++row_;
  return columns;
}

}  // namespace topics::functions
