#include "topics/recreation/recreations/illusions_page.h"

#include <algorithm>

#include "base/globals.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {

IllusionsPage::IllusionsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB15));
  onRepaint = [this] { PB15.invalidate(); };
  rx8.setDecimals(1);
  rx8.setValue(25);
  Timer1.stop();
  names_ = base::textlisteladen("optik");
  names_.resize(std::min<std::size_t>(names_.size(), kIllusionCount));
  LB8.setItems(names_);
  const int wanted = base::unterwahl;
  const bool preselected = wanted > 0 && wanted < std::ssize(names_);
  // The caption of an illusion chooses it, also that of the first, which no sub-index can tell from the default.
  if (!base::selectMenuItem(LB8)) LB8.setIndex(preselected ? LB8.indexOf(names_[wanted]) : 0);
  PB15.onMouseDown = [this](const ui::MouseEvent& event) { PB15MD(event); };
  PB15.onMouseMove = [this](const ui::MouseEvent& event) { PB15MM(event); };
  PB15.onMouseUp = [this](const ui::MouseEvent& event) { PB15MU(event); };
}

int IllusionsPage::illusion() const {
  if (LB8.index() < 0) return -1;
  const auto found = std::ranges::find(names_, LB8.currentItem());
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

void IllusionsPage::showControls(int k) {
  const IllusionControls controls = controlsOf(k);
  const bool animated = controls == IllusionControls::Animation || controls == IllusionControls::Both;
  const bool switched = controls == IllusionControls::Switch || controls == IllusionControls::Both;
  if (!animated) Timer1.stop();
  rx8.setEnabled(animated);
  D10.setEnabled(animated);
  d11.setEnabled(switched);
  L61.setVisible(k == 3);
  L46.setVisible(k == 17);
}

void IllusionsPage::PB15P(ui::Canvas& canvas) {
  const int k = illusion();
  if (k >= 0) {
    if (LB8.index() != letzteauswahl) {
      state_.phase = 0;
      letzteauswahl = LB8.index();
    }
    window().setTitle("Optische Täuschung: " + LB8.currentItem());
    showControls(k);
    drawIllusion(canvas, k, state_);
  }
  if (!Timer1.running()) D10.setCaption("Simulation starten");
}

void IllusionsPage::D10C() {
  if (Timer1.running()) {
    Timer1.stop();
    D10.setCaption("Simulation starten");
  } else {
    Timer1.start(platform::roundToInt(rx8.value()));
    D10.setCaption("Stopp");
  }
}

void IllusionsPage::rx8Change() {
  if (Timer1.running()) Timer1.setInterval(platform::roundToInt(rx8.value()));
}

void IllusionsPage::d11C() {
  ++state_.phase;
  PB15.invalidate();
}

void IllusionsPage::Timer1Timer() {
  animateIllusion(illusion(), state_);
  PB15.repaint();
}

void IllusionsPage::PB15MD(const ui::MouseEvent& event) {
  if (!draggable(illusion())) return;
  zugstart = event.x;
  streifenziehen = true;
}

void IllusionsPage::PB15MM(const ui::MouseEvent& event) {
  if (!streifenziehen) return;
  state_.offset = event.x - zugstart;
  PB15.invalidate();
}

void IllusionsPage::PB15MU(const ui::MouseEvent& event) {
  if (!streifenziehen) return;
  state_.offset = event.x - zugstart;
  streifenziehen = false;
  PB15.invalidate();
}

const base::PageRegistration<IllusionsPage> registration(
    {.program = Taform1::kProgram, .page = 8, .title = "Optische Täuschungen", .helpContext = 699});

}  // namespace topics::recreation
