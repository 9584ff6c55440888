#include "topics/functions/analysis/quadratic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

/// Two zeros nearer than this count as one double zero.
constexpr double kDoubleZero = 0.0001;

/// A result with five decimals. Coefficients far apart in size can overflow on the way, or come so near the end of
/// the doubles that no digit of the result can be trusted; no result may show that.
std::string t(double x) {
  constexpr double kLargestResult = 1e300;
  if (!(std::abs(x) < kLargestResult))
    throw platform::Error("Die Zahlen sind zu groß oder zu klein für eine Berechnung.");
  return base::zahlzutext(x, 5, 5);
}

/// Whether the text can stand in a product or after a minus without brackets: a number or a single name.
bool standsAlone(std::string_view text) {
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  if (rest.empty()) return false;
  const bool number = rest.find_first_not_of("0123456789.,") == std::string_view::npos;
  const bool name =
      rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string_view::npos &&
      rest.size() <= 2;
  return number || name;
}

std::string bracketed(std::string_view text) {
  return standsAlone(text) ? std::string(text) : "(" + std::string(text) + ")";
}

bool given(std::string_view text) { return !text.empty() && text != "0"; }

bool coefficientsGiven(const QuadraticFields& fields) {
  return !fields.a.empty() || !fields.b.empty() || !fields.c.empty();
}

/// One summand with its sign in front, "+B" or "-B".
std::string summand(std::string_view text, std::string_view power) {
  const std::string factor = bracketed(text);
  return (factor.front() == '-' ? "" : "+") + factor + std::string(power);
}

std::string coefficientTerm(const QuadraticFields& fields) {
  std::string term;
  if (given(fields.a)) term += summand(fields.a, "*X^2");
  if (given(fields.b)) term += summand(fields.b, "*X");
  if (given(fields.c)) term += summand(fields.c, "");
  if (!term.empty() && term.front() == '+') term.erase(0, 1);
  return term.empty() ? " " : term;
}

/// "(X-2)", "(X+3)" or "X" for the zero 0.
std::string linearFactor(std::string_view zero) {
  if (!given(zero)) return "X";
  const std::string value = bracketed(zero);
  if (value.front() == '-') return "(X+" + value.substr(1) + ")";
  return "(X-" + value + ")";
}

/// An empty field is 0.
double fieldValue(std::string_view text, int function, std::string_view field) {
  const ui::FieldRule rule{.takes = ui::Takes::Number, .mayBeEmpty = true};
  const base::FieldReading reading =
      base::readFieldText(text, rule, fmt::format("{} von Funktion {}", field, function));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.empty ? 0 : reading.value;
}

struct Writer {
  platform::Lines lines;
  /// Every result line stands two blanks in from the edge of the list.
  void operator()(std::string_view text) { lines.push_back("  " + std::string(text)); }
};

void writeParameters(Writer& write, const NormalForm& form) {
  write("  Parameter p = " + t(form.p) + " / q = " + t(form.q));
}

void analyseQuadratic(Writer& write, const Quadratic& f) {
  const NormalForm form = normalForm(f);
  writeParameters(write, form);
  write(f.a > 0 ? "  nach oben geöffnete Parabel" : "  nach unten geöffnete Parabel");
  const double xs = -form.p / 2, ys = f(xs);
  write("  Scheitelpunkt bei (" + t(xs) + "; " + t(ys) + ") /  Diskriminante " + t(form.discriminant));
  if (!form.x1) {
    write("  Funktion hat keine reelle Nullstelle");
    write("  … komplexe Nullstellen bei " + t(form.realPart) + " ± " + t(form.imaginaryPart) + " *i");
  } else if (!form.x2) {
    write("  Funktion hat Nullstelle bei " + t(*form.x1));
  } else {
    write("  Funktion hat Nullstellen bei " + t(*form.x1) + " und " + t(*form.x2));
    const auto antiderivative = [&f](double x) { return ((f.a / 3 * x + f.b / 2) * x + f.c) * x; };
    write("  Fläche zwischen Funktion und x-Achse " + t(std::abs(antiderivative(*form.x1) - antiderivative(*form.x2))) +
          " FE");
  }
  write(f.a > 0 ? "  Wertebereich von " + t(ys) + " bis Unendlich." : "  Wertebereich von -Unendlich bis " + t(ys));
}

void analyseLinear(Writer& write, const Quadratic& f) {
  write("  Lineare Funktion mit Steigung von " + t(f.b));
  write("  Schnittpunkt mit y-Achse bei " + t(f.c));
  write(f.b != 0 ? "  Funktion hat Nullstelle bei " + t(-f.c / f.b) : "  Funktion hat keine Nullstelle");
}

void analyse(Writer& write, const Quadratic& f, int k, std::string_view term) {
  const bool hasTerm = !term.empty() && term != " ";
  write(fmt::format("Analyse von Funktion {}: {}", k, hasTerm ? "Y = " + std::string(term) : ""));
  write("");
  if (f.a != 0) {
    analyseQuadratic(write, f);
  } else {
    analyseLinear(write, f);
  }
  write("");
}

std::string pointText(const Quadratic& f, double x) { return "(" + t(x) + "; " + t(f(x)) + ")"; }

void intersect(Writer& write, const Quadratic& f, const Quadratic& g, int i, int j) {
  write(fmt::format("Beziehung: Funktion {} und {}", i, j));
  const Quadratic d{f.a - g.a, f.b - g.b, f.c - g.c};
  if (d == Quadratic{}) {
    write("  Graphen sind deckungsgleich");
  } else if (d.a != 0) {
    const NormalForm form = normalForm(d);
    writeParameters(write, form);
    if (form.x1 && form.x2) {
      write("Graphen schneiden sich bei " + pointText(f, *form.x1) + " und " + pointText(f, *form.x2));
      for (const auto& [number, x] : {std::pair{1, *form.x1}, std::pair{2, *form.x2}}) {
        write(fmt::format("  Tangentenanstieg im {}.Schnittpunkt m1 = {} / m2 = {}", number, t(f.slope(x)),
                          t(g.slope(x))));
      }
    } else if (form.x1) {
      write("Graphen schneiden sich bei " + pointText(f, *form.x1));
    } else {
      write("Graphen schneiden sich nicht");
    }
  } else if (d.b != 0) {
    write("Graphen schneiden sich bei " + pointText(f, -d.c / d.b));
  } else {
    write("Graphen schneiden sich nicht");
  }
  write("");
}

bool finite(const Quadratic& f) { return std::isfinite(f.a) && std::isfinite(f.b) && std::isfinite(f.c); }

}  // namespace

std::string quadraticTerm(const QuadraticFields& fields) {
  if (coefficientsGiven(fields)) return coefficientTerm(fields);
  if (fields.x1.empty() && fields.x2.empty()) return {};
  return linearFactor(fields.x1) + "*" + linearFactor(fields.x2);
}

Quadratic quadraticOf(const QuadraticFields& fields, int function) {
  if (coefficientsGiven(fields)) {
    return {fieldValue(fields.a, function, "A"), fieldValue(fields.b, function, "B"),
            fieldValue(fields.c, function, "C")};
  }
  const double x1 = fieldValue(fields.x1, function, "x1"), x2 = fieldValue(fields.x2, function, "x2");
  if (fields.x1.empty() && fields.x2.empty()) return {};
  return {1, -(x1 + x2), x1 * x2};
}

NormalForm normalForm(const Quadratic& f) {
  NormalForm form{.p = f.b / f.a, .q = f.c / f.a};
  form.discriminant = form.p / 2 * (form.p / 2) - form.q;
  // At a double zero the difference is rounding alone, of either sign: (x - 0.7)² has 0.49 - 0.7·0.7 = 5.6·10^-17.
  const double rounding =
      4 * std::numeric_limits<double>::epsilon() * std::max(form.p / 2 * (form.p / 2), std::abs(form.q));
  if (std::abs(form.discriminant) <= rounding) form.discriminant = 0;
  if (form.discriminant >= 0) {
    const double root = std::sqrt(form.discriminant);
    form.x1 = -form.p / 2 + root;
    if (2 * root >= kDoubleZero) form.x2 = -form.p / 2 - root;
  } else {
    form.realPart = -form.p / 2;
    form.imaginaryPart = std::sqrt(-form.discriminant);
  }
  return form;
}

platform::Lines quadraticReport(const std::array<QuadraticFields, 3>& functions) {
  std::array<Quadratic, 3> f;
  for (int k = 0; k < 3; ++k) {
    f[k] = quadraticOf(functions[k], k + 1);
    if (!finite(f[k])) {
      throw platform::Error(fmt::format("Die Koeffizienten von Funktion {} sind zu groß für eine Berechnung.", k + 1));
    }
  }
  Writer write;
  for (int k = 0; k < 3; ++k) analyse(write, f[k], k + 1, quadraticTerm(functions[k]));
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
    intersect(write, f[i], f[j], i + 1, j + 1);
  return write.lines;
}

}  // namespace topics::functions
