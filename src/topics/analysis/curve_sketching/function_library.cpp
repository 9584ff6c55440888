#include "topics/analysis/curve_sketching/function_library.h"

#include <algorithm>

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/user_files.h"
#include "platform/format.h"

namespace topics::analysis {
namespace {

constexpr platform::FileLimits kLimits{.bytes = 4 << 20, .lines = 100000, .lineLength = 4096};

std::string headerOf(int k) { return fmt::format("[{}]", k); }

std::string libraryPath() { return base::nutzerordner + "mbib.c00"; }

bool isHeader(const std::string& line) {
  for (int k = 0; k < kLibrarySections; ++k) {
    if (line == headerOf(k)) return true;
  }
  return false;
}

/// A line that begins with "[" starts a section, and only the sections of the tabs exist.
std::string headerFault(std::size_t, const std::string& line) {
  if (!line.starts_with('[') || isHeader(line)) return {};
  return fmt::format("„{}“ ist keiner der Abschnitte [0] bis [{}]", platform::characters(line, 0, 40),
                     kLibrarySections - 1);
}

std::string libraryFlaw(const platform::Lines& lines) {
  return lines.empty() || isHeader(lines.front()) ? "" : "Vor dem ersten Abschnitt stehen Terme.";
}

}  // namespace

int FunctionLibrary::header(int k) const {
  const auto at = std::find(lines_.begin(), lines_.end(), headerOf(k));
  return at == lines_.end() ? -1 : static_cast<int>(at - lines_.begin());
}

std::size_t FunctionLibrary::endOf(std::size_t at) const {
  std::size_t end = at + 1;
  while (end < lines_.size() && !lines_[end].starts_with('[')) ++end;
  return end;
}

platform::Lines FunctionLibrary::section(int k) const {
  const int at = header(k);
  if (at < 0) return {};
  platform::Lines terms(lines_.begin() + at + 1, lines_.begin() + static_cast<std::ptrdiff_t>(endOf(at)));
  for (std::string& term : terms) {
    if (term.empty()) term = " ";
  }
  return terms;
}

bool FunctionLibrary::add(int k, const std::string& term) {
  if (term.empty()) return false;
  const platform::Lines terms = section(k);
  if (std::find(terms.begin(), terms.end(), term) != terms.end()) return false;
  if (const int at = header(k); at >= 0) {
    lines_.insert(lines_.begin() + at + 1, term);
  } else {
    lines_.push_back(headerOf(k));
    lines_.push_back(term);
  }
  return true;
}

bool FunctionLibrary::remove(int k, const std::string& term) {
  const int at = header(k);
  if (at < 0) return false;
  const auto begin = lines_.begin() + at + 1, end = lines_.begin() + static_cast<std::ptrdiff_t>(endOf(at));
  const auto found =
      std::find_if(begin, end, [&](const std::string& line) { return line == term || (line.empty() && term == " "); });
  if (found == end) return false;
  lines_.erase(found);
  return true;
}

bool FunctionLibrary::remember(const std::string& term) {
  if (term.empty()) return false;
  int at = header(0);
  if (at < 0) {
    lines_.insert(lines_.begin(), headerOf(0));
    at = 0;
  }
  if (static_cast<std::size_t>(at) + 1 < lines_.size() && lines_[at + 1] == term) return false;
  lines_.insert(lines_.begin() + at + 1, term);
  if (endOf(at) - at - 1 > kRecentFunctions) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(endOf(at)) - 1);
  return true;
}

FunctionLibrary loadFunctionLibrary() {
  return FunctionLibrary(base::userListOrDelivered("mbib", kLimits, "Es gilt die mitgelieferte Funktionsbibliothek.",
                                                   headerFault, libraryFlaw));
}

void saveFunctionLibrary(const FunctionLibrary& library) {
  base::saveUserList(libraryPath(), library.lines(), kLimits, headerFault, libraryFlaw);
}

}  // namespace topics::analysis
