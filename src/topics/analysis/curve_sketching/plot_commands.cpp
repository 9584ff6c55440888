#include "topics/analysis/curve_sketching/plot_commands.h"

#include <cctype>
#include <numbers>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/text_routines.h"
#include "platform/format.h"
#include "terms/term_part.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

using base::zeichenlistefunktion;
using base::zeichenlistetext;
using base::zeichenlistezahl;

std::string& slot(int k) { return terms::termspeicher.terme[k]; }

void setParameters(const Parameters& p) {
  terms::termspeicher.P = p.P;
  terms::termspeicher.Q = p.Q;
  terms::termspeicher.R = p.R;
  terms::termspeicher.parameterschritt = p.D;
}

void tagged(std::string_view tag, std::initializer_list<std::string_view> texts) {
  zeichenlistetext(tag);
  for (const std::string_view text : texts) zeichenlistetext(text);
}

void line(std::string_view tag, double value) {
  zeichenlistetext(tag);
  zeichenlistezahl(value);
}

void points(std::string_view tag, const platform::Lines& xs) {
  zeichenlistetext(tag);
  zeichenlistetext("...");
  for (const std::string& x : xs) zeichenlistetext(x);
  zeichenlistetext("...");
}

void pointAt(double x) { points("#M", {base::zahlzutextp(x, 1, 4)}); }

/// The curves drawn from f, which are the same in both lists.
void derivedCurves(const std::string& f, const PlotChoices& c) {
  if (c.family) tagged("#S", {f});
  for (int k = 0; k < 8; ++k) {
    if (c.derivedCurves[k]) tagged("#A", {std::to_string(k + 1), f});
  }
}

/// The first number of a result line, with a decimal point; empty if it has none.
std::string firstNumber(const std::string& line) {
  const auto allowed = [](char c) {
    return c == ',' || c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c));
  };
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && !allowed(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && allowed(line[end])) ++end;
    std::string run = line.substr(at, end - at);
    if (run.find_first_of("0123456789") != std::string::npos) {
      for (char& c : run) c = c == ',' ? '.' : c;
      return run;
    }
    at = end;
  }
  return {};
}

}  // namespace

platform::Lines pointsOf(const platform::Lines& lines, bool all) {
  // Poles, gaps, the lines that say what a search could not decide and the stretches where f, f' or f'' is 0
  // throughout mark no point.
  static constexpr std::string_view kNever[] = {"Pol", "Lücke",          "Tang",    "Kein",
                                                "not", "Anstiegswinkel", "Möglich", "für alle x"};
  platform::Lines xs;
  for (const std::string& line : lines) {
    bool skip = all && line.find("Schnitt") != std::string::npos;
    for (const std::string_view word : kNever) skip = skip || line.find(word) != std::string::npos;
    if (skip) continue;
    if (std::string x = firstNumber(line); !x.empty()) xs.push_back(std::move(x));
  }
  return xs;
}

void plotFunctions(const std::array<std::string, 6>& functions, const PlotChoices& c, const Parameters& p) {
  setParameters(p);
  base::zeichenlisteleeren();
  zeichenlistefunktion(" ");  // uses up black, so that the first function is blue
  if (const std::string& f1 = functions[0]; !f1.empty()) {
    zeichenlistefunktion(f1);
    slot(1) = f1;
    derivedCurves(f1, c);
    if (c.thirdDerivative) {
      if (const std::string d = base::ableitungstext(f1); !d.empty()) tagged("#A", {"A", d});
    }
    if (c.fillToAxis) tagged("#U", {"", f1});
    if (c.areaBetween) {
      tagged("#V", {f1, functions[1]});
      zeichenlistezahl(p.P);
      zeichenlistezahl(p.Q);
    }
  }
  if (c.function2) {
    slot(2) = functions[1];
    if (!functions[1].empty()) zeichenlistefunktion(functions[1]);
    if (c.derivative2 && !functions[1].empty()) tagged("#A", {"1", functions[1]});
  }
  if (c.functions3to6) {
    for (int k = 2; k < 6; ++k) {
      if (k < 5) slot(k + 1) = functions[k];
      if (!functions[k].empty()) zeichenlistefunktion(functions[k]);
    }
  }
  const std::pair<bool, std::pair<std::string_view, double>> lines[] = {
      {c.lineXP, {"#G", p.P}}, {c.lineYP, {"#j", p.P}},  {c.lineXQ, {"#G", p.Q}}, {c.lineYQ, {"#j", p.Q}},
      {c.bandPQ, {"#H", p.Q}}, {c.bandYPQ, {"#h", p.Q}}, {c.lineXR, {"#G", p.R}}, {c.lineYR, {"#j", p.R}}};
  for (const auto& [wanted, command] : lines) {
    if (wanted) line(command.first, command.second);
  }
  if (c.pointP) pointAt(p.P);
  if (c.pointQ) pointAt(p.Q);
}

void plotDiscussed(const DiscussedPlot& plot, const PlotChoices& c, const Parameters& p) {
  setParameters(p);
  slot(1) = plot.f;
  slot(2) = plot.first;
  slot(3) = plot.second;
  base::zeichenlisteleeren();
  zeichenlistefunktion(" ");
  if (!plot.f.empty()) {
    zeichenlistefunktion(plot.f);
    derivedCurves(plot.f, c);
    if (c.fillToAxis) tagged("#U", {"", plot.f});
    if (c.areaBetween) {
      tagged("#V", {plot.f, "0"});
      zeichenlistezahl(p.P);
      zeichenlistezahl(p.Q);
    }
    if (c.lineYP) line("#j", p.P);
    if (c.lineYQ) line("#j", p.Q);
    if (c.bandYPQ) line("#h", p.Q);
  }
  if (c.function2 && !plot.first.empty()) zeichenlistefunktion(plot.first);
  if (c.functions3to6 && !plot.second.empty()) zeichenlistefunktion(plot.second);
  if (c.lineXP) line("#G", p.P);
  if (c.lineXQ) line("#G", p.Q);
  if (c.bandPQ) line("#H", p.Q);
  if (c.pointP) pointAt(p.P);
  if (c.pointQ) pointAt(p.Q);
  static constexpr std::string_view kColours[] = {"gelb", "rot", "blau"};
  if (c.allPoints || c.markedPoints) {
    for (int k = 0; k < 3; ++k) {
      zeichenlistetext("#@");
      points(kColours[k],
             c.allPoints ? pointsOf(plot.results.lines[k], true) : pointsOf(plot.results.selected[k], false));
    }
  }
  if (c.zeros) points("#N", pointsOf(plot.results.lines[0], true));
  if (c.thirdDerivative) {
    if (!plot.second.empty()) {
      tagged("#A", {"9", plot.second});
    } else if (!plot.first.empty()) {
      tagged("#A", {"A", plot.first});
    }
  }
  for (const std::string& term : plot.lines) zeichenlistefunktion(term);
  for (const double x : plot.uprights) line("#G", x);
  if (plot.point) {
    zeichenlistetext(plot.onCurve ? "#M" : "#m");
    zeichenlistetext("...");
    zeichenlistetext(base::zahlzutextp(plot.point->first, 1, 10));
    zeichenlistetext(base::zahlzutextp(plot.point->second, 1, 10));
    zeichenlistetext("...");
  }
}

void appendEvolute() {
  const std::string d1 = base::ableitungstext(slot(1));
  if (d1.empty()) return;
  const std::string d2 = base::ableitungstext(d1);
  if (d2.empty() || d2 == "0") return;
  // The curve's parameter is K; the X of EXP stays.
  const std::string slope = terms::asPart(d1), curvature = terms::asPart(d2);
  slot(6) = "X-" + slope + "*(1+" + slope + "^2)/" + curvature;
  slot(7) = slot(1) + "+(1+" + slope + "^2)/" + curvature;
  base::termxzuvariable(6, 'K');
  base::termxzuvariable(7, 'K');
  zeichenlistetext("#K");
  zeichenlistetext(" ");
  zeichenlistezahl(-std::numbers::pi);
  zeichenlistezahl(std::numbers::pi);
  zeichenlistezahl(0.01);
  base::zeichenlisteganzzahl(0);
  base::zeichenlisteganzzahl(10);
}

bool slotReferenceFault() {
  for (int i = 1; i <= 5; ++i) {
    for (int k = i; k <= 5; ++k) {
      if (slot(i).find(fmt::format("F{}", k)) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace topics::analysis
