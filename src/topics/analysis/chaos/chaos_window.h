#pragma once

#include <optional>

#include "base/tool_window.h"
#include "base/typed_work.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/analysis/chaos/catalogue.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"
#include "topics/analysis/chaos/random_pictures.h"

namespace topics::analysis {

/// The fractals and chaos window: one picture at a time, chosen by kind and name from the picture catalogue, drawn
/// into the paint box with a progress display and a stop, zoomed by buttons or a dragged rectangle, recoloured with
/// another palette or colour-rotated.
class TFchaos : public base::ToolWindow {
 public:
  static constexpr int kProgram = 6;
  /// The help number of kind k is this plus k.
  static constexpr int kHelpContext = 800;

  TFchaos();

 private:
  // Kinds and pictures.
  void RG1Click();  ///< Another kind: its picture list, and its first picture.
  void neuwert();   ///< Loads the chosen picture's section into the fields and panels.
  void LB1Click();
  void applyFlags(const ChaosSection& section);
  void applyDirective(const Directive& directive);
  PictureKind kind() const { return static_cast<PictureKind>(fraktaltyp_); }

  // Drawing.
  void d1c();  ///< Draws the picture, or stops the run in progress.
  void drawPicture(ui::Bitmap& picture, ui::Size size);
  void drawEscapePicture(ui::Bitmap& picture, ui::Size size);
  void drawCircleFractal(ui::Bitmap& picture, ui::Size size);
  void drawFeigenbaum(ui::Bitmap& picture);
  void drawIteratedSystemPicture(ui::Bitmap& picture);
  void drawIfsPicture(ui::Bitmap& picture);
  void drawSimulation(ui::Bitmap& picture, ui::Size size);
  void drawChaosGamePicture(ui::Bitmap& picture);
  void drawAutomaton(ui::Bitmap& picture);
  void drawCurlicuePicture(ui::Bitmap& picture);
  void drawTurmitePicture(ui::Bitmap& picture);
  ChaosGame chaosGame();       ///< The game of the fields, repaired and shown repaired.
  void T3C();                  ///< Shows the first steps of the chaos game, one point a step.
  bool keepsOwnScale() const;  ///< The simulations whose zoom and pan buttons change their own scale.
  void ifstabelleladen();      ///< Fills the editor and the view with the maps of the chosen IFS picture.
  void C3C();                  ///< Shows or hides the IFS editor.
  /// The progress of a routine that draws on this thread: the half-second display, and the stop.
  PictureProgress progressOf(ui::Bitmap& picture);
  bool drawIndexPicture(ui::Bitmap& picture, ui::Size size,
                        const std::function<bool(IndexField&, const RowProgress&)>& compute);
  EscapeSettings escapeSettings();
  View readView();
  void showView(const View& view, int decimals = 14);
  void paintPB1();
  /// `L19`: the size of the picture and the time it took, and how much of it the box shows.
  void showPictureSize();
  bool isIndexPicture() const;

  // Palettes and colour rotation.
  void CB1C();
  void S2C();  ///< Starts or stops the colour rotation.
  void stopRotation(bool keepColors);
  void rotationTick();
  void T2C();
  void CB2C();  ///< Takes an attractor code into the first extra field.

  // Navigation.
  void zoom(bool in);
  void pan(int right, int up);
  void goTo(const View& view);  ///< Shows the view in the fields and draws it.
  void S1C();
  void S25C();
  void PB1MD(const ui::MouseEvent& mouse);
  void PB1MM(const ui::MouseEvent& mouse);
  void PB1MU(const ui::MouseEvent& mouse);
  void switchMandelbrotJulia(ui::Point pixel);
  void drawRubberBand(ui::Point corner);
  void C2C();

  void toggleSide(ui::Panel& panel, base::Command& command);
  void showPanButtons(bool visible);
  void showUsedFields();
  void S13C();  ///< "Beenden": stops a run, or closes.

  ChaosCatalogue catalogue_;
  int fraktaltyp_ = 0;
  int objektnummer_ = 0;
  bool abbruch_ = true;    ///< true while no picture is drawn, and when a stop has been asked for
  bool zeichnet_ = false;  ///< a picture is being drawn, also when its stop has been asked for
  bool farbrotationaktiv_ = false;
  View view_;
  double kreisradius_ = 4;                    ///< half the width of a circle fractal's square
  double simzoom_ = 1;                        ///< the scale of the chaos game and the curlicue
  double simversatzx_ = 0, simversatzy_ = 0;  ///< pixels the curlicue is moved by
  std::string letztesteuerzeile_;
  /// The time the last picture took, as `L19` shows it; empty while none is drawn.
  std::string drawingTime_;
  Palette palette_{};
  /// The indices of the picture on show, if it is an index picture; the run that made it owns it until it ends.
  IndexField farbfeld_;
  PictureKind shownKind_ = PictureKind::Mandelbrot;
  int shownPosition_ = -1;
  ui::Bitmap bildpuffer_;  ///< the last picture shown
  ui::Bitmap rotationsbild_;
  int rotationsversatz_ = 0;
  int rotationsschritt_ = 1;
  bool mausziehen_ = false;
  ui::Point start_{}, corner_{};
  std::optional<View> mandelbrotansicht_;
  std::optional<int> ausmandelbrot_;  ///< the Mandelbrot picture the Julia picture on show was opened from

  ui::Menu steuerung_{*this, "Steuerung"};
  base::Command S3{*this, steuerung_, base::Glyph::Play, "Zeichnen", [this] { d1c(); }};
  base::Command S2{*this, steuerung_, base::Glyph::Colors, "Farbrotation", [this] { S2C(); }, "F2"};
  base::Command S25{*this, steuerung_, base::Glyph::Fit, "y-Auflösung anpassen", [this] { S25C(); }};
  base::Command S11{*this, steuerung_, base::Glyph::List, "Programmliste", [this] { toggleSide(P29, S11); }};
  base::Command S12{*this, steuerung_, base::Glyph::PanelOpen, "Parameterfenster", [this] { toggleSide(P11, S12); }};
  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(true); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S1C(); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(false); }};
  base::ToolButton S4{toolBar, base::Glyph::Right, "Ausschnitt nach rechts", [this] { pan(1, 0); }};
  base::ToolButton S5{toolBar, base::Glyph::Left, "Ausschnitt nach links", [this] { pan(-1, 0); }};
  base::ToolButton S7{toolBar, base::Glyph::Up, "Ausschnitt nach oben", [this] { pan(0, 1); }};
  base::ToolButton S6{toolBar, base::Glyph::Down, "Ausschnitt nach unten", [this] { pan(0, -1); }};
  ui::Timer Timer1{*this, [this] { rotationTick(); }};

  /// The kinds and the pictures of the chosen kind.
  ui::SidePanel P29{*this, ui::dockRight(240)};
  ui::RadioGroup RG1{P29,
                     "Fraktal-Typ",
                     {"Mandelbrotmengen", "Juliamengen", "IFS-Editor", "Simulationen", "Iterative Systeme",
                      "Kreisfraktale", "Feigenbaum-Diagr."},
                     0,
                     [this] { RG1Click(); }};
  ui::ListBox LB1{P29, ui::sorted() | ui::name("Bilder")};

  // The parameter fields, read by the label beside them, which each picture captions anew. A field that holds no
  // number of its kind is refused by that name.
  std::array<std::pair<ui::Edit*, const ui::Label*>, 11> parameterFields() {
    return {{{&E1, &L4},
             {&E2, &L5},
             {&E3, &L2},
             {&E4, &L3},
             {&E5, &L9},
             {&E7, &L11},
             {&E6, &L10},
             {&E8, &L13},
             {&E9, &L14},
             {&E10, &L15},
             {&E11, &L17}}};
  }
  const ui::Label& labelOf(const ui::Edit& field);
  double number(ui::Edit& field);
  /// The whole number in a field, refused by the label's name outside [lo, hi]: a count of steps or points takes 1 and
  /// more.
  int whole(ui::Edit& field, int lo = INT32_MIN, int hi = INT32_MAX);
  /// A whole number brought into [lo, hi], which the field then shows.
  int clamped(ui::Edit& field, int lo, int hi);
  /// Shows the value that a picture uses in place of the one typed, and marks the field; a field that already reads as
  /// that value stays as typed.
  static void showRepaired(ui::Edit& field, const std::string& used);
  /// The term in a field, refused when it is empty or unreadable.
  std::string term(ui::Edit& field);
  /// The same for a term in X and Y, which the language reads with Y as P.
  std::string termInXAndY(ui::Edit& field);
  /// The curlicue's angle: its term's value at x = 1.
  double curlicueTurn();

  /// The parameters of the picture, panel by panel.
  ui::SidePanel P11{*this, ui::dockLeft(215)};
  ui::Column P25{P11};
  ui::Table mainFields_{P25, 2};
  ui::Label L4{mainFields_, "."};
  ui::Edit E1{mainFields_, "", "", ui::name("E1")};
  ui::Label L5{mainFields_, "."};
  ui::Edit E2{mainFields_, "", "", ui::name("E2")};
  ui::Label L2{mainFields_, "."};
  ui::Edit E3{mainFields_, "", "", ui::name("E3")};
  ui::Label L3{mainFields_, "."};
  ui::Edit E4{mainFields_, "", "", ui::name("E4")};
  ui::Label L9{mainFields_, "."};
  ui::Edit E5{mainFields_, "", "", ui::name("E5")};
  ui::Label L11{mainFields_, "reell"};
  ui::Edit E7{mainFields_, "", "", ui::name("reell")};
  ui::Label L10{mainFields_, "imaginär"};
  ui::Edit E6{mainFields_, "", "", ui::name("imaginär")};
  ui::Column P27{P11};
  ui::Button D1{P27, "Darstellung", [this] { d1c(); }};
  ui::Row rotation_{P27};
  ui::Button D2{rotation_, "Farbrotation", [this] { S2C(); }};
  ui::SpinEdit Rx1{rotation_,
                   "",
                   {.min = -50, .max = 50, .value = 10},
                   [this] { T2C(); },
                   ui::hint("Geschwindigkeit") | ui::width(60)};
  ui::Column P3{P11};
  ui::CheckBox C1{P3, ""};
  ui::CheckBox C2{P3, "", false, [this] { C2C(); }};
  ui::CheckBox C3{P3, "Editor einblenden", false, [this] { C3C(); }};
  ui::Column P21{P11};
  /// The caption stands above, so that the list of palettes and the shift fit side by side in the narrow panel.
  ui::Label paletteCaption_{P21, "Farbpalette"};
  ui::Row paletteRow_{P21};
  ui::ComboBox CB1{paletteRow_, "", paletteNames(), 0, [this] { CB1C(); }, ui::grow() | ui::name("Farbpalette")};
  ui::SpinEdit Rx3{
      paletteRow_, "", {.min = 1, .max = 50, .value = 1}, {}, ui::hint("Palette verschieben") | ui::width(56)};
  ui::Column P8{P11, ui::hidden()};
  ui::Table extraFields_{P8, 2};
  ui::Label L13{extraFields_, "."};
  ui::Edit E8{extraFields_, "", "", ui::name("E8")};
  ui::Label L14{extraFields_, "."};
  ui::Edit E9{extraFields_, "", "", ui::name("E9")};
  ui::Label L15{extraFields_, "."};
  ui::Edit E10{extraFields_, "", "", ui::name("E10")};
  ui::Label L17{extraFields_, "."};
  ui::Edit E11{extraFields_, "", "", ui::name("E11")};
  /// Codes of strange attractors for the maps given by letter codes.
  ui::ComboBox CB2{P8, "Attraktor-Codes", {}, -1, [this] { CB2C(); }, ui::hidden() | ui::name("Attraktor-Codes")};
  ui::Column P14{P11, ui::hidden()};
  ui::SpinEdit T3{P14, "Schritte", {.min = 0, .max = 2500, .value = 0}, [this] { T3C(); }, ui::name("Schritte")};
  ui::Column P15{P11, ui::hidden()};
  ui::RadioGroup RG2{P15, "Modus", {"XOR", "AND", "OR", "NOR"}, 0, [this] { d1c(); }, ui::name("Modus")};
  /// The description takes the room that is left below the other fields and scrolls within it.
  ui::Column P17{P11, ui::grow()};
  ui::Label descriptionCaption_{P17, "Beschreibung"};
  ui::Memo M2{P17, ui::readOnly() | ui::grow() | ui::name("Beschreibung")};

  /// The picture with its heading.
  ui::Panel P9{*this, ui::dockTop()};
  ui::Row heading_{P9};
  ui::Label pictureName_{heading_, "", ui::bold() | ui::grow() | ui::name("Bildname")};
  ui::Label N2{heading_, "", ui::alignRight() | ui::width(110) | ui::name("Maßstab")};
  /// The size of the last picture and the time it took; it stands over the picture, where the tool bar has no room.
  ui::Label L19{heading_, "", ui::alignRight() | ui::width(240) | ui::name("Zeichenzeit")};
  /// The IFS editor: one row for each affine map, and which maps are coloured apart.
  ui::Row P10{*this, ui::dockBottom() | ui::hidden() | ui::name("IFS-Editor")};
  /// An empty cell of a map is 0; beyond ±10^6 the points leave the doubles after a few steps.
  ui::Grid SG1{P10,
               {.columns = 7, .rows = 9, .fixedColumns = 0, .fixedRows = 1},
               ui::name("Abbildungen") | ui::grow() | ui::takesNumber(-1e6, 1e6) | ui::mayBeEmpty()};
  /// Maps the user has typed: another picture, kind or the basic setting replaces them, and asks first.
  base::TypedWork typed_{*this, {&SG1}};
  ui::RadioGroup xr{P10,
                    "",
                    {"alle Abbildungen", "Abbildung 1", "Abbildung 2", "Abbildung 3", "Abbildung 4", "Abbildung 5",
                     "Abbildung 6", "Abbildung 7", "Abbildung 8"},
                    0,
                    {},
                    ui::name("Hervorhebung")};
  ui::PaintBox PB1{*this, [this] { paintPB1(); }, ui::dockClient() | ui::name("Bild")};
};

}  // namespace topics::analysis
