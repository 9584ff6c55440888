#include "topics/simulations/mixed_topics/quaternions.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::simulations {

namespace {

using Complex = std::complex<double>;
using Result = std::optional<Complex>;

bool finite(const TQuaternion& q) {
  return std::isfinite(q.a) && std::isfinite(q.b) && std::isfinite(q.c) && std::isfinite(q.d);
}

double squaredNorm(const TQuaternion& q) { return q.a * q.a + q.b * q.b + q.c * q.c + q.d * q.d; }

Result complexRoot(Complex z) { return std::sqrt(z); }
Result complexExp(Complex z) { return std::exp(z); }
Result complexLn(Complex z) { return std::abs(z) == 0 ? Result() : Result(std::log(z)); }
Result complexSin(Complex z) { return std::sin(z); }
Result complexCos(Complex z) { return std::cos(z); }
Result complexSinh(Complex z) { return std::sinh(z); }
Result complexCosh(Complex z) { return std::cosh(z); }

// tan z = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y), whose denominator is 0 only at the poles.
Result complexTan(Complex z) {
  const double n = std::cos(2 * z.real()) + std::cosh(2 * z.imag());
  if (n == 0) return {};
  return Complex(std::sin(2 * z.real()) / n, std::sinh(2 * z.imag()) / n);
}

Result complexTanh(Complex z) {
  const double n = std::cosh(2 * z.real()) + std::cos(2 * z.imag());
  if (n == 0) return {};
  return Complex(std::sinh(2 * z.real()) / n, std::sin(2 * z.imag()) / n);
}

std::string quaternionLine(const std::string& caption, const std::optional<TQuaternion>& q,
                           TinyParts tiny = TinyParts::Rounded) {
  if (!q) return caption + "\tnicht definiert";
  if (!finite(*q)) return caption + "\taußerhalb des Zahlenbereichs";
  return caption + "\t" + quaterniontext(*q, tiny);
}

}  // namespace

TQuaternion quaternionaddieren(const TQuaternion& p, const TQuaternion& q) {
  return {p.a + q.a, p.b + q.b, p.c + q.c, p.d + q.d};
}

TQuaternion quaternionsubtrahieren(const TQuaternion& p, const TQuaternion& q) {
  return {p.a - q.a, p.b - q.b, p.c - q.c, p.d - q.d};
}

TQuaternion quaternionmultiplizieren(const TQuaternion& p, const TQuaternion& q) {
  return {p.a * q.a - p.b * q.b - p.c * q.c - p.d * q.d, p.a * q.b + p.b * q.a + p.c * q.d - p.d * q.c,
          p.a * q.c - p.b * q.d + p.c * q.a + p.d * q.b, p.a * q.d + p.b * q.c - p.c * q.b + p.d * q.a};
}

std::optional<TQuaternion> quaterniondividieren(const TQuaternion& p, const TQuaternion& q) {
  const double n = squaredNorm(q);
  if (!(n > 0) || !std::isfinite(n)) return {};
  return quaternionmultiplizieren(p, {q.a / n, -q.b / n, -q.c / n, -q.d / n});
}

TQuaternion quaternionquadrat(const TQuaternion& q) { return quaternionmultiplizieren(q, q); }

TQuaternion quaternionbetrag(const TQuaternion& q) { return {std::sqrt(squaredNorm(q)), 0, 0, 0}; }

std::optional<TQuaternion> alongAxis(const TQuaternion& q, ComplexFunction f) {
  const double length = std::sqrt(q.b * q.b + q.c * q.c + q.d * q.d);
  const Result w = f(Complex(q.a, length));
  if (!w) return {};
  if (length == 0) return TQuaternion{w->real(), w->imag(), 0, 0};
  const double s = w->imag() / length;
  return TQuaternion{w->real(), s * q.b, s * q.c, s * q.d};
}

std::optional<TQuaternion> quaternionwurzel(const TQuaternion& q) { return alongAxis(q, complexRoot); }
std::optional<TQuaternion> quaternionexp(const TQuaternion& q) { return alongAxis(q, complexExp); }
std::optional<TQuaternion> quaternionln(const TQuaternion& q) { return alongAxis(q, complexLn); }
std::optional<TQuaternion> quaternionsinus(const TQuaternion& q) { return alongAxis(q, complexSin); }
std::optional<TQuaternion> quaternionkosinus(const TQuaternion& q) { return alongAxis(q, complexCos); }
std::optional<TQuaternion> quaterniontangens(const TQuaternion& q) { return alongAxis(q, complexTan); }
std::optional<TQuaternion> quaternionsinushyp(const TQuaternion& q) { return alongAxis(q, complexSinh); }
std::optional<TQuaternion> quaternionkosinushyp(const TQuaternion& q) { return alongAxis(q, complexCosh); }
std::optional<TQuaternion> quaterniontangenshyp(const TQuaternion& q) { return alongAxis(q, complexTanh); }

std::optional<TQuaternion> quaternionpotenz(const TQuaternion& p, const TQuaternion& q) {
  if (squaredNorm(p) == 0) {
    if (q.b == 0 && q.c == 0 && q.d == 0 && q.a > 0) return TQuaternion{};
    return {};
  }
  const std::optional<TQuaternion> logarithm = quaternionln(p);
  if (!logarithm) return {};
  return quaternionexp(quaternionmultiplizieren(*logarithm, q));
}

std::string komponententext(double x, TinyParts tiny) {
  constexpr double kSmallestRounded = 5e-5;  // below it four decimals write 0
  const bool keptTiny = tiny == TinyParts::Kept && x != 0 && std::abs(x) < kSmallestRounded;
  if (std::abs(x) < 1e8 && !keptTiny) return base::zahlmitvorzeichen(x, 1, 4);
  auto [mantissa, power] = base::powerOfTen(x);
  if (base::fixedDecimalsp(std::abs(mantissa), 4).starts_with("10")) {  // 9.99995 is written as 1.0000E+01
    mantissa /= 10;
    ++power;
  }
  return fmt::format("{}{}E{}{:02}", x > 0 ? "+" : "", base::fixedDecimals(mantissa, 4), power < 0 ? '-' : '+',
                     std::abs(power));
}

std::string quaterniontext(const TQuaternion& q, TinyParts tiny) {
  // A component that rounds to 0 is left out, as the complex numbers leave out a zero part.
  const auto shown = [tiny](double x) {
    const std::string text = komponententext(x, tiny);
    return text == "+0" || text == "-0" || text == "0" ? std::string() : text;
  };
  std::string s = shown(q.a);
  const double parts[] = {q.b, q.c, q.d};
  const char* units[] = {" ·i", " ·j", " ·k"};
  for (int n = 0; n < 3; ++n) {
    const std::string part = shown(parts[n]);
    if (!part.empty()) s += " " + part + units[n];
  }
  if (s.empty()) return "0";
  if (s[0] == '+') s.erase(0, 1);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

std::vector<std::string> quaternionResults(const TQuaternion& q1, const TQuaternion& q2) {
  std::vector<std::string> lines = {"", quaternionLine("Quaternion 1", q1, TinyParts::Kept),
                                    quaternionLine("Quaternion 2", q2, TinyParts::Kept), ""};
  lines.push_back(quaternionLine("Summe Q1+Q2", quaternionaddieren(q1, q2)));
  lines.push_back(quaternionLine("Differenz Q1-Q2", quaternionsubtrahieren(q1, q2)));
  lines.push_back(quaternionLine("Differenz Q2-Q1", quaternionsubtrahieren(q2, q1)));
  lines.push_back(quaternionLine("Produkt Q1·Q2", quaternionmultiplizieren(q1, q2)));
  lines.push_back(quaternionLine("Produkt Q2·Q1", quaternionmultiplizieren(q2, q1)));
  lines.push_back(quaternionLine("Quotient Q1/Q2", quaterniondividieren(q1, q2)));
  lines.push_back(quaternionLine("Quotient Q2/Q1", quaterniondividieren(q2, q1)));
  lines.push_back(quaternionLine("Potenz Q1^Q1", quaternionpotenz(q1, q1)));
  lines.push_back(quaternionLine("Potenz Q1^Q2", quaternionpotenz(q1, q2)));
  lines.push_back(quaternionLine("Potenz Q2^Q1", quaternionpotenz(q2, q1)));
  struct Function {
    const char* caption;
    std::optional<TQuaternion> (*f)(const TQuaternion&);
  };
  static constexpr Function kFunctions[] = {
      {"Quadratwurzel", quaternionwurzel},
      {"Potenz e^Q", quaternionexp},
      {"Logarithmus ln Q", quaternionln},
      {"Sinus", quaternionsinus},
      {"Kosinus", quaternionkosinus},
      {"Tangens", quaterniontangens},
      {"Sinus hyperbolicus", quaternionsinushyp},
      {"Kosinus hyperbolicus", quaternionkosinushyp},
      {"Tangens hyperbolicus", quaterniontangenshyp},
  };
  int k = 1;
  for (const TQuaternion& q : {q1, q2}) {
    lines.push_back("");
    lines.push_back("Quaternion Q" + std::to_string(k++));
    lines.push_back(quaternionLine("Betrag", quaternionbetrag(q)));
    lines.push_back(quaternionLine("Quadrat", quaternionquadrat(q)));
    for (const Function& function : kFunctions) lines.push_back(quaternionLine(function.caption, function.f(q)));
  }
  return lines;
}

}  // namespace topics::simulations
