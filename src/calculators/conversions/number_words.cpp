// Numbers in words.

#include "numbers/words/number_words.h"

#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

using Language = std::string (*)(int);

constexpr int kLargestNumber = 999'999'999;

Language languageNamed(std::string_view name) {
  if (name.starts_with('e')) return numbers::zahlwortenglisch;
  if (name.starts_with('f')) return numbers::zahlwortfranzoesisch;
  if (name.starts_with('i')) return numbers::zahlwortitalienisch;
  if (name.starts_with('s')) return numbers::zahlwortspanisch;
  return numbers::zahlwortdeutsch;
}

void wordsWithoutLetter(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 10'000'000);
  const std::string letter = platform::characters(k.text(2), 0, 1);
  if (letter.empty()) return k.ausgabefehlt(2);
  constexpr std::string_view kInitials = "defis";
  if (k.isEmpty(3) || kInitials.find(k.text(3)[0]) == kInitials.npos) k.setText(3, "deutsch");  // as any other
  const Language wordFor = languageNamed(k.text(3));
  for (int n = first, wanted = 21; wanted > 0 && n <= kLargestNumber; ++n) {
    if (n % 100 == 0) {
      k.progress = std::to_string(n);
      k.checkpoint();
    }
    const std::string word = wordFor(n);
    if (platform::contains(word, letter)) continue;
    k.ausgabeganz(n);
    k.ausgabezeile(word);
    --wanted;
  }
}

/// Lists 101 numbers, each followed by what `showWords` writes.
void wordRun(TRechenkontext& k, auto showWords) {
  const int first = k.eingabe1begrenzt(1, kLargestNumber);
  for (int n = first; n <= first + 100; ++n) {
    k.ausgabeganz(n);
    showWords(n);
  }
}

template <Language wordFor>
void wordsInOneLine(TRechenkontext& k) {
  wordRun(k, [&](int n) { k.ausgabezeile(wordFor(n)); });
}

void tensBeforeUnits(TRechenkontext& k) {
  wordRun(k, [&](int n) {
    for (const std::string& part : platform::splitWords(numbers::zahlwortzwanzigeins(n))) k.ausgabeeingerueckt(part);
  });
}

const Registration registration{
    {235, wordsWithoutLetter, {.input3 = "Sprache"}},
    {526, wordsInOneLine<numbers::zahlwortplattdeutsch>},
    {527, wordsInOneLine<numbers::ziffernsilben>},
    {530, tensBeforeUnits},
};

}  // namespace
}  // namespace calculators
