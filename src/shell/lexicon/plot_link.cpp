#include "shell/lexicon/plot_link.h"

#include <numbers>

#include "base/globals.h"
#include "base/plot_list.h"
#include "base/surface_request.h"
#include "platform/text.h"
#include "terms/term_state.h"

namespace shell {
namespace {

constexpr int kPlotWindow = 4;
constexpr int kSurfaceWindow = 89;
constexpr int kXSlot = 6;
constexpr int kYSlot = 7;
constexpr int kRadiusSlot = 8;
constexpr double kStep = 0.01;

bool skip(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

/// A curve whose parameter runs from -`halfTurns`·π to π.
void addCurve(std::string_view tag, int halfTurns) {
  base::zeichenlistetext(tag);
  base::zeichenlistetext(" ");
  for (const double value : {-halfTurns * std::numbers::pi, std::numbers::pi, kStep, 0.0, 0.0}) {
    base::zeichenlistezahl(value);
  }
  terms::termspeicher.P = 1;
}

void addParametricCurve(std::string_view data) {
  const std::size_t bar = data.find('|');
  terms::termspeicher.terme[kXSlot] = data.substr(0, bar);
  terms::termspeicher.terme[kYSlot] = data.substr(bar + 1);
  addCurve("#K", 1);
}

void addPolarCurve(std::string_view data) {
  const bool withCompanion = skip(data, '~');
  int halfTurns = 1;
  if (skip(data, ';') && !data.empty()) {
    halfTurns = data.front() - '0';
    data.remove_prefix(1);
  }
  terms::termspeicher.terme[kRadiusSlot] = platform::trim(data);
  addCurve("#P", halfTurns);
  if (withCompanion) addCurve("#W", halfTurns);
}

CaptionEntry program(int number) { return {"", number, base::kNoPreselection, base::kNoPreselection}; }

}  // namespace

CaptionEntry preparePlot(std::string_view data) {
  if (data.starts_with('D') || data.starts_with('K')) {
    base::surfaceRequest = {std::string(data.substr(1)), data.starts_with('K')};
    return program(kSurfaceWindow);
  }
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (!skip(data, '~')) {
    for (const std::string& term : platform::split(data, ';')) base::zeichenlistefunktion(term);
  } else if (skip(data, 'k')) {
    addParametricCurve(data);
  } else {
    addPolarCurve(data);
  }
  return program(kPlotWindow);
}

}  // namespace shell
