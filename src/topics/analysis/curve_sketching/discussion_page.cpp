#include "topics/analysis/curve_sketching/discussion_page.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"

namespace topics::analysis {
namespace {

constexpr std::string_view kRun = "Funktionsdiskussion";
constexpr std::string_view kStop = "Stopp";
/// Below this width three lists side by side would cut their lines.
constexpr int kRoomForThreeLists = 700;

platform::Lines selectedLines(const ui::ListBox& list) {
  platform::Lines lines;
  for (int i = 0; i < list.count(); ++i) {
    if (list.selected(i)) lines.push_back(list.item(i));
  }
  return lines;
}

}  // namespace

DiscussionPage::DiscussionPage(base::PageWindow& window) : EquationPage(window, DrawingOptions::Points::Shown, kRun) {
  protocolText = [this] { return disvor(); };
  stopComputation = [this] {
    if (running_) stopRequested_ = true;
    return running_;
  };
  // The function last drawn or discussed comes back; without one, a quotient with two poles, both extrema and a turning
  // point.
  const std::string& last = terms::termspeicher.terme[1];
  E13.setText(last.empty() ? "X^3/(X^2-1)" : last);
  // What a search could not decide is read whole.
  for (ui::ListBox* list : {&LB3, &LB4, &LB5}) list->setWrapsLines(true);
  P10.onResize = [this] { arrangeLists(); };
  arrangeLists();
  firstWork = [this] { B4C(); };
}

void DiscussionPage::arrangeLists() {
  const bool tabbed = P10.width() < kRoomForThreeLists;
  if (tabbed == listTabs_.visible()) return;
  const std::array<std::pair<ui::ListBox*, ui::TabPage*>, 3> places{
      {{&LB3, &zerosTab_}, {&LB4, &extremaTab_}, {&LB5, &turningsTab_}}};
  for (const auto& [list, tab] : places) {
    if (tabbed) {
      list->setParent(*tab);
    } else {
      list->setParent(lists_);
    }
  }
  lists_.setVisible(!tabbed);
  listTabs_.setVisible(tabbed);
}

bool DiscussionPage::keepGoing(double done) {
  L21.setCaption(fmt::format("Die Diskussion läuft: {} %", std::lround(done * 100)));
  return ui::processMessages() && !stopRequested_;
}

void DiscussionPage::B4C() {
  if (running_) {
    stopRequested_ = true;
    return;
  }
  // A refused entry leaves no discussion of the last function on screen.
  L21.setCaption("");
  for (ui::ListBox* list : {&LB3, &LB4, &LB5}) list->clear();
  readParameters();
  const Derivatives d = ablbest();
  if (platform::trim(E13.text()).empty())
    throw platform::ConversionError("Bitte geben Sie bei Funktion y einen Term ein.");
  const auto [from, to] = interval();
  running_ = true;
  stopRequested_ = false;
  D4.setCaption(kStop);
  const DiscussionRequest request{.f = E13.text(), .derivatives = d, .from = from, .to = to, .decimals = decimals()};
  CurveDiscussion result;
  try {
    result = discussCurve(request, [this](double done) { return keepGoing(done); });
  } catch (...) {
    running_ = false;
    D4.setCaption(kRun);
    throw;
  }
  running_ = false;
  D4.setCaption(kRun);
  show(result);
}

void DiscussionPage::show(const CurveDiscussion& result) {
  L21.setCaption(result.complete ? result.properties : result.properties + " (abgebrochen)");
  LB3.setItems(result.zeros);
  LB4.setItems(result.extrema);
  LB5.setItems(result.turnings);
}

void DiscussionPage::addToPlot(DiscussedPlot& plot) const {
  plot.results.lines = {LB3.items(), LB4.items(), LB5.items()};
  plot.results.selected = {selectedLines(LB3), selectedLines(LB4), selectedLines(LB5)};
}

platform::Lines DiscussionPage::disvor() const {
  platform::Lines lines = reportHead();
  // What the window says of symmetry and limits belongs to the report as much as the lists below it.
  if (const std::string properties = L21.caption(); !properties.empty()) lines.push_back(properties);
  lines.push_back(" ");
  for (const auto& [title, list] : {std::pair{"Nullstellen", &LB3}, {"Extrempunkte", &LB4}, {"Wendepunkte", &LB5}}) {
    lines.emplace_back(title);
    const platform::Lines items = list->items();
    lines.insert(lines.end(), items.begin(), items.end());
  }
  return lines;
}

const base::PageRegistration<DiscussionPage> registration(
    {.program = TFAnalysis::kProgram, .page = 2, .title = "Funktionsdiskussion", .helpContext = 784});

}  // namespace topics::analysis
