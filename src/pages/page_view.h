#pragma once

#include <functional>

#include "pages/page_layout.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"

namespace pages {

/// Shows one lexicon page, scrolls it if it is long, and tells which link has been clicked.
class PageView {
 public:
  explicit PageView(ui::Container& parent);

  /// Throws `platform::Error`, and keeps the page shown, if the new one's picture is missing.
  void show(Page page);
  const Page& page() const { return page_; }
  /// Empty if the page has none.
  const ui::Bitmap& picture() const { return picture_; }
  /// Where the page's links were last drawn.
  const std::vector<LinkArea>& links() const { return layout_.links; }

  /// Whether the page, as last drawn, reaches beyond the right edge.
  bool isCutOff() const { return layout_.right() > PBox1.width(); }

  /// These words are highlighted from now on.
  void setSearchWords(const std::vector<std::string>& words);
  /// To be called when the lexicon's font or colours have changed.
  void redraw() { PBox1.invalidate(); }
  void drawNow() { PBox1.repaint(); }

  /// Also gets the place on the screen just below the link.
  std::function<void(const Link&, ui::Point)> onLink;

 private:
  void paint();
  void click(const ui::MouseEvent& mouse);

  Page page_;
  ui::Bitmap picture_;
  PageLayout layout_;
  std::vector<std::string> searchWords_;
  ui::ScrollBox P13;
  ui::PaintBox PBox1;
};

}  // namespace pages
