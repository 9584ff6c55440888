#pragma once

#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::science {

/// A block on an inclined plane: its weight split into downhill and normal force, the static friction, and whether
/// it slides or tips.
class InclinedPlanePage : public base::Page {
 public:
  explicit InclinedPlanePage(base::PageWindow& window);

 private:
  struct Material {
    std::string name;
    double haftzahl, gleitzahl;
  };

  void LB1C();  ///< Takes the chosen material's coefficients.
  void PB1P();

  std::vector<Material> materials_;
  double haftzahl_ = 0.54, gleitzahl_ = 0.34;

  ui::SidePanel P5{*this, ui::dockRight(249)};
  ui::RealSpinEdit TB1{P5, "Neigungswinkel in °", {1, 70, 20, 0.1, 1}, [this] { PB1.invalidate(); }};
  ui::SpinEdit t2{P5, "Gewichtskraft in N", {50, 200, 100}, [this] { PB1.invalidate(); }};
  ui::Heading h1_{P5, "Material"};
  ui::ListBox LB1{P5, "", {}, [this] { LB1C(); }, ui::height(150) | ui::name("Material")};
  ui::Heading h2_{P5, "Ergebnisse"};
  ui::Label L6{P5, "", ui::name("Haftreibungszahl")};
  ui::Label L7{P5, "", ui::name("Gleitreibungszahl")};
  ui::Label L8{P5, "", ui::name("Haftreibungskraft")};
  ui::Label L9{P5, "", ui::name("Gleitreibungskraft")};
  ui::Label L10{P5, "", ui::name("Hangabtriebskraft")};
  ui::Label L11{P5, "", ui::name("Normalkraft")};
  ui::Label L12{P5, "", ui::name("Anstieg")};
  ui::Label L13{P5, "", ui::name("Steilheit")};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Geneigte Ebene")};
};

}  // namespace topics::science
