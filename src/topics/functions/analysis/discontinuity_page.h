#pragma once

#include "platform/ui/controls.h"
#include "topics/functions/analysis/analysis_page.h"

namespace topics::functions {

/// The discontinuity of (a3·x³ + a2·x² + a1·x + a0) : (x + b) or : (x + b)² at x = -b: pole or gap, the limits from
/// both sides and the graph, redrawn at every change.
class DiscontinuityPage : public AnalysisPage {
 public:
  explicit DiscontinuityPage(base::PageWindow& window);

 private:
  /// Computes, sets the labels and draws on any canvas of the picture's size.
  void PB4Paintwmf(ui::Canvas& canvas);
  void CB5Click();  ///< The bracket of the formula, then the picture.

  ui::Panel P41{*this, ui::dockClient() | ui::background(ui::kWhite)};
  ui::PaintBox PB4{P41, [this] { PB4Paintwmf(PB4.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Unstetigkeit")};
  ui::Row P4{*this, ui::dockBottom() | ui::padding(8) | ui::spacing(24)};

  ui::Column function_{P4};
  ui::Heading L127{function_, "Gebrochenrationale Funktion"};
  ui::Table formula_{function_, 12};
  // The formula, with the value labels above their spin edits.
  ui::Label L128{formula_, "(", ui::fontSize(13) | ui::bold()};
  ui::Label L130{formula_, "0", ui::fontSize(13) | ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L136{formula_, "X³", ui::fontSize(13) | ui::bold()};
  ui::Label L131{formula_, "+1", ui::fontSize(13) | ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L137{formula_, "X²", ui::fontSize(13) | ui::bold()};
  ui::Label L132{formula_, "-1", ui::fontSize(13) | ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L138{formula_, "X", ui::fontSize(13) | ui::bold()};
  ui::Label L133{formula_, "+1", ui::fontSize(13) | ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L139{formula_, ") : (", ui::fontSize(13) | ui::bold()};
  ui::Label L140{formula_, "X", ui::fontSize(13) | ui::bold()};
  ui::Label L135{formula_, "-1", ui::fontSize(13) | ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L142{formula_, ")  = Y", ui::fontSize(13) | ui::bold()};
  ui::Spacer below1_{formula_};
  ui::RealSpinEdit T2{formula_,
                      "",
                      {.min = -4, .max = 4, .value = 0, .step = 0.1, .decimals = 1},
                      [this] { PB4.invalidate(); },
                      ui::width(64) | ui::name("a3")};
  ui::Spacer below2_{formula_};
  ui::RealSpinEdit T3{formula_,
                      "",
                      {.min = -4, .max = 4, .value = 1, .step = 0.1, .decimals = 1},
                      [this] { PB4.invalidate(); },
                      ui::width(64) | ui::name("a2")};
  ui::Spacer below3_{formula_};
  ui::RealSpinEdit T4{formula_,
                      "",
                      {.min = -4, .max = 4, .value = -1, .step = 0.1, .decimals = 1},
                      [this] { PB4.invalidate(); },
                      ui::width(64) | ui::name("a1")};
  ui::Spacer below4_{formula_};
  ui::RealSpinEdit T5{formula_,
                      "",
                      {.min = -4, .max = 4, .value = 1, .step = 0.1, .decimals = 1},
                      [this] { PB4.invalidate(); },
                      ui::width(64) | ui::name("a0")};
  ui::Spacer below5_{formula_};
  ui::Spacer below6_{formula_};
  ui::RealSpinEdit T7{formula_,
                      "",
                      {.min = -4, .max = 4, .value = -1, .step = 0.1, .decimals = 1},
                      [this] { PB4.invalidate(); },
                      ui::width(64) | ui::name("b")};
  ui::Row options_{function_, ui::spacing(16)};
  ui::CheckBox C15{options_, "Asymptoten, Hüllkurven", false, [this] { PB4.invalidate(); }};
  ui::CheckBox CB5{options_, "quadratischer Nenner", false, [this] { CB5Click(); }};
  ui::CheckBox CB7{options_, "Ableitung", false, [this] { CB5Click(); }};

  ui::Column finding_{P4};
  ui::Heading L134{finding_, "Unstetigkeitsstelle"};
  ui::Label L143{finding_, "", ui::fontSize(13) | ui::bold() | ui::name("Befund")};
  ui::Table limits_{finding_, 2};
  ui::Label L144{limits_, "lim f(x) ="};
  ui::Label L148{limits_, "", ui::bold() | ui::name("linksseitiger Grenzwert")};
  ui::Label L146{limits_, "x → 1-0", ui::name("von links")};
  ui::Spacer gap1_{limits_};
  ui::Label L149{limits_, "lim f(x) ="};
  ui::Label L153{limits_, "", ui::bold() | ui::name("rechtsseitiger Grenzwert")};
  ui::Label L151{limits_, "x → 1+0", ui::name("von rechts")};
  ui::Spacer gap2_{limits_};
};

}  // namespace topics::functions
