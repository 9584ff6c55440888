#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "topics/explanations/explanation/wheel_cipher.h"

namespace topics::explanations {

/// A cipher cylinder of 25 disks drawn as it rolls: the disks are turned until a message stands on the input row,
/// and the row a fixed number of places further on is the secret text.
class WheelCipherPage : public base::Page {
 public:
  explicit WheelCipherPage(base::PageWindow& window);

 private:
  struct Geometry;
  /// A disk rolling by one letter: +1 turns it on (its letters move up), -1 back.
  struct Turning {
    int place, direction;
  };
  /// The disks being set to a message, one place after the other.
  struct Coding {
    bool decode;
    std::string message;
    int shift = 0;  ///< k of the shift code, counted from 0 to 25
    int place = 0;
    bool stopping = false;
  };

  Geometry geometry() const;
  /// k, counted from 0 to 25; nothing while the field holds no whole number.
  std::optional<int> shiftCode() const { return shift_; }
  /// Takes the shift code as it is typed, or why it is refused, for the picture.
  void takeShift();
  int speed() const { return Rx4.value(); }
  /// Why the typed disk order is none, with the rule for one; empty for a valid order.
  std::string orderRefusal() const;
  void takeOrder();     ///< Takes the typed disk order, or throws its refusal.
  void b3C();           ///< Shuffles the disk order.
  void b6C(int steps);  ///< Turns the whole cylinder, or stops a running turn.
  void PB10MD(const ui::MouseEvent& event);
  void PB10MM(const ui::MouseEvent& event);
  void startCoding(bool decode);
  void finishCoding();
  bool stopAnimation();
  void Timer3Timer();
  void PB10Paintwmf(ui::Canvas& canvas);
  void makeLetterPictures(int c);

  WheelCipher cipher_;
  std::optional<int> shift_;
  std::string shiftRefusal_;  ///< why the field holds no shift code; empty when it holds one
  std::array<double, WheelCipher::kPlaces> walzenphase_{};
  std::optional<Turning> turning_;
  std::optional<Coding> coding_;
  std::vector<ui::Bitmap> buchstabenbilder_;
  ui::Bitmap texture_;
  ui::Bitmap background_;  ///< the axle and the bands at the present size

  ui::SidePanel P30{*this, ui::dockBottom()};
  ui::Row order_{P30};
  ui::Edit E29{order_, "Scheibenreihenfolge ", WheelCipher::kDefaultOrder, [this] { PB10.invalidate(); },
               ui::width(290) | ui::upperCase()};
  ui::Button b3{order_, "Vertauschen", [this] { b3C(); }};
  ui::Button B8{order_, "Übernehmen", [this] {
                  takeOrder();
                  PB10.invalidate();
                }};
  ui::Label disks_{order_, "Scheiben ..."};
  ui::Button b6{order_, "Walze vorwärts", [this] { b6C(1); }};
  ui::Button B7{order_, "Walze rückwärts", [this] { b6C(-1); }};
  ui::Row message_{P30};
  ui::Edit E25{message_, "Originalnachricht ", "KRYPTOLOGE", ui::width(250) | ui::upperCase()};
  ui::Button b4{message_, "Nachricht kodieren", [this] { startCoding(false); }};
  ui::Edit E23{message_, "Verschiebungskode", "3",
               [this] {
                 takeShift();
                 PB10.invalidate();
               },
               ui::width(50) | ui::takesWholeNumber(-1'000'000, 1'000'000)};
  ui::SpinEdit Rx4{message_, "Geschwindigkeit", {0, 10, 0}};
  ui::Row secret_{P30};
  ui::Edit E38{secret_, "Geheimnachricht ", "", ui::width(250) | ui::upperCase()};
  ui::Button b5{secret_, "Nachricht dekodieren", [this] { startCoding(true); }};
  ui::PaintBox PB10{*this, [this] { PB10Paintwmf(PB10.canvas()); }, ui::dockClient() | ui::name("Jefferson-Walze")};
  ui::Timer Timer3;
};

}  // namespace topics::explanations
