#include "topics/simulations/mixed_topics/long_number_names_page.h"

#include <string>
#include <vector>

#include "platform/random.h"
#include "topics/simulations/mixed_topics/long_number_names.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr std::size_t kMaxDigits = 300;

}  // namespace

LongNumberNamesPage::LongNumberNamesPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { zD1C(); };
  zD1C();
}

void LongNumberNamesPage::zD1C() {
  std::string text = zMe2.text();
  const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  while (!text.empty() && blank(text.front())) text.erase(0, 1);
  zMe1.clear();  // a refused number leaves no name of the last one
  if (text.empty()) {
    zL1.setCaption("Bitte geben Sie eine Zahl ein.");
    return;
  }
  std::vector<int> digits;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      zL1.setCaption("Die Zahl darf nur aus den Ziffern 0 bis 9 bestehen.");
      return;
    }
    digits.push_back(c - '0');
  }
  if (digits.size() > kMaxDigits) {
    zL1.setCaption("Die Zahl darf höchstens 300 Ziffern haben.");
    return;
  }
  zL1.setCaption("");
  std::string words;
  for (const std::string& line : zahlnamenliste(digits, !zCB1.checked(), CheckBox1.checked())) words += line + " ";
  zMe1.setText(words);
}

void LongNumberNamesPage::zS1C() {
  const int length = platform::randomBelow(kMaxDigits + 1);
  if (length == 0) return;
  std::string digits;
  for (int n = 0; n < length; ++n) digits += static_cast<char>('0' + platform::randomBelow(10));
  zMe2.setText(digits);
  zD1C();
}

const base::PageRegistration<LongNumberNamesPage> registration({.program = Tpformx11::kProgram,
                                                                .page = Tpformx11::kLongNumberNames,
                                                                .title = "Lange Zahlnamen",
                                                                .helpContext = 849});

}  // namespace topics::simulations
