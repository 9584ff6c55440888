// A tip of six numbers checked against the stored draws, random tips, and the frequency of each number in a range of
// years. The draws are simulated; the captions say so.

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/random.h"
#include "platform/ui/controls.h"
#include "topics/functions/curve_topics/lotto.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

constexpr const char* kCountTexts[] = {" Dreier", " Dreier mit Zusatzzahl", " Vierer", " Vierer mit Zusatzzahl",
                                       " Fünfer", " Fünfer mit Zusatzzahl", " Sechser"};

class LottoPage : public TopicPage {
 public:
  explicit LottoPage(base::PageWindow& window)
      : TopicPage(window, {.zoom = false}), draws_(lottoDraws(base::textlisteladen("zlotto"))) {
    onEnter = [this] { D4C(); };
    onRepaint = [this] { PB3.invalidate(); };
    window.setOutput(base::outputOf(PB3));
    for (ui::Image* image : {&I1, &I2, &I3, &I4, &I5, &I6}) base::nivratgifladen("s9", *image);
    LB3.setTabWidth(80);
    LB3.setHeader("Datum\tRichtige\tZiehung");
    onResize = [this] { P13.setHeight(std::max(150, height() - 270)); };
    D5C();
    D4C();
  }

 private:
  std::array<ui::Edit*, 6> tipFields() { return {&E6, &E7, &E8, &E9, &E10, &E11}; }
  void D4C();
  void D5C();
  void D6C();
  void lottotrefferanzeigen(const std::array<int, 8>& counts);

  const std::vector<LottoDraw> draws_;  // the list "zlotto", read once

  ui::Panel top_{*this, ui::dockTop(270)};
  ui::Column tip_{top_, ui::dockLeft(350)};
  ui::Heading tipHeading_{tip_, "Ihr Tipp"};
  ui::Row balls_{tip_};
  ui::Image I1{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  inline static const ui::Options kTipNumber = ui::takesWholeNumber(1, 49);
  ui::Edit E6{I1, "", "", ui::centered() | ui::width(34) | ui::name("Zahl 1") | kTipNumber | ui::messageName("Zahl 1")};
  ui::Image I2{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  ui::Edit E7{I2, "", "", ui::centered() | ui::width(34) | ui::name("Zahl 2") | kTipNumber | ui::messageName("Zahl 2")};
  ui::Image I3{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  ui::Edit E8{I3, "", "", ui::centered() | ui::width(34) | ui::name("Zahl 3") | kTipNumber | ui::messageName("Zahl 3")};
  ui::Image I4{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  ui::Edit E9{I4, "", "", ui::centered() | ui::width(34) | ui::name("Zahl 4") | kTipNumber | ui::messageName("Zahl 4")};
  ui::Image I5{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  ui::Edit E10{I5, "", "",
               ui::centered() | ui::width(34) | ui::name("Zahl 5") | kTipNumber | ui::messageName("Zahl 5")};
  ui::Image I6{balls_, ui::ImageFit::Stretch, ui::size(46, 46)};
  ui::Edit E11{I6, "", "",
               ui::centered() | ui::width(34) | ui::name("Zahl 6") | kTipNumber | ui::messageName("Zahl 6")};
  ui::Row buttons_{tip_};
  ui::DefaultButton D4{buttons_, "Auswertung", [this] { D4C(); }};
  ui::Button D5{buttons_, "Zufallstipp", [this] { D5C(); }};
  ui::Column results_{top_, ui::dockLeft(250)};
  ui::Heading counts_{results_, "Ergebnisse von 1955 bis Juni 2014\n(simulierte Ziehungen)"};
  ui::Label l26{results_, "0 Dreier"};
  ui::Label L26z{results_, "0 Dreier mit Zusatzzahl"};
  ui::Label L27{results_, "0 Vierer"};
  ui::Label L28{results_, "0 Vierer mit Zusatzzahl"};
  ui::Label L29{results_, "0 Fünfer"};
  ui::Label L30{results_, "0 Fünfer mit Zusatzzahl"};
  ui::Label L31{results_, "0 Sechser"};
  ui::ListBox LB3{top_, "", ui::dockClient() | ui::name("Treffer")};
  ui::Panel P13{*this, ui::dockClient()};
  ui::Row P14{P13, ui::dockBottom()};
  inline static const ui::Options kYear = ui::takesWholeNumber(1, 9999);
  ui::Edit E12{P14, "Statistische Auswertung von", "1955", ui::width(60) | kYear | ui::messageName("Jahr von")};
  ui::Edit E13{P14, "bis", "2014", ui::width(60) | kYear | ui::messageName("Jahr bis")};
  ui::CheckBox C11{P14, "mit Zusatzzahlen", false, [this] { D6C(); }};
  ui::CheckBox CB12{P14, "Sortieren", false, [this] { D6C(); }};
  ui::Button D6{P14, "Auswertung", [this] { D6C(); }, ui::name("Statistik")};
  ui::Label K2{P14, ""};
  ui::PaintBox PB3{P13, [this] { D6C(); }, ui::dockClient() | ui::name("Häufigkeiten")};
};

void LottoPage::lottotrefferanzeigen(const std::array<int, 8>& counts) {
  // Six right numbers always count as "Sechser"; there is no "Sechser mit Zusatzzahl".
  const std::array<int, 7> shown = {
      counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6] + counts[7]};
  std::array<ui::Label*, 7> labels = {&l26, &L26z, &L27, &L28, &L29, &L30, &L31};
  for (int i = 0; i < 7; ++i) labels[i]->setCaption(std::to_string(shown[i]) + kCountTexts[i]);
}

void LottoPage::D4C() {
  // A refused number leaves no hits of the last tip on screen.
  LB3.clear();
  lottotrefferanzeigen({});
  std::array<int, 6> tip{};
  for (int i = 0; i < 6; ++i) tip[i] = static_cast<int>(base::readWholeNumber(*tipFields()[i]));
  std::sort(tip.begin(), tip.end());
  const TipEvaluation evaluation = evaluateTip(tip, draws_);
  LB3.setItems(evaluation.lines);
  lottotrefferanzeigen(evaluation.counts);
}

void LottoPage::D5C() {
  std::array<int, 6> tip{};
  for (int i = 0; i < 6; ++i) {
    int number = 0;
    do number = 1 + platform::randomBelow(49);
    while (std::find(tip.begin(), tip.begin() + i, number) != tip.begin() + i);
    tip[i] = number;
    tipFields()[i]->setText(std::to_string(number));
  }
}

void LottoPage::D6C() {
  PB3.canvas().clear();  // a refused year leaves no chart of the last one
  const int from = static_cast<int>(base::readWholeNumber(E12)), to = static_cast<int>(base::readWholeNumber(E13));
  const Frequencies chart = frequencies(draws_, from, to, C11.checked(), CB12.checked());
  ui::Canvas& canvas = PB3.canvas();
  canvas.reset();
  canvas.clear();
  const int width = canvas.width(), height = canvas.height();
  const int cw = std::max(1, (width - 60) / 49), available = std::max(0, height - 60);
  canvas.font.size = cw < 18 ? 7 : 9;
  const int m = *std::max_element(chart.count.begin(), chart.count.end());
  for (int k = 1; k <= 49; ++k) {
    const int x = k * cw + 30;
    canvas.brush = ui::Color(255 - 5 * k, 255 - 5 * k, 5 * k);
    const double bar = m > 0 ? static_cast<double>(chart.count[k - 1]) / m * available : 0;
    canvas.rectangle(x, height - 40, x + cw, platform::roundClamped(height - 40 - bar));
    canvas.brush = ui::Brush::clear();
    const std::string number = std::to_string(chart.order[k - 1]);
    canvas.textOut(x + cw / 2 - canvas.textWidth(number) / 2, height - 36, number);
  }
  canvas.font.angle = 90;
  for (int k = 1; k <= 49; ++k) canvas.textOut(k * cw + 30 + 2, height - 44, std::to_string(chart.count[k - 1]));
  canvas.font.angle = 0;
  K2.setCaption(std::to_string(chart.draws) + " simulierte Ziehungen");
}

const base::PageRegistration<LottoPage> registration(
    {.program = Tphy1::kProgram, .page = 3, .title = "Lottoauswertung", .helpContext = 202});

}  // namespace
}  // namespace topics::functions
