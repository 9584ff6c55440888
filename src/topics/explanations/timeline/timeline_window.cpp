#include "topics/explanations/timeline/timeline_window.h"

#include <algorithm>
#include <cmath>

#include "base/drawing.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/picture_output.h"
#include "base/resources.h"
#include "platform/format.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kBand{255, 255, 176};
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kPerson{0, 0, 255};
constexpr ui::Color kOther{255, 0, 0};

/// Kept for the whole run: the animation goes on the way it went.
int animationStep = 1;

/// The first letters of the words of a name, for its plate: "GL" for Gottfried Leibniz.
std::string initialsOf(std::string_view name) {
  std::string initials;
  for (const auto& word : platform::splitWords(name)) {
    const std::u32string letters = platform::toUtf32(word);
    if (!letters.empty() && initials.size() < 6) initials += platform::toUtf8(letters.front());
  }
  return initials;
}

/// A neutral plate in place of a portrait: a frame with the initials, its lower edge at `bottom`.
void drawNamePlate(ui::Canvas& canvas, int left, int bottom, int spacing, std::string_view name, ui::Color color) {
  // Never higher than a row, so that it reaches the row above at most.
  const int height = std::clamp(spacing - 3, 9, kPlateHeight);
  const int top = bottom - height;
  const auto saved = canvas.save();
  canvas.pen = {.color = color};
  canvas.brush = ui::Brush(ui::Color{246, 246, 250});
  canvas.roundRect({double(left), double(top), double(left + kPlateWidth), double(bottom)}, 8);
  canvas.font = {.name = "Verdana", .size = height >= 18 ? 9.0 : 6.0, .color = color, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textRect({double(left), double(top), double(left + kPlateWidth), double(bottom)}, initialsOf(name));
}

}  // namespace

Tfzeitst::Tfzeitst() : ToolWindow({.title = "Zeitstrahl", .helpContext = kHelpContext, .outputSubject = "Abbildung"}) {
  entries_ = parseTimeline(base::textlisteladen("zeitst0"));
  const auto epochLines = base::textlisteladen("zeitst1");
  std::vector<std::string> captions;
  for (const auto& line : epochLines) {
    epochs_.push_back(parseEpoch(line));
    captions.push_back(epochs_.back().name);
  }
  CB1.setItems(captions);
  CB1.setIndex(0);
  base::Output output = base::outputOf(PB1);
  output.print = [this] { S19C(); };
  setOutput(output);
  TB1.setValue(base::zeitstrahlstart);
  PB1.onMouseDown = [this](const ui::MouseEvent& e) { mouseDown(e.position()); };
  PB1.onMouseMove = [this](const ui::MouseEvent& e) { mouseMove(e.position()); };
  PB1.onMouseUp = [this](const ui::MouseEvent& e) { mouseUp(e.position()); };
}

Tfzeitst::~Tfzeitst() { base::zeitstrahlstart = year(); }

int Tfzeitst::year() const { return std::clamp(TB1.value(), kFirstYear, kLastYear); }

void Tfzeitst::draw(ui::Canvas& canvas) {
  const int width = canvas.width();
  const int height = canvas.height() + kHiddenRows;
  const int spacing = rowSpacing(canvas.height());
  targets_.clear();
  const int start = firstYearShown(year(), width);
  const auto saved = canvas.save();
  canvas.translate({0, -kHiddenRows});
  canvas.pen = {};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.fillRect({-1, -1, double(width + 1), double(height + 1)});
  drawEpoch(canvas, start, height);
  drawScale(canvas, start, width);
  for (const auto& entry : entries_) {
    if (const auto* event = std::get_if<Event>(&entry)) {
      if (eventShown(*event, start)) drawEvent(canvas, *event, start, height);
    } else if (const auto& span = std::get<LifeSpan>(entry); lifeSpanShown(span, start)) {
      drawLifeSpan(canvas, span, start, spacing);
    }
  }
}

void Tfzeitst::drawEpoch(ui::Canvas& canvas, int start, int height) {
  const int index = CB1.index();
  if (index <= 0 || index >= static_cast<int>(epochs_.size()) || !epochs_[index].first) return;
  const int first = *epochs_[index].first;
  const int last = epochs_[index].last.value_or(2012);
  if (first > start + 200 || last < start) return;
  canvas.fillRect({double(xOfYear(first, start)), 0, double(xOfYear(last, start)), double(height + 1)},
                  ui::Brush(kBand));
}

void Tfzeitst::drawScale(ui::Canvas& canvas, int start, int width) {
  const int half = width / 2;
  canvas.font = {.name = "Verdana", .size = 10};
  canvas.pen = {.color = kPerson};
  base::pfeilzeichnen(canvas, 10, 20, 2 * half - 10, 20);
  canvas.pen = {};
  canvas.brush = ui::Brush::clear();
  int tick = start >= 0 ? (start + 49) / 50 * 50 : -(-start / 50 * 50);
  for (; xOfYear(tick, start) < 2 * half; tick += 50) {
    const int x = xOfYear(tick, start);
    canvas.line(x, 16, x, 30);
    canvas.textOut(x + 5, 21, std::to_string(tick));
  }
}

void Tfzeitst::drawEvent(ui::Canvas& canvas, const Event& event, int start, int height) {
  canvas.brush = ui::Brush::clear();
  canvas.font = {.name = "Verdana",
                 .size = base::fensterhoehe > 800 ? 9.0 : 8.0,
                 .color = event.mathematics ? kNavy : ui::kBlack,
                 .angle = 90};
  canvas.textOut(xOfYear(event.year, start), height - 7, event.text);
}

void Tfzeitst::drawLifeSpan(ui::Canvas& canvas, const LifeSpan& span, int start, int spacing) {
  const int xs = xOfYear(span.born, start);
  const int xe = xOfYear(span.died, start);
  const int y = rowY(span.row, spacing);
  const ui::Color color = span.clickable ? kPerson : kOther;
  canvas.pen = {.color = color, .width = 2};
  canvas.brush = ui::Brush::clear();
  if (span.born == span.died) {
    canvas.rectangle(xs - 2, y - 2, xs + 2, y + 2);
  } else {
    canvas.line(xs, y, xe, y);
    canvas.line(xs, y - 2, xs, y + 2);
    canvas.line(xe, y - 2, xe, y + 2);
  }
  canvas.pen = {.color = color};
  // In a low window the rows come closer than two lines of dates; then both dates share a line in a smaller font.
  const bool close = spacing < 30;
  canvas.font = {.name = "Verdana", .size = close ? 8.0 : 10.0, .color = color};
  if (span.born == span.died) {
    canvas.textOut(xs - 10, y + 4, fmt::format("{} {}", span.born, span.name));
    drawNamePlate(canvas, xs + 10, y, spacing, span.name, color);
  } else {
    if (close) {
      canvas.textOut(xs - 10, y + 3, fmt::format("{}–{}", span.born, span.died));
    } else {
      canvas.textOut(xs - 10, y + 4, std::to_string(span.born));
      canvas.textOut(xs - 10, y + 18, std::to_string(span.died));
    }
    canvas.textOut(xs + 120, y + (close ? 3 : 4), span.name);
    drawNamePlate(canvas, xs + 25, y - 3, spacing, span.name, color);
  }
  if (span.clickable && static_cast<int>(targets_.size()) < kMostTargets)
    targets_.push_back({{xs + 70, y - 24}, span.name});
}

void Tfzeitst::CB1C() {
  const int index = CB1.index();
  if (index <= 0 || index >= static_cast<int>(epochs_.size())) return;
  const auto centre = epochCentre(epochs_[index]);
  if (!centre) return;
  const int before = year();
  TB1.setValue(*centre);
  if (year() == before) PB1.invalidate();
}

int Tfzeitst::targetAt(ui::Point at) const {
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (std::abs(at.x - targets_[i].at.x) < 45 && std::abs(at.y - targets_[i].at.y) < 60) return i;
  }
  return -1;
}

void Tfzeitst::mouseDown(ui::Point at) {
  // The name plate is looked up where the click is, since the picture may have moved on since the mouse last moved.
  const int target = targetAt(at);
  if (target < 0) {
    dragging_ = true;
    dragX_ = at.x;
    dragYear_ = year();
    return;
  }
  if (base::lexikonstichwortzeigen && base::lexikonstichwortzeigen(targets_[target].name)) close();
}

void Tfzeitst::mouseMove(ui::Point at) {
  if (dragging_) {
    TB1.setValue(draggedYear(dragYear_, dragX_, at.x));
    return;
  }
  PB1.setCursor(targetAt(at) >= 0 ? ui::Cursor::Hand : ui::Cursor::Default);
}

void Tfzeitst::mouseUp(ui::Point at) {
  if (!dragging_) return;
  TB1.setValue(draggedYear(dragYear_, dragX_, at.x));
  dragging_ = false;
}

void Tfzeitst::Timer1Timer() {
  const int next = year() + animationStep;
  if (next <= kFirstYear || next >= kLastYear) animationStep = -animationStep;
  TB1.setValue(next);
}

void Tfzeitst::toggleAnimation() {
  if (Timer1.running()) {
    Timer1.stop();
  } else {
    Timer1.start(50);
  }
}

void Tfzeitst::S19C() {
  const bool landscape = base::senkrechtdrucken;
  base::senkrechtdrucken = true;
  try {
    base::paintboxdrucken(PB1);
  } catch (...) {
    base::senkrechtdrucken = landscape;
    throw;
  }
  base::senkrechtdrucken = landscape;
}

}  // namespace topics::explanations
