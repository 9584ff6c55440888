#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/plot_list.h"
#include "base/stoppable_run.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/graph_analyser/drawing_pass.h"
#include "topics/simulations/graph_analyser/graph_searches.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace topics::simulations {

/// "Grafische Darstellung von Funktionen": up to four terms in one coordinate system, the first of them analysed
/// (derivatives, zeros, extrema, inflection points, intersections, antiderivative, inverse and transformed curves,
/// points A and B with lines, integral and areas), and an animation of P, A or B.
class TFGraf : public base::ToolWindow {
 public:
  static constexpr int kProgram = 95;
  static constexpr int kHelpContext = 843;

  TFGraf();

 private:
  enum class Drag { None, PointA, PointB };

  /// A bound of the searches and of the animation, which go no further out than ±100.
  static ui::Options searchBound(std::string_view name) {
    return ui::takesNumber(-kFarthestSearchBound, kFarthestSearchBound) | ui::messageName(name);
  }
  /// A bound or step of the drawing: a number, named as the message says, as far out as the view can go.
  static ui::Options bound(std::string_view name) {
    return ui::takesNumber(-kFarthestBound, kFarthestBound) | ui::messageName(name);
  }

  void D3C();          ///< Checks the fields, then `takeTerms`.
  void takeTerms();    ///< Takes the checked terms into the plot command list and draws.
  void PB1P();         ///< Redraws and shows the result list.
  void neuzeichnen();  ///< The whole picture, into the paint box.
  void komplett(ui::Canvas& canvas);
  Zeichenauftrag auftrag();
  void B1C();  ///< Swaps f1 and f2.
  void derivativeInto(ui::Edit& target, int times);
  void D2C();  ///< Animation on or off.
  void T1Timer();
  void Rx2C();
  void C23C();  ///< Result list shown or hidden.
  void M1C();
  void changeView(void (Ansichtsbereich::*change)(double), double share);
  void checkFields() const;
  /// The message for the first of the number fields that holds no number in its range.
  std::optional<std::string> refusedField() const;

  void PB1MD(const ui::MouseEvent& event);
  void PB1MM(const ui::MouseEvent& event);
  void PB1MU(const ui::MouseEvent& event);
  void rubberBand(int x, int y);

  using Glyph = base::Glyph;
  Ansichtsbereich view_;
  Ansichtsbereich panStart_;
  Drag drag_ = Drag::None;
  bool rectangle_ = false, panning_ = false;
  int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
  bool aufwaerts = true;  ///< the animation's direction
  bool moved_ = false;    ///< the last step of the animation moved its value
  std::int64_t lastTick_ = 0;
  std::vector<std::string> ergebnisliste;
  base::KeptPlotList keptPlotList_;

  ui::MenuItem M1{fileMenu, "Ergebnisliste kopieren", [this] { M1C(); }};
  ui::MenuSeparator belowM1_{fileMenu};

  ui::Menu coordinates_{*this, "Koordinatensystem"};
  ui::MenuItem M20{coordinates_, "Achsen darstellen"};
  ui::MenuItem M21{coordinates_, "Achsen hervorheben"};
  ui::MenuItem M22{coordinates_, "Koordinatenrahmen"};
  ui::MenuItem M23{coordinates_, "Winkelmaß auf x-Achse"};
  ui::MenuItem M24{coordinates_, "Bogenmaß auf x-Achse"};
  ui::MenuSeparator belowM24_{coordinates_};
  ui::MenuItem M25{coordinates_, "Raster"};
  ui::MenuItem M26{coordinates_, "mm-Raster"};
  ui::MenuItem M27{coordinates_, "Funktionsterme anzeigen"};
  ui::MenuItem M28{coordinates_, "farbige Funktionsgraphen"};
  ui::MenuSeparator belowM28_{coordinates_};
  ui::MenuItem M05{coordinates_, "Darstellungsintervall verkleinern",
                   [this] { changeView(&Ansichtsbereich::verengen, 0.1); }};
  ui::MenuItem M06{coordinates_, "Darstellungsintervall vergrößern",
                   [this] { changeView(&Ansichtsbereich::erweitern, 0.1); }};
  ui::MenuItem M04{coordinates_, "Grundeinstellung",
                   [this] {
                     view_.grundeinstellung(PB1.width(), PB1.height());
                     PB1.invalidate();
                   },
                   "Space"};
  ui::MenuItem M01{coordinates_, "y-Auflösung anpassen", [this] {
                     view_.seitenverhaeltnis(PB1.width(), PB1.height());
                     PB1.invalidate();
                   }};
  ui::MenuSeparator belowM01_{coordinates_};
  ui::MenuItem M2{coordinates_, "Zeichnen", [this] { D3C(); }};
  base::Command S25{*this, coordinates_, Glyph::Animation, "Animation", [this] { D2C(); }, "F2"};

  ui::Menu special_{*this, "Sonderfunktionen"};
  ui::MenuItem m11{special_, "f1(-x) , Spiegelung an der y-Achse"};
  ui::MenuItem M15{special_, "-f1(-x) , Spiegelung am Ursprung"};
  ui::MenuItem M16{special_, "-f1(x) , Spiegelung an der x-Achse"};
  ui::MenuSeparator belowM16_{special_};
  ui::MenuItem M31{special_, "f1(x+p) , Verschiebung um -p längs der x-Achse"};
  ui::MenuItem M32{special_, "f1(p·x) , Streckung um 1/p längs der x-Achse"};
  ui::MenuItem M33{special_, "f1(x)+p , Verschiebung um p längs der y-Achse"};
  ui::MenuItem M34{special_, "p·f1(x) , Streckung um p längs der y-Achse"};
  ui::MenuSeparator belowM34_{special_};
  ui::MenuItem M17{special_, "f1(f1(x)) , Nacheinanderausführung"};
  ui::MenuItem M18{special_, "f1(x)+f2(x) "};
  ui::MenuItem M14{special_, "f1(x)-f2(x) "};
  ui::MenuItem M19{special_, "f1(x)·f2(x) "};
  ui::MenuItem M35{special_, "f1(x)/f2(x)"};
  ui::MenuItem M29{special_, "Umkehrkurve zu f1(x) , Spiegelung an y=x"};
  ui::MenuSeparator belowM29_{special_};
  ui::MenuItem M110{special_, "Fläche f1(x) zur y-Achse"};
  ui::MenuItem M30{special_, "Fläche f2(x) zur x-Achse"};

  ui::Spacer titleRoom_{toolBar};
  base::PanelButton S14{toolBar, P6, "Einstellungen"};

  // The term panel: f1 to f4, the swap and the derivatives.
  ui::Panel P2{*this, ui::dockBottom(89)};
  ui::Table terms_{P2, 6};
  ui::CheckBox cf1{terms_, "f1(x) =", true, [this] { D3C(); }};
  ui::Edit E3{
      terms_, "", "X*SIN(X+P)",
      ui::upperCase() | ui::grow() | ui::name("f1") | ui::takesTerm() | ui::mayBeEmpty() | ui::messageName("f1")};
  ui::SpeedButton B1{terms_, "⇅", [this] { B1C(); }, ui::hint("f1 und f2 vertauschen")};
  ui::CheckBox cf3{terms_, "f3(x) =", true, [this] { D3C(); }};
  ui::Edit E5{
      terms_, "", "",
      ui::upperCase() | ui::grow() | ui::name("f3") | ui::takesTerm() | ui::mayBeEmpty() | ui::messageName("f3")};
  ui::Button D1{terms_, "f1'(x)", [this] { derivativeInto(E4, 1); }, ui::hint("f2 wird die Ableitung von f1")};
  ui::CheckBox cf2{terms_, "f2(x) =", false, [this] { D3C(); }};
  ui::Edit E4{
      terms_, "", "X^2/4-2",
      ui::upperCase() | ui::grow() | ui::name("f2") | ui::takesTerm() | ui::mayBeEmpty() | ui::messageName("f2")};
  ui::Spacer swapGap_{terms_, 0};
  ui::CheckBox cf4{terms_, "f4(x) =", true, [this] { D3C(); }};
  ui::Edit E6{
      terms_, "", "",
      ui::upperCase() | ui::grow() | ui::name("f4") | ui::takesTerm() | ui::mayBeEmpty() | ui::messageName("f4")};
  ui::Button B2{terms_, "f1''(x)", [this] { derivativeInto(E6, 2); }, ui::hint("f4 wird die zweite Ableitung von f1")};

  // The side panel of settings.
  ui::SidePanel P6{*this, ui::dockRight(252)};
  ui::ScrollBox settings_{P6, ui::dockClient()};
  ui::Heading L12{settings_, "Koordinatensystem"};
  ui::Row moves_{settings_, ui::spacing(0)};
  base::ToolButton S4{moves_, Glyph::Left, "Bild nach links verschieben", [this] { shift(S4); }};
  base::ToolButton S5{moves_, Glyph::Right, "Bild nach rechts verschieben", [this] { shift(S5); }};
  base::ToolButton S6{moves_, Glyph::Up, "Bild nach oben verschieben", [this] { shift(S6); }};
  base::ToolButton S3{moves_, Glyph::Down, "Bild nach unten verschieben", [this] { shift(S3); }};
  base::ToolButton S2{moves_, Glyph::ZoomIn, [this] { changeView(&Ansichtsbereich::verengen, 0.1); }};
  base::ToolButton S1{moves_, Glyph::ZoomOut, [this] { changeView(&Ansichtsbereich::erweitern, 0.1); }};
  base::ToolButton S7{moves_, Glyph::Reset, [this] { M04.onClick(); }};
  ui::SpinEdit Rx1{settings_, "Graph-Breite", {1, 6, 1}, [this] { PB1.invalidate(); }};
  ui::Table analysis_{settings_, 2};
  ui::CheckBox C24{analysis_, "1.Ableitung", false, [this] { PB1.invalidate(); }};
  ui::CheckBox CB2{analysis_, "2.Ableitung", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C17{analysis_, "Nullstellen", true, [this] { PB1.invalidate(); }};
  ui::CheckBox C18{analysis_, "Extrema", true, [this] { PB1.invalidate(); }};
  ui::CheckBox C19{analysis_, "Wendepkt.", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C20{analysis_, "Wendetang.", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C21{analysis_, "Schnittpkt.", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C22{analysis_, "Pkt.anzeige", false, [this] { PB1.invalidate(); }};
  ui::CheckBox CB25{analysis_, "Stammfkt.", false, [this] { PB1.invalidate(); }};
  ui::Row domain_{settings_};
  ui::Edit E1{domain_, "DB", "-100", ui::width(52) | ui::upperCase() | ui::name("DBmin") | bound("DBmin")};
  ui::Edit E2{domain_, "< x <", "100", ui::width(52) | ui::upperCase() | ui::name("DBmax") | bound("DBmax")};
  ui::RealSpinEdit Rx2{settings_, "Parameter P =", {-20, 20, 1, 0.01, 2}, [this] { Rx2C(); }};
  ui::Row pointA_{settings_};
  ui::CheckBox C7{pointA_, "Punkt A (", false, [this] { PB1.invalidate(); }};
  ui::RealSpinEdit Rx3{pointA_, "", {-20, 20, 1, 0.01, 2}, [this] { Rx2C(); }, ui::width(66) | ui::name("x von A")};
  ui::Label L11{pointA_, ";       )", ui::noWrap() | ui::name("y von A")};
  ui::Row pointB_{settings_};
  ui::CheckBox C13{pointB_, "Punkt B (", false, [this] { PB1.invalidate(); }};
  ui::RealSpinEdit Rx4{pointB_, "", {-20, 20, 0, 0.01, 2}, [this] { Rx2C(); }, ui::width(66) | ui::name("x von B")};
  ui::Label L10{pointB_, ";       )", ui::noWrap() | ui::name("y von B")};
  ui::Table lines_{settings_, 2};
  ui::CheckBox C8{lines_, "Tangente A", false, [this] { PB1.invalidate(); }};
  ui::CheckBox CB1{lines_, "Normale A", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C14{lines_, "Sekante AB", false, [this] { PB1.invalidate(); }};
  ui::Spacer linesGap_{lines_, 0};
  ui::CheckBox C15{lines_, "Integral AB", false, [this] { PB1.invalidate(); }};
  ui::Label L7{lines_, "= ", ui::noWrap() | ui::name("Integral")};
  ui::Label L6{lines_, "Fläche AB"};
  ui::Label L5{lines_, "= ", ui::noWrap() | ui::name("Fläche")};
  ui::Separator aboveAnimation_{settings_};
  ui::Row animation_{settings_};
  ui::Button D2{animation_, "Animation", [this] { D2C(); }};
  ui::Column animated_{animation_};
  ui::RadioButton RB1{animated_, "Punkt A"};
  ui::RadioButton RB3{animated_, "Punkt B"};
  ui::RadioButton RB2{animated_, "Parameter", true};
  ui::Row range_{settings_};
  ui::Edit E7{range_, "von", "-6", ui::width(48) | ui::upperCase() | ui::name("von") | searchBound("Intervallanfang")};
  ui::Edit E8{range_, "bis", "6", ui::width(48) | ui::upperCase() | ui::name("bis") | searchBound("Intervallende")};
  ui::Edit E13{range_, "Δ", "0,04", ui::width(48) | ui::upperCase() | ui::name("Schrittweite") | bound("Schrittweite")};
  ui::Separator aboveDraw_{settings_};
  ui::Row draw_{settings_};
  ui::Button D3{draw_, "Zeichnen", [this] { D3C(); }};
  ui::CheckBox C23{draw_, "Ergebnisliste", false, [this] { C23C(); }};
  ui::Label progress_{settings_, "", ui::name("Fortschritt")};

  // The picture and the result list beside it.
  ui::Panel P4{*this, ui::dockClient()};
  ui::Panel P9{P4, ui::dockRight(230) | ui::hidden() | ui::background(ui::kWhite)};
  ui::Row P10{P9, ui::dockBottom()};
  ui::Label L13{P10, "Genauigkeit"};
  ui::RadioButton Ra1{P10, "2", true, [this] { PB1.invalidate(); }};
  ui::RadioButton Ra2{P10, "3", false, [this] { PB1.invalidate(); }};
  ui::RadioButton Ra3{P10, "4", false, [this] { PB1.invalidate(); }};
  ui::Memo Me1{P9, ui::dockClient() | ui::borderless() | ui::readOnly() | ui::name("Ergebnisse")};
  ui::PaintBox PB1{P4, [this] { PB1P(); }, ui::dockClient() | ui::name("Graph")};

  ui::Timer Timer1{*this, [this] { T1Timer(); }};
  /// A search that runs long shows how far it has got, and "Zeichnen" becomes "Abbruch".
  base::StoppableRun searchRun_{D3, progress_};
  Graphsuche suche_;

  void shift(const ui::Control& button);
};

}  // namespace topics::simulations
