#include "platform/ui/tree_view.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/ui/qt/form_peer.h"

namespace ui {
namespace {

class TreePeer : public WidgetPeer<QTreeWidget> {
 public:
  TreePeer() : WidgetPeer(ControlKind::Tree, Stretch::Everywhere, CaptionPlace::Above) {
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setIndentation(18);
  }

  QWidget* surface() const override { return view->viewport(); }
  QTreeWidgetItem* find(int node) const { return node >= 0 && node < std::ssize(nodes) ? nodes[node] : nullptr; }
  static int numberOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toInt() : TreeView::kNone;
  }

  void setTrait(Trait trait) override {
    if (trait == Trait::Borderless) view->setFrameShape(QFrame::NoFrame);
  }

  bool needsKey(const KeyEvent& event) const override { return event.key == Key::Enter && tree().onActivate; }

  void describe(ControlInfo& info) override {
    std::vector<std::string> texts;
    for (int node = 0; node < tree().count(); ++node) texts.push_back(tree().text(node));
    describeChoice(info, std::move(texts), tree().selected());
  }

  bool userSelect(int node) override {
    const bool changed = node != tree().selected();
    tree().select(node);
    if (changed) dispatch(tree().onSelect);
    return true;
  }

  QPoint focusPoint() override { return view->visualItemRect(view->currentItem()).center(); }

  std::vector<QTreeWidgetItem*> nodes;

 protected:
  QSize naturalSize(int) override { return {200, 120}; }

 private:
  TreeView& tree() const { return static_cast<TreeView&>(*control); }
};

QTreeWidget& widgetOf(const TreeView& tree) { return *peerOf<TreePeer>(tree).view; }
QTreeWidgetItem* itemOf(const TreeView& tree, int node) { return peerOf<TreePeer>(tree).find(node); }

}  // namespace

TreeView::TreeView(Container& parent, const Options& options) : Control(&parent, std::make_unique<TreePeer>()) {
  apply(options);
  QObject::connect(&widgetOf(*this), &QTreeWidget::itemSelectionChanged, [this] { peer().dispatch(onSelect); });
  // The toolkit goes on using the item after this signal, and the handler may well clear the tree.
  QObject::connect(&widgetOf(*this), &QTreeWidget::itemActivated, [this] { postFor(peer(), onActivate); });
}

int TreeView::add(std::string_view text, int parentNode) {
  QTreeWidgetItem* above = itemOf(*this, parentNode);
  auto* item = new QTreeWidgetItem({qs(text)});
  item->setData(0, Qt::UserRole, count());
  (above ? above : widgetOf(*this).invisibleRootItem())->addChild(item);
  peerOf<TreePeer>(*this).nodes.push_back(item);
  return count() - 1;
}

void TreeView::setOutline(const std::vector<std::string>& lines) {
  clear();
  std::vector<int> path;
  for (const std::string_view line : lines) {
    const std::size_t depth = line.find_first_not_of(" \t");
    if (depth == std::string_view::npos) continue;
    path.resize(std::min(depth, path.size()));
    path.push_back(add(line.substr(depth), path.empty() ? kNone : path.back()));
  }
}

void TreeView::clear() {
  const Muted muted;
  peerOf<TreePeer>(*this).nodes.clear();
  widgetOf(*this).clear();
}

int TreeView::count() const { return static_cast<int>(peerOf<TreePeer>(*this).nodes.size()); }

std::string TreeView::text(int node) const {
  const QTreeWidgetItem* item = itemOf(*this, node);
  return item ? item->text(0).toStdString() : std::string();
}

int TreeView::parentNode(int node) const {
  const QTreeWidgetItem* item = itemOf(*this, node);
  return item ? TreePeer::numberOf(item->parent()) : kNone;
}

int TreeView::level(int node) const { return parentNode(node) == kNone ? 0 : level(parentNode(node)) + 1; }
bool TreeView::hasChildren(int node) const { return itemOf(*this, node) && itemOf(*this, node)->childCount() > 0; }
int TreeView::selected() const { return TreePeer::numberOf(widgetOf(*this).selectedItems().value(0)); }

void TreeView::select(int node) {
  peer().form->ensureLayout();
  const Muted muted;
  widgetOf(*this).setCurrentItem(itemOf(*this, node));
  widgetOf(*this).scrollToItem(itemOf(*this, node));
}

bool TreeView::expanded(int node) const { return itemOf(*this, node) && itemOf(*this, node)->isExpanded(); }

void TreeView::setExpanded(int node, bool expanded) {
  if (QTreeWidgetItem* item = itemOf(*this, node)) item->setExpanded(expanded);
}

void TreeView::expandAll() { widgetOf(*this).expandAll(); }
void TreeView::collapseAll() { widgetOf(*this).collapseAll(); }
void TreeView::scrollToTop() { widgetOf(*this).scrollToTop(); }

}  // namespace ui
