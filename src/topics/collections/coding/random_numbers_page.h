#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"

namespace topics::collections {

/// Random numbers of twelve distributions: a sample of up to 50000, listed on request, drawn in the order of drawing
/// and as a histogram of 41 classes.
class RandomNumbersPage : public base::Page {
 public:
  explicit RandomNumbersPage(base::PageWindow& window);

 private:
  void Lz1Click();  ///< The parameters of the chosen distribution.
  void B8Click();   ///< Corrects the parameters, draws the sample, lists and plots it.
  void Pz1Paint();  ///< The values in the order of drawing.
  void Pz2Paint();  ///< The histogram.
  platform::Lines resultLines() const;

  std::vector<long double> sample_;
  long double smallest_ = 0;
  long double largest_ = 0;

  ui::SidePanel P4{*this, ui::dockLeft(270)};
  ui::ListBox Lz1{P4,
                  "Zufallszahlen",
                  {"Normalverteilung", "Gleichverteilung", "Gamma-Verteilung", "Exponentialverteilung",
                   "Beta-Verteilung", "t-Verteilung", "inverse Gaußverteilung", "Poisson-Verteilung",
                   "Binomialverteilung", "negative Binomialverteilung", "Weibull-Verteilung", "chi²-Verteilung"},
                  [this] { Lz1Click(); },
                  ui::height(200)};
  ui::SpinEdit Rz1{P4, "Anzahl", {.min = 1000, .max = 50000, .value = 5000, .step = 1000}, {}, ui::width(90)};
  ui::Label L110{P4, "Parameter", ui::bold()};
  ui::Edit E26{P4, "Erwartungswert", "2", ui::width(90) | ui::name("Parameter 1")};
  ui::Edit E21{P4, "Standardabweichung", "1", ui::width(90) | ui::name("Parameter 2")};
  ui::DefaultButton B8{P4, "Berechnen", [this] { B8Click(); }, ui::width(140)};
  ui::CheckBox CB3{P4, "Zahlen anzeigen"};
  ui::ListBox lz2{P4, ui::grow() | ui::name("Zahlen")};
  ui::Panel P99{*this, ui::dockClient()};
  ui::PaintBox Pz1{P99, [this] { Pz1Paint(); }, ui::dockTop() | ui::name("Folge der Zufallszahlen")};
  ui::PaintBox Pz2{P99, [this] { Pz2Paint(); }, ui::dockClient() | ui::name("Histogramm")};
};

}  // namespace topics::collections
