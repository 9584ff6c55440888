#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/birthplaces.h"

namespace topics::explanations {

/// A map of Europe with the birthplaces of mathematicians, or their countries, as circles sized by their count.
class BirthplacesPage : public base::Page {
 public:
  explicit BirthplacesPage(base::PageWindow& window);

 private:
  struct Placement;

  Placement placement() const;
  std::optional<Birthplace> selectedPlace() const;
  void PB3Paint();                          ///< Draws the map, the circles and the chosen place's persons.
  void PB3MM(const ui::MouseEvent& event);  ///< Chooses the place whose circle is under the mouse.
  void LB3Click();                          ///< Chooses the first place of the chosen person.
  void drawCountries(ui::Canvas& canvas, const Placement& p) const;
  void drawPlaces(ui::Canvas& canvas, const Placement& p);
  void drawMargins(ui::Canvas& canvas, const Placement& p) const;

  ui::Bitmap I4;                       ///< the map "s8"
  std::vector<Birthplace> countries_;  ///< the list "math2"

  ui::SidePanel P5{*this, ui::dockRight(217)};
  ui::Heading h1_{P5, "Geburtsorte / Mathematiker"};
  ui::ListBox LB1{P5, "", {}, [this] { PB3.invalidate(); }, ui::sorted() | ui::height(120) | ui::name("Geburtsorte")};
  ui::ListBox LB3{P5, "", {}, [this] { LB3Click(); }, ui::sorted() | ui::grow() | ui::name("Mathematiker")};
  ui::CheckBox CB2{P5, "Anzahl", true, [this] { PB3.invalidate(); }};
  ui::CheckBox CB3{P5, "Beschriftung", true, [this] { PB3.invalidate(); }};
  ui::RadioButton R7{P5, "Stadt", false, [this] { PB3.invalidate(); }};
  ui::RadioButton R6{P5, "Städte", true, [this] { PB3.invalidate(); }};
  ui::RadioButton R2{P5, "Länder", false, [this] { PB3.invalidate(); }};
  ui::Heading h2_{P5, "Mathematiker"};
  ui::Memo Me2{P5, "", ui::readOnly() | ui::height(76) | ui::name("Mathematiker des Ortes")};
  ui::PaintBox PB3{*this, [this] { PB3Paint(); }, ui::dockClient() | ui::name("Karte")};
};

}  // namespace topics::explanations
