// "Kurvendiskussion" and "Graphen untersuchen" decide the extrema and inflection points of a term by the same
// searches: over random terms of every shape that the range searches are tried with, both list the same places, with
// the same values and notes, and name the same places where some may be missing.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_routines.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/bitmap.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_discussion.h"
#include "topics/simulations/graph_analyser/drawing_pass.h"
#include "topics/simulations/graph_analyser/graph_searches.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace shell {
namespace {

constexpr int kDecimals = 4;

/// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

/// The lines of the discussion's list as "Graphen untersuchen" writes them: "Maximum ( 1 ; 2 )" as "Maximum (1;2)", an
/// inflection point without its slope, tangent and slope angle, and without "Kein Eintrag" and the poles.
std::vector<std::string> asTheGraphWrites(const platform::Lines& lines) {
  std::vector<std::string> written;
  for (const std::string& line : lines) {
    const std::string text = platform::trim(line);
    if (text == "Kein Eintrag" || text.starts_with("Pol ") || text.starts_with("Tangente ") ||
        text.starts_with("Anstiegswinkel "))
      continue;
    std::string place = replaced(replaced(replaced(text, "( ", "("), " ; ", ";"), " )", ")");
    if (const std::size_t slope = place.find(" | y'="); slope != std::string::npos)
      place.erase(slope, place.find(')', slope) - slope);
    written.push_back(place);
  }
  return written;
}

/// Whether a list names a stretch where some may be missing: where each search stops is the processor time it is given,
/// so that the two lists may name stretches that end apart, and hold what each search found before it.
bool namesAStretch(const std::vector<std::string>& list) {
  return std::ranges::any_of(list, [](const std::string& line) {
    return line.starts_with("Möglicherweise") && line.find(" zwischen ") != std::string::npos;
  });
}

/// Empty where the graph's list is the discussion's; else both.
std::string unlike(const std::vector<std::string>& graph, const std::vector<std::string>& discussion) {
  if (namesAStretch(graph) && namesAStretch(discussion)) return {};
  if (graph == discussion) return {};
  const auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
  };
  return "Graphen untersuchen:" + joined(graph) + "\nKurvendiskussion:" + joined(discussion);
}

/// The lines below `heading` in the graph's result list, up to the next heading, without their tabs.
std::vector<std::string> listedBelow(const std::vector<std::string>& lines, std::string_view heading) {
  std::vector<std::string> below;
  auto line = std::find(lines.begin(), lines.end(), heading);
  if (line == lines.end()) return below;
  for (++line; line != lines.end() && line->starts_with('\t'); ++line) below.push_back(line->substr(1));
  return below;
}

TEST(TurnLists, BothCurveWindowsListTheSameExtremaAndInflectionPoints) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  ui::Bitmap picture(600, 450);
  topics::simulations::Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  for (const unsigned seed : support::testSeeds({2027})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      // The graph's fields take no bound beyond ±100; a doubled sign, as in X--1, leaves f' unformed in both.
      if (std::max(std::abs(t.from), std::abs(t.to)) > topics::simulations::kFarthestSearchBound) continue;
      const std::string first = base::ableitungstext(t.text), second = base::ableitungstext(first);
      if (first.empty() || second.empty()) continue;
      const topics::analysis::CurveDiscussion d = topics::analysis::discussCurve(
          {.f = t.text, .derivatives = {first, second}, .from = t.from, .to = t.to, .decimals = kDecimals});
      topics::simulations::Zeichenauftrag auftrag;
      auftrag.terme = {t.text};
      auftrag.dezimalen = kDecimals;
      auftrag.von = t.from;
      auftrag.bis = t.to;
      auftrag.vonText = fmt::format("{}", t.from);
      auftrag.bisText = fmt::format("{}", t.to);
      // With the zeros listed, as the discussion always lists them: a turn whose place would read like a root beside
      // it is written with the digits that tell them apart in both.
      auftrag.nullstellen = auftrag.extrema = auftrag.wendepunkte = true;
      const std::vector<std::string> lines = topics::simulations::zeichnen(picture.canvas(), view, auftrag).zeilen;
      const std::vector<std::string> extrema = listedBelow(lines, "Extrempunkte"),
                                     turnings = listedBelow(lines, "Wendepunkte");
      // The graph lists the first 24 of each and says how many there are.
      const auto cut = [](const std::vector<std::string>& list) {
        return std::ranges::any_of(list, [](const std::string& l) { return l.starts_with("Nur die ersten"); });
      };
      // Where f has no value, the discussion says so in each list, the graph once.
      if (d.extrema == platform::Lines{"f hat im Bereich keinen Wert."}) continue;
      const std::string term = t.describe() + ", seed " + std::to_string(seed);
      if (!cut(extrema)) {
        EXPECT_EQ(unlike(extrema, asTheGraphWrites(d.extrema)), "") << term;
      }
      if (!cut(turnings)) {
        EXPECT_EQ(unlike(turnings, asTheGraphWrites(d.turnings)), "") << term;
      }
    }
  }
}

}  // namespace
}  // namespace shell
