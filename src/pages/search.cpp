#include "pages/search.h"

#include <algorithm>

#include "pages/page_store.h"
#include "platform/text.h"

namespace pages {
namespace {

/// The spellings of "ä", "ö", "ü" and "ß" in UTF-8, and what each becomes.
constexpr std::pair<std::string_view, std::string_view> kUmlauts[] = {
    {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}, {"ß", "ss"},
};

constexpr char kUmlautLead = '\xC3';  // the first byte of each of them

bool isTranscribed(char vowel) { return platform::contains("aouAOU", std::string_view(&vowel, 1)); }

/// `ohneUmlaute`, and for each of its bytes where in the text it comes from.
std::string plainSpelling(std::string_view text, std::vector<std::size_t>* origins) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t origin = i;
    const auto umlaut =
        text[i] != kUmlautLead ? std::end(kUmlauts) : std::ranges::find_if(kUmlauts, [&](const auto& entry) {
          return text.substr(i).starts_with(entry.first);
        });
    if (umlaut != std::end(kUmlauts)) {
      plain += umlaut->second;
      i += umlaut->first.size() - 1;
    } else if (!(text[i] == 'e' && i > 0 && isTranscribed(text[i - 1]))) {
      plain += text[i];
    }
    if (origins != nullptr) origins->resize(plain.size(), origin);
  }
  return plain;
}

auto holding(std::string_view word) {
  return [word, variant = suchvariante(word), plainWord = ohneUmlaute(word),
          plainVariant = ohneUmlaute(suchvariante(word))](const std::string& line) {
    if (platform::contains(line, word) || platform::contains(line, variant)) return true;
    const std::string plainLine = ohneUmlaute(line);
    return platform::contains(plainLine, plainWord) || platform::contains(plainLine, plainVariant);
  };
}

}  // namespace

std::string suchvariante(std::string_view word) {
  if (word.starts_with(' ')) return "<" + std::string(word.substr(1));
  return platform::withFirstCaseSwapped(word);
}

std::string ohneUmlaute(std::string_view word) { return plainSpelling(word, nullptr); }

std::string caselessSpelling(std::string_view text) { return ohneUmlaute(platform::germanSortKey(text)); }

std::optional<TextRange> findSpelling(std::string_view text, std::string_view word) {
  if (word.empty()) return std::nullopt;
  if (const std::size_t at = text.find(word); at != text.npos) return TextRange{at, word.size()};
  std::vector<std::size_t> origins;
  const std::string plain = plainSpelling(text, &origins);
  const std::string plainWord = ohneUmlaute(word);
  const std::size_t at = plainWord.empty() ? plain.npos : plain.find(plainWord);
  if (at == plain.npos) return std::nullopt;
  const std::size_t end = at + plainWord.size() < origins.size() ? origins[at + plainWord.size()] : text.size();
  return TextRange{origins[at], end - origins[at]};
}

bool containsWords(std::span<const std::string> lines, std::string_view first, std::string_view second) {
  const auto firstHit = std::ranges::find_if(lines, holding(first));
  return std::any_of(firstHit, lines.end(), holding(second));
}

std::vector<std::string> searchLexicon(PageStore& store, std::string_view first, std::string_view second) {
  std::vector<std::string> hits;
  for (int index = 0; index < store.size(); ++index) {
    if (containsWords(store.lines(index), first, second)) hits.push_back(store.keywords()[index]);
  }
  return hits;
}

}  // namespace pages
