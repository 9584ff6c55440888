#pragma once

#include "base/page_window.h"

namespace topics::collections {

/// A topic of `Tfsortier`. Its `onRepaint` runs when the zoom or a grid has changed.
class CollectionPage : public base::Page {
 public:
  /// What the window's tool bar offers for the topic's picture.
  struct Tools {
    bool zoom = false;
    bool grid = false;
  };

  CollectionPage(base::PageWindow& window, Tools tools) : Page(window), tools(tools) {}

  const Tools tools;
  /// "Grundeinstellung" runs it before the repaint: for a view that the page moves besides the zoom.
  ui::Handler onResetView;
};

}  // namespace topics::collections
