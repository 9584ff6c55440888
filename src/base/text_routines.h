#pragma once

#include <array>
#include <string>
#include <string_view>

namespace base {

/// The part before the first tab; empty if there is no tab.
std::string textvortab(std::string_view text);
/// Removes everything up to and including the first tab, if there is one.
void textbistabloeschen(std::string& text);

/// Three numbers with single blanks between them; a field that is no number gives 0.
std::array<double, 3> dreiwertelesen(std::string_view line);

struct TwoRealsAndInteger {
  double a = 0;
  double b = 0;
  int n = 0;
};

TwoRealsAndInteger zweiwerteganzzahllesen(std::string_view line);

/// Replaces `from` until none is left, also where a replacement has formed a new one, so "  " by " " collapses any
/// run of blanks. If `to` itself contains `from`, each occurrence is replaced once. A text of 256 characters or more
/// stays as it is.
void textersetzen(std::string& text, std::string_view from, std::string_view to);
void zeichenersetzen(std::string& text, char from, char to);

/// In a term slot (1 to 10), turns every `letter` into X.
void termvariablezux(int slot, char letter);
/// The way back, which spares the X of "EXP".
void termxzuvariable(int slot, char letter);

/// The term tidied by the rule pairs of the text list "wverein".
std::string termumformen(std::string_view term);
/// The tidied derivative with respect to X; empty if the term cannot be differentiated.
std::string ableitungstext(std::string_view term);

}  // namespace base
