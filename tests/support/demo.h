#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demos/engine/demonstration.h"

namespace ui {
class Bitmap;
}

namespace support {

/// A demonstration as the window shows it at 1024 × 768, but without the window. It repaints after every action.
/// Places are given in units of the coordinate system, y pointing up.
class Demo {
 public:
  explicit Demo(int number, std::string_view menuCaption = {});
  /// For a program that is not in the catalogue.
  Demo(const demos::Program& program, demos::CatalogueBlock block);
  ~Demo();

  // Acting. The calls can be chained.

  Demo& slider(int number, int position);
  Demo& check(int number, bool checked = true);
  Demo& radio(int number);
  Demo& field(int number, std::string text);
  Demo& choose(int index);
  Demo& zoom(double factor);
  /// Presses the button and lets an experiment run to its end.
  Demo& button();
  /// Drags a point with the mouse, so the program's rule applies. Throws if it cannot be caught.
  Demo& drag(int point, ui::Vec2 to);
  /// Puts the points 1, 2, … at these places, whatever the rule.
  Demo& place(const std::vector<ui::Vec2>& points);
  Demo& click(ui::Vec2 at);
  Demo& rightClick(ui::Vec2 at);
  /// Types into a cell of the value table and leaves it.
  Demo& type(int column, int row, const std::string& text);
  /// Starts the simulation unless it runs, and does so many steps of this size.
  Demo& steps(int count, int stepSize = 1);
  Demo& resize(ui::Size panel);
  /// Only needed after changing `scene()`.
  Demo& repaint();

  // Looking

  demos::Scene& scene() { return demonstration_.scene(); }
  demos::Demonstration& demonstration() { return demonstration_; }
  ui::Vec2 point(int index) { return scene().toUnits(scene().punktmenge.at(index)); }
  /// Empty beyond the table.
  std::string cell(int column, int row) const;
  /// Throws if the cell holds no number.
  double number(int column, int row) const;
  /// The point named in this cell of the value table: its x and y stand in the next two columns.
  ui::Vec2 tablePoint(int column, int row) const { return {number(column + 1, row), number(column + 2, row)}; }
  const std::vector<std::string>& results() const { return demonstration_.results(); }
  /// The texts drawn on the picture.
  std::vector<std::string> texts() const;
  /// The number that follows `prefix` in a drawn text or a result line. If the text ends there, it is the number in
  /// the next one. Throws if there is none.
  double numberAfter(std::string_view prefix) const;
  /// The drawn texts, the results, the table and the sliders' values, one a line.
  std::string allText() const;
  const ui::Bitmap& picture() const { return *picture_; }
  /// The colour of the picture at a place.
  ui::Color colorAt(ui::Vec2 at);

 private:
  ui::Vec2 onScreen(ui::Vec2 units) { return scene().shifted(scene().fromUnits(units)); }

  demos::Switches switches_;
  demos::Demonstration demonstration_;
  std::unique_ptr<ui::Bitmap> picture_;
};

}  // namespace support
