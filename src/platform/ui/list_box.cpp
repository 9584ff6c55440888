#include "platform/ui/list_box.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <deque>
#include <numeric>

#include "platform/text.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/scroll_frame.h"
#include "platform/ui/qt/style.h"

namespace ui {
namespace {

constexpr int kInset = 6;
constexpr int kFieldGap = 16;
constexpr int kCheckBoxSize = 14;
/// These lines and the visible ones decide how wide the columns are.
constexpr int kAlwaysMeasured = 200;
/// Longer lines are cut off on the screen.
constexpr std::size_t kLongestShown = 4000;

struct Line {
  std::string text;
  Color color = kTransparent;
  bool checked = false;
  bool selected = false;
};

/// The lines and the current one. A sorted list is put in order only when somebody looks, so that adding is cheap.
class Lines {
 public:
  int count() const { return static_cast<int>(lines_.size()); }
  bool has(int index) const { return index >= 0 && index < count(); }
  Line& operator[](int index) { return ordered()[index]; }
  int current() { return ordered(), current_; }
  void setCurrent(int index) { ordered(), current_ = has(index) ? index : -1; }
  bool sorted() const { return sorted_; }
  /// The first line whose text or place has changed since the last call of `takeFirstChange`, or INT_MAX.
  int takeFirstChange() { return ordered(), std::exchange(firstChange_, INT_MAX); }

  void setSorted(bool sorted) {
    ordered();
    if (std::exchange(sorted_, sorted) != sorted) inOrder_ = 0;
  }

  void insert(int index, std::string text) {
    if (sorted_ || index >= count()) return lines_.push_back({std::move(text)});
    changedFrom(index);
    lines_.insert(lines_.begin() + index, {std::move(text)});
    if (current_ >= index) ++current_;
  }

  void remove(int index) {
    changedFrom(index);
    ordered().erase(lines_.begin() + index);
    inOrder_ = count();
    current_ = current_ == index ? -1 : current_ - (current_ > index);
  }

  void setText(int index, std::string_view text) {
    changedFrom(index);
    (*this)[index].text = text;
    inOrder_ = 0;
  }

  void clear() {
    changedFrom(0);
    lines_.clear();
    current_ = -1;
    inOrder_ = 0;
  }

 private:
  std::deque<Line>& ordered() {
    constexpr int kFewNewLines = 8;
    if (!sorted_ || inOrder_ == count()) return lines_;
    changedFrom(0);
    count() - inOrder_ <= kFewNewLines ? fileNewLines() : sortAll();
    inOrder_ = count();
    return lines_;
  }

  void fileNewLines() {
    for (int i = inOrder_; i < count(); ++i) {
      const auto line = lines_.begin() + i;
      const auto place = std::ranges::upper_bound(lines_.begin(), line, line->text, platform::germanLess, &Line::text);
      const auto index = static_cast<int>(place - lines_.begin());
      std::rotate(place, line, line + 1);
      current_ = current_ == i ? index : current_ + (current_ >= index && current_ < i);
    }
  }

  void sortAll() {
    std::vector<std::string> keys;
    for (const Line& line : lines_) keys.push_back(platform::germanSortKey(line.text));
    std::vector<int> order(lines_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) {
      return keys[a] != keys[b] ? keys[a] < keys[b] : platform::germanLess(lines_[a].text, lines_[b].text);
    });
    std::deque<Line> result;
    for (const int index : order) result.push_back(std::move(lines_[index]));
    lines_ = std::move(result);
    if (current_ >= 0) current_ = static_cast<int>(std::ranges::find(order, current_) - order.begin());
  }

  void changedFrom(int index) { firstChange_ = std::min(firstChange_, index); }

  std::deque<Line> lines_;
  int firstChange_ = INT_MAX;
  int current_ = -1;
  int inOrder_ = 0;
  bool sorted_ = false;
};

/// Where the tab-separated fields of the lines begin.
class FieldLayout {
 public:
  struct Field {
    QString text;
    int x = 0;
  };

  void forget() { columnWidths_.clear(), lastFieldWidths_.clear(), widestLine_ = 0; }

  /// Makes room for a line.
  void measure(const std::string& line, const QFontMetrics& metrics) {
    const std::vector<Field> fields = place(line, metrics);
    const std::size_t last = fields.size() - 1;
    const int lastWidth = metrics.horizontalAdvance(fields[last].text);
    if (!stops.empty()) {
      widestLine_ = std::max(widestLine_, fields[last].x + lastWidth);
      return;
    }
    columnWidths_.resize(std::max(columnWidths_.size(), fields.size()));
    lastFieldWidths_.resize(columnWidths_.size());
    for (std::size_t i = 0; i < last; ++i) {
      columnWidths_[i] = std::max(columnWidths_[i], metrics.horizontalAdvance(fields[i].text) + kFieldGap);
    }
    lastFieldWidths_[last] = std::max(lastFieldWidths_[last], lastWidth);
  }

  int width() const {
    int width = widestLine_;
    for (int i = 0, x = 0; i < std::ssize(columnWidths_); x += columnWidths_[i++]) {
      if (lastFieldWidths_[i] > 0) width = std::max(width, x + lastFieldWidths_[i]);
    }
    return width;
  }

  std::vector<Field> place(const std::string& line, const QFontMetrics& metrics) const {
    std::vector<Field> fields;
    int x = 0;
    for (const QString& text : qs(std::string_view(line).substr(0, kLongestShown)).split(u'\t')) {
      const std::size_t column = fields.size();
      fields.push_back({text, x});
      if (std::ssize(fields) == visibleFields) break;
      if (!stops.empty()) {
        x = nextTabStop(stops, x + metrics.horizontalAdvance(text) + (text.isEmpty() ? 0 : 2));
      } else {
        x += (column < columnWidths_.size() ? columnWidths_[column] : metrics.horizontalAdvance(text) + kFieldGap) +
             spread;
      }
    }
    return fields;
  }

  int columnCount() const { return static_cast<int>(columnWidths_.size()); }

  std::vector<int> stops;  ///< Empty for columns that fit their content.
  int visibleFields = 0;   ///< 0 for all.
  int spread = 0;          ///< Room added after each column that fits its content.

 private:
  std::vector<int> columnWidths_;
  std::vector<int> lastFieldWidths_;
  int widestLine_ = 0;
};

class ListPeer : public ScrollingPeer {
 public:
  explicit ListPeer(ControlKind kind) : ScrollingPeer(kind, CaptionPlace::Above) {}

  void setTrait(Trait trait) override {
    if (trait == Trait::Sorted) list().setSorted(true);
    multiSelect |= trait == Trait::MultiSelect;
    ScrollingPeer::setTrait(trait);
  }

  /// After a change that can make the columns narrower.
  void measureAfresh() {
    fields.forget();
    measured_ = 0;
    contentChanged();
  }

  /// The user has chosen the current line.
  void reportClick() {
    memory.chosen(lines.current());
    dispatch(list().onClick);
  }

  ChoiceMemory<int> memory{-1};

  bool isSelected(int index) {
    return lines.has(index) && (multiSelect ? lines[index].selected : lines.current() == index);
  }

  /// Selects the lines from `anchor` to `index`, and no others. A line chosen by the program rather than by the user's
  /// keys or mouse is brought to the middle when it lies far out of sight.
  void select(int index, int anchor, bool fromProgram = false) {
    // The program's echo of what the user has just chosen leaves the user's way of scrolling.
    if (index != lines.current() || !revealCurrent_) centreCurrent_ = fromProgram;
    lines.setCurrent(index);
    if (fromProgram) memory.set(lines.current());
    anchor_ = anchor;
    for (int i = 0; multiSelect && i < lines.count(); ++i) {
      lines[i].selected = lines.has(index) && i >= std::min(index, anchor) && i <= std::max(index, anchor);
    }
    revealCurrent_ = true;
    contentChanged();
  }

  /// Scrolling waits until here, when the list has its size and all its lines.
  void ensureScrolling() override {
    ScrollingPeer::ensureScrolling();
    if (const auto top = std::exchange(wantedTop_, std::nullopt)) {
      frame->setOffset({frame->offset().x(), firstRow(std::clamp(*top, 0, lines.count())) * lineHeight()});
    }
    if (!revealCurrent_ || !showing()) return;
    revealCurrent_ = false;
    if (lines.current() < 0) return;
    const QRect area = areaOf(lines.current()).translated(frame->offset());
    const int top = frame->offset().y() + headerHeight() - lineHeight();
    const int bottom = frame->offset().y() + frame->viewport->height() + lineHeight();
    if (centreCurrent_ && (area.bottom() < top || area.top() > bottom)) {
      frame->setOffset({frame->offset().x(), area.center().y() - (frame->viewport->height() + headerHeight()) / 2});
    } else {
      frame->reveal({frame->offset().x(), area.y(), 1, area.height()}, {0, headerHeight()});
    }
  }

  void scrollToLine(int index) {
    wantedTop_ = index;
    revealCurrent_ = false;
    contentChanged();
  }

  int lineHeight() const { return frame->fontMetrics().height() + (hasBoxes() ? 6 : 4); }

  int lineAt(QPoint position) {
    if (position.y() < headerHeight() || !frame->viewport->rect().contains(position)) return -1;
    const int row = (position.y() - headerHeight() + frame->offset().y()) / lineHeight();
    if (wrapping()) return row < rows_ ? lineAtRow(row) : -1;
    const int index = std::min(position.x() / columnWidth(), columns - 1) * rows_ + row;
    return row < rows_ && lines.has(index) ? index : -1;
  }

  void describe(ControlInfo& info) override {
    describeChoice(info, list().items(), lines.current());
    // A line without tabs is cut off where it is wider than the list, and where it breaks, a word that is; lines with
    // tabs are tables, which scroll.
    constexpr int kLinesLookedAt = 1000;
    const int width = frame->viewport->width() - textIndent() - 2;
    const QFontMetrics metrics = frame->fontMetrics();
    for (int i = 0; width > 0 && i < std::min(lines.count(), kLinesLookedAt) && !info.clipped; ++i) {
      const std::string& text = lines[i].text;
      if (text.find('\t') != std::string::npos) continue;
      const QString shown = qs(std::string_view(text).substr(0, kLongestShown));
      if (metrics.horizontalAdvance(shown) <= width) continue;
      info.clipped =
          !wraps || metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, shown).width() > width;
    }
    for (int i = 0; hasBoxes() && i < lines.count(); ++i) {
      if (lines[i].checked) info.checked.push_back(i);
    }
  }

  bool userSelect(int index) override {
    select(index, index);
    hasBoxes() ? toggleCurrent() : reportClick();
    return true;
  }

  QPoint focusPoint() override {
    ensureScrolling();
    return areaOf(std::max(lines.current(), 0)).center();
  }

  /// Whether lines break over several rows: then `firstRow_` tells where each begins.
  bool wrapping() const { return wraps && columns == 1 && std::ssize(firstRow_) == lines.count() + 1; }
  bool breaks(const std::string& text) const { return wraps && text.find('\t') == std::string::npos; }
  int firstRow(int index) const { return wrapping() ? firstRow_[index] : index; }
  /// The line that row `row` belongs to.
  int lineAtRow(int row) const {
    if (!wrapping()) return row;
    return static_cast<int>(std::ranges::upper_bound(firstRow_, row) - firstRow_.begin()) - 1;
  }

  Lines lines;
  FieldLayout fields;
  std::string header;
  int columns = 1;
  bool multiSelect = false;
  bool wraps = false;

 protected:
  QSize naturalSize(int) override { return {160, 5 * lineHeight() + 2}; }

  void arrange() override {
    ScrollingPeer::arrange();
    const int before = std::exchange(arrangedHeight_, frame->viewport->height());
    // A current line that was in view stays so when the list shrinks.
    if (currentInView(before) && !currentInView(frame->viewport->height())) revealCurrent_ = true;
    if (revealCurrent_) contentChanged();
  }

  bool currentInView(int viewportHeight) {
    if (!lines.has(lines.current()) || viewportHeight <= 0) return false;
    const QRect area = areaOf(lines.current());
    return area.top() >= headerHeight() && area.bottom() < viewportHeight;
  }

  QSize measureContent(QSize viewportSize) override {
    if (std::exchange(measuredFont_, frame->font()) != frame->font()) fields.forget(), measured_ = 0;
    const QFontMetrics metrics = frame->fontMetrics();
    const int fitting = std::max(1, (viewportSize.height() - headerHeight()) / lineHeight());
    rows_ = columns == 1 ? lines.count() : std::max((lines.count() + columns - 1) / columns, fitting);
    frame->setLineStep(lineHeight());
    if (wraps && columns == 1) rows_ = wrapLines(metrics, viewportSize.width() - textIndent() - 2);

    if (!header.empty()) fields.measure(header, QFontMetrics(headerFont()));
    for (; measured_ < std::min(lines.count(), kAlwaysMeasured); ++measured_) measureLine(measured_, metrics);
    const int top = lineAtRow(frame->offset().y() / lineHeight());
    for (int i = top; i < std::min(lines.count(), top + fitting + 2); ++i) measureLine(i, metrics);
    // The columns of a table with a header share the width that they leave over.
    const bool table = !header.empty() && columns == 1 && fields.stops.empty() && fields.columnCount() > 0;
    const int spare = viewportSize.width() - textIndent() - fields.width() - 2;
    fields.spread = table ? std::max(0, spare) / fields.columnCount() : 0;

    const qint64 height = headerHeight() + qint64{wrapping() ? rows_ : std::min(rows_, lines.count())} * lineHeight();
    return {columns > 1 ? 0 : textIndent() + fields.width() + 2, static_cast<int>(std::min<qint64>(height, INT_MAX))};
  }

  void paint(QPainter& painter) override {
    const int firstRow = frame->offset().y() / lineHeight();
    const int endRow = std::min(rows_, firstRow + frame->viewport->height() / lineHeight() + 2);
    for (int index = lineAtRow(firstRow); wrapping() && index < lines.count() && firstRow_[index] < endRow; ++index)
      paintLine(painter, index);
    for (int column = 0; column < columns && !wrapping(); ++column) {
      for (int row = firstRow; row < endRow && lines.has(column * rows_ + row); ++row)
        paintLine(painter, column * rows_ + row);
    }
    if (header.empty()) return;
    const QRect area(0, 0, frame->viewport->width(), headerHeight());
    painter.fillRect(area, toQColor(theme::kPanel));
    painter.fillRect(area.adjusted(0, area.height() - 1, 0, 0), toQColor(theme::kBorder));
    painter.setFont(headerFont());
    painter.setPen(toQColor(theme::kHeading));
    paintFields(painter, area, header);
  }

  void mouse(const QMouseEvent& event) override {
    ensureScrolling();
    const int index = lineAt(event.position().toPoint());
    if (event.type() == QEvent::MouseButtonRelease) {
      if (std::exchange(clicking_, false)) reportClick();
    } else if (event.type() == QEvent::MouseMove) {
      if (clicking_ && index >= 0 && index != lines.current()) select(index, multiSelect ? anchor_ : index);
    } else if (index >= 0) {
      press(index, event);
    }
  }

  bool key(const QKeyEvent& event) override {
    if (event.key() == Qt::Key_Space && hasBoxes() && lines.current() >= 0) return toggleCurrent(), true;
    const std::optional<int> target = keyTarget(event);
    if (!target || lines.count() == 0) return false;
    const int index = std::clamp(*target, 0, lines.count() - 1);
    if (index == lines.current()) return true;
    select(index, event.modifiers() & Qt::ShiftModifier ? anchor_ : index);
    reportClick();
    return true;
  }

 private:
  ListBox& list() const { return static_cast<ListBox&>(*control); }
  bool hasBoxes() const { return kind == ControlKind::CheckList; }
  int headerHeight() const { return header.empty() ? 0 : lineHeight() + 4; }
  int textIndent() const { return hasBoxes() ? 2 * kInset + kCheckBoxSize : kInset; }
  int columnWidth() const { return std::max(1, frame->viewport->width() / columns); }

  QFont headerFont() const {
    QFont font = frame->font();
    font.setBold(true);
    return font;
  }

  /// Counts the rows of each line at this width, and returns their sum. Only the lines that have changed since the
  /// last count, and those added, are measured again.
  int wrapLines(const QFontMetrics& metrics, int width) {
    const int changed = lines.takeFirstChange();
    if (std::exchange(wrappedWidth_, width) != width || std::exchange(wrappedFont_, frame->font()) != frame->font()) {
      firstRow_.clear();
    }
    firstRow_.resize(std::clamp<std::size_t>(changed, 0, firstRow_.empty() ? 0 : firstRow_.size() - 1) + 1);
    for (int i = static_cast<int>(firstRow_.size()) - 1; i < lines.count(); ++i) {
      const std::string& text = lines[i].text;
      int rows = 1;
      const QString shown = qs(std::string_view(text).substr(0, kLongestShown));
      if (breaks(text) && width > 0 && metrics.horizontalAdvance(shown) > width) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, shown);
        rows = std::max(1, (wrapped.height() + metrics.height() - 1) / metrics.height());
      }
      firstRow_.push_back(firstRow_.back() + rows);
    }
    return firstRow_.back();
  }

  /// Makes room for a line; one that breaks over rows needs none beyond the list's width.
  void measureLine(int index, const QFontMetrics& metrics) {
    if (wrapping() && firstRow_[index + 1] - firstRow_[index] > 1) return;
    fields.measure(lines[index].text, metrics);
  }

  /// In the viewport.
  QRect areaOf(int index) const {
    if (wrapping() && index >= 0 && index < lines.count()) {
      return {0, headerHeight() + firstRow_[index] * lineHeight() - frame->offset().y(), columnWidth(),
              (firstRow_[index + 1] - firstRow_[index]) * lineHeight()};
    }
    const int rows = std::max(rows_, 1);
    return {index / rows * columnWidth(), headerHeight() + index % rows * lineHeight() - frame->offset().y(),
            columnWidth(), lineHeight()};
  }

  void paintLine(QPainter& painter, int index) {
    const Line& line = lines[index];
    const QRect area = areaOf(index);
    const bool selected = isSelected(index);
    if (selected) painter.fillRect(area, toQColor(theme::kSelection));
    if (hasBoxes()) {
      const QPoint corner(area.x() + kInset - frame->offset().x(), area.y() + (area.height() - kCheckBoxSize) / 2);
      drawCheckBox(painter, {corner, QSize(kCheckBoxSize, kCheckBoxSize)}, line.checked, frame->isEnabled());
    }
    const QColor plain = frame->palette().color(selected && background ? QPalette::HighlightedText : QPalette::Text);
    painter.setPen(line.color.opaque() ? toQColor(line.color) : plain);
    paintFields(painter, area, line.text, area.height() > lineHeight());
  }

  /// The fields of a line at their columns, or the text of a line that `breaks` over rows as one paragraph.
  void paintFields(QPainter& painter, const QRect& area, const std::string& text, bool breaks = false) const {
    if (breaks) {
      const QRect room = area.adjusted(textIndent() - frame->offset().x(), 0, -2, 0);
      painter.drawText(room, Qt::AlignVCenter | Qt::TextWordWrap, qs(std::string_view(text).substr(0, kLongestShown)));
      return;
    }
    for (const auto& field : fields.place(text, painter.fontMetrics())) {
      const QRect room = area.adjusted(textIndent() + field.x - frame->offset().x(), 0, 0, 0);
      if (room.isValid()) painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine, field.text);
    }
  }

  void press(int index, const QMouseEvent& event) {
    const bool left = event.button() == Qt::LeftButton;
    if (multiSelect && event.modifiers() & Qt::ControlModifier) {
      lines.setCurrent(anchor_ = index);
      list().setSelected(index, !lines[index].selected);
    } else if (left || !isSelected(index)) {
      select(index, event.modifiers() & Qt::ShiftModifier ? anchor_ : index);
    }
    clicking_ = left && event.type() == QEvent::MouseButtonPress;
    const int x = static_cast<int>(event.position().x()) - areaOf(index).x() + frame->offset().x();
    if (left && hasBoxes() && x < textIndent()) toggleCurrent();
  }

  void toggleCurrent() {
    auto& boxes = static_cast<CheckListBox&>(*control);
    boxes.setChecked(lines.current(), !boxes.checked(lines.current()));
    dispatch(boxes.onCheck);
  }

  std::optional<int> keyTarget(const QKeyEvent& event) {
    const int current = lines.current();
    const int page = std::max(1, frame->viewport->height() / lineHeight() - 1);
    switch (event.key()) {
      case Qt::Key_Up: return current - 1;
      case Qt::Key_Down: return current + 1;
      case Qt::Key_Left: return current - (columns > 1 ? rows_ : 1);
      case Qt::Key_Right: return current + (columns > 1 ? rows_ : 1);
      case Qt::Key_PageUp: return current - page;
      case Qt::Key_PageDown: return current + page;
      case Qt::Key_Home: return 0;
      case Qt::Key_End: return lines.count() - 1;
      default: {
        // Alt or Ctrl with a letter belongs to the menus and shortcuts, not to the search by typing.
        const bool typed = !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && !event.text().isEmpty() &&
                           event.text()[0].isPrint();
        return typed ? findTyped(event.text()) : std::nullopt;
      }
    }
  }

  /// Letters typed in quick succession name the beginning of a line.
  std::optional<int> findTyped(const QString& letter) {
    constexpr int kPauseMs = 1000;
    if (!sinceTyping_.isValid() || sinceTyping_.hasExpired(kPauseMs)) typed_.clear();
    sinceTyping_.start();
    typed_ += letter;
    const int start = std::max(0, lines.current() + (typed_.size() == 1));
    for (int step = 0; step < lines.count(); ++step) {
      const int index = (start + step) % lines.count();
      if (platform::startsWithIgnoringCase(lines[index].text, typed_.toStdString())) return index;
    }
    return std::nullopt;
  }

  int rows_ = 0;
  std::vector<int> firstRow_;  ///< For a list that wraps its lines: the first row of each line, and the end.
  int wrappedWidth_ = 0;
  QFont wrappedFont_;
  int measured_ = 0;
  QFont measuredFont_;
  int anchor_ = 0;
  bool clicking_ = false;
  bool revealCurrent_ = false;
  int arrangedHeight_ = 0;  ///< of the viewport when the list was last arranged
  bool centreCurrent_ = false;
  std::optional<int> wantedTop_;
  QString typed_;
  QElapsedTimer sinceTyping_;
};

ListPeer& peerOfList(const ListBox& list) { return peerOf<ListPeer>(list); }
Lines& linesOf(const ListBox& list) { return peerOfList(list).lines; }

/// Changes a line if there is one.
void changeLine(const ListBox& list, int index, const std::function<void(Line&)>& change) {
  if (!linesOf(list).has(index)) return;
  change(linesOf(list)[index]);
  peerOfList(list).contentChanged();
}

}  // namespace

ListBox::ListBox(Container& parent, std::unique_ptr<Peer> peer) : Control(&parent, std::move(peer)) {}
ListBox::ListBox(Container& parent, const Options& options) : ListBox(parent, {}, {}, {}, options) {}

ListBox::ListBox(Container& parent, std::string_view caption, const Options& options)
    : ListBox(parent, caption, {}, {}, options) {}

ListBox::ListBox(Container& parent, std::string_view caption, std::vector<std::string> items, Handler onClick,
                 const Options& options)
    : ListBox(parent, std::make_unique<ListPeer>(ControlKind::List)) {
  this->onClick = std::move(onClick);
  setCaption(caption);
  setItems(std::move(items));
  apply(options);
}

int ListBox::count() const { return linesOf(*this).count(); }

const std::string& ListBox::item(int index) const {
  static const std::string kNone;
  return linesOf(*this).has(index) ? linesOf(*this)[index].text : kNone;
}

std::vector<std::string> ListBox::items() const {
  std::vector<std::string> texts;
  texts.reserve(count());
  for (int i = 0; i < count(); ++i) texts.push_back(item(i));
  return texts;
}

std::string ListBox::text() const { return platform::joinLines(items()); }

int ListBox::indexOf(std::string_view text) const {
  for (int i = 0; i < count(); ++i) {
    if (item(i) == text) return i;
  }
  return -1;
}

void ListBox::add(std::string_view item) { insert(count(), item); }

void ListBox::insert(int index, std::string_view item) {
  linesOf(*this).insert(std::max(index, 0), std::string(item));
  peerOfList(*this).contentChanged();
}

void ListBox::setItem(int index, std::string_view item) {
  changeLine(*this, index, [&](Line&) { linesOf(*this).setText(index, item); });
}

void ListBox::remove(int index) {
  changeLine(*this, index, [&](Line&) { linesOf(*this).remove(index); });
}

void ListBox::setItems(std::vector<std::string> items) {
  clear();
  for (std::string& item : items) linesOf(*this).insert(count(), std::move(item));
}

void ListBox::clear() {
  linesOf(*this).clear();
  peerOfList(*this).memory.set(-1);
  peerOfList(*this).frame->setOffset({});
  peerOfList(*this).scrollToLine(0);
  peerOfList(*this).measureAfresh();
}

void ListBox::setSorted(bool sorted) {
  linesOf(*this).setSorted(sorted);
  peerOfList(*this).contentChanged();
}

int ListBox::index() const { return linesOf(*this).current(); }
int ListBox::indexBeforeClick() const { return peerOfList(*this).memory.before(); }
void ListBox::setIndex(int index) { peerOfList(*this).select(index, index, true); }
bool ListBox::selected(int index) const { return peerOfList(*this).isSelected(index); }

void ListBox::setSelected(int index, bool selected) {
  changeLine(*this, index, [=](Line& line) { line.selected = selected; });
}

int ListBox::topIndex() const {
  ListPeer& list = peerOfList(*this);
  list.ensureScrolling();
  return list.lineAtRow(list.frame->offset().y() / list.lineHeight());
}

void ListBox::setTopIndex(int index) { peerOfList(*this).scrollToLine(index); }
void ListBox::scrollToEnd() { setTopIndex(INT_MAX); }

int ListBox::indexAt(Point position) const {
  peerOfList(*this).ensureScrolling();
  return peerOfList(*this).lineAt(toQPoint(position));
}

void ListBox::setHeader(std::string_view titles) {
  peerOfList(*this).header = titles;
  peerOfList(*this).measureAfresh();
}

const std::string& ListBox::header() const { return peerOfList(*this).header; }
void ListBox::setTabWidth(int pixels) { setTabStops(pixels > 0 ? std::vector{pixels} : std::vector<int>()); }

void ListBox::setTabStops(std::vector<int> pixels) {
  std::ranges::sort(pixels);
  peerOfList(*this).fields.stops = std::move(pixels);
  peerOfList(*this).measureAfresh();
}

const std::vector<int>& ListBox::tabStops() const { return peerOfList(*this).fields.stops; }

void ListBox::setWrapsLines(bool wraps) {
  peerOfList(*this).wraps = wraps;
  peerOfList(*this).measureAfresh();
}

void ListBox::setVisibleFields(int count) {
  peerOfList(*this).fields.visibleFields = count;
  peerOfList(*this).measureAfresh();
}

void ListBox::setColumns(int columns) {
  peerOfList(*this).columns = std::max(columns, 1);
  peerOfList(*this).contentChanged();
}

void ListBox::setItemColor(int index, Color color) {
  changeLine(*this, index, [=](Line& line) { line.color = color; });
}

CheckListBox::CheckListBox(Container& parent, std::string_view caption, std::vector<std::string> items, Handler onCheck,
                           const Options& options)
    : ListBox(parent, std::make_unique<ListPeer>(ControlKind::CheckList)), onCheck(std::move(onCheck)) {
  setCaption(caption);
  setItems(std::move(items));
  apply(options);
}

bool CheckListBox::checked(int index) const { return linesOf(*this).has(index) && linesOf(*this)[index].checked; }

void CheckListBox::setChecked(int index, bool checked) {
  changeLine(*this, index, [=](Line& line) { line.checked = checked; });
}

void CheckListBox::setAllChecked(bool checked) {
  for (int i = 0; i < count(); ++i) setChecked(i, checked);
}

int nextTabStop(const std::vector<int>& stops, int x) {
  if (const auto next = std::ranges::upper_bound(stops, x); next != stops.end()) return *next;
  const int step = std::max(1, stops.back() - (stops.size() > 1 ? stops[stops.size() - 2] : 0));
  return stops.back() + ((x - stops.back()) / step + 1) * step;
}

}  // namespace ui
