#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/controls.h"
#include "topics/constructions/plane_figures/figures_window.h"

namespace topics::constructions {

/// Input fields that a figure completes. What the program writes into them is shown grey and does not count as
/// given, so a figure is always solved from what the user typed, however often it is drawn again.
class GivenFields {
 public:
  /// The fields in reading order; typing into one makes it given again. A field that declares nothing takes a size
  /// above 0, or nothing, which the figure then fills in.
  void add(ui::Edit& field);
  /// The message for the first field that the user filled with something that it does not take.
  std::optional<std::string> refusal() const;
  /// The value of field `i` as typed, 0 if it is empty or was written by the program. Check refusal() first.
  double given(int i) const;
  /// The number that field `i` shows, typed or completed, 0 if it shows none.
  double shown(int i) const;
  /// Writes a completed value, which does not count as given. The fields that a figure was solved from are left alone.
  void write(int i, std::string_view text);
  /// Empties every field.
  void clear();
  /// Counts every field as typed again, after the page has set new texts.
  void reset();

 private:
  struct Field {
    ui::Edit* edit;
    bool derived = false;
  };
  std::vector<Field> fields_;
  bool writing_ = false;
};

/// A coordinate of a figure's point, named in messages as `name` ("x von A"). Within ±10^6 the squares of distances
/// keep the precision that the figures' circles need.
ui::Options coordinate(std::string_view name);
/// The message for the first of `fields` whose text its declaration refuses, or nothing when all are taken.
std::optional<std::string> firstRefusal(std::initializer_list<const ui::Edit*> fields);
/// The number in a field whose text firstRefusal() has taken.
double takenNumber(const ui::Edit& field);

/// A topic of the plane figures: its input panel at the right, the sheet with its figure filling the rest.
class FigurePage : public base::Page {
 public:
  FigurePage(base::PageWindow& window, int panelWidth);

  /// The whole picture on a canvas of the paint box's size: for the screen, printing, copying and saving.
  void draw(ui::Canvas& canvas);
  Sheet sheet() const;

 protected:
  TForm16& figures() const { return static_cast<TForm16&>(window()); }
  /// A new picture that may report a fault of the input once, in a message box: for buttons and the user's changes.
  void calculate();
  /// A new picture that reports nothing: for zoom, grids and repaints.
  void redraw() { PB1.invalidate(); }
  /// Back to the middle of the paint box.
  void centreOrigin();
  /// Called by `drawFigure` for faulty input. The message is shown after the picture, if a user action asked for it.
  void report(std::string message) { message_ = std::move(message); }
  /// Reports the first field that holds what it does not take, where `drawFigure` then draws no figure; true if there
  /// is one.
  bool refusesInput(const GivenFields& fields, ui::Canvas& canvas, const Sheet& sheet) {
    return refusesInput(fields.refusal(), canvas, sheet);
  }
  /// The same for a message of firstRefusal().
  bool refusesInput(const std::optional<std::string>& refusal, ui::Canvas& canvas, const Sheet& sheet);

  virtual void drawFigure(ui::Canvas& canvas, const Sheet& sheet) = 0;
  /// The mouse on the sheet, before the origin is dragged; true when the page has taken the event.
  virtual bool figureMouseDown(const ui::MouseEvent&, const Sheet&) { return false; }
  virtual bool figureMouseMove(const ui::MouseEvent&, const Sheet&) { return false; }
  virtual bool figureMouseUp(const ui::MouseEvent&, const Sheet&) { return false; }
  virtual bool originDraggable() const { return true; }
  /// Where the origin starts, from the middle of the paint box of this size.
  virtual ui::Point startShift(ui::Size) const { return {}; }

  ui::SidePanel side_;
  ui::ScrollBox P10;  ///< the topic's input panel, which scrolls in a small window
  ui::PaintBox PB1;

 private:
  void paint();
  void mouseDown(const ui::MouseEvent& event);
  void mouseMove(const ui::MouseEvent& event);
  void mouseUp(const ui::MouseEvent& event);

  std::optional<ui::Point> originShift_;  ///< of the dragged origin from the middle of the paint box
  bool ursprungziehen_ = false;
  bool reportPending_ = false;
  std::optional<std::string> message_;
};

}  // namespace topics::constructions
