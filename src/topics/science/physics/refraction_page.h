#pragma once

#include <optional>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::science {

/// A ray of light refracted, or totally reflected, at the boundary of two media.
class RefractionPage : public base::Page {
 public:
  explicit RefractionPage(base::PageWindow& window);

 private:
  void LB10C();  ///< Medium 1 chosen.
  void LB11C();  ///< Medium 2 chosen.
  void takeMedia();
  /// The relative index: the full ratio of the chosen media while the spin field shows it rounded, else the field.
  double relativeIndex() const;
  void PB11P();

  double brechzahl1_ = 0, brechzahl2_ = 0;
  std::optional<double> mediaRatio_;

  ui::SidePanel P18{*this, ui::dockRight(270)};
  ui::SpinEdit t15{P18, "Einfallswinkel in °", {0, 89, 45}, [this] { PB11.invalidate(); }};
  ui::RealSpinEdit t19{P18, "Brechungsindex", {0.1, 4, 0.8, 0.01, 2}, [this] { PB11.invalidate(); }};
  ui::Label L60{P18, "Brechungswinkel 45°", ui::bold() | ui::name("Brechungswinkel")};
  ui::Label L87{P18, "Totalreflexionswinkel -", ui::bold() | ui::name("Totalreflexionswinkel")};
  ui::Heading h1_{P18, "Medium 1"};
  ui::Label L63{P18, "n1 = 0", ui::name("n1")};
  ui::ListBox LB10{P18, "", {}, [this] { LB10C(); }, ui::sorted() | ui::grow() | ui::name("Medium 1")};
  ui::Heading h2_{P18, "Medium 2"};
  ui::Label L86{P18, "n2 = 0", ui::name("n2")};
  ui::ListBox LB11{P18, "", {}, [this] { LB11C(); }, ui::grow() | ui::name("Medium 2")};
  ui::PaintBox PB11{*this, [this] { PB11P(); }, ui::dockClient() | ui::name("Brechung")};
};

}  // namespace topics::science
