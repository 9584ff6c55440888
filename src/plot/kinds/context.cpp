#include "plot/kinds/context.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "platform/text.h"
#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/commands.h"
#include "plot/options.h"

namespace plot {
namespace {

/// A smooth line looks lighter than a line of whole pixels; this makes up for it.
constexpr double kSmoothExtraWidth = 0.4;
constexpr int kLargestFamily = 500;

}  // namespace

using terms::termspeicher;

Context::Context(ui::Canvas& target) : canvas(target) {
  if (!options.restricted) return;
  // The bounds were checked when they were typed; one that is none, as from an old setting, leaves that side as open
  // as without a range.
  const auto bound = [](const std::string& text, double open) {
    const base::FieldReading reading = base::readFieldText(text, {.takes = ui::Takes::Number}, {});
    return reading.taken() ? reading.value : open;
  };
  lower = bound(options.lowerBound, lower);
  upper = bound(options.upperBound, upper);
}

void Context::kurvenfarbe(int number) {
  canvas.pen = {curveColor(number), options.lineWidth + (canvas.smooth ? kSmoothExtraWidth : 0)};
  canvas.font.color = canvas.pen.color;
}

std::string Context::nextNumber() { return options.numbered ? "[" + std::to_string(termnummer++) + "]" : ""; }

std::string Context::numbered(const std::string& text) {
  if (!options.showTerms) return nextNumber();
  return options.numbered ? nextNumber() + " " + text : text;
}

std::string Context::textOrNumber(const std::string& text) { return options.showTerms ? text : nextNumber(); }

void Context::caption(std::string text, int placesBelow) const {
  captions.add(canvas, k + placesBelow, std::move(text));
}

void Context::dot(ui::Vec2 center, int radius, ui::Color fill) const {
  const auto saved = canvas.save();
  canvas.pen = {};
  canvas.brush = fill;
  canvas.circle(center, radius);
}

terms::TermValue valueOnAxes(const terms::Term& term, double x) {
  const double value = terms::termwertachse(term, base::achsenmodus, x);
  return {value, termspeicher.termstatus};
}

ui::Vec2 pointOnAxes(ui::Vec2 world) {
  return toScreen({logarithmicX() ? std::log(world.x) : world.x, logarithmicY() ? std::log(world.y) : world.y});
}

std::string replaceName(std::string_view term, std::string_view name, std::string_view replacement) {
  std::string result;
  while (!term.empty()) {
    std::size_t length = 1;
    if (platform::isAsciiLetter(term.front())) {
      while (length < term.size() && (platform::isAsciiLetter(term[length]) || platform::isDigit(term[length])))
        ++length;
    }
    result += term.substr(0, length) == name ? replacement : term.substr(0, length);
    term.remove_prefix(length);
  }
  return result;
}

void forEachFamilyMember(double step, const std::function<void()>& draw) {
  const double first = termspeicher.P;
  // The margin keeps the last member when rounding puts it just beyond Q.
  const double more = step > 0 ? std::floor((termspeicher.Q - first) / step + 1e-9) : 0;
  const int count = 1 + std::clamp(ui::toPixel(more), 0, kLargestFamily - 1);
  for (int i = 0; i < count; ++i) {
    termspeicher.P = first + i * step;
    draw();
  }
  termspeicher.P = first;
}

}  // namespace plot
