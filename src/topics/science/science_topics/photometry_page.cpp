#include "topics/science/science_topics/photometry_page.h"

#include <cmath>
#include <string_view>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

/// The lines of the figure of Orion, by star number from 1.
constexpr std::pair<int, int> kFigure[] = {{1, 2}, {1, 3}, {2, 6}, {3, 4}, {4, 5}, {4, 7}, {5, 6}, {6, 8}};

/// A distance with one decimal, and one below a unit with the digits that tell it from 0.
std::string distanceText(double r) { return r < 1 ? base::significantText(r, 3) : base::zahlzutext(r, 1, 1); }

/// A computed quantity must fit the field that shows it, as a typed one must: a distance of 10^-300 pc would make the
/// apparent magnitude -1505.
void checkFits(const ui::Edit& edit, const std::optional<double>& value, std::string_view unit) {
  if (!value) return;
  const ui::FieldRule& rule = edit.fieldRule();
  const bool fromMin = rule.aboveMin ? *value > rule.min : *value >= rule.min;
  if (fromMin && *value <= rule.max) return;
  throw platform::Error(fmt::format("Die {} wäre {}{}. {}", base::fieldName(edit), base::compactNumberText(*value, 3),
                                    unit, base::outOfRangeText(rule, "")));
}

/// A quantity that was computed; one that was typed stays as typed, unless the computation used another value.
void show(ui::Edit& edit, const std::optional<double>& value, const std::optional<double>& typed,
          const std::string& text) {
  if (!value || value == typed) return;
  if (!typed) return edit.setText(text);
  // A value computed back from the others may differ from the one typed in digits that the field does not show.
  const base::FieldReading shown = base::readFieldText(text, {.takes = ui::Takes::Number}, {});
  if (!shown.taken() || shown.value != *typed) base::showValueUsed(edit, text);
}

}  // namespace

PhotometryPage::StarRow::StarRow(ui::Table& table, const ListedStar& star, const ui::Handler& changed)
    : name(table, star.name),
      mAbsolute(table, "M ="),
      rm(table, "", {.min = -8, .max = 5, .value = star.absoluteMagnitude, .step = 0.1, .decimals = 1}, changed,
         ui::readOnly() | ui::width(70) | ui::name("M " + star.name)),
      mApparent(table, "m ="),
      rv(table, "", {.min = -8, .max = 6, .value = star.apparentMagnitude, .step = 0.1, .decimals = 1}, changed,
         ui::readOnly() | ui::width(70) | ui::name("m " + star.name)),
      le(table, "", ui::width(90) | ui::name("r " + star.name)) {}

PhotometryPage::PhotometryPage(base::PageWindow& window)
    : Page(window), stars_(readStarList(base::textlisteladen("orion"))) {
  for (const ListedStar& star : stars_) {
    rows_.push_back(std::make_unique<StarRow>(table_, star, [this] { PB23.invalidate(); }));
  }
  onEnter = [this] { B2C(); };
  window.setOutput(base::outputOf(PB23));
}

void PhotometryPage::PB23Paint() {
  // The right ascension is scaled by the height, or by the width where the picture is narrower than high.
  const int w = PB23.width(), h = PB23.height(), side = std::min(w, h), c = (w - side) / 2;
  ui::Bitmap picture(w, h, ui::kBlack);
  ui::Canvas& canvas = picture.canvas();
  canvas.font = ui::Font{.size = 9, .color = ui::kWhite};
  std::vector<ui::Point> at;
  std::vector<double> radius;
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    const ListedStar& star = stars_[i];
    StarRow& row = *rows_[i];
    const double M = row.rm.value(), m = row.rv.value();
    row.le.setCaption("r =  " + base::zahlzutext(photometricDistance(M, m), 1, 0) + " pc");
    const double ra = star.rightAscension - std::floor(star.rightAscension);
    at.push_back({static_cast<int>(std::lround((w - c) - ra * 8 / 6 * side)),
                  static_cast<int>(std::lround((12 - star.declination) / 24 * h))});
    const double brightness = CB13.checked() ? M + 5 : Cb12.checked() ? M : m;
    radius.push_back(10 - brightness);
  }
  canvas.pen = ui::Pen{ui::Color::gray(128)};
  for (const auto& [a, b] : kFigure) {
    if (a <= int(at.size()) && b <= int(at.size())) canvas.line(at[a - 1].x, at[a - 1].y, at[b - 1].x, at[b - 1].y);
  }
  for (std::size_t i = 0; i < at.size(); ++i) {
    const double r = radius[i];
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = ui::kYellow;
    canvas.ellipse(std::round(at[i].x - r), std::round(at[i].y - r), std::round(at[i].x + r + 1),
                   std::round(at[i].y + r + 1));
    canvas.brush = ui::Brush::clear();
    canvas.textOut(at[i].x, at[i].y - r - 4, stars_[i].name, ui::Anchor::Bottom);
  }
  PB23.canvas().draw(0, 0, picture);
}

void PhotometryPage::B2C() {
  const Photometry known{.M = base::readOptionalNumber(E35),
                         .m = base::readOptionalNumber(E36),
                         .r = base::readOptionalNumber(E37),
                         .l = base::readOptionalNumber(E38)};
  const Photometry result = completePhotometry(known);
  const auto count = [](const Photometry& p) {
    return p.M.has_value() + p.m.has_value() + p.r.has_value() + p.l.has_value();
  };
  // Nothing follows from one quantity alone, but a distance in one unit gives it in the other.
  if (count(result) == count(known) && count(known) < 4 && !(known.r && known.l)) {
    ui::showMessage("Für die Berechnung sind zwei der Größen M, m und r nötig (r in pc oder in ly).");
    return;
  }
  checkFits(E35, result.M, " mag");
  checkFits(E36, result.m, " mag");
  checkFits(E37, result.r, "");
  checkFits(E38, result.l, "");
  show(E35, result.M, known.M, base::zahlzutext(result.M.value_or(0), 1, 2));
  show(E36, result.m, known.m, base::zahlzutext(result.m.value_or(0), 1, 2));
  show(E37, result.r, known.r, distanceText(result.r.value_or(0)));
  show(E38, result.l, known.l, distanceText(result.l.value_or(0)));
}

const base::PageRegistration<PhotometryPage> registration(
    {.program = TpForm10::kProgram, .page = 17, .title = "Photometrische Entfernungsbestimmung", .helpContext = 890});

}  // namespace topics::science
