#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"

namespace topics::science {

/// The eight motions of a square and their subgroups: two motions are carried out one after the other on a square
/// with named corners, and the single motion with the same effect is named. Two experiments stand side by side.
class SquareGroupPage : public base::Page {
 public:
  explicit SquareGroupPage(base::PageWindow& window);

 private:
  /// One experiment: its picture, its two motions, its result and its animation.
  class Experiment {
   public:
    Experiment(base::PageWindow& window, ui::Container& parent, ui::PaintBox& picture, int number);

    void setMotions(const std::vector<std::string>& names, int first, int second);
    void D1C();  ///< Carries out the two motions.
    void D2C();  ///< Back to the plain square.
    void paint();

   private:
    void reset();
    void frame();

    ui::PaintBox& picture_;
    std::array<ui::Vec2, 8>
        points_{};  ///< corners from the top left clockwise, then the midpoints bottom, right, top, left
    std::array<ui::Vec2, 8> start_{};  ///< the points when the present motion began
    std::vector<char> motions_;        ///< still to do
    int frame_ = 0;
    ui::Column panel_;
    ui::ComboBox C1;
    ui::ComboBox C2;
    ui::Heading resultCaption_;
    ui::Label L22;
    ui::Row buttons_;
    ui::Button D1;
    ui::Button D2;
    ui::Timer Timer1;
  };

  void G2C();   ///< Offers the motions of the chosen subgroup.
  void PB2P();  ///< The square with its corners, midpoints, diagonals and middle lines named.

  ui::RadioGroup G2{*this,
                    "Untergruppen",
                    {"Dihedrale Gruppe D4", "Untergruppe {I,B}", "Untergruppe {I,D}", "Untergruppe {I,E}",
                     "Untergruppe {I,F}", "Untergruppe {I,G}", "Untergruppe {I,A,B,C}", "Untergruppe {I,B,D,F}",
                     "Untergruppe {I,B,E,G}", "Einselement Gruppe {I}"},
                    0,
                    [this] { G2C(); },
                    ui::dockBottom()};
  ui::Row q1{*this, ui::dockClient() | ui::spacing(8) | ui::padding(4)};
  ui::Column P9{q1, ui::grow()};
  ui::PaintBox PB2{P9, [this] { PB2P(); }, ui::grow() | ui::name("Bezeichnungen")};
  ui::Heading L15{P9, "Bewegungen"};
  ui::Memo legend_{P9, "", ui::readOnly() | ui::height(96) | ui::name("Bewegungen der Gruppe")};
  ui::Column P10{q1, ui::grow()};
  ui::PaintBox PB5{P10, [this] { left_->paint(); }, ui::grow() | ui::name("1.Versuch")};
  ui::Column P11{q1, ui::grow()};
  ui::PaintBox PB3{P11, [this] { right_->paint(); }, ui::grow() | ui::name("2.Versuch")};
  std::unique_ptr<Experiment> left_, right_;
  std::vector<std::string> lh1_;  ///< the motions of the chosen subgroup
};

}  // namespace topics::science
