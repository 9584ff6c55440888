// The first million digits of famous constants, to look at and to search.

#include <algorithm>

#include "calculators/frame/calculator.h"
#include "calculators/frame/shared_routines.h"
#include "numbers/mp/constants.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr int kMostHits = 32'001;

/// A table starts with the constant's whole part, so an index into it is the number of a decimal place.
std::string loadTable(std::string_view name) { return platform::join(ziffernladen(name), ""); }

void showDigits(TRechenkontext& k, std::string_view table, std::string_view constant) {
  if (k.eingabe1ganz() < 1 || k.eingabe1ganz() > 999'800) k.eingabe1setzen(1);
  k.checkpoint();
  const std::string window = loadTable(table).substr(k.eingabe1ganz() - 1, 1000);
  k.ausgabezeile("1000 Ziffern von {}", constant);
  for (std::size_t at = 0; at < window.size(); at += 20) {
    if (at % 500 == 0) k.ausgabeleerzeile();
    k.ausgabezeile("{} {}", window.substr(at, 10), window.substr(at + 10, 10));
  }
}

/// Searches one table, and counts the hits of all its passes.
class TableSearch {
 public:
  TableSearch(TRechenkontext& k, std::string_view table, std::string pattern)
      : k_(k), pattern_(std::move(pattern)), text_(pattern_.size() >= 2 ? loadTable(table) : "") {}

  /// Lists each place, counted from `firstPlace`, with the character after the match.
  void forwards(int firstPlace) {
    forEachHit(pattern_, [&](std::size_t at) {
      k_.ausgabezeile(" {}\t{}", at + firstPlace, text_.substr(at + pattern_.size(), 1));
    });
  }

  void backwards() {
    std::u32string letters = platform::toUtf32(pattern_);
    std::ranges::reverse(letters);
    const std::string reversed = platform::toUtf8(letters);
    k_.ausgabeleerzeile();
    k_.ausgabezeile("Rückwärtssuche");
    k_.ausgabezeile("Wort {} findet man ab", reversed);
    k_.ausgabezeile(" Stelle");
    forEachHit(reversed, [&](std::size_t at) { k_.ausgabezeile(" {}", at); });
  }

  void summarise(std::string_view noun) const {
    k_.ausgabezeile(hits_ > 0 ? base::anzahltext(hits_, "Stelle", "Stellen") + " gefunden!"
                              : fmt::format("{} nicht gefunden!", noun));
  }

 private:
  void forEachHit(const std::string& pattern, auto report) {
    if (text_.empty()) return;
    for (std::size_t at = text_.find(pattern); at != text_.npos; at = text_.find(pattern, at + 1)) {
      if (hits_ == kMostHits || !k_.rechnungaktiv()) return;
      ++hits_;
      report(at);
    }
  }

  TRechenkontext& k_;
  std::string pattern_;
  std::string text_;
  int hits_ = 0;
};

void searchDigits(TRechenkontext& k, std::string_view table, int firstPlace = 0) {
  const std::string digits = platform::trim(k.text(1));
  k.ausgabeleerzeile();
  k.ausgabezeile("Ziffernfolge {} findet man ab", digits);
  k.ausgabezeile(" Stelle\tnächste Ziffer");
  TableSearch search(k, table, digits);
  search.forwards(firstPlace);
  search.summarise("Ziffernfolge");
}

void searchWord(TRechenkontext& k, std::string_view table) {
  k.setText(1, platform::toUpper(platform::trim(k.text(1))));
  k.ausgabeleerzeile();
  k.ausgabezeile("Wort {} findet man ab", k.text(1));
  k.ausgabezeile(" Stelle\tnächster Buchstabe");
  TableSearch search(k, table, k.text(1));
  search.forwards(0);
  if (k.rechnungaktiv()) search.backwards();
  search.summarise("Wort");
}

void computeE(TRechenkontext& k) {
  constexpr int kGuardDigits = 20;
  constexpr int kLineLength = 25;
  const int count = k.eingabe1begrenzt(100, 100'000);
  const std::string decimals = numbers::scaledE(numbers::power(10, count + kGuardDigits)).toString().substr(1, count);
  k.ausgabezeile("2,");
  for (int at = 0; at <= count; at += kLineLength) k.ausgabezeile(decimals.substr(at, kLineLength));
}

const Registration registration{
    {23, [](TRechenkontext& k) { showDigits(k, "xpi", "PI"); }},
    {29, [](TRechenkontext& k) { showDigits(k, "xe", "e"); }},
    {30, [](TRechenkontext& k) { showDigits(k, "xw2", "Wurzel 2"); }},
    {31, [](TRechenkontext& k) { showDigits(k, "xgolden", "phi"); }},
    {545, [](TRechenkontext& k) { showDigits(k, "xw3", "Wurzel 3"); }},
    {548, [](TRechenkontext& k) { showDigits(k, "xw5", "Wurzel 5"); }},
    {376, [](TRechenkontext& k) { searchWord(k, "xpicode"); }},
    {377, [](TRechenkontext& k) { searchWord(k, "xecode"); }},
    {378, [](TRechenkontext& k) { searchDigits(k, "xpi"); }},
    {379, [](TRechenkontext& k) { searchDigits(k, "xe"); }},
    {380, [](TRechenkontext& k) { searchDigits(k, "xgolden"); }},
    {381, [](TRechenkontext& k) { searchDigits(k, "xw2"); }},
    {529, [](TRechenkontext& k) { searchDigits(k, "xw3"); }},
    {549, [](TRechenkontext& k) { searchDigits(k, "xw5"); }},
    {531, [](TRechenkontext& k) { searchDigits(k, "xpidual", 1); }},  // this table lacks the whole part
    {577, computeE},
};

}  // namespace
}  // namespace calculators
