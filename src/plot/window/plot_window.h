#pragma once

#include <cstdint>

#include "base/tool_window.h"
#include "platform/ui/timer.h"
#include "plot/window/sections.h"

namespace plot {

/// "Grafische Darstellung": shows the plot command list. Whatever the user sets here lives in `options` and
/// `zeichenbereich`, so it is there again the next time.
class TFGraph : public base::ToolWindow {
 public:
  TFGraph();
  ~TFGraph() override;

 private:
  void addMenuItems();
  void offerOutput();
  void printOnLandscapePage();
  void printWithCentimeterUnits();
  void chooseFontSize();

  void showSections();
  void placeView();
  /// Brings every control that shows a value up to date.
  void showValues();
  void toggleSidePanel();

  void showBasicInterval();
  void showEqualScales();
  void toggleFreeParameters();
  void stepParameter(double steps);
  void setDirection(double richtung);
  void setAnimation(bool running);
  void animate();

  using Glyph = base::Glyph;

  ui::Menu settings_{*this, "Einstellungen"};
  base::Command S20{*this, outputMenu(), Glyph::TwoPages, "Senkrecht drucken", [this] { printOnLandscapePage(); }};
  ui::Separator beforeIntervals_{toolBar};
  base::Command S13{*this, settings_, Glyph::Reset, "Grundeinstellung", [this] { showBasicInterval(); }, "Space"};
  base::Command S31{*this, settings_, Glyph::Fit, "y-Auflösung anpassen", [this] { showEqualScales(); }};
  ui::Separator beforeAnimation_{toolBar};
  base::Command S27{*this, settings_, Glyph::First, "Animation rückwärts", [this] { setDirection(1); }, "Left"};
  base::Command S25{*this, settings_, Glyph::Animation, "Animation", [this] { setAnimation(!timer_.running()); }, "F2"};
  base::Command S26{*this, settings_, Glyph::Last, "Animation vorwärts", [this] { setDirection(-1); }, "Right"};
  ui::Separator beforeParameters_{toolBar};
  base::ToolButton S19{toolBar, Glyph::Move, "Freie Parameteränderung durch Mausbewegung zu- und abschalten",
                       [this] { toggleFreeParameters(); }};
  base::Command S29{*this, settings_, Glyph::Add, "Parameter P erhöhen", [this] { stepParameter(1); }, "Up"};
  base::Command S28{*this, settings_, Glyph::Remove, "Parameter P verringern", [this] { stepParameter(-1); }, "Down"};
  ui::Label P16{toolBar, "", ui::name("Parameter p") | ui::width(80) | ui::noWrap()};
  ui::Spacer titleRoom_{toolBar};
  ui::Label L7{toolBar, "", ui::name("Status") | ui::width(170) | ui::alignRight() | ui::noWrap()};
  base::ToolButton S14{toolBar, Glyph::PanelOpen, "Einstellungen", [this] { toggleSidePanel(); }};

  ui::SidePanel P6{*this, ui::dockRight(244)};
  ui::Panel P7{*this, ui::dockClient() | ui::background(ui::Color::gray(248))};  ///< shows around a smaller picture
  PlotView PaintBox1{P7};

  ui::ScrollBox sections_{P6, ui::dockClient()};
  ui::Heading heading_{sections_, "Koordinatensystem"};
  IntervalSection P14{sections_, PaintBox1};
  ui::Separator belowInterval_{sections_};
  LookSection P12{sections_, PaintBox1, [this] { showSections(); }};
  DomainSection P20{sections_, PaintBox1};
  TraceSection P22{sections_, PaintBox1};
  ParameterSection P17{sections_, PaintBox1};
  AnimationSection P13{sections_, PaintBox1, S25.button.onClick};

  ui::Timer timer_{*this, [this] { animate(); }};
  std::int64_t lastTick_ = 0;
};

}  // namespace plot
