#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// A function z = f(x, y) as a shaded surface on the left, and one of its first or second partial derivatives on the
/// right; either can go to the window of surfaces in space.
class SurfaceStudyPage : public CollectionPage {
 public:
  explicit SurfaceStudyPage(base::PageWindow& window);

  /// The surface of a term with the axes, in the view of the left picture.
  void d3zeichnenwmf(ui::Canvas& canvas, const std::string& term) const;

 private:
  void D1C();                                     ///< Both pictures with the terms of the fields.
  void D2C(const ui::Button& button);             ///< A derivative of f into the right field, and both pictures.
  void showInSpace(const ui::Edit& field) const;  ///< The term in the window of surfaces in space.
  void readInterval();
  void clearPictures();  ///< The interval into from_ and to_; throws platform::ConversionError.

  std::string leftTerm_, rightTerm_;  ///< the terms of the pictures as "Darstellung" last took them
  double from_ = -5, to_ = 5;         ///< and the interval of x and y

  ui::Panel P3{*this, ui::dockLeft()};  ///< half the width of the page, the right pane the other half
  ui::SidePanel P5{P3, ui::dockTop()};
  ui::Label L32{P5, "Flächenfunktion f(x,y) =", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Edit E10{P5,
               "",
               "SIN(1-X-SIN(Y))",
               {},
               ui::upperCase() | ui::name("f(x,y)") | ui::takesTerm() | ui::messageName("f(x,y)")};
  ui::Row interval_{P5};
  ui::Edit E12{interval_,
               "Intervall von",
               "-5",
               {},
               ui::width(50) | ui::takesNumber(-1e6, 1e6) | ui::messageName("Intervallanfang")};
  ui::Edit E13{
      interval_, "bis", "5", {}, ui::width(50) | ui::takesNumber(-1e6, 1e6) | ui::messageName("Intervallende")};
  ui::Row leftButtons_{P5};
  ui::Button D1{leftButtons_, "Darstellung", [this] { D1C(); }};
  ui::Button Button1{leftButtons_, "2.Darstellung", [this] { showInSpace(E10); }, ui::name("f im Raum")};
  ui::PaintBox PB4{P3, [this] { d3zeichnenwmf(PB4.canvas(), leftTerm_); }, ui::dockClient() | ui::name("Fläche f")};
  ui::Panel P44{*this, ui::dockClient()};
  ui::SidePanel P6{P44, ui::dockTop()};
  ui::Row heading_{P6};
  ui::Label L33{heading_, "Flächenfunktion", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L20{heading_, "", ui::bold() | ui::textColor(ui::theme::kHeading) | ui::name("Ableitung")};
  ui::Edit E11{P6,
               "",
               "",
               {},
               ui::upperCase() | ui::name("Ableitungsterm") | ui::takesTerm() | ui::mayBeEmpty() |
                   ui::messageName("Ableitungsterm")};
  ui::Row derivatives_{P6};
  ui::Button D2{derivatives_, "df/dx", [this] { D2C(D2); }, ui::width(68)};
  ui::Button D3{derivatives_, "df/dy", [this] { D2C(D3); }, ui::width(68)};
  ui::Button D4{derivatives_, "d²f/dxy", [this] { D2C(D4); }, ui::width(68)};
  ui::Button D5{derivatives_, "d²f/dxx", [this] { D2C(D5); }, ui::width(68)};
  ui::Button D6{derivatives_, "d²f/dyy", [this] { D2C(D6); }, ui::width(68)};
  ui::Button D23{P6, "2.Darstellung", [this] { showInSpace(E11); }, ui::name("Ableitung im Raum")};
  ui::PaintBox Pb5{P44, [this] { d3zeichnenwmf(Pb5.canvas(), rightTerm_); },
                   ui::dockClient() | ui::name("Fläche der Ableitung")};
};

}  // namespace topics::collections
