#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

class PageStore;

/// The word with the case of its first letter swapped, as `platform::withFirstCaseSwapped` does for umlauts too. A
/// leading blank becomes "<", so that the word is also found at the start of a cross-reference.
std::string suchvariante(std::string_view word);

/// The word as a search compares it besides: umlauts without their dots, "ae", "oe" and "ue" without their "e", and
/// "ß" as "ss". So "Möbius", "Moebius" and "Mobius" all become "Mobius".
std::string ohneUmlaute(std::string_view word);

/// The text as searches compare it that ignore the letter case: in small letters, without accents and umlauts, "ß" as
/// "ss", and "ae", "oe" and "ue" without their "e". So "Möbius", "MOEBIUS" and "mobius" all become "mobius".
std::string caselessSpelling(std::string_view text);

struct TextRange {
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// Where the word first stands in the text, as it is or else with or without umlauts.
std::optional<TextRange> findSpelling(std::string_view text, std::string_view word);

/// Whether a line holds `first` and, unless that is empty, the same or a later line holds `second`. Each word also
/// counts in its `suchvariante`, and with or without umlauts (`ohneUmlaute`).
bool containsWords(std::span<const std::string> lines, std::string_view first, std::string_view second);

/// The keywords of all pages that contain the words.
std::vector<std::string> searchLexicon(PageStore& store, std::string_view first, std::string_view second);

}  // namespace pages
