#pragma once

#include <limits>
#include <list>
#include <optional>

#include "base/tool_button.h"
#include "platform/ui/fields.h"
#include "platform/ui/panels.h"
#include "plot/window/plot_view.h"

// The sections of the plot window's side panel. Each shows a part of `options`, changes it and repaints the view.
namespace plot {

/// A check box that stands for a flag.
class FlagBox : public ui::CheckBox {
 public:
  FlagBox(ui::Container& parent, std::string_view caption, bool& flag, ui::Handler changed);
};

/// A text field that stands for a text.
class TextField : public ui::Edit {
 public:
  TextField(ui::Container& parent, std::string_view caption, std::string& text, ui::Handler changed,
            const ui::Options& look = {});
};

/// A field for `grafikgeschwindigkeit`, the step of all parameter changes.
class StepField : public ui::RealSpinEdit {
 public:
  static constexpr double kSmallest = 0.001;
  static constexpr double kLargest = 1;

  StepField(ui::Container& parent, std::string_view caption, ui::Handler changed);
  void update();
};

class Section : public ui::Column {
 public:
  Section(ui::Container& parent, PlotView& view);

 protected:
  PlotView& view_;
  const ui::Handler repaint_;
};

/// Moving and zooming, the names of the axes, and on demand the bounds and the units.
class IntervalSection : public Section {
 public:
  IntervalSection(ui::Container& parent, PlotView& view);
  /// Shows the current interval, if it has changed.
  void update();
  void zoomIn();
  void zoomOut();

 private:
  void shift(double xShare, double yShare);
  void applyBounds();
  void applyUnits();

  std::optional<Interval> shown_;
  ui::Row buttons_{*this, ui::spacing(2)};
  base::ToolButton S5{buttons_, base::Glyph::Left, "Ausschnitt nach links", [this] { shift(-1, 0); }};
  base::ToolButton S4{buttons_, base::Glyph::Right, "Ausschnitt nach rechts", [this] { shift(1, 0); }};
  base::ToolButton S7{buttons_, base::Glyph::Up, "Ausschnitt nach oben", [this] { shift(0, 1); }};
  base::ToolButton S6{buttons_, base::Glyph::Down, "Ausschnitt nach unten", [this] { shift(0, -1); }};
  base::ToolButton S8{buttons_, base::Glyph::ZoomIn, "Darstellungsintervall verkleinern", [this] { zoomIn(); }};
  base::ToolButton S9{buttons_, base::Glyph::ZoomOut, "Darstellungsintervall vergrößern", [this] { zoomOut(); }};
  ui::Row names_{*this};
  TextField E12;
  TextField E5;
  ui::Column bounds_{*this};
  ui::Table intervals_{bounds_, 3};
  ui::Edit E6{intervals_, "", "", ui::name("x von") | ui::width(68) | ui::takesNumber() | ui::messageName("x von")};
  ui::Label xBetween_{intervals_, "< x <"};
  ui::Edit E7{intervals_, "", "", ui::name("x bis") | ui::width(68) | ui::takesNumber() | ui::messageName("x bis")};
  ui::Edit E8{intervals_, "", "", ui::name("y von") | ui::width(68) | ui::takesNumber() | ui::messageName("y von")};
  ui::Label yBetween_{intervals_, "< y <"};
  ui::Edit E9{intervals_, "", "", ui::name("y bis") | ui::width(68) | ui::takesNumber() | ui::messageName("y bis")};
  ui::Row units_{bounds_};
  /// Any unit below 0.1 is raised to it. Since the bounds stay within ±200, a step beyond 1000 would leave no tick
  /// but the origin's.
  static constexpr double kLowestUnit = -std::numeric_limits<double>::max(), kLargestUnit = 1000;
  ui::Edit E10{units_, "xE", "",
               ui::width(60) | ui::takesNumber(kLowestUnit, kLargestUnit) | ui::messageName("Einheit xE")};
  ui::Edit E11{units_, "yE", "",
               ui::width(60) | ui::takesNumber(kLowestUnit, kLargestUnit) | ui::messageName("Einheit yE")};
  FlagBox CB2;
  ui::Button D1{bounds_, "Zeichnen", [this] { applyBounds(); }};
};

/// The check boxes, the line width and the colours.
class LookSection : public Section {
 public:
  /// `sectionsChanged` runs when another section is to be shown or hidden, or the picture's size has changed.
  LookSection(ui::Container& parent, PlotView& view, const ui::Handler& sectionsChanged);

 private:
  void addSwitches(const ui::Handler& sectionsChanged);
  void addColorButtons();
  void addMoreOptions();
  void showMoreOptions();
  void applyAxisMode();

  ui::Column switches_{*this, ui::spacing(2)};
  std::list<ui::Row> rows_;
  ui::SpinEdit TB4;
  ui::Row colorRow_{*this, ui::spacing(4)};
  std::list<ui::ColorButton> colors_;
  FlagBox CB3;
  ui::Column more_{*this, ui::spacing(2)};
  std::list<FlagBox> flags_;
  std::optional<ui::CheckBox> CB5;  ///< logarithmic x and y axis
  std::optional<ui::CheckBox> CB6;
  std::optional<ui::SpinEdit> tb5;  ///< the picture's size
};

/// The range of x in which graphs are drawn.
class DomainSection : public Section {
 public:
  DomainSection(ui::Container& parent, PlotView& view);

 private:
  void apply();

  ui::Heading heading_{*this, "Definitionsbereich"};
  ui::Row bounds_{*this};
  ui::Edit E3;
  ui::Label between_{bounds_, "< x <"};
  ui::Edit E4;
  ui::Button B4{*this, "Zeichnen", [this] { apply(); }};
};

/// A point that runs along the graph of term slot 1.
class TraceSection : public Section {
 public:
  TraceSection(ui::Container& parent, PlotView& view);
  void update();

 private:
  ui::Heading heading_{*this, "Verlauf der Funktion"};
  ui::Row position_{*this};
  ui::Label L6{position_, "", ui::name("Verlauf x") | ui::grow()};
  ui::SpinButton rx1{position_, {}, ui::hint("Punkt bewegen")};
  ui::Label L9{*this, "", ui::name("Verlauf y")};
  StepField r6{*this, "Δ =", repaint_};
};

/// P and Q as numbers.
class ParameterSection : public Section {
 public:
  ParameterSection(ui::Container& parent, PlotView& view);
  /// Shows P and Q, but leaves a field alone that already stands for the right value.
  void update();

 private:
  /// A text in the field of P or Q that is no number is named below the fields; the parameter keeps its value.
  void report(const std::string& refusal);

  class ParameterRow : public ui::Row {
   public:
    /// `report` shows why a typed text is not taken, or nothing once it is.
    ParameterRow(ui::Container& parent, const std::string& name, double& value, const ui::Handler& changed,
                 std::function<void(const std::string&)> report);
    void update();

   private:
    /// Takes the typed value, which is read at every keystroke; a text that is no number leaves the parameter.
    void typed(const ui::Handler& changed);

    double& value_;
    std::function<void(const std::string&)> report_;
    bool updating_ = false;
    std::optional<double> refusedAt_;  ///< the value while the field shows a refused text
    ui::Edit field_;
    ui::SpinButton arrows_;
  };

  ui::Heading heading_{*this, "Parametersteuerung"};
  /// Breaks a long quoted entry anywhere, so that it never widens the column.
  ui::Memo refusal_{*this, ui::name("Parameterfehler") | ui::readOnly() | ui::borderless() | ui::wrapAnywhere() |
                               ui::fontSize(8) | ui::height(40) | ui::textColor(ui::theme::kAlert) |
                               ui::background(ui::theme::kPanel) | ui::hidden()};
  ParameterRow p_;
  ParameterRow q_;
  StepField r1{*this, "D =", repaint_};
};

class AnimationSection : public Section {
 public:
  AnimationSection(ui::Container& parent, PlotView& view, ui::Handler startOrStop);
  void update();

 private:
  ui::Heading heading_{*this, "Animationssteuerung"};
  ui::Row buttons_{*this};
  base::ToolButton S2{buttons_, base::Glyph::Swap, "Richtung umkehren"};
  ui::Button b1;
  ui::Label L2{*this, "", ui::name("Animationsparameter")};
  StepField r2{*this, "D =", repaint_};
};

}  // namespace plot
