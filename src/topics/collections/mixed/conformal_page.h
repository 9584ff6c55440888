#pragma once

#include <optional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/collections/mixed/collection_page.h"
#include "topics/collections/mixed/conformal_map.h"

namespace topics::collections {

/// A figure of the z-plane on the left and its image under a complex function F on the right, with a point P that the
/// mouse or a simulation moves, and its image.
class ConformalPage : public CollectionPage {
 public:
  explicit ConformalPage(base::PageWindow& window);

  void PB12Paintwmf(ui::Canvas& canvas, int width, int height) const;
  void PB13Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void D24C();                      ///< Both planes anew.
  void show();                      ///< Both planes anew, and a message for a function that is empty or unreadable.
  std::string termProblem() const;  ///< Why F(Z) gives no function, or nothing.
  void D25C();                      ///< Simulation on and off.
  void Timer5Timer();
  void PB12MD(const ui::MouseEvent& event);
  void PB12MM(const ui::MouseEvent& event);
  void PB12MU(const ui::MouseEvent& event);
  bool nearPoint(const ui::MouseEvent& event) const;
  ConformalFigure figure() const { return static_cast<ConformalFigure>(figure_.index()); }
  /// F at z, or nothing where the term is not defined.
  std::optional<Complex> image(Complex z) const;
  /// The term of the field, readied for the evaluator.
  std::string term() const;
  bool ticked(int item) const { return CL1.checked(item); }

  mutable std::string term_;  ///< the term of the picture being drawn

  ui::SidePanel P34{*this, ui::dockBottom()};
  ui::Row bar_{P34, ui::spacing(10)};
  ui::Column P47{bar_};
  ui::Row function_{P47};
  ui::Edit E18{function_, "F(Z) =", "SIN(Z)", {}, ui::upperCase() | ui::width(140) | ui::takesTerm()};
  ui::Button D24{function_, "Darstellung", [this] { show(); }};
  ui::RadioGroup figure_{P47,
                         "",
                         {"Halbkreis", "Kreis", "Quadrat", "Figur", "Figur 2", "Figur 3"},
                         1,
                         [this] { D24C(); },
                         ui::name("Figur")};
  ui::Column P36{bar_};
  ui::Button D25{P36, "Simulation", [this] { D25C(); }};
  ui::ComboBox RG2{P36, "", {"waagerecht", "senkrecht", "kreisförmig", "radial"},
                   0,   {}, ui::name("Simulationsrichtung")};
  ui::SpinEdit Rx13{P36, "dx =", {1, 25, 2}, [this] { D24C(); }, ui::readOnly()};
  ui::CheckListBox CL1{bar_,
                       "",
                       {"Punkt", "Koordinatensystem", "Punktstrahlen"},
                       [this] { D24C(); },
                       ui::size(165, 66) | ui::name("Anzeige")};
  ui::RadioGroup RG3{bar_, "Bearbeiten", {"links", "rechts"}, 1};
  /// The two planes share the picture equally, so that a unit is as long in both.
  ui::Row P46{*this, ui::dockClient() | ui::spacing(2)};
  ui::PaintBox PB12{P46, [this] { PB12Paintwmf(PB12.canvas(), PB12.width(), PB12.height()); },
                    ui::grow() | ui::smooth() | ui::name("z-Ebene")};
  ui::PaintBox PB13{P46, [this] { PB13Paintwmf(PB13.canvas(), PB13.width(), PB13.height()); },
                    ui::grow() | ui::smooth() | ui::name("Bildebene")};
  ui::Timer Timer5;
};

}  // namespace topics::collections
