#include "platform/ui/fields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/field_reads.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/style.h"
#include "platform/ui/qt/value_peer.h"

namespace ui {
namespace {

bool decimalComma = true;

class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int&) const override {
    text = qs(platform::toUpper(text.toStdString()));
    return Acceptable;
  }
};

class EditPeer : public WidgetPeer<QLineEdit> {
 public:
  EditPeer() : WidgetPeer(ControlKind::Edit, Stretch::Column, CaptionPlace::Before) { view->setMaxLength(INT_MAX); }

  void setTrait(Trait trait) override {
    if (trait == Trait::ReadOnly) edit().setReadOnly(true);
    if (trait == Trait::Borderless) view->setFrame(false);
    if (trait != Trait::UpperCase) return;
    const Muted muted;
    view->setValidator(new UpperCaseValidator(view));
    view->setText(view->text());
  }

  void setAlign(Align newAlign) override { view->setAlignment(toAlignment(newAlign)); }

  bool needsKey(const KeyEvent& event) const override {
    return isTypingKey(event) || (event.key == Key::Enter && edit().onEnter) ||
           (!stepper.expired() && isSteppingKey(event));
  }

  void describe(ControlInfo& info) override {
    info.content = view->text().toStdString();  // looking is no reading
    info.editable = !view->isReadOnly();
  }

  bool userSet(const std::string& value) override {
    view->setText(qs(value));
    return true;
  }

 protected:
  QSize naturalSize(int) override {
    return {view->fontMetrics().horizontalAdvance(u'0') * 11 + 12, fieldHeight(*view)};
  }

 private:
  Edit& edit() const { return static_cast<Edit&>(*control); }
};

/// Takes a comma or a point, and shows the one that the user has chosen.
class DecimalSpinBox : public QDoubleSpinBox {
 public:
  DecimalSpinBox() { setLocale(QLocale::c()); }

  QString textFromValue(double value) const override {
    const QString text = QString::number(value == 0 ? 0 : value, 'f', decimals());
    return decimalComma ? QString(text).replace(u'.', u',') : text;
  }

  double valueFromText(const QString& text) const override { return QDoubleSpinBox::valueFromText(withPoint(text)); }

  QValidator::State validate(QString& text, int& position) const override {
    QString plain = withPoint(text);
    return QDoubleSpinBox::validate(plain, position);
  }

  void fixup(QString&) const override {}

 private:
  static QString withPoint(QString text) { return text.replace(u',', u'.'); }
};

/// Marks a spin box that takes only the values on its steps from the minimum.
constexpr const char* kOnStepsOnly = "onStepsOnly";

/// A whole number box that can give a typed value outside its range a stand-in, shown when the user leaves the field,
/// in place of the nearest bound.
class WholeSpinBox : public QSpinBox {
 public:
  std::optional<int> standIn;

  QValidator::State validate(QString& text, int& position) const override {
    const QValidator::State state = QSpinBox::validate(text, position);
    if (state == QValidator::Acceptable && !onStep(valueFromText(text))) return QValidator::Intermediate;
    if (state != QValidator::Invalid || !standIn) return state;
    bool whole = false;
    cleanText(text).toLongLong(&whole);
    return whole ? QValidator::Intermediate : state;
  }

  void fixup(QString& text) const override {
    bool whole = false;
    const long long typed = cleanText(text).toLongLong(&whole);
    if (whole && typed >= minimum() && typed <= maximum() && !onStep(static_cast<int>(typed))) {
      text = prefix() + textFromValue(nearestStep(static_cast<int>(typed))) + suffix();
    } else if (standIn) {
      text = prefix() + textFromValue(*standIn) + suffix();
    } else {
      QSpinBox::fixup(text);
    }
  }

  bool onStep(int value) const {
    return !property(kOnStepsOnly).toBool() || singleStep() <= 1 || (value - minimum()) % singleStep() == 0;
  }

  /// The value on a step nearest to `value`, within the range; upwards where two are as near.
  int nearestStep(int value) const {
    const int step = singleStep();
    const int below = minimum() + (value - minimum()) / step * step;
    const int above = below + step;
    return above <= maximum() && above - value <= value - below ? above : below;
  }

 private:
  QString cleanText(QString text) const {
    if (text.startsWith(prefix())) text.remove(0, prefix().size());
    if (text.endsWith(suffix())) text.chop(suffix().size());
    return text.trimmed();
  }
};

template <class Box>
class SpinPeer : public NumberPeer<Box> {
 public:
  using NumberPeer<Box>::view;

  explicit SpinPeer(ControlKind kind) : NumberPeer<Box>(kind, Stretch::NarrowColumn, CaptionPlace::Before) {
    view->setAccelerated(true);
    view->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  }

  // A spin edit always takes typed digits, as it takes the focus: read-only, it would ignore the keys that a user
  // tries first. Declared so, it takes only the values on its steps from the minimum, as its arrows give them.
  void setTrait(Trait trait) override {
    if (trait == Trait::ReadOnly) view->setProperty(kOnStepsOnly, true);
  }

  void setAlign(Align newAlign) override { view->setAlignment(toAlignment(newAlign)); }
  bool needsKey(const KeyEvent& event) const override { return isSteppingKey(event); }

 protected:
  QSize naturalSize(int) override {
    const int digit = view->fontMetrics().horizontalAdvance(u'0');
    return {std::clamp(view->sizeHint().width() + 4, 4 * digit + 28, 13 * digit + 28), fieldHeight(*view)};
  }
};

/// A typed value outside the range becomes the stand-in, if the box has one.
class SpinEditPeer : public SpinPeer<WholeSpinBox> {
 public:
  using SpinPeer::SpinPeer;

  bool userSet(const std::string& value) override {
    const auto number = parseNumber(value);
    if (!number || !view->standIn || (*number >= view->minimum() && *number <= view->maximum()))
      return SpinPeer::userSet(value);
    view->setValue(*view->standIn);
    return true;
  }
};
using RealSpinEditPeer = SpinPeer<DecimalSpinBox>;

class TrackBarPeer : public NumberPeer<QSlider> {
 public:
  TrackBarPeer() : NumberPeer(ControlKind::TrackBar, Stretch::Column, CaptionPlace::Above) {
    view->setOrientation(Qt::Horizontal);
  }

  void setTrait(Trait trait) override {
    if (trait != Trait::Vertical) return;
    view->setOrientation(Qt::Vertical);
    view->setInvertedAppearance(true);
    view->setInvertedControls(true);
    invalidateLayout();
  }

  bool expands(Qt::Orientation axis) const override { return axis == Qt::Vertical && view->orientation() == axis; }

  QSize captionSize(int widthLimit) const override {
    if (valueText_.isEmpty()) return Peer::captionSize(widthLimit);
    const QSize value = measureText(*view, valueText_, kUnlimited) + QSize(kGap, 0);
    const QSize title = Peer::captionSize(std::max(1, widthLimit - value.width()));
    return {title.width() + value.width(), std::max(title.height(), value.height())};
  }

  void paintCaption(QPainter& painter, const QRect& area) const override {
    const int valueWidth = valueText_.isEmpty() ? 0 : measureText(*view, valueText_, kUnlimited).width() + kGap;
    Peer::paintCaption(painter, area.adjusted(0, 0, -valueWidth, 0));
    if (view->isEnabled()) painter.setPen(toQColor(theme::kAccent));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, valueText_);
  }

  void setValueText(const QString& text) {
    if (std::exchange(valueText_, text) != text) updateCaptionWidget();
  }

  void describe(ControlInfo& info) override {
    NumberPeer::describe(info);
    if (!valueText_.isEmpty()) info.items = {valueText_.toStdString()};
  }

 protected:
  QSize naturalSize(int) override {
    constexpr QSize kLying{140, 20};
    return view->orientation() == Qt::Horizontal ? kLying : kLying.transposed();
  }

 private:
  static constexpr int kGap = 6;

  QString valueText_;
};

class ProgressPeer : public NumberPeer<QProgressBar> {
 public:
  ProgressPeer() : NumberPeer(ControlKind::ProgressBar, Stretch::Column) { view->setValue(0); }

  void describe(ControlInfo& info) override {
    NumberPeer::describe(info);
    info.editable = false;
  }

 protected:
  QSize naturalSize(int) override { return {140, 14}; }
};

class ComboPeer : public WidgetPeer<QComboBox> {
 public:
  ComboPeer() : WidgetPeer(ControlKind::ComboBox, Stretch::NarrowColumn, CaptionPlace::Before) {
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    view->setView(list);
    view->setMaxVisibleItems(24);
    view->setInsertPolicy(QComboBox::NoInsert);
  }

  void setTrait(Trait trait) override {
    const Muted muted;
    if (trait == Trait::Editable) {
      view->setEditable(true);
      view->setCompleter(nullptr);
      view->lineEdit()->setMaxLength(INT_MAX);  // a combo box cuts nothing that is typed, as a field does not
    } else if (trait == Trait::Sorted) {
      sorted = true;
      const int index = view->currentIndex();
      setItems(items());
      view->setCurrentIndex(index);
    }
  }

  bool needsKey(const KeyEvent& event) const override { return view->isEditable() && isSteppingKey(event); }
  int leastWidth(int naturalWidth) const override {
    return placement.width == kAuto ? std::min(naturalWidth, 110) : naturalWidth;
  }

  std::vector<std::string> items() const {
    std::vector<std::string> texts;
    for (int i = 0; i < view->count(); ++i) texts.push_back(view->itemText(i).toStdString());
    return texts;
  }

  void setItems(std::vector<std::string> texts) {
    const Muted muted;
    if (sorted) std::ranges::stable_sort(texts, platform::germanLess);
    QStringList list;
    for (const std::string& text : texts) list.push_back(qs(text));
    view->clear();
    view->addItems(list);
    view->setCurrentIndex(-1);
    invalidateLayout();
  }

  void describe(ControlInfo& info) override {
    describeChoice(info, items(), view->currentIndex());
    info.content = view->currentText().toStdString();
  }

  bool userSelect(int index) override {
    view->setCurrentIndex(index);
    return true;
  }

  bool userSet(const std::string& value) override {
    if (!view->isEditable() || view->findText(qs(value)) >= 0) return false;
    view->setEditText(qs(value));
    return true;
  }

  bool sorted = false;
  ChoiceMemory<int> memory;

 protected:
  QSize naturalSize(int widthLimit) override {
    constexpr int kMeasuredItems = 400;
    constexpr int kArrowAndMargins = 36;
    const QFontMetrics metrics = view->fontMetrics();
    int widest = metrics.horizontalAdvance(u'0') * 5;
    for (int i = 0; i < std::min(view->count(), kMeasuredItems); ++i) {
      widest = std::max(widest, metrics.horizontalAdvance(view->itemText(i)));
    }
    view->view()->setMinimumWidth(std::min(widest + kArrowAndMargins, 600));
    return {std::min({widest + kArrowAndMargins, widthLimit, 360}), fieldHeight(*view)};
  }
};

QLineEdit& lineOf(const Edit& edit) { return *peerOf<EditPeer>(edit).view; }
QSpinBox& boxOf(const SpinEdit& edit) { return *peerOf<SpinEditPeer>(edit).view; }
QDoubleSpinBox& boxOf(const RealSpinEdit& edit) { return *peerOf<RealSpinEditPeer>(edit).view; }
QSlider& sliderOf(const TrackBar& bar) { return *peerOf<TrackBarPeer>(bar).view; }
QProgressBar& barOf(const ProgressBar& bar) { return *peerOf<ProgressPeer>(bar).view; }
QComboBox& boxOf(const ComboBox& box) { return *peerOf<ComboPeer>(box).view; }

NumberAccess& numberOf(const Control& control) { return dynamic_cast<NumberAccess&>(control.peer()); }

/// Gives a number control its start values and connects it to its change event.
template <class NumberControl, class Widget, class Signal>
void setUp(NumberControl& control, Widget& widget, Signal valueChanged, std::string_view caption, const auto& range,
           const Options& options) {
  widget.setRange(range.min, range.max);
  widget.setSingleStep(range.step);
  widget.setValue(range.value);
  control.setCaption(caption);
  control.apply(options);
  numberOf(control).memory.set(widget.value());
  QObject::connect(&widget, valueChanged, [&control, &widget] {
    numberOf(control).memory.changed(widget.value());
    control.peer().dispatch(control.onChange);
  });
}

void changeValue(auto& control, const Handler& change) {
  changeFromCode([&] { return control.value(); }, change, control.onChange);
}

}  // namespace

void setDecimalComma(bool comma) { decimalComma = comma; }

Edit::Edit(Container& parent, std::string_view caption, std::string_view text, const Options& options)
    : Edit(parent, caption, text, Handler(), options) {}

Edit::Edit(Container& parent, std::string_view caption, std::string_view text, Handler onChange, const Options& options)
    : Control(&parent, std::make_unique<EditPeer>()) {
  setCaption(caption);
  apply(options);
  // Defaults are written as German writes them; with the decimal point set, a number field shows its own with a point.
  const bool pointDefault = fieldRule().takes == Takes::Number && !decimalComma;
  setText(pointDefault ? platform::replacedDecimalMark(text, ',', '.') : std::string(text));
  this->onChange = std::move(onChange);
  QObject::connect(&lineOf(*this), &QLineEdit::textChanged, [this](const QString& text) {
    noteTextChanged(*this, [&text] { return text.toStdString(); });
    peer().dispatch(this->onChange);
  });
  QObject::connect(&lineOf(*this), &QLineEdit::returnPressed, [this] { peer().dispatch(onEnter); });
}

std::string Edit::text() const {
  std::string text = lineOf(*this).text().toStdString();
  countTextRead(*this, [&text] { return text; });
  return text;
}

void Edit::setText(std::string_view newText) {
  QLineEdit& line = lineOf(*this);
  if (line.text() == qs(newText)) return;
  const auto change = [&] {
    line.setText(qs(newText));
    if (!line.hasFocus()) line.setCursorPosition(0);
  };
  changeFromCode([&] { return line.text(); }, change, onChange);
}

void Edit::setReadOnly(bool readOnly) {
  lineOf(*this).setReadOnly(readOnly);
  showAsReadOnly(peer(), readOnly);
}

void Edit::setMaxLength(int characters) {
  // The field takes all that is typed; its readers refuse a longer text, which the user sees whole.
  FieldRule rule = fieldRule();
  rule.longest = std::max(characters, 0);
  setFieldRule(rule);
}

void Edit::setPlaceholder(std::string_view text) { lineOf(*this).setPlaceholderText(qs(text)); }
void Edit::selectAll() { lineOf(*this).selectAll(); }

void Edit::insert(std::string_view piece) {
  changeFromCode([&] { return text(); }, [&] { lineOf(*this).insert(qs(piece)); }, onChange);
}

template <class Number>
NumberControl<Number>::NumberControl(Container& parent, std::unique_ptr<Peer> peer, Handler onChange)
    : Control(&parent, std::move(peer)), onChange(std::move(onChange)) {}

template <class Number>
Number NumberControl<Number>::value() const {
  return static_cast<Number>(numberOf(*this).number());
}

template <class Number>
void NumberControl<Number>::setValue(Number newValue) {
  if (std::isnan(static_cast<double>(newValue)) || newValue == value()) return;
  changeValue(*this, [&] { numberOf(*this).setNumber(std::clamp(newValue, min(), max())); });
}

template <class Number>
Number NumberControl<Number>::valueBeforeChange() const {
  return static_cast<Number>(numberOf(*this).memory.before());
}

template <class Number>
Number NumberControl<Number>::min() const {
  return static_cast<Number>(numberOf(*this).minimum());
}

template <class Number>
Number NumberControl<Number>::max() const {
  return static_cast<Number>(numberOf(*this).maximum());
}

template <class Number>
void NumberControl<Number>::setRange(Number min, Number max) {
  peer().invalidateLayout();
  changeValue(*this, [&] { numberOf(*this).setRange(min, max); });
}

template class NumberControl<int>;
template class NumberControl<double>;

SpinEdit::SpinEdit(Container& parent, std::string_view caption, Range range, Handler onChange, const Options& options)
    : NumberControl(parent, std::make_unique<SpinEditPeer>(ControlKind::SpinEdit), std::move(onChange)) {
  boxOf(*this).setLocale(QLocale::c());
  setUp(*this, boxOf(*this), &QSpinBox::valueChanged, caption, range, options);
}

void SpinEdit::setStep(int step) { boxOf(*this).setSingleStep(step); }

void SpinEdit::setSuffix(std::string_view suffix) {
  boxOf(*this).setSuffix(qs(suffix));
  peer().invalidateLayout();
}

void SpinEdit::setStandIn(int value) { peerOf<SpinEditPeer>(*this).view->standIn = value; }

void SpinEdit::setEmptyText(std::string_view text) {
  boxOf(*this).setSpecialValueText(qs(text));
  peer().invalidateLayout();
}

namespace {

/// A step finer than the decimals shown would round back to the value it left, so that Up and the arrows did nothing:
/// it becomes the last place shown.
void stepVisibly(QDoubleSpinBox& box, double step) {
  box.setSingleStep(std::max(step, std::pow(10.0, -box.decimals())));
}

}  // namespace

RealSpinEdit::RealSpinEdit(Container& parent, std::string_view caption, RealRange range, Handler onChange,
                           const Options& options)
    : NumberControl(parent, std::make_unique<RealSpinEditPeer>(ControlKind::RealSpinEdit), std::move(onChange)) {
  boxOf(*this).setDecimals(range.decimals);
  setUp(*this, boxOf(*this), &QDoubleSpinBox::valueChanged, caption, range, options);
  stepVisibly(boxOf(*this), range.step);
}

void RealSpinEdit::setStep(double step) { stepVisibly(boxOf(*this), step); }

void RealSpinEdit::setDecimals(int decimals) {
  peer().invalidateLayout();
  changeValue(*this, [&] { boxOf(*this).setDecimals(decimals); });
  stepVisibly(boxOf(*this), boxOf(*this).singleStep());
}

void RealSpinEdit::setSuffix(std::string_view suffix) {
  boxOf(*this).setSuffix(qs(suffix));
  peer().invalidateLayout();
}

TrackBar::TrackBar(Container& parent, std::string_view caption, Range range, Handler onChange, const Options& options)
    : NumberControl(parent, std::make_unique<TrackBarPeer>(), std::move(onChange)) {
  setUp(*this, sliderOf(*this), &QSlider::valueChanged, caption, range, options);
  setPageStep(5 * range.step);
}

void TrackBar::setPageStep(int step) { sliderOf(*this).setPageStep(step); }
void TrackBar::setValueText(std::string_view text) { peerOf<TrackBarPeer>(*this).setValueText(qs(text)); }

ProgressBar::ProgressBar(Container& parent, const Options& options)
    : Control(&parent, std::make_unique<ProgressPeer>()) {
  apply(options);
}

int ProgressBar::value() const { return barOf(*this).value(); }

void ProgressBar::setValue(int value) {
  QProgressBar& bar = barOf(*this);
  bar.setValue(std::clamp(value, bar.minimum(), bar.maximum()));
}

void ProgressBar::setRange(int min, int max) {
  const int before = value();
  barOf(*this).setRange(min, std::max(max, min + 1));
  setValue(before);
}

ComboBox::ComboBox(Container& parent, std::string_view caption, const std::vector<std::string>& items, int index,
                   Handler onChange, const Options& options)
    : Control(&parent, std::make_unique<ComboPeer>()), onChange(std::move(onChange)) {
  QComboBox* box = &boxOf(*this);
  setCaption(caption);
  apply(options);
  setItems(items);
  setIndex(index);
  peerOf<ComboPeer>(*this).memory.set(this->index());
  QObject::connect(box, &QComboBox::currentIndexChanged, [this, box] {
    peerOf<ComboPeer>(*this).memory.changed(this->index());
    if (box->isEditable()) return;
    noteTextChanged(*this, [box] { return box->currentText().toStdString(); });
    peer().dispatch(this->onChange);
  });
  QObject::connect(box, &QComboBox::editTextChanged, [this](const QString& text) {
    noteTextChanged(*this, [&text] { return text.toStdString(); });
    peer().dispatch(this->onChange);
  });
}

int ComboBox::count() const { return boxOf(*this).count(); }
std::string ComboBox::item(int index) const { return boxOf(*this).itemText(index).toStdString(); }
int ComboBox::indexOf(std::string_view item) const { return boxOf(*this).findText(qs(item)); }

void ComboBox::add(std::string_view text) {
  const Muted muted;
  const bool wasEmpty = count() == 0;
  const std::string typed = this->text();
  int position = count();
  if (peerOf<ComboPeer>(*this).sorted) {
    const auto isBefore = [&](int index) { return !platform::germanLess(text, item(index)); };
    const auto indices = std::views::iota(0, count());
    position = static_cast<int>(std::ranges::partition_point(indices, isBefore) - indices.begin());
  }
  boxOf(*this).insertItem(position, qs(text));
  // The toolkit chooses the first item by itself.
  if (wasEmpty) setText(typed);
  peer().invalidateLayout();
}

void ComboBox::setItems(const std::vector<std::string>& items) { peerOf<ComboPeer>(*this).setItems(items); }

int ComboBox::index() const {
  const QComboBox& box = boxOf(*this);
  return box.currentText() == box.itemText(box.currentIndex()) ? box.currentIndex() : box.findText(box.currentText());
}

int ComboBox::indexBeforeChange() const { return peerOf<ComboPeer>(*this).memory.before(); }

void ComboBox::setIndex(int index) {
  const Muted muted;
  boxOf(*this).setCurrentIndex(index);
}

std::string ComboBox::text() const {
  std::string text = boxOf(*this).currentText().toStdString();
  countTextRead(*this, [&text] { return text; });
  return text;
}

void ComboBox::setText(std::string_view text) {
  const Muted muted;
  setIndex(text.empty() ? -1 : indexOf(text));
  boxOf(*this).setEditText(qs(text));
}

}  // namespace ui
