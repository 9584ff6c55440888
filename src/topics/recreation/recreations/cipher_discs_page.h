#pragma once

#include "base/page_window.h"
#include "base/typed_work.h"
#include "platform/ui/controls.h"
#include "topics/recreation/recreations/cipher_discs.h"

namespace topics::recreation {

/// A cipher disc of two rings that the user turns with the mouse: Caesar's, or Alberti's, whose cipher may advance
/// one step after every letter; the plain text is enciphered as it is typed.
class CipherDiscsPage : public base::Page {
 public:
  /// The page opens on the Alberti or the Caesar disc.
  CipherDiscsPage(base::PageWindow& window, bool caesar);

 private:
  /// Which ring the mouse turns.
  enum class Drag { None, Outer, Inner };

  CipherDisc disc() const { return R4.checked() ? albertiDisc() : caesarDisc(); }
  bool polyalphabetic() const { return R4.checked() && CB13.checked(); }
  void R3Click();  ///< Another disc, at rest.
  void s4xc();     ///< The sample text.
  void D9C();      ///< Enciphers the plain text.
  void D12C();     ///< Deciphers the cipher text.
  int showShift();
  void textChanged();
  void pb11paintwmf(ui::Canvas& canvas) const;
  void drawRing(ui::Canvas& canvas, std::string_view symbols, double angle, double from, double to, double at,
                double offset) const;
  void PB11MD(const ui::MouseEvent& event);
  void PB11MM(const ui::MouseEvent& event);
  void PB11MU(const ui::MouseEvent& event);
  void turnTo(const ui::MouseEvent& event);
  /// Loads a text file into the memo, once the user lets typed text there go.
  void loadInto(ui::Memo& memo);
  /// Saves the memo as a text file; what it holds is then kept.
  void saveFrom(const ui::Memo& memo);

  double alpha_ = 0;  ///< the turn of the outer ring, radians clockwise
  double beta_ = 0;   ///< the turn of the inner ring
  Drag drag_ = Drag::None;
  double lastAngle_ = 0;  ///< of the mouse about the centre, while a ring is turned

  ui::SidePanel P21{*this, ui::dockLeft(313) | ui::background(ui::Color(240, 240, 240))};
  ui::RadioButton R3{P21, "Cäsar-Verfahren", true, [this] { R3Click(); }};
  ui::RadioButton R4{P21, "Alberti-Kodierung", false, [this] { R3Click(); }};
  ui::Row plainBar_{P21};
  ui::Label L69{plainBar_, "Klartext", ui::grow()};
  ui::SpeedButton S4{plainBar_, [this] { typed_.replace(Memo3, [this] { s4xc(); }); }, ui::hint("Beispieltext")};
  ui::SpeedButton S5{plainBar_, [this] { typed_.replace(Memo3, [this] { Memo3.clear(); }); },
                     ui::hint("Klartext löschen")};
  ui::SpeedButton S33{plainBar_, [this] { loadInto(Memo3); }, ui::hint("Klartext laden")};
  ui::SpeedButton S32{plainBar_, [this] { saveFrom(Memo3); }, ui::hint("Klartext speichern")};
  ui::Memo Memo3{P21, ui::grow() | ui::name("Klartext")};
  ui::CheckBox CB6{P21, "Text sofort kodieren", true, [this] { textChanged(); }};
  ui::CheckBox CB13{P21, "polyalphabetisch", true, [this] { textChanged(); }};
  ui::Row encodeBar_{P21};
  ui::Button D9{encodeBar_, "Kodieren", [this] { typed_.replace(Memo4, [this] { D9C(); }); }};
  ui::Label L76{encodeBar_, "Verschiebung 26"};
  ui::Row cipherBar_{P21};
  ui::Label L80{cipherBar_, "Kodierter Text", ui::grow()};
  ui::SpeedButton S8{cipherBar_, [this] { typed_.replace(Memo4, [this] { Memo4.clear(); }); },
                     ui::hint("Kodierten Text löschen")};
  ui::SpeedButton S9{cipherBar_, [this] { loadInto(Memo4); }, ui::hint("Kodierten Text laden")};
  ui::SpeedButton S11{cipherBar_, [this] { saveFrom(Memo4); }, ui::hint("Kodierten Text speichern")};
  ui::Memo Memo4{P21, ui::grow() | ui::name("Kodierter Text")};
  ui::Button D12{P21, "Dekodieren", [this] { typed_.replace(Memo3, [this] { D12C(); }); }};
  ui::Label L77{P21, "Kode durch Drehen der inneren oder\näußeren Scheibe einstellen.",
                ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB11{*this, [this] { pb11paintwmf(PB11.canvas()); }, ui::dockClient() | ui::name("Scheibe")};
  base::TypedWork typed_{window(), {&Memo3, &Memo4}};
};

}  // namespace topics::recreation
