#include "topics/algebra/workbench/linear_equation.h"

#include <algorithm>
#include <cctype>

#include "base/field_reading.h"
#include "numbers/bignum/rational.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term_checker.h"

namespace topics::algebra {
namespace {

using numbers::Rational;

/// a·x + c on one side, exactly: the coefficients may have as many digits as the field holds.
struct Side {
  Rational x;
  Rational constant;
};

std::string number(const Rational& v) { return v.shownText(6); }

bool isSign(char c) { return c == '+' || c == '-'; }

/// Lower case without blanks; anything but digits, x, signs and "=" is refused, since dropping it would change the
/// equation.
std::string filtered(std::string_view input) {
  std::string text;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(input[i])));
    if (c == ' ' || c == '\t') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != 'x' && !isSign(c) && c != '=') {
      throw platform::Error(
          fmt::format("„{}“ ist in der Gleichung nicht erlaubt: erlaubt sind ganze Zahlen, x, +, - und =.",
                      platform::characterAt(input, i)));
    }
    text += c;
  }
  return text;
}

/// Every x gets the factor 1 that it stands for unless a digit is written before it.
std::string withFactors(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == 'x' && (result.empty() || !std::isdigit(static_cast<unsigned char>(result.back())))) result += '1';
    result += c;
  }
  return result;
}

Side coefficients(std::string side) {
  if (side.front() != '-') side.insert(side.begin(), '+');
  side += '+';
  Side result;
  std::size_t start = 0;
  for (std::size_t i = 1; i < side.size(); ++i) {
    if (!isSign(side[i])) continue;
    const std::string term = side.substr(start, i - start);
    const bool ofX = term.back() == 'x';
    Rational& sum = ofX ? result.x : result.constant;
    sum = sum + *Rational::parseDecimal(ofX ? term.substr(0, term.size() - 1) : term);
    start = i;
  }
  return result;
}

std::string sideText(const Side& side) {
  std::string text;
  if (side.x.sign() != 0) text += side.x == 1 ? "x" : number(side.x) + "x";
  if (side.constant.sign() != 0) text += (side.constant.sign() > 0 ? "+" : "") + number(side.constant);
  return text;
}

std::string equationText(const Side& left, const Side& right) {
  const std::string l = sideText(left), r = sideText(right);
  return (l.empty() ? "0" : l) + "=" + (r.empty() ? "0" : r);
}

std::string withSign(const Rational& v) { return (v.sign() > 0 ? "+" : "") + number(v); }

std::pair<std::string, std::string> checkedSides(const std::string& text) {
  if (text.find('x') == std::string::npos) throw platform::Error("Die Gleichung enthält kein x.");
  if (std::ranges::adjacent_find(text, [](char a, char b) { return isSign(a) && isSign(b); }) != text.end()) {
    throw platform::Error("In der Gleichung stehen zwei Vorzeichen nebeneinander.");
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) throw platform::Error("Der Gleichung fehlt das Gleichheitszeichen.");
  if (text.find('=', equals + 1) != std::string::npos) {
    throw platform::Error("Die Gleichung hat mehr als ein Gleichheitszeichen.");
  }
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i - 1] == 'x' && std::isdigit(static_cast<unsigned char>(text[i]))) {
      throw platform::Error("Nach einem x darf keine Ziffer folgen.");
    }
  }
  std::string left = text.substr(0, equals), right = text.substr(equals + 1);
  for (std::string* side : {&left, &right}) {
    if (side->starts_with('+')) side->erase(0, 1);
    if (side->empty()) throw platform::Error("Eine Seite der Gleichung ist leer.");
    if (!terms::termpruefen(*side)) {
      throw platform::Error(fmt::format("{} ist keine Seite einer linearen Gleichung.", base::quoted(*side)));
    }
  }
  return {left, right};
}

}  // namespace

std::vector<std::string> linearEquationSteps(std::string_view equation) {
  const std::string input = filtered(equation);
  if (input.empty()) throw platform::Error("Bitte eine Gleichung eingeben.");
  const auto [leftText, rightText] = checkedSides(withFactors(input));
  Side left = coefficients(leftText), right = coefficients(rightText);
  std::vector<std::string> lines{"Aufgabe:", input, ""};
  const auto step = [&](const std::string& operation) {
    lines.push_back(equationText(left, right) + "\t | " + operation);
  };
  if (right.x.sign() != 0) {
    step(withSign(-right.x) + "x");
    left.x = left.x - right.x;
    right.x = 0;
  }
  // Without x on the left the equation is true for every x or for none.
  if (left.x.sign() == 0) {
    lines.push_back(left.constant == right.constant ? "unendlich viele Lösungen" : "keine Lösung");
    return lines;
  }
  if (left.constant.sign() != 0) {
    step(withSign(-left.constant));
    right.constant = right.constant - left.constant;
    left.constant = 0;
  }
  if (left.x != 1) {
    step(":" + (left.x.sign() < 0 ? "(" + number(left.x) + ")" : number(left.x)));
    lines.push_back("x=" + number(right.constant / left.x));
  } else {
    lines.push_back("x=" + number(right.constant));
  }
  return lines;
}

}  // namespace topics::algebra
