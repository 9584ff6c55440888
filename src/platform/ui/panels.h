// Containers, and the passive controls that structure a form.
#pragma once

#include "platform/ui/control.h"

namespace ui {

/// The colours of the application's look, for panels and for pictures that want to match it.
namespace theme {
inline constexpr Color kWindow{255, 255, 255};
inline constexpr Color kPanel{244, 246, 249};  ///< Tool bars and side panels.
inline constexpr Color kBorder{208, 214, 222};
inline constexpr Color kText{28, 33, 40};
inline constexpr Color kMutedText{104, 113, 125};
inline constexpr Color kHeading{24, 56, 116};
inline constexpr Color kAccent{37, 99, 205};
inline constexpr Color kAlert{208, 58, 52};  ///< What stops, removes or warns.
inline constexpr Color kSelection{216, 230, 251};
}  // namespace theme

/// An area whose flowing children stand below each other. It shows its parent's background unless given one.
class Panel : public Container {
 public:
  explicit Panel(Container& parent, const Options& options = {});
  explicit Panel(Panel& parent) : Panel(parent, Options()) {}  // A child, not a copy.
  /// The caption is drawn in the middle (see alignLeft()), behind any children.
  Panel(Container& parent, std::string_view caption, const Options& options = {});

 protected:
  Panel(Container& parent, std::unique_ptr<Peer> peer, const Options& options);
};

/// A light grey panel, set off by a line from the area it is docked beside.
class SidePanel : public Panel {
 public:
  explicit SidePanel(Container& parent, const Options& options = {});
  explicit SidePanel(SidePanel& parent) : SidePanel(parent, Options()) {}
};

/// Children below each other. Unlike a panel it has no margin of its own when it flows in another container.
class Column : public Panel {
 public:
  explicit Column(Container& parent, const Options& options = {});
  explicit Column(Column& parent) : Column(parent, Options()) {}
};

/// Children side by side; it wraps when it is too narrow. No margin of its own when it flows in another container.
class Row : public Panel {
 public:
  explicit Row(Container& parent, const Options& options = {});
  explicit Row(Row& parent) : Row(parent, Options()) {}
};

/// Children in aligned columns, filled row by row. A column that holds a growing child grows.
class Table : public Panel {
 public:
  Table(Container& parent, int columns, const Options& options = {});
};

/// A light grey row of speed buttons, docked at the top. Its caption is drawn as a title in the free room.
class ToolBar : public Panel {
 public:
  explicit ToolBar(Container& parent, const Options& options = {});
};

/// A framed column with a title.
class GroupBox : public Panel {
 public:
  GroupBox(Container& parent, std::string_view caption, const Options& options = {});
};

/// A panel that gets scroll bars when its children need more room than it has.
class ScrollBox : public Panel {
 public:
  explicit ScrollBox(Container& parent, const Options& options = {});

  Point scrollPosition() const;
  void scrollTo(Point position);
};

/// A row of tabs above an area. Either give the captions and share the children among all tabs, or add TabPages.
class Tabs : public Container {
 public:
  explicit Tabs(Container& parent, const Options& options = {});
  Tabs(Container& parent, const std::vector<std::string>& captions, Handler onChange = {}, const Options& options = {});

  int count() const;
  int index() const;
  void setIndex(int index);
  std::string tabCaption(int index) const;
  void setTabs(const std::vector<std::string>& captions);
  void setTabVisible(int index, bool visible);

  Handler onChange;  ///< The user has chosen another tab.
};

/// A tab with its own children. It must live as long as its Tabs are in use.
class TabPage : public Panel {
 public:
  TabPage(Tabs& tabs, std::string_view caption, const Options& options = {});
};

/// Plain text. It may hold line feeds, and wraps where its container is too narrow.
class Label : public Control {
 public:
  explicit Label(Container& parent, std::string_view caption = {}, const Options& options = {});

  Handler onClick;
};

/// A bold, dark blue label above a section.
class Heading : public Label {
 public:
  Heading(Container& parent, std::string_view caption, const Options& options = {});
};

/// A thin line across a column or row.
class Separator : public Control {
 public:
  explicit Separator(Container& parent, const Options& options = {});
};

/// Empty room in a row or column: so many pixels, or all that is left over, which pushes what follows to the end.
class Spacer : public Control {
 public:
  explicit Spacer(Container& parent, int pixels = kAuto);
};

}  // namespace ui
