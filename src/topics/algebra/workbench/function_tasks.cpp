#include "topics/algebra/workbench/function_tasks.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace topics::algebra {
namespace {

/// T and S of the solutions: four decimals, S with its sign always.
std::string t(double v) { return base::zahlzutext(v, 1, 4); }
std::string s(double v) { return v >= 0 ? "+" + t(v) : "−" + t(-v); }
/// Integers of completing the square.
std::string whole(double v) { return base::zahlzutextp(v, 1, 0); }
std::string signedWhole(double v) { return base::zahlmitvorzeichenp(v, 1, 0); }

/// A text of the user's inside a formula: its braces and backslashes would be mark-up.
std::string plain(std::string text) {
  std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == '\\'; });
  return text.empty() ? "?" : text;
}

const SolutionLine kThreeCases[] = {{"Ist D größer als Null, existieren 2 Lösungen!", ""},
                                    {"Ist D = 0, so existiert eine Lösung!", ""},
                                    {"Ist D < 0, so gibt es keine Lösung!", ""}};

}  // namespace

Solution linearFunctionSolution(double m, double n, double y) {
  Solution lines{
      {"Die Gleichung", t(y) + " = " + t(m) + " x " + s(n)},
      {"wird auf beiden Seiten mit " + t(n) + " subtrahiert:", "⇔ " + t(y - n) + " = " + t(m) + " x"},
  };
  if (m != 0) {
    lines.push_back({"Die Gleichung wird mit " + t(m) + " dividiert:",
                     "⇔ x = \\f{" + t(y - n) + "}{" + t(m) + "} = " + t((y - n) / m)});
  } else if (y == n) {
    lines.push_back(
        {"Zähler und Nenner des Bruchs sind gleich 0: unendlich viele Lösungen, jedes x erfüllt die "
         "Gleichung.",
         ""});
  } else {
    lines.push_back({"keine Lösung, da der Nenner des Bruchs gleich 0 ist", ""});
  }
  return lines;
}

Solution quadraticFormulaSolution(double p, double q, double y, int steps) {
  const double q1 = q - y, d = p * p / 4 - q1;
  const auto at = [steps](int step, const std::string& value) { return steps >= step ? value : std::string("?"); };
  Solution lines{
      {"Die Gleichung", t(y) + " = x^{2} " + s(p) + " x " + s(q)},
      {"wird auf beiden Seiten mit dem y-Wert subtrahiert:", "⇔ 0 = x^{2} " + at(1, s(p)) + " x " + at(1, s(q1))},
      {"Die Parameter p und q werden herausgeschrieben und in die Lösungsformel eingesetzt:",
       "p = " + at(2, t(p)) + "\\t{,   }q = " + at(2, t(q1))},
      {"Lösungsformel", "x_{1;2} = −\\f{p}{2} ± \\r{}{\\f{p^{2}}{4} − q}"},
      {"", "x_{1;2} = −\\f{" + at(3, s(p)) + "}{2} ± \\r{}{\\f{" + at(3, t(p * p)) + "}{4} " + at(3, s(-q1)) + "}"},
      {"Ist die Diskriminante", "D = \\f{" + at(4, t(p * p)) + "}{4} " + at(4, s(-q1)) + " = " + at(4, t(d))},
  };
  lines.insert(lines.end(), std::begin(kThreeCases), std::end(kThreeCases));
  const std::string root = d > 0 ? t(std::sqrt(d)) : d == 0 ? "0" : "\\t{keine reelle Zahl}";
  lines.push_back({"", "x_{1;2} = " + at(5, t(-p / 2)) + " ± " + at(5, root)});
  std::string result;
  if (steps < 6) {
    result = "x_{1} = ?\\t{,   }x_{2} = ?";
  } else if (d > 0) {
    result = "x_{1} = " + t(-p / 2 + std::sqrt(d)) + "\\t{,   }x_{2} = " + t(-p / 2 - std::sqrt(d));
  } else if (d == 0) {
    result = "x = " + t(-p / 2);
  } else {
    result = "x_{1} = \\t{keine Lösung,   }x_{2} = \\t{keine Lösung}";
  }
  lines.push_back({"", result});
  return lines;
}

Solution exponentialSolution(const ExponentialTask& task) {
  const std::string b = plain(task.bText), y = plain(task.yText), c = plain(task.cText);
  const std::string logC = "\\n{log}_{" + c + "}";
  if (task.c == 1 || task.c <= 0) {
    return {{"Gleichung ist nicht lösbar !", "", true},
            {"Basis des Logarithmus muss größer 0 und verschieden 1 sein!", "", true}};
  }
  if (task.b == 1 || task.b <= 0) {
    return {{"Gleichung ist nicht lösbar !", "", true},
            {"Basis der Exponentialfunktion muss größer 0 und verschieden 1 sein!", "", true}};
  }
  if (task.y <= 0) {
    return {{"Gleichung ist nicht lösbar !", "", true},
            {"Exponentialfunktion kann keinen Funktionswert <= 0 annehmen!", "", true}};
  }
  const double numerator = std::log(task.y) / std::log(task.c), denominator = std::log(task.b) / std::log(task.c);
  return {
      {"Die Gleichung", y + " = " + b + "^{x}"},
      {"wird mit dem Logarithmus zur Basis c = " + c +
           " logarithmiert; das ist eine beliebige Basis > 0, verschieden 1:",
       "⇔ " + logC + " " + y + " = " + logC + " (" + b + "^{x})"},
      {"Logarithmengesetz anwenden:", "⇔ " + logC + " " + y + " = x · " + logC + " " + b},
      {"durch " + std::string("log ") + b + " zur Basis " + c + " dividieren:",
       "⇔ \\f{" + logC + " " + y + "}{" + logC + " " + b + "} = x"},
      {"Logarithmen bestimmen:", "⇔ \\f{" + base::zahlzutext(numerator, 1, 7) + "}{" +
                                     base::zahlzutext(denominator, 1, 7) + "} ≈ " +
                                     base::zahlzutext(numerator / denominator, 1, 7) + " = x"},
  };
}

Solution completingTheSquareSolution(int p, int q, int y) {
  const double q1 = static_cast<double>(q) - y, d = static_cast<double>(p) * p / 4 - q1;
  const bool even = p % 2 == 0;
  const double pp = static_cast<double>(p) * p;
  const std::string half = even ? whole(p / 2) : "\\f{" + whole(p) + "}{2}";
  const std::string square = even ? whole(pp / 4) : "\\f{" + whole(pp) + "}{4}";
  const std::string discriminant = even ? whole(pp / 4 - q1) : "\\f{" + whole(pp - 4 * q1) + "}{4}";
  const std::string signedHalf = even ? signedWhole(p / 2) : signedWhole(p) + "/2";
  Solution lines{
      {"Die Gleichung", whole(y) + " = x^{2} " + signedWhole(p) + " x " + signedWhole(q)},
      {"wird auf beiden Seiten mit dem y-Wert subtrahiert:", "⇔ 0 = x^{2} " + signedWhole(p) + " x " + signedWhole(q1)},
      {"Mit dem Parameter p werden p/2, (p/2)² und die Diskriminante D = (p/2)² − q berechnet:",
       "p = " + signedWhole(p) + "\\t{,   }\\f{p}{2} = " + half + "\\t{,   }(\\f{p}{2})^{2} = " + square +
           "\\t{,   }D = " + discriminant},
      {"Beide Gleichungsseiten werden mit D addiert, so dass rechts das Quadrat (p/2)² steht:",
       discriminant + " = x^{2} " + signedWhole(p) + " x + " + square},
      {"Die rechte Seite wird zum Quadrat zusammengefasst. Auf beiden Seiten wird die Wurzel gezogen:",
       discriminant + " = (x " + signedHalf + ")^{2}"},
  };
  lines.insert(lines.end(), std::begin(kThreeCases), std::end(kThreeCases));
  if (d < 0) {
    lines.push_back({"keine Lösung", ""});
    return lines;
  }
  const double root = std::sqrt(d), middle = -static_cast<double>(p) / 2;
  lines.push_back({"", t(root) + " = ±(x " + base::zahlmitvorzeichen(-middle, 1, 4) + ")"});
  const std::string shift = middle < 0 ? " − " + t(-middle) : " + " + t(middle);
  lines.push_back({"", "x_{1;2} = ± " + (d > 0 ? t(root) : std::string("0")) + shift});
  lines.push_back(
      {"", d > 0 ? "x_{1} = " + t(middle + root) + "\\t{,   }x_{2} = " + t(middle - root) : "x_{1} = " + t(middle)});
  return lines;
}

}  // namespace topics::algebra
