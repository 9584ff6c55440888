#include "platform/ui/grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/scroll_frame.h"
#include "platform/ui/qt/style.h"

namespace ui {
namespace {

constexpr int kMostColumns = 20'000;
constexpr int kMostRows = 10'000'000;
constexpr int kInset = 5;
constexpr int kNarrowestColumn = 32;
constexpr int kWidestAutomaticColumn = 360;
/// These rows and the visible ones decide how wide the columns are.
constexpr int kAlwaysMeasured = 40;
/// Longer texts are cut off on the screen.
constexpr std::size_t kLongestShown = 400;
constexpr Color kGridLine{226, 230, 236};

QString shownText(const std::string& text) { return qs(std::string_view(text).substr(0, kLongestShown)); }

class GridPeer : public ScrollingPeer {
 public:
  GridPeer() : ScrollingPeer(ControlKind::Grid, CaptionPlace::Above), editor_(new QLineEdit(frame->viewport)) {
    editor_->hide();
    editor_->setMaxLength(INT_MAX);
    QObject::connect(editor_, &QLineEdit::textEdited, [this] { enter(current, editor_->text().toStdString()); });
    frame->onTab = [this](bool forwards) { return editable && moveToNextCell(forwards); };
  }

  void setTrait(Trait trait) override {
    editable |= trait == Trait::Editable;
    ScrollingPeer::setTrait(trait);
  }

  bool needsKey(const KeyEvent& event) const override {
    if (!editable) return false;
    return isTypingKey(event) || event.key == Key::Up || event.key == Key::Down ||
           (editing() && event.key == Key::Escape);
  }

  bool contains(Cell cell) const {
    return cell.column >= 0 && cell.column < shape.columns && cell.row >= 0 && cell.row < shape.rows;
  }
  bool isFixed(Cell cell) const { return cell.column < shape.fixedColumns || cell.row < shape.fixedRows; }
  int rowHeight() const { return fixedRowHeight > 0 ? fixedRowHeight : frame->fontMetrics().height() + 7; }

  void setShape(GridShape newShape) {
    newShape.columns = std::clamp(newShape.columns, 0, kMostColumns);
    newShape.rows = std::clamp(newShape.rows, 0, kMostRows);
    shape = newShape;
    const Cell before = current;
    current = intoBody(current);
    if (current != before || !contains(current)) stopEditing();
    invalidateLayout();
    changed();
  }

  void changed() {
    contentChanged();
    if (grid().onDrawCell) markStale();
  }

  void cellChanged(Cell cell) {
    if (editing() && cell == current && editor_->text() != qs(textOf(cell))) editor_->setText(qs(textOf(cell)));
    changed();
  }

  void forgetWidths() {
    contentWidths_.clear();
    stopEditing();
    changed();
  }

  void moveTo(Cell cell) {
    stopEditing();
    current = intoBody(cell);
    ensureScrolling();
    if (contains(current)) frame->reveal(contentArea(current), frozenSize());
    changed();
  }

  /// In the viewport.
  QRect areaOf(Cell cell) const {
    const QPoint offset = frame->offset();
    return contentArea(cell).translated(cell.column < shape.fixedColumns ? 0 : -offset.x(),
                                        cell.row < shape.fixedRows ? 0 : -offset.y());
  }

  Cell cellAt(QPoint position) const {
    if (position.x() < 0 || position.y() < 0) return {};
    const int x = position.x() + (position.x() < frozenSize().width() ? 0 : frame->offset().x());
    const int y = position.y() + (position.y() < frozenSize().height() ? 0 : frame->offset().y());
    const Cell cell{static_cast<int>(std::ranges::upper_bound(edges_, x) - edges_.begin()) - 1, y / rowHeight()};
    return contains(cell) ? cell : Cell{};
  }

  void paintNow() override {
    stale = false;
    if (!grid().onDrawCell) return;
    ensureScrolling();
    stale = false;
    ownerDrawn_ = Bitmap(frame->viewport->width(), frame->viewport->height(), background.value_or(kWhite),
                         frame->devicePixelRatioF());
    frame->viewport->update();
    whilePainting([this, draw = grid().onDrawCell] {
      for (const Cell cell : visibleCells()) {
        const Canvas::Saved saved(ownerDrawn_.canvas());
        draw(ownerDrawn_.canvas(), cell, grid().cellRect(cell));
      }
    });
  }

  void describe(ControlInfo& info) override {
    info.items = platform::splitLines(grid().text());
    info.index = current.row;
    info.editable = editable;
    info.columns = shape.columns;
    info.rows = shape.rows;
    info.fixedColumns = shape.fixedColumns;
    info.fixedRows = shape.fixedRows;
    for (int column = 0; column < shape.columns; ++column) info.columnRules.push_back(grid().columnRule(column));
  }

  bool userEditCell(int column, int row, const std::string& text) override {
    const Cell cell{column, row};
    if (!mayEdit(cell)) return false;
    const auto alive = weak();
    userMoveTo(cell);
    if (!alive.expired()) enter(cell, text);
    return true;
  }

  /// Moves a row or column to another place; those between move up by one to make room.
  void move(bool isRow, int from, int to) {
    const int first = isRow ? shape.fixedRows : shape.fixedColumns;
    const int count = isRow ? shape.rows : shape.columns;
    if (from == to || std::min(from, to) < first || std::max(from, to) >= count) return;
    if (isRow) {
      if (std::ssize(rows) < count) rows.resize(count);
      shiftOne(rows, from, to);
    } else {
      for (auto& row : rows) {
        if (std::ssize(row) < count) row.resize(count);
        shiftOne(row, from, to);
      }
    }
    changed();
    if (grid().onMoved) grid().onMoved();
  }

  /// What a cell holds, without counting it as read: the grid shows, edits and describes its cells.
  const std::string& textOf(Cell cell) const {
    static const std::string kEmpty;
    const bool stored =
        cell.row >= 0 && cell.row < std::ssize(rows) && cell.column >= 0 && cell.column < std::ssize(rows[cell.row]);
    return stored ? rows[cell.row][cell.column] : kEmpty;
  }

  GridShape shape;
  Cell current;
  bool movableRows = false;
  bool movableColumns = false;
  std::vector<std::vector<std::string>> rows;
  std::map<std::pair<int, int>, CellStyle> styles;
  std::map<int, FieldRule> columnRules;
  std::map<int, int> fixedWidths;
  int defaultWidth = 0;
  int fixedRowHeight = 0;
  bool gridLines = true;
  bool editable = false;
  bool rowSelect = false;

 protected:
  QSize naturalSize(int widthLimit) override {
    constexpr int kUsualColumn = 70;
    constexpr int kMostNaturalRows = 12;
    int width = 0;
    for (int column = 0; column < shape.columns; ++column) width += ownWidth(column).value_or(kUsualColumn);
    const int border = frame->bordered ? 2 : 0;
    return {std::min({width + border, widthLimit, 700}), std::min(shape.rows, kMostNaturalRows) * rowHeight() + border};
  }

  QSize measureContent(QSize viewportSize) override {
    measureColumns(viewportSize.height());
    placeColumns(viewportSize.width());
    frame->setLineStep(rowHeight());
    if (editing()) editor_->setGeometry(areaOf(current));
    if (grid().onDrawCell) markStale();
    return {edges_.back(), shape.rows * rowHeight()};
  }

  void paint(QPainter& painter) override {
    if (grid().onDrawCell) return painter.drawImage(0, 0, toQImage(ownerDrawn_));
    for (const Cell cell : visibleCells()) paintCell(painter, cell);
  }

  void mouse(const QMouseEvent& event) override {
    if (event.type() == QEvent::MouseButtonRelease) return finishMove(cellAt(event.position().toPoint()));
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick) return;
    ensureScrolling();
    const Cell cell = cellAt(event.position().toPoint());
    movingFrom_.reset();
    if (contains(cell) && event.button() == Qt::LeftButton && isHandle(cell)) movingFrom_ = cell;
    if (!contains(cell) || isFixed(cell)) return;
    if (cell == current && event.button() == Qt::LeftButton) startEditing();
    userMoveTo(cell);
  }

  bool key(const QKeyEvent& event) override {
    const int page = std::max(1, frame->viewport->height() / rowHeight() - shape.fixedRows - 1);
    const auto step = [this](int columns, int rows) {
      return userMoveTo({current.column + columns, current.row + rows}), true;
    };
    switch (event.key()) {
      case Qt::Key_Left: return step(-1, 0);
      case Qt::Key_Right: return step(1, 0);
      case Qt::Key_Up: return step(0, -1);
      case Qt::Key_Down: return step(0, 1);
      case Qt::Key_PageUp: return step(0, -page);
      case Qt::Key_PageDown: return step(0, page);
      case Qt::Key_Home: return step(-shape.columns, 0);
      case Qt::Key_End: return step(shape.columns, 0);
      case Qt::Key_F2: return startEditing();
      case Qt::Key_Enter:
      case Qt::Key_Return: return editing() ? (stopEditing(), step(0, 1)) : startEditing();
      case Qt::Key_Escape: return editing() && (stopEditing(), enter(current, textBeforeEditing_), true);
      case Qt::Key_Delete:
      case Qt::Key_Backspace: return overwrite({});
      default: return !event.text().isEmpty() && event.text()[0].isPrint() && overwrite(event.text());
    }
  }

 private:
  Grid& grid() const { return static_cast<Grid&>(*control); }

  template <class Items>
  static void shiftOne(Items& items, int from, int to) {
    if (from < to) {
      std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    } else {
      std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    }
  }

  /// A cell of the fixed columns that carries its row, or of the fixed rows that carries its column.
  bool isHandle(Cell cell) const {
    const bool rowHandle = cell.column < shape.fixedColumns && cell.row >= shape.fixedRows;
    const bool columnHandle = cell.row < shape.fixedRows && cell.column >= shape.fixedColumns;
    return (movableRows && rowHandle) || (movableColumns && columnHandle);
  }

  void finishMove(Cell to) {
    const std::optional<Cell> from = std::exchange(movingFrom_, std::nullopt);
    if (!from || !contains(to)) return;
    if (from->column < shape.fixedColumns) {
      move(true, from->row, to.row);
    } else {
      move(false, from->column, to.column);
    }
  }
  bool editing() const { return !editor_->isHidden(); }

  Cell intoBody(Cell cell) const {
    return {std::max(std::min(cell.column, shape.columns - 1), shape.fixedColumns),
            std::max(std::min(cell.row, shape.rows - 1), shape.fixedRows)};
  }

  // Geometry

  int edge(int column) const { return edges_[std::clamp<std::size_t>(column, 0, edges_.size() - 1)]; }
  QSize frozenSize() const { return {edge(shape.fixedColumns), shape.fixedRows * rowHeight()}; }

  QRect contentArea(Cell cell) const {
    return {edge(cell.column), cell.row * rowHeight(), edge(cell.column + 1) - edge(cell.column), rowHeight()};
  }

  std::optional<int> ownWidth(int column) const {
    if (const auto found = fixedWidths.find(column); found != fixedWidths.end()) return found->second;
    return defaultWidth > 0 ? std::optional(defaultWidth) : std::nullopt;
  }

  /// Columns only ever grow with their content, so that a running table does not jitter.
  void measureColumns(int viewportHeight) {
    contentWidths_.resize(shape.columns, kNarrowestColumn);
    const QFontMetrics plain = frame->fontMetrics();
    const QFontMetrics strong(fontFor(true));
    const auto measureRow = [&](int row) {
      for (int column = 0; column < std::min<int>(shape.columns, rows[row].size()); ++column) {
        if (rows[row][column].empty() || ownWidth(column)) continue;
        const bool bold = isFixed({column, row}) || styleOf({column, row}).bold;
        const int width = (bold ? strong : plain).horizontalAdvance(shownText(rows[row][column]));
        contentWidths_[column] = std::clamp(width + 2 * kInset + 2, contentWidths_[column], kWidestAutomaticColumn);
      }
    };
    const int filled = std::min<int>(shape.rows, rows.size());
    const int top = frame->offset().y() / rowHeight();
    for (int row = 0; row < std::min(filled, kAlwaysMeasured); ++row) measureRow(row);
    for (int row = std::max(top, kAlwaysMeasured); row < std::min(filled, top + viewportHeight / rowHeight() + 2);
         ++row) {
      measureRow(row);
    }
  }

  /// The automatic columns are as even as their content allows.
  void placeColumns(int viewportWidth) {
    std::vector<int> automatic;
    int room = viewportWidth;
    for (int column = 0; column < shape.columns; ++column) {
      ownWidth(column) ? void(room -= *ownWidth(column)) : automatic.push_back(column);
    }
    std::ranges::stable_sort(automatic, std::greater(), [this](int column) { return contentWidths_[column]; });
    std::vector<int> widths(shape.columns);
    for (int left = std::ssize(automatic); const int column : automatic) {
      widths[column] = std::max(contentWidths_[column], room / left--);
      room -= widths[column];
    }
    edges_.assign(1, 0);
    for (int column = 0; column < shape.columns; ++column)
      edges_.push_back(edges_.back() + ownWidth(column).value_or(widths[column]));
  }

  /// The scrolled ones first, since the fixed ones cover them.
  std::vector<Cell> visibleCells() const {
    const int firstRow = shape.fixedRows + frame->offset().y() / rowHeight();
    const int lastRow = std::min(shape.rows - 1, firstRow + frame->viewport->height() / rowHeight() + 1);
    std::vector<Cell> cells;
    for (int row = lastRow; row >= 0; row = row == firstRow ? std::min(shape.fixedRows, row) - 1 : row - 1) {
      for (int column = shape.columns - 1; column >= 0; --column) {
        if (areaOf({column, row}).intersects(frame->viewport->rect())) cells.push_back({column, row});
      }
    }
    return cells;
  }

  // Painting

  QFont fontFor(bool bold) const {
    QFont font = frame->font();
    if (bold) font.setBold(true);
    return font;
  }

  CellStyle styleOf(Cell cell) const {
    if (grid().styleOf) {
      try {
        return grid().styleOf(cell);
      } catch (...) {
        return {};  // Nothing may unwind through a paint event, nor open a message box in one.
      }
    }
    const auto found = styles.find({cell.column, cell.row});
    return found == styles.end() ? CellStyle() : found->second;
  }

  void paintCell(QPainter& painter, Cell cell) const {
    const QRect area = areaOf(cell);
    const CellStyle style = styleOf(cell);
    const bool fixed = isFixed(cell);
    if (fixed || style.background) painter.fillRect(area, toQColor(style.background.value_or(theme::kPanel)));
    if (!fixed && rowSelect && cell.row == current.row) painter.fillRect(area, toQColor(theme::kAccent.withAlpha(45)));
    if (gridLines) {
      const QColor line = toQColor(fixed ? theme::kBorder : kGridLine);
      painter.fillRect(area.left(), area.bottom(), area.width(), 1, line);
      painter.fillRect(area.right(), area.top(), 1, area.height(), line);
    }
    if (cell == current && !rowSelect && frame->hasFocus()) drawFrame(painter, area, theme::kAccent);

    const QColor plain = fixed ? toQColor(theme::kHeading) : frame->palette().color(QPalette::Text);
    const QRect room =
        area.width() > kNarrowestColumn ? area.adjusted(kInset, 0, -kInset, 0) : area.adjusted(1, 0, -1, 0);
    painter.setFont(fontFor(style.bold || fixed));
    painter.setPen(style.textColor ? toQColor(*style.textColor) : plain);
    painter.drawText(room, toAlignment(style.align.value_or(align)) | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(shownText(textOf(cell)), Qt::ElideRight, room.width() + 1));
  }

  // Editing

  bool mayEdit(Cell cell) const {
    bool allowed = editable && contains(cell) && !isFixed(cell);
    if (allowed && grid().canEdit) dispatch([&] { allowed = false, allowed = grid().canEdit(cell); });
    return allowed;
  }

  bool startEditing() {
    if (editing() || !mayEdit(current)) return editing();
    textBeforeEditing_ = textOf(current);
    editor_->setText(qs(textBeforeEditing_));
    editor_->setGeometry(areaOf(current));
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
    return true;
  }

  void stopEditing() {
    if (!editing()) return;
    const Muted muted;
    if (frame->window()->focusWidget() == editor_) frame->setFocus();
    editor_->hide();
  }

  bool overwrite(const QString& text) {
    if (editing() || !startEditing()) return false;
    editor_->setText(text);
    enter(current, text.toStdString());
    return true;
  }

  void enter(Cell cell, const std::string& text) {
    if (text == textOf(cell)) return;
    grid().setCell(cell.column, cell.row, text);
    if (grid().onEdit) dispatch([handler = grid().onEdit, cell] { handler(cell); });
  }

  void userMoveTo(Cell cell) {
    if (intoBody(cell) != current) moveTo(cell);
    if (contains(current)) dispatch(grid().onSelect);
  }

  bool moveToNextCell(bool forwards) {
    Cell next{current.column + (forwards ? 1 : -1), current.row};
    if (next.column >= shape.columns) next = {shape.fixedColumns, next.row + 1};
    if (next.column < shape.fixedColumns) next = {shape.columns - 1, next.row - 1};
    stopEditing();
    if (!contains(next) || isFixed(next)) return false;
    userMoveTo(next);
    return true;
  }

  QLineEdit* const editor_;
  std::string textBeforeEditing_;
  std::vector<int> contentWidths_;
  std::vector<int> edges_{0};
  Bitmap ownerDrawn_;
  std::optional<Cell> movingFrom_;
};

GridPeer& peerOfGrid(const Grid& grid) { return peerOf<GridPeer>(grid); }

void changeShape(const Grid& grid, int GridShape::*field, int value) {
  GridShape shape = peerOfGrid(grid).shape;
  if (std::exchange(shape.*field, value) != value) peerOfGrid(grid).setShape(shape);
}

/// Changes a setting that the looks depend on.
template <class T>
void changeSetting(const Grid& grid, T& setting, T value) {
  setting = value;
  peerOfGrid(grid).invalidateLayout();
  peerOfGrid(grid).changed();
}

}  // namespace

Grid::Grid(Container& parent, GridShape shape, const Options& options)
    : Control(&parent, std::make_unique<GridPeer>()) {
  peerOfGrid(*this).setShape(shape);
  apply(options);
}

const std::string& Grid::cell(int column, int row) const {
  countCellRead(*this, column, row);
  return peerOfGrid(*this).textOf({column, row});
}

void Grid::setCell(int column, int row, std::string_view text) {
  if (column < 0 || column >= kMostColumns || row < 0 || row >= kMostRows ||
      peerOfGrid(*this).textOf({column, row}) == text)
    return;
  std::string copy(text);  // It may be another cell's, which growing would move.
  auto& rows = peerOfGrid(*this).rows;
  if (row >= std::ssize(rows)) rows.resize(row + 1);
  if (column >= std::ssize(rows[row])) rows[row].resize(column + 1);
  rows[row][column] = std::move(copy);
  peerOfGrid(*this).cellChanged({column, row});
}

void Grid::setRow(int row, const std::vector<std::string>& texts) {
  for (int column = 0; column < std::ssize(texts); ++column) setCell(column, row, texts[column]);
}

void Grid::clear() {
  peerOfGrid(*this).rows.clear();
  peerOfGrid(*this).styles.clear();
  peerOfGrid(*this).forgetWidths();
}

void Grid::clearBody() {
  GridPeer& grid = peerOfGrid(*this);
  for (std::size_t row = grid.shape.fixedRows; row < grid.rows.size(); ++row) {
    grid.rows[row].resize(std::min<std::size_t>(grid.rows[row].size(), grid.shape.fixedColumns));
  }
  grid.forgetWidths();
}

std::string Grid::text() const {
  std::string text;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column)
      text.append(column > 0 ? "\t" : "").append(peerOfGrid(*this).textOf({column, row}));
    text += '\n';
  }
  return text;
}

FieldRule Grid::columnRule(int column) const {
  const std::map<int, FieldRule>& own = peerOfGrid(*this).columnRules;
  if (const auto found = own.find(column); found != own.end()) return found->second;
  FieldRule rule = fieldRule();
  rule.messageName.clear();  // it names the grid
  return rule;
}

void Grid::setColumnRule(int column, const FieldRule& rule) { peerOfGrid(*this).columnRules[column] = rule; }

void Grid::learnColumnRule(int column, const FieldRule& rule) const {
  if (columnRule(column).takes != Takes::Unknown) return;
  FieldRule& learned = peerOfGrid(*this).columnRules[column];
  learned = rule;
  learned.learned = true;
}

int Grid::columnCount() const { return peerOfGrid(*this).shape.columns; }
void Grid::setColumnCount(int count) { changeShape(*this, &GridShape::columns, count); }
int Grid::rowCount() const { return peerOfGrid(*this).shape.rows; }
int Grid::fixedColumns() const { return peerOfGrid(*this).shape.fixedColumns; }
int Grid::fixedRows() const { return peerOfGrid(*this).shape.fixedRows; }
void Grid::setRowCount(int count) { changeShape(*this, &GridShape::rows, count); }

void Grid::setFixed(int columns, int rows) {
  changeShape(*this, &GridShape::fixedColumns, std::max(columns, 0));
  changeShape(*this, &GridShape::fixedRows, std::max(rows, 0));
}

int Grid::columnWidth(int column) const { return cellRect({column, 0}).width(); }

void Grid::setColumnWidth(int column, int pixels) {
  changeSetting(*this, peerOfGrid(*this).fixedWidths[column], std::max(pixels, 0));
}

void Grid::setDefaultColumnWidth(int pixels) { changeSetting(*this, peerOfGrid(*this).defaultWidth, pixels); }
int Grid::rowHeight() const { return peerOfGrid(*this).rowHeight(); }
void Grid::setRowHeight(int pixels) { changeSetting(*this, peerOfGrid(*this).fixedRowHeight, pixels); }
void Grid::setGridLines(bool visible) { changeSetting(*this, peerOfGrid(*this).gridLines, visible); }

void Grid::setEditable(bool editable) {
  if (std::exchange(peerOfGrid(*this).editable, editable) && !editable) setCurrent(current());
}

void Grid::setMovable(bool rows, bool columns) {
  peerOfGrid(*this).movableRows = rows;
  peerOfGrid(*this).movableColumns = columns;
}

void Grid::moveRow(int from, int to) { peerOfGrid(*this).move(true, from, to); }
void Grid::moveColumn(int from, int to) { peerOfGrid(*this).move(false, from, to); }

void Grid::setRowSelect(bool rowSelect) { changeSetting(*this, peerOfGrid(*this).rowSelect, rowSelect); }

void Grid::setCellStyle(int column, int row, const CellStyle& style) {
  peerOfGrid(*this).styles[{column, row}] = style;
  invalidate();
}

Cell Grid::current() const { return peerOfGrid(*this).current; }
void Grid::setCurrent(Cell cell) { peerOfGrid(*this).moveTo(cell); }

Cell Grid::cellAt(Point position) const {
  peerOfGrid(*this).ensureScrolling();
  return peerOfGrid(*this).cellAt(toQPoint(position));
}

Rect Grid::cellRect(Cell cell) const {
  peerOfGrid(*this).ensureScrolling();
  const QRect area = peerOfGrid(*this).areaOf(cell);
  return Rect::fromSize(area.x(), area.y(), area.width(), area.height());
}

void Grid::invalidate() { peerOfGrid(*this).changed(); }

}  // namespace ui
