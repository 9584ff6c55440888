#include "base/margin_fields.h"

#include <algorithm>

#include "base/globals.h"
#include "platform/checked.h"
#include "platform/ui/printer.h"

namespace base {
namespace {

constexpr double kWidestMargin = 5;  // cm
constexpr ui::Size kSheetSize{176, 250};

ui::RealRange marginRange(int millimeters) { return {0, kWidestMargin, millimeters / 10.0, 0.1, 1}; }

int millimetersOf(const ui::RealSpinEdit& margin) { return platform::roundToInt(margin.value() * 10); }

}  // namespace

MarginFields::MarginFields(ui::Container& parent, ui::Handler onChange)
    : Column(parent),
      onChange_(std::move(onChange)),
      T1(fields_, "links", marginRange(linksdruck)),
      T2(fields_, "rechts", marginRange(rechtsdruck)),
      T3(fields_, "oben", marginRange(obendruck)),
      T4(fields_, "unten", marginRange(untendruck)) {
  keepPrintable();
  for (ui::RealSpinEdit* margin : {&T1, &T2, &T3, &T4}) margin->onChange = onChange_;
}

void MarginFields::keepPrintable() {
  constexpr double kCentimetersPerPixel = 2.5 / ui::kPrinterDpi;
  const ui::Point offset = ui::printer::current().empty() ? ui::Point{} : ui::printer::pageMetrics().offset;
  for (ui::RealSpinEdit* margin : {&T1, &T2}) margin->setRange(offset.x * kCentimetersPerPixel, kWidestMargin);
  for (ui::RealSpinEdit* margin : {&T3, &T4}) margin->setRange(offset.y * kCentimetersPerPixel, kWidestMargin);
}

void MarginFields::choosePrinter() {
  if (!ui::printer::setupDialog()) return;
  keepPrintable();
  onChange_();
}

void MarginFields::store() const {
  linksdruck = millimetersOf(T1);
  rechtsdruck = millimetersOf(T2);
  obendruck = millimetersOf(T3);
  untendruck = millimetersOf(T4);
}

void MarginFields::paintPreview(ui::Canvas& canvas) const {
  const ui::Rect sheet =
      ui::Rect::fromSize((canvas.width() - kSheetSize.width) / 2, (canvas.height() - kSheetSize.height) / 2,
                         kSheetSize.width, kSheetSize.height);
  canvas.clear(ui::theme::kPanel);
  canvas.fillRect(sheet.translated({3, 3}), ui::theme::kBorder);
  canvas.pen = {ui::theme::kMutedText};
  canvas.brush = ui::kWhite;
  canvas.rectangle(sheet);

  const ui::Size paper = ui::printer::pageMetrics().paper;
  const auto onSheet = [](const ui::RealSpinEdit& margin, int sheetExtent, int paperExtent) {
    return ui::toPixel(ui::millimetersToPixels(millimetersOf(margin)) * sheetExtent / std::max(paperExtent, 1));
  };
  const ui::Rect text{
      sheet.left + onSheet(T1, sheet.width(), paper.width), sheet.top + onSheet(T3, sheet.height(), paper.height),
      sheet.right - onSheet(T2, sheet.width(), paper.width), sheet.bottom - onSheet(T4, sheet.height(), paper.height)};
  canvas.fillRect(text, mix(ui::theme::kSelection, ui::kWhite, 0.5));
  canvas.pen = {ui::theme::kAccent, 1, ui::PenStyle::Dot};
  for (const int x : {text.left, text.right - 1}) canvas.line(x, sheet.top + 1, x, sheet.bottom - 1);
  for (const int y : {text.top, text.bottom - 1}) canvas.line(sheet.left + 1, y, sheet.right - 1, y);
}

}  // namespace base
