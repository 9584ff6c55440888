#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A tree of texts. A node is its number: nodes count from 0 in the order in which they were added.
class TreeView : public Control {
 public:
  static constexpr int kNone = -1;

  explicit TreeView(Container& parent, const Options& options = {});

  int add(std::string_view text, int parentNode = kNone);
  /// Replaces the tree: one node a line, one level deeper for each leading blank or tab. Empty lines are skipped.
  void setOutline(const std::vector<std::string>& lines);
  void clear();

  int count() const;
  std::string text(int node) const;
  int parentNode(int node) const;
  /// 0 for a node at the top.
  int level(int node) const;
  bool hasChildren(int node) const;

  int selected() const;
  /// Opens the nodes above it and scrolls to it.
  void select(int node);
  bool expanded(int node) const;
  void setExpanded(int node, bool expanded);
  void expandAll();
  void collapseAll();
  void scrollToTop();

  Handler onSelect;    ///< The user has selected another node.
  Handler onActivate;  ///< The user has double-clicked the selected node or pressed Enter on it.
};

}  // namespace ui
