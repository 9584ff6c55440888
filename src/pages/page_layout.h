#pragma once

#include <string>
#include <vector>

#include "pages/figure.h"
#include "pages/markup.h"
#include "platform/ui/bitmap.h"

namespace pages {

struct PageStyle {
  ui::Font font;
  ui::Vec2 origin = {};  ///< the top-left corner, where the picture belongs
  double width = 0;      ///< of text and picture together
  ui::Size pictureSize = {};
  bool colorCrossReferences = true;
  /// On paper lines are wider apart, text continues below the picture, and icon links are left out.
  bool forPrinter = false;
  std::vector<std::string> searchWords = {};  ///< the first that occurs in a stretch of text is highlighted
};

struct LinkArea {
  ui::Box box;
  Link link;
};

/// A page broken into rows.
struct PageLayout {
  struct Row {
    double top = 0;
    double baseline = 0;
    double bottom = 0;
    Figure figure;
  };
  std::vector<Row> rows;
  std::vector<LinkArea> links;
  std::vector<LinkArea> icons;
  double bottom = 0;

  /// How far the widest row reaches.
  double right() const;
  /// The first link under a point, or null.
  const LinkArea* linkAt(ui::Vec2 point) const;
  /// Draws all but the picture.
  void draw(ui::Canvas& canvas) const;
};

PageLayout layOutPage(const Page& page, const PageStyle& style);

}  // namespace pages
