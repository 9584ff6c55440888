#pragma once

#include <optional>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/collections/coding/triangle_construction.h"

namespace topics::collections {

/// The triangle construction: three given pieces of a triangle, all its measures, and the construction with ruler
/// and compass drawn one element a second, each with its line of description.
class TrianglePage : public base::Page {
 public:
  explicit TrianglePage(base::PageWindow& window);

 private:
  void RG4Click();     ///< Another choice of pieces: their captions and example values, and the calculation.
  void D21C();         ///< "Berechnung": the measures, then the construction from its beginning.
  void Timer2Timer();  ///< The next element of the construction.
  void BildPaint();    ///< The elements drawn so far.
  bool stopConstruction();
  GivenPieces given() const { return static_cast<GivenPieces>(RG4.index() + 1); }
  void showMeasures();
  void describe(const ConstructionStep& step);
  void drawElement(ui::Canvas& canvas, const ConstructionStep& step) const;

  std::vector<std::string> dreitext_;  ///< the description of each element, by its number
  std::vector<std::string> drkon_;     ///< six lines a choice: three captions, three example values
  std::optional<Triangle> triangle_;
  std::vector<ConstructionStep> steps_;
  std::size_t shown_ = 0;  ///< steps drawn so far
  bool started_ = false;   ///< the first tick after "Berechnung" has passed
  bool refused_ = false;   ///< a field held no number: nothing to say about a triangle
  int extension_ = 0;      ///< pixels that the parallel reaches further right, from the first two-solution case on

  ui::Column P1{*this, ui::dockLeft(230) | ui::padding(8)};
  ui::Label L79{P1, "Gegebene Stücke", ui::bold()};
  // Each of the three fields takes a side, an angle, a radius or a height, as the choice of pieces names it; up to
  // 10^150, so that the area, which grows with the square of a side, stays within the doubles.
  ui::Edit L45{P1, "Seite a", "3", ui::width(120) | ui::takesNumberAbove(0, 1e150)};
  ui::Edit L46{P1, "Seite b", "4", ui::width(120) | ui::takesNumberAbove(0, 1e150)};
  ui::Edit L47{P1, "Seite c", "5", ui::width(120) | ui::takesNumberAbove(0, 1e150)};
  ui::RadioGroup RG4{P1,
                     "gegebene Stücke",
                     {"a, b, c", "c, alpha, b", "c, alpha, beta", "c, alpha, a", "c, alpha, R", "c, alpha, r",
                      "c, a, hc", "c, alpha, hc", "c, R, hc", "hc, alpha, beta"},
                     0,
                     [this] { RG4Click(); }};
  ui::Button D21{P1, "Berechnung", [this] { D21C(); }, ui::width(120)};

  ui::Row P2{*this, ui::dockTop() | ui::padding(6) | ui::background(ui::Color::fromBgr(15790320))};
  ui::Column C1{P2, ui::width(110)};
  ui::Label H1{C1, "Dreiecksseiten", ui::bold()};
  ui::Label L21{C1, "-"};
  ui::Label L40{C1, "-"};
  ui::Label L41{C1, "-"};
  ui::Column C2{P2, ui::width(110)};
  ui::Label H2{C2, "Winkel", ui::bold()};
  ui::Label L22{C2, "-"};
  ui::Label l23{C2, "-"};
  ui::Label L48{C2, "-"};
  ui::Column C3{P2, ui::width(110)};
  ui::Label H3{C3, "Höhen ", ui::bold()};
  ui::Label L51{C3, "-"};
  ui::Label L52{C3, "-"};
  ui::Label L53{C3, "-"};
  ui::Column C4{P2, ui::width(110)};
  ui::Label H4{C4, "Umfang ", ui::bold()};
  ui::Label L49{C4, "-"};
  ui::Label H5{C4, "Flächeninhalt", ui::bold()};
  ui::Label L39{C4, "-"};
  ui::Column C5{P2, ui::width(110)};
  ui::Label H6{C5, "Umkreisradius", ui::bold()};
  ui::Label L50{C5, "-"};
  ui::Label H7{C5, "Inkreisradius", ui::bold()};
  ui::Label L89{C5, "-"};

  ui::Column P3{*this, ui::dockRight(300) | ui::padding(6)};
  ui::Label H8{P3, " Konstruktionsbeschreibung", ui::bold()};
  ui::Memo Me3{P3, ui::grow() | ui::readOnly()};

  ui::PaintBox Bild{*this, [this] { BildPaint(); }, ui::dockClient() | ui::name("Dreieckskonstruktion")};
  ui::Timer Timer2{window(), [this] { Timer2Timer(); }};
};

}  // namespace topics::collections
