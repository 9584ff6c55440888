#include "topics/functions/curves/surface_function_page.h"

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/packed_file.h"
#include "base/term_field.h"
#include "base/text_routines.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "terms/derivative.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/functions/curves/function_tables.h"
#include "topics/functions/surface/surface_window.h"

namespace topics::functions {
namespace {

constexpr char kLibraryFile[] = "mdrei.c00";
constexpr int kNameTaken = 32;
/// A longer first derivative is not differentiated again.
constexpr std::size_t kLongestFirstDerivative = 80;

std::string libraryPath() { return base::nutzerordner + kLibraryFile; }
std::string nameOf(const std::string& line) { return line.substr(0, line.find('\t')); }
std::string termOf(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? std::string() : line.substr(tab + 1, 255);
}

/// The derivative in X (with the tidying of the X derivative) or in Y.
std::string derivativeIn(char variable, const std::string& term) {
  return variable == 'X' ? base::ableitungstext(term) : terms::ableitungy(term);
}

}  // namespace

SurfaceFunctionPage::SurfaceFunctionPage(base::PageWindow& window) : CurvesPage(window, {.zoom = false}) {
  onEnter = [this] {
    base::throwRefusal(base::termRefusalIn(E25, "XY"));
    showSurface(E25.text());
  };
  protocolText = [this] { return report(); };
  LB7.setTabStops({80, 180, 280, 380, 480});
  LB4.onDoubleClick = [this] {
    LB4Click();
    showSurface(E25.text());
  };
  Lh1 = base::userListOrDelivered("mdrei", base::kTermLibraryLimits, "Es gilt die mitgelieferte Funktionsbibliothek.");
  std::vector<std::string> names;
  for (const std::string& line : Lh1) names.push_back(nameOf(line));
  LB4.setItems(std::move(names));
  // An example that shows at once what the page is for.
  E31.setText("Sattelfläche");
  E25.setText("(X^2-Y^2)/4");
  derive("df/dx =", "X");
  D16C();
}

void SurfaceFunctionPage::LB4Click() {
  if (LB4.index() < 0) return;
  const std::string name = LB4.currentItem();
  for (const std::string& line : Lh1) {
    if (nameOf(line) != name) continue;
    E31.setText(name);
    E25.setText(termOf(line));
    return;
  }
}

void SurfaceFunctionPage::saveLibrary(const std::vector<std::string>& lines) const {
  base::saveUserList(libraryPath(), lines, base::kTermLibraryLimits);
}

void SurfaceFunctionPage::B8C() {
  const std::string name = platform::trim(platform::asOneLine(E31.text()));
  if (name.empty() || name.find('\t') != std::string::npos) {
    ui::messageBox("Bitte geben Sie der Funktion einen Namen.", ui::MessageKind::Warning);
    return;
  }
  if (LB4.indexOf(name) >= 0) {
    base::fehlermeldung(kNameTaken);
    return;
  }
  std::vector<std::string> lines = Lh1;
  lines.push_back(name + "\t" + platform::asOneLine(E25.text()));
  saveLibrary(lines);
  Lh1 = std::move(lines);
  LB4.add(name);
}

void SurfaceFunctionPage::B9C() {
  // Without a chosen entry there is nothing to delete.
  if (LB4.index() < 0) return;
  const std::string name = LB4.currentItem();
  std::vector<std::string> lines = Lh1;
  std::erase_if(lines, [&](const std::string& line) { return nameOf(line) == name; });
  saveLibrary(lines);
  Lh1 = std::move(lines);
  LB4.remove(LB4.index());
}

void SurfaceFunctionPage::derive(std::string_view caption, std::string_view variables) {
  K16.setCaption(caption);
  const std::string term = E25.text();
  if (term.empty()) return;
  std::string result = derivativeIn(variables[0], term);
  if (variables.size() == 2) {
    result = !result.empty() && result.size() <= kLongestFirstDerivative ? derivativeIn(variables[1], result) : "";
  }
  E72.setText(result);
}

void SurfaceFunctionPage::D16C() {
  LB7.clear();  // a refused entry leaves no table of the last one
  const std::string term = E25.text();
  base::throwRefusal(base::termRefusalIn(E25, "XY"));  // read as every term field reads its term
  const Columns xs{base::readNumber(E62), base::readNumber(E63), base::readNumber(E64), base::readNumber(E65),
                   base::readNumber(E36)};
  terms::termspeicher.Q = base::readNumber(E76);
  // Empty bounds and step have the values that the fields then show.
  const double from = base::readNumberOr(e26, -3.141592653589793), to = base::readNumberOr(e27, 3.141592653589793);
  LB7.setItems(realFunctionTable(term, xs, from, to, base::readNumberOr(e28, 0.01)));
}

void SurfaceFunctionPage::showSurface(const std::string& term) {
  terms::termspeicher.Q = base::readNumber(E76);
  flaechenterm = term;
  Tfplot3d().showModal();
}

std::vector<std::string> SurfaceFunctionPage::report() const {
  if (LB7.count() == 0) return {};
  std::vector<std::string> lines{
      "F(X,Y) = " + E25.text(), "Name = " + E31.text(), "Funktionswerte",
      "\t" + E62.text() + "\t" + E63.text() + "\t" + E64.text() + "\t" + E65.text() + "\t" + E36.text()};
  for (const std::string& row : LB7.items()) lines.push_back(row);
  return lines;
}

const base::PageRegistration<SurfaceFunctionPage> registration(
    {.program = TForm20::kProgram, .page = 3, .title = "Flächenfunktionen", .helpContext = 339});

}  // namespace topics::functions
