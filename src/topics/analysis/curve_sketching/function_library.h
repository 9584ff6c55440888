#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace topics::analysis {

/// The tabs of the function library, in order; the first holds the functions drawn last, newest first.
inline constexpr std::string_view kLibraryTabs[] = {
    "zuletzt bearbeitet", "ganzrational",    "gebrochenrational", "rational",      "Wurzelfunktion", "exponentiell",
    "logarithmisch",      "trigonometrisch", "hyperbolisch",      "zyklometrisch", "sonstige"};
inline constexpr int kLibrarySections = std::size(kLibraryTabs);
/// The section of the functions drawn last keeps so many.
inline constexpr int kRecentFunctions = 25;

/// The user's function library "mbib.c00": sections that begin with a line "[k]" (k = 0 … 10) and hold one term a line
/// up to the next line that begins with "[".
class FunctionLibrary {
 public:
  explicit FunctionLibrary(platform::Lines lines = {}) : lines_(std::move(lines)) {}

  const platform::Lines& lines() const { return lines_; }
  /// The terms of section k; an empty line reads as one blank.
  platform::Lines section(int k) const;
  /// Puts the term at the top of section k, unless it is there already. False if nothing changed.
  bool add(int k, const std::string& term);
  /// Deletes the first line of section k that equals the term. False if there is none.
  bool remove(int k, const std::string& term);
  /// Puts a term just drawn at the top of section 0, unless it is there already, and drops the oldest beyond
  /// `kRecentFunctions`. False if nothing changed.
  bool remember(const std::string& term);

 private:
  /// The index of the header of section k, or -1.
  int header(int k) const;
  /// The index after the last term of the section whose header is at `at`.
  std::size_t endOf(std::size_t at) const;

  platform::Lines lines_;
};

/// The library in the user's folder; the one that comes with the program where it is missing, and with one message
/// where it is damaged.
FunctionLibrary loadFunctionLibrary();
void saveFunctionLibrary(const FunctionLibrary& library);

}  // namespace topics::analysis
