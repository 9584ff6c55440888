#include "topics/analysis/gallery/gallery_window.h"

#include <cmath>

#include "base/globals.h"
#include "base/list_loaders.h"
#include "base/pictures.h"
#include "base/text_routines.h"
#include "platform/text.h"

namespace topics::analysis {

TFabbild::TFabbild() : ToolWindow({.title = "Fraktalgalerie", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  setOutput(base::outputOf(I1));
  setCloseAction([this] { S6C(); });
  LB1.setVisibleFields(1);
  LB1.onClick = [this] {
    stopShow();
    LB1C();
  };
  I1.onClick = [this] {
    if (vollbild_) x2C();
  };
  S10.setChecked(true);
  bildlisteladen();
  LB1C();
  if (base::seitenwahl == kShowPage) S11C();
}

void TFabbild::bildlisteladen() {
  base::textlisteinlistbox(LB1, "xobjf");
  LB1.setIndex(0);
}

void TFabbild::show(const std::string& line, bool capitalize) {
  std::string title = base::textvortab(line);
  if (capitalize && !title.empty()) title = platform::toUpper(title.substr(0, 1)) + title.substr(1);
  std::string name = line;
  base::textbistabloeschen(name);
  title_.setCaption(title);
  if (vollbild_) L2.setCaption(title);
  base::drumeljpegladen(name, I1);
}

void TFabbild::LB1C() {
  if (LB1.index() >= 0) show(LB1.currentItem(), true);
}

void TFabbild::step(int by) {
  stopShow();
  const int next = LB1.index() + by;
  if (next < 0 || next >= LB1.count()) return;
  LB1.setIndex(next);
  LB1C();
}

int TFabbild::intervalMs() const { return static_cast<int>(std::lround(1000 * t1.value())); }

void TFabbild::stopShow() {
  Timer1.stop();
  S11.setChecked(false);
}

void TFabbild::S11C() {
  if (showRuns()) {
    stopShow();
    return;
  }
  bildanzahl_ = LB1.count();
  bildnummer_ = 1;
  P5.setVisible(false);
  S10.setChecked(false);
  S10.button.setGlyph(base::Glyph::PanelClosed);
  S11.setChecked(true);
  Timer1.setInterval(intervalMs());
}

void TFabbild::Timer1Timer() {
  if (bildanzahl_ <= 0) return;
  if (bildnummer_ > bildanzahl_) bildnummer_ = 1;
  // The slides run through the list from its first line, whichever entry is chosen.
  show(LB1.item(bildnummer_ - 1), false);
  ++bildnummer_;
}

void TFabbild::T1C() {
  if (showRuns()) Timer1.setInterval(intervalMs());
}

void TFabbild::x2C() {
  vollbild_ = !vollbild_;
  toolBar.setVisible(!vollbild_);
  P9.setVisible(!vollbild_);
  L2.setVisible(vollbild_);
  L2.setCaption(vollbild_ ? "" : title_.caption());
  setFullScreen(vollbild_);
  S5.setChecked(vollbild_);
}

void TFabbild::S2C() {
  stopShow();
  const bool open = !P5.visible();
  P5.setVisible(open);
  S10.setChecked(open);
  S10.button.setGlyph(open ? base::Glyph::PanelOpen : base::Glyph::PanelClosed);
}

void TFabbild::x4() {
  P10.setVisible(!P10.visible());
  S3.setChecked(P10.visible());
}

void TFabbild::S6C() {
  if (vollbild_) {
    x2C();
    return;
  }
  stopShow();
  I1.setVisible(true);
  close();
}

}  // namespace topics::analysis
