#pragma once

#include <optional>

#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"
#include "topics/explanations/fourteen_topics/schickard.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// A calculating machine of multiplication rods and an adding machine, worked with the mouse or by a demonstration.
class SchickardPage : public TopicPage {
 public:
  explicit SchickardPage(base::PageWindow& window);

 private:
  /// What lies under the mouse: a switch of a row, or a slider.
  struct Zone {
    enum class Row { A, Sum, B, Slider } row;
    int index;  ///< the digit, or the slider's multiplier
    bool plus = false;
  };
  /// Where the machine's corner lies in the picture, and how much it is shrunk to fit.
  struct Placement {
    ui::Vec2 origin;
    double scale;
  };
  static Placement placement(ui::Size box);
  std::optional<Zone> zoneAt(ui::Point mouse) const;
  void PB8MD(const ui::MouseEvent& event);
  void D15C();  ///< Clears the machine.
  void D16C();  ///< Starts or stops the demonstration.
  void D18C();  ///< Two random factors, then the demonstration.
  void Timer2Timer();
  void PB8Paintwmf(ui::Canvas& canvas) const;

  SchickardMachine machine_;
  std::optional<SchickardDemonstration> demonstration_;

  ui::PaintBox PB8{*this, [this] { PB8Paintwmf(PB8.canvas()); }, ui::name("Rechenmaschine")};
  ui::SidePanel P16{*this, ui::dockRight(250)};
  ui::Heading L53{P16, "Wirkungsweise"};
  ui::Memo L54{P16, ui::readOnly() | ui::grow() | ui::name("Anleitung")};
  ui::Button D15{P16, "Zurücksetzen", [this] { D15C(); }};
  ui::Row task_{P16};
  ui::Label L52{task_, "Aufgabe: "};
  /// A factor of the multiplication: a whole number up to 999; empty or 0 draws one at random.
  static ui::Options factor(std::string_view name) {
    return ui::takesWholeNumber(0, 999) | ui::mayBeEmpty() | ui::messageName(name);
  }
  ui::Edit Edit2{task_, "", "", {}, ui::width(50) | ui::name("Faktor a") | factor("Faktor a")};
  ui::Label times_{task_, "·"};
  ui::Edit E17{task_, "", "", {}, ui::width(50) | ui::name("Faktor b") | factor("Faktor b")};
  ui::Label L70{P16, "=", ui::name("Produkt")};
  ui::Button D16{P16, "Multiplikation", [this] { D16C(); }};
  ui::Button D18{P16, "Beispiel erzeugen", [this] { D18C(); }};
  ui::Timer Timer2;
};

}  // namespace topics::explanations
