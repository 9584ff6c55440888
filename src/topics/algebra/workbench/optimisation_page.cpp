#include "topics/algebra/workbench/optimisation_page.h"

#include <algorithm>
#include <utility>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

constexpr ui::Color kRegion{255, 255, 160}, kOptimum{255, 255, 0};
constexpr int kFileLines = 5 + 8;

std::string lineTerm(double slope, double offset, int decimals) {
  return base::zahlzutextp(slope, 1, decimals) + "*X" + base::zahlmitvorzeichenp(offset, 1, decimals);
}

}  // namespace

OptimisationPage::OptimisationPage(base::PageWindow& window) : AlgebraPage(window, kPictureTools) {
  onEnter = [this] { B20C(); };
  onRepaint = [this] { B20C(); };
  protocolText = [this] { return protocol(); };
  dataFile = {.description = "Optimierungsdaten",
              .extension = "opt",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return fileLines(); },
              .stored = [this] { typed_.keepAll(); }};
  window.setOutput(base::vectorOutput(PB12, [this](ui::Canvas& canvas) { PB12Paintwmf(canvas); }));
  SG3.setCell(0, 0, "Nebenbedingungen");
  examples_ = base::textlisteladen("linopt");
  const std::optional<std::int64_t> count = examples_.empty() ? std::nullopt : base::ganzzahlgeprueft(examples_[0]);
  Rx13.setRange(1, static_cast<int>(std::clamp<std::int64_t>(count.value_or(1), 1, 99)));
  // The first example at once, solved and drawn.
  Rx13Click();
  B20C();
  typed_.keepAll();
  // An example replaces the constraints the user has typed.
  window.replaceOnChange(Rx13, [this] {
    Rx13Click();
    typed_.keepAll();
  });
}

LinearProgram OptimisationPage::program() const {
  LinearProgram p;
  p.maximise = R1.index() == 0;
  const ui::Edit* const fields[] = {&E22, &E23, &E24};
  for (const ui::Edit* field : fields) {
    if (platform::trim(field->text()).empty()) break;
    p.objective[p.variables] = fieldNumber(*field, Blank::Zero);
    ++p.variables;
  }
  for (int row = 1; row <= kRows; ++row) {
    const std::string text(platform::trim(SG3.cell(0, row)));
    if (text.empty()) continue;
    const Constraint c = parseConstraint(text);
    for (int v = p.variables; v < 3; ++v) {
      if (c.a[v] != 0) {
        throw platform::Error(
            fmt::format("Die Nebenbedingung {} enthält {}, die Zielfunktion nicht.", base::quoted(text), "XYZ"[v]));
      }
    }
    p.constraints.push_back(c);
  }
  return p;
}

void OptimisationPage::B20C() {
  // A refused entry leaves no optimum of the last program on screen.
  LB13.clear();
  solved_ = {};
  result_ = {};
  PB12.invalidate();
  const LinearProgram typed = program();
  const double constant = fieldNumber(E63, Blank::Zero);
  solved_ = typed;
  constant_ = constant;
  result_ = solveLinearProgram(solved_);
  platform::Lines lines;
  switch (result_.outcome) {
    case LinearProgramResult::Outcome::Optimal:
      for (int v = 0; v < solved_.variables; ++v) {
        lines.push_back(std::string(1, "XYZ"[v]) + "= " + base::zahlzutext(result_.x[v], 8, 2));
      }
      lines.push_back((solved_.maximise ? "Maximum =" : "Minimum =") +
                      base::zahlzutext(result_.value + constant, 8, 2));
      break;
    case LinearProgramResult::Outcome::Unbounded: lines.push_back("Nicht lösbar !"); break;
    case LinearProgramResult::Outcome::Infeasible: lines.push_back("Keine Lösung"); break;
  }
  LB13.setItems(lines);
  PB12.invalidate();
}

void OptimisationPage::Rx13Click() {
  const auto found = std::find(examples_.begin(), examples_.end(), "[" + std::to_string(Rx13.value()));
  if (found == examples_.end()) throw platform::Error(fmt::format("Das Beispiel {} fehlt in der Liste.", Rx13.value()));
  std::size_t line = static_cast<std::size_t>(found - examples_.begin()) + 1;
  const auto next = [&]() -> std::string { return line < examples_.size() ? examples_[line++] : ""; };
  R1.setIndex(next() == "1" ? 0 : 1);
  E22.setText(next());
  E23.setText(next());
  E24.setText(next());
  E63.setText("");
  for (int row = 1; row <= kRows; ++row) {
    const bool more = line < examples_.size() && !examples_[line].starts_with('[');
    SG3.setCell(0, row, more ? next() : "");
  }
}

void OptimisationPage::PB12P() {
  PB12.canvas().clear();
  PB12Paintwmf(PB12.canvas());
}

void OptimisationPage::PB12Paintwmf(ui::Canvas& canvas) {
  const base::KeptPlotList kept;
  const bool twoVariables = solved_.variables == 2;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const bool ownCaptions = std::exchange(plot::fremdleinwand, true);
  plot::farbig = true;
  canvas.font.size = 9;
  const double f = bereichsfaktor;
  plot::zeichenbereichsetzen(canvas.width(), canvas.height(), 6 * f, -6 * f, 8 * f, -8 * f);
  const plot::Interval& world = plot::zeichenbereich;
  const bool optimal = twoVariables && result_.outcome == LinearProgramResult::Outcome::Optimal;
  if (twoVariables) {
    const std::vector<ui::Vec2> region =
        feasibleRegion(solved_.constraints, {world.xmin, world.ymin}, {world.xmax, world.ymax});
    if (!region.empty()) {
      std::vector<ui::Vec2> pixels;
      for (const ui::Vec2 p : region) pixels.push_back(plot::toScreen(p));
      canvas.pen = {kRegion, 1};
      canvas.brush = kRegion;
      canvas.polygon(pixels);
    }
    for (const Constraint& c : solved_.constraints) {
      if (c.a[1] != 0) {
        base::zeichenlistefunktion(lineTerm(-c.a[0] / c.a[1], c.rhs / c.a[1], 4));
      } else if (c.a[0] != 0) {
        base::zeichenlistetext("#G");
        base::zeichenlistezahl(c.rhs / c.a[0]);
      }
    }
    if (optimal) {
      const double a = solved_.objective[0], b = solved_.objective[1];
      if (b != 0) {
        base::zeichenlistetext("#ä");
        base::zeichenlistetext(lineTerm(-a / b, result_.value / b, 6));
      } else {
        base::zeichenlistetext("#G");
        base::zeichenlistezahl(result_.x[0]);
      }
    }
  }
  plot::zeichnen(canvas);
  plot::koordinatensystem(canvas);
  if (optimal) {
    const ui::Vec2 at = plot::toScreen({result_.x[0], result_.x[1]});
    canvas.pen = {ui::kBlack, 1};
    canvas.brush = kOptimum;
    canvas.ellipse({at.x - 4, at.y - 4, at.x + 5, at.y + 5});
    canvas.brush = ui::kWhite;  // readable above lines and axes
    canvas.font.color = ui::kBlack;
    const double a = solved_.objective[0], b = solved_.objective[1];
    const double k0 = constant_;
    canvas.textOut(10, 10,
                   "Zielfunktion " + base::zahlzutext2(a) + "*x" + base::zahlmitvorzeichen(b, 1, 2) +
                       (k0 == 0 ? "*y=k" : "*y" + base::zahlmitvorzeichen(k0, 1, 2) + "=k"));
    canvas.textOut(10, 26,
                   "Optimum x = " + base::zahlzutext2(result_.x[0]) + "; y = " + base::zahlzutext2(result_.x[1]));
    canvas.textOut(10, 42, (solved_.maximise ? "Maximum = " : "Minimum = ") + base::zahlzutext2(result_.value + k0));
  }
  plot::zeichenbereichzurueck();
  plot::fremdleinwand = ownCaptions;
}

void OptimisationPage::S18C() { ui::clipboard::setText(platform::join(protocol(), "\n") + "\n"); }

platform::Lines OptimisationPage::fileLines() const {
  platform::Lines lines{R1.index() == 0 ? "Maximum" : "Minimum", E22.text(), E23.text(), E24.text(), E63.text()};
  for (int row = 1; row <= kRows; ++row) lines.push_back(SG3.cell(0, row));
  return lines;
}

void OptimisationPage::load(const platform::Lines& lines) {
  if (lines.empty() || lines.size() > kFileLines) {
    throw platform::Error(fmt::format("Eine Datei mit Optimierungsdaten hat 1 bis {} Zeilen.", kFileLines));
  }
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  const std::string goal = platform::trim(lines[0]);
  if (goal != "Maximum" && goal != "Minimum") {
    throw platform::Error(
        fmt::format("Zeile 1 der Datei nennt weder „Maximum“ noch „Minimum“, sondern {}.", base::quoted(goal)));
  }
  // The coefficients as fieldNumber() reads them.
  const ui::FieldRule coefficient{.takes = ui::Takes::Number, .min = -1e15, .max = 1e15};
  for (const auto& [index, field] : {std::pair{1, &E22}, {2, &E23}, {3, &E24}, {4, &E63}}) {
    base::checkStoredValue(lines, index, coefficient, base::fieldName(*field));
  }
  R1.setIndex(goal == "Maximum" ? 0 : 1);
  E22.setText(line(1));
  E23.setText(line(2));
  E24.setText(line(3));
  E63.setText(line(4));
  for (int row = 1; row <= kRows; ++row) SG3.setCell(0, row, line(4 + row));
}

platform::Lines OptimisationPage::protocol() {
  B20C();
  platform::Lines lines{"Lineare Optimierung", "Zielfunktion",
                        E22.text() + " X + " + E23.text() + " Y + " + E24.text() + " Z + " + E63.text() + " --> " +
                            (R1.index() == 0 ? "Maximum" : "Minimum"),
                        "Nebenbedingungen"};
  for (int row = 1; row <= kRows; ++row) {
    if (!SG3.cell(0, row).empty()) lines.push_back(SG3.cell(0, row));
  }
  lines.push_back("Ergebnis");
  const platform::Lines results = LB13.items();
  lines.insert(lines.end(), results.begin(), results.end());
  return lines;
}

const base::PageRegistration<OptimisationPage> registration(
    {.program = TFalgebra::kProgram, .page = 7, .title = "Lineare Optimierung", .helpContext = 360});

}  // namespace topics::algebra
