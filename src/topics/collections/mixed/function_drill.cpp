#include "topics/collections/mixed/function_drill.h"

#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/random.h"
#include "terms/term.h"

namespace topics::collections {
namespace {

std::string summand(double v) { return base::summandtextp(v, 1, 0); }
std::string signedText(double v) { return base::zahlmitvorzeichenp(v, 1, 0); }
bool negatedType(int type) { return type == 1 || type == 3 || type == 6 || type == 8; }

bool hits(ui::Vec2 point, ui::Vec2 target) {
  return std::abs(point.x - target.x) < 0.1 && std::abs(point.y - target.y) < 0.1;
}

}  // namespace

DrillQuestion curveQuestion(int type) {
  const int a = type == 4 ? platform::randomBelow(7) - 3 : platform::randomBelow(11) - 6;
  const int b = type == 4 ? platform::randomBelow(7) - 3 : platform::randomBelow(11) - 6;
  return curveQuestion(type, a, b, negatedType(type) && platform::randomBelow(2) == 1);
}

DrillQuestion curveQuestion(int type, int a, int b, bool negated) {
  DrillQuestion q{.target = {static_cast<double>(a), static_cast<double>(b)}};
  switch (type) {
    case 0:
    case 1:
      q.term = "(X" + summand(-a) + ")^2" + summand(b);
      q.text = (a == 0 ? "x²" : "(x" + summand(-a) + ")²") + summand(b);
      break;
    case 2:
    case 3:
      if (type == 3 && negated) {
        q.term = "-X^2" + signedText(2 * a) + "*X" + summand(b - a * a);
        q.text = a == 0 ? "-x²" + summand(b) : "-x²" + signedText(2 * a) + "·x" + summand(b - a * a);
        return q;
      }
      q.term = "X^2" + signedText(-2 * a) + "*X" + summand(a * a + b);
      q.text = a == 0 ? "x²" + summand(b) : "x²" + signedText(-2 * a) + "·x" + summand(a * a + b);
      return q;
    case 4:
      q.term = "(X" + signedText(a) + ")*(X" + summand(b) + ")";
      q.text = (a == 0 ? "x" : "(x" + summand(a) + ")") + "·" + (b == 0 ? "x" : "(x" + summand(b) + ")");
      q.target = {-(a + b) / 2.0, a * b - (a + b) * (a + b) / 4.0};
      return q;
    case 5:
    case 6:
      q.term = "SIN(X" + signedText(-a) + ")" + summand(b);
      q.text = "sin(x" + summand(-a) + ")" + summand(b);
      break;
    default:
      q.term = "SIN(2*X" + signedText(-a) + ")" + summand(b);
      q.text = "sin(2x" + summand(-a) + ")" + summand(b);
      q.target.x /= 2;
      break;
  }
  if (negatedType(type) && negated) {
    q.term = "-" + q.term;
    q.text = "-" + q.text;
  }
  return q;
}

DrillQuestion lineQuestion() {
  int m = 0;
  while (m == 0) m = platform::randomBelow(17) - 8;
  return lineQuestion(m, platform::randomBelow(17) - 8);
}

DrillQuestion lineQuestion(int m, int b) {
  DrillQuestion q;
  q.term = base::zahlzutextp(m / 2.0, 1, 1) + "*X" + base::zahlmitvorzeichenp(b / 2.0, 1, 1);
  q.text = m == 2 ? "x" : m == -2 ? "-x" : base::zahlzutext(m / 2.0, 1, 1) + "·x";
  if (b != 0) q.text += base::zahlmitvorzeichen(b / 2.0, 1, 1);
  return q;
}

bool curveAnswerRight(const DrillQuestion& question, int type, ui::Vec2 handle, bool turned) {
  bool hit = false;
  if (type < kFirstSineType) {
    hit = hits(handle, question.target);
  } else {
    const double period = type <= 6 ? 2 * std::numbers::pi : std::numbers::pi;
    for (int k = -2; k <= 2 && !hit; ++k) hit = hits({handle.x + k * period, handle.y}, question.target);
  }
  const bool negated = question.term.starts_with('-');
  return hit && negated == turned;
}

bool lineAnswerRight(const DrillQuestion& question, ui::Vec2 first, ui::Vec2 second, double pixelsApart) {
  if (std::abs(pixelsApart) < 5) return false;
  const auto onLine = [&](ui::Vec2 p) { return std::abs(p.y - terms::termwert(question.term, p.x)) <= 0.2; };
  return onLine(first) && onLine(second);
}

std::string drillGrade(int right, int asked) {
  if (asked <= 0) return "6";
  const int percent = platform::roundToInt(right * 100.0L / asked);
  return percent >= 96   ? "1"
         : percent >= 80 ? "2"
         : percent >= 66 ? "3"
         : percent >= 50 ? "4"
         : percent >= 36 ? "5"
                         : "6";
}

}  // namespace topics::collections
