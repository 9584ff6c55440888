#pragma once

#include <functional>
#include <vector>

#include "pages/page_store.h"
#include "pages/page_view.h"
#include "shell/lexicon/calculation_panel.h"

namespace shell {

/// The lexicon in the main window: keyword list, page header, page and calculation panel, and the ways to move
/// between pages. It starts hidden.
class LexiconView {
 public:
  LexiconView(ui::Container& parent, int keywordIndex, int listFontSize);

  bool visible() const { return P5.visible(); }
  void setVisible(bool visible);

  pages::PageStore& store() { return store_; }
  pages::PageView& pageView() { return page_; }
  /// Where the page with its calculation lies on the screen, without the keyword list; empty while hidden.
  ui::Rect pageOnScreen() const;
  CalculationPanel& calculation() { return calculation_; }
  /// The keyword that is shown, or will be when the lexicon appears.
  int index() const { return history_.back(); }
  const std::string& keyword() const { return store_.keywords().at(index()); }

  /// Shows the page of a keyword; an index outside the list does nothing.
  void show(int index);
  /// Moves on by so many pages, at most to either end.
  void browse(int pages);
  /// Returns to the keyword that was shown before.
  void goBack();
  /// Draws every page once, for timing, and forgets the history.
  void runThroughPages();

  /// Does what a link on a page does. A keyword link shows its page here.
  void follow(const pages::Link& link, ui::Point below);

  void print();
  /// Shows the page as formatted text that can be copied and saved.
  void exportText();

  ui::Handler onShow;                                   ///< A page is about to be shown.
  std::function<void(const std::string&)> onTopicLink;  ///< A link names this caption.
  std::function<void(const CaptionEntry&)> onProgramLink;

 private:
  void display(int index);
  void handleListKey(ui::KeyEvent& event);

  pages::PageStore store_;
  std::vector<int> history_;  // never empty; ends with the keyword shown
  int listFontSize_;
  bool listFitted_ = false;
  bool displayed_ = false;

  ui::Panel P5;
  ui::SidePanel P7{P5, ui::dockRight(220) | ui::padding(0)};
  ui::ListBox LB1{P7,
                  ui::dockClient() | ui::borderless() | ui::background(ui::theme::kPanel) | ui::name("Stichwörter")};
  ui::Row P6{P5, ui::dockTop() | ui::padding(6) | ui::spacing(2)};  // page header
  ui::Spacer indent_{P6, 12};
  ui::Heading title_{P6, "", ui::fontSize(13) | ui::grow() | ui::name("Seitentitel")};
  base::ToolButton S28{P6, base::Glyph::Copy, "Text kopieren", [this] { exportText(); }};
  base::ToolButton S3{P6, base::Glyph::Print, "Lexikonseite drucken", [this] { print(); }};
  ui::Spacer gap_{P6, 10};
  base::ToolButton s27{P6, base::Glyph::Undo, "Letztes Thema", [this] { goBack(); }};
  base::ToolButton S19{P6, base::Glyph::Left, "Thema zurückblättern", [this] { browse(-1); }};
  base::ToolButton S20{P6, base::Glyph::Right, "Thema weiterblättern", [this] { browse(1); }};
  base::ToolButton S21{P6, base::Glyph::Up, "Vorhergehendes Schlagwort", [this] { show(index() - 1); }};
  base::ToolButton S7{P6, base::Glyph::Down, "Nächstes Schlagwort", [this] { show(index() + 1); }};
  ui::Panel rule_{P5, ui::dockTop(1) | ui::background(ui::theme::kBorder)};
  CalculationPanel calculation_{P5};
  pages::PageView page_{P5};
};

}  // namespace shell
