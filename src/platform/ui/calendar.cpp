#include "platform/ui/calendar.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QTextCharFormat>

#include "platform/clock.h"
#include "platform/ui/qt/value_peer.h"

namespace ui {
namespace {

constexpr int kLastYear = 9999;

QDate toQDate(Date date) {
  const QDate first(std::clamp(date.year, 1, kLastYear), std::clamp(date.month, 1, 12), 1);
  return first.addDays(std::clamp(date.day, 1, first.daysInMonth()) - 1);
}

Date fromQDate(QDate date) { return {date.year(), date.month(), date.day()}; }

Date today() {
  const platform::DateTime now = platform::now();
  return {now.year, now.month, now.day};
}

void styleCalendar(QCalendarWidget& calendar) {
  calendar.setFirstDayOfWeek(Qt::Monday);
  calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  QTextCharFormat weekend;
  weekend.setForeground(toQColor(Color::fromRgb(0xC0392B)));
  for (auto day : {Qt::Saturday, Qt::Sunday}) calendar.setWeekdayTextFormat(day, weekend);
}

/// `DateControl` is a DatePicker or MonthCalendar.
template <class DateControl, class Widget>
class DatePeer : public WidgetPeer<Widget> {
 public:
  using WidgetPeer<Widget>::WidgetPeer;

  bool needsKey(const KeyEvent& event) const override { return isSteppingKey(event); }

  void describe(ControlInfo& info) override {
    info.content = toQDate(owner().date()).toString(Qt::ISODate).toStdString();
    info.editable = true;
  }

  bool userSet(const std::string& value) override {
    const QDate date = QDate::fromString(qs(value), Qt::ISODate);
    if (date.isValid()) this->dispatch([&] { owner().setDate(fromQDate(date)); });
    return date.isValid();
  }

 protected:
  QSize naturalSize(int) override {
    const int digit = this->view->fontMetrics().horizontalAdvance(u'0');
    const int line = fieldHeight(*this->view);
    return this->kind == ControlKind::DatePicker ? QSize(10 * digit + 34, line) : QSize(33 * digit, 7 * line + 10);
  }

 private:
  DateControl& owner() const { return static_cast<DateControl&>(*this->control); }
};

using PickerPeer = DatePeer<DatePicker, QDateEdit>;
using MonthPeer = DatePeer<MonthCalendar, QCalendarWidget>;

}  // namespace

DatePicker::DatePicker(Container& parent, std::string_view caption, Handler onChange, const Options& options)
    : Control(&parent,
              std::make_unique<PickerPeer>(ControlKind::DatePicker, Stretch::NarrowColumn, CaptionPlace::Before)) {
  QDateEdit* edit = peerOf<PickerPeer>(*this).view;
  edit->setDateRange({100, 1, 1}, {kLastYear, 12, 31});
  edit->setDisplayFormat("dd.MM.yyyy");
  edit->setCalendarPopup(true);
  edit->findChild<QLineEdit*>()->setTextMargins(3, 0, 0, 0);
  styleCalendar(*edit->calendarWidget());
  setDate(today());
  this->onChange = std::move(onChange);
  setCaption(caption);
  apply(options);
  QObject::connect(edit, &QDateEdit::dateChanged, [this] { peer().dispatch(this->onChange); });
}

Date DatePicker::date() const { return fromQDate(peerOf<PickerPeer>(*this).view->date()); }

void DatePicker::setDate(Date newDate) {
  changeFromCode([&] { return date(); }, [&] { peerOf<PickerPeer>(*this).view->setDate(toQDate(newDate)); }, onChange);
}

MonthCalendar::MonthCalendar(Container& parent, Handler onChange, const Options& options)
    : Control(&parent, std::make_unique<MonthPeer>(ControlKind::Calendar, Stretch::NarrowColumn)) {
  QCalendarWidget* calendar = peerOf<MonthPeer>(*this).view;
  styleCalendar(*calendar);
  calendar->setDateRange({1, 1, 1}, {kLastYear, 12, 31});
  setDate(today());
  this->onChange = std::move(onChange);
  apply(options);
  QObject::connect(calendar, &QCalendarWidget::selectionChanged, [this] { peer().dispatch(this->onChange); });
}

Date MonthCalendar::date() const { return fromQDate(peerOf<MonthPeer>(*this).view->selectedDate()); }

void MonthCalendar::setDate(Date newDate) {
  const auto change = [&] {
    QCalendarWidget& calendar = *peerOf<MonthPeer>(*this).view;
    const QDate day = toQDate(newDate);
    if (calendar.isNavigationBarVisible()) {
      calendar.setDateRange({1, 1, 1}, {kLastYear, 12, 31});
    } else {
      calendar.setDateRange(day.addDays(1 - day.day()), day.addDays(day.daysInMonth() - day.day()));
    }
    calendar.setSelectedDate(day);
    calendar.showSelectedDate();
  };
  changeFromCode([&] { return date(); }, change, onChange);
}

void MonthCalendar::setNavigationVisible(bool visible) {
  peerOf<MonthPeer>(*this).view->setNavigationBarVisible(visible);
  setDate(date());
}

}  // namespace ui
