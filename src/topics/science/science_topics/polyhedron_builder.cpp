#include "topics/science/science_topics/polyhedron_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

std::string lineError(std::size_t index, std::string_view what) {
  return "Zeile " + std::to_string(index + 1) + ": " + std::string(what);
}

/// A decimal number with point or comma and nothing else, finite.
std::optional<double> decimal(std::string_view text) {
  const std::string number = base::kommazupunkt(platform::trim(text));
  double value = 0;
  const char* end = number.data() + number.size();
  const auto [rest, error] = std::from_chars(number.data(), end, value);
  if (number.empty() || error != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double coordinate(std::string_view text, std::size_t index) {
  const std::optional<double> value = decimal(text);
  if (!value) throw platform::Error(lineError(index, "„" + std::string(text) + "“ ist keine Zahl."));
  if (std::abs(*value) > kLargestCoordinate) {
    throw platform::Error(lineError(index, "Die Koordinaten reichen von -1000 bis 1000."));
  }
  return *value;
}

/// "A\t(x|y|z)": x after "(" up to the first "|", y up to the next, z up to ")".
base::Vec3 parsePoint(const std::string& line, std::size_t index) {
  const std::size_t open = line.find('('), first = line.find('|', open), second = line.find('|', first + 1);
  const std::size_t close = line.rfind(')');
  if (open == std::string::npos || first == std::string::npos || second == std::string::npos ||
      close == std::string::npos || close < second ||
      !platform::trim(std::string_view(line).substr(close + 1)).empty()) {
    throw platform::Error(lineError(index, "Ein Punkt steht als Name, Tabulator und (x|y|z)."));
  }
  return {coordinate(std::string_view(line).substr(open + 1, first - open - 1), index),
          coordinate(std::string_view(line).substr(first + 1, second - first - 1), index),
          coordinate(std::string_view(line).substr(second + 1, close - second - 1), index)};
}

std::optional<int> existingPoint(const PointModel& model, std::string_view name) {
  const std::optional<int> number = pointNumber(name);
  if (!number || *number < 1 || *number > static_cast<int>(model.points.size())) return std::nullopt;
  return *number - 1;
}

}  // namespace

std::string pointName(int number) {
  if (number >= 1 && number <= 26) return std::string(1, static_cast<char>('A' + number - 1));
  return "P" + std::to_string(number);
}

std::optional<int> pointNumber(std::string_view name) {
  const std::string text = platform::trim(name);
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !isLetter(text[0])) return std::nullopt;
  if (text.size() == 1) return (text[0] | 0x20) - 'a' + 1;
  // A longer name is a letter and the point's number in decimal digits, as pointName() writes it: "-5", "15" or
  // "Px1B" name no point, though a number could be read after their first character.
  if (text.size() > 4 || !std::all_of(text.begin() + 1, text.end(), isDigit)) return std::nullopt;
  const int n = std::stoi(text.substr(1));
  if (n < 1 || n > kMostPoints) return std::nullopt;
  return n;
}

std::string pointLine(int number, const base::Vec3& point) {
  return pointName(number) + "\t(" + base::zahlzutext2(point.x) + "|" + base::zahlzutext2(point.y) + "|" +
         base::zahlzutext2(point.z) + ")";
}

std::string edgeLine(const PointModel& model, std::size_t edge) {
  const auto [a, b] = model.edges.at(edge);
  return pointName(a + 1) + "-" + pointName(b + 1);
}

platform::Lines modelLines(const PointModel& model) {
  platform::Lines lines;
  for (std::size_t i = 0; i < model.points.size(); ++i) lines.push_back(pointLine(int(i) + 1, model.points[i]));
  lines.push_back("#");
  for (std::size_t e = 0; e < model.edges.size(); ++e) lines.push_back(edgeLine(model, e));
  lines.push_back("#");
  return lines;
}

PointModel readModel(const platform::Lines& lines, std::size_t first) {
  PointModel model;
  std::size_t i = first;
  for (; i < lines.size() && platform::trim(lines[i]) != "#"; ++i) {
    if (static_cast<int>(model.points.size()) == kMostPoints) {
      throw platform::Error("Ein Körper hat höchstens " + std::to_string(kMostPoints) + " Punkte.");
    }
    model.points.push_back(parsePoint(lines[i], i));
    // Edges name the points by their places, so a point is named by its place as well.
    const std::string name = platform::trim(std::string_view(lines[i]).substr(0, lines[i].find('(')));
    if (name != pointName(static_cast<int>(model.points.size()))) {
      throw platform::Error(
          lineError(i, fmt::format("Der Punkt an dieser Stelle heißt {}, nicht {}.",
                                   pointName(static_cast<int>(model.points.size())), base::quoted(name))));
    }
  }
  if (i == lines.size()) throw platform::Error("Nach den Punkten fehlt die Zeile „#“.");
  for (++i; i < lines.size() && platform::trim(lines[i]) != "#"; ++i) {
    const std::size_t dash = lines[i].find('-');
    const std::optional<int> a =
        dash == std::string::npos ? std::nullopt : existingPoint(model, lines[i].substr(0, dash));
    const std::optional<int> b =
        dash == std::string::npos ? std::nullopt : existingPoint(model, lines[i].substr(dash + 1));
    if (!a || !b) throw platform::Error(lineError(i, "Die Kante „" + lines[i] + "“ verbindet keine zwei Punkte."));
    model.edges.emplace_back(*a, *b);
  }
  if (i == lines.size()) throw platform::Error("Nach den Kanten fehlt die Zeile „#“.");
  return model;
}

base::Vec3 checkedPoint(const base::Vec3& point) {
  for (const double v : {point.x, point.y, point.z}) {
    if (!(std::abs(v) <= kLargestCoordinate)) throw platform::Error("Die Koordinaten reichen von -1000 bis 1000.");
  }
  return point;
}

std::pair<int, int> typedEdge(const PointModel& model, std::string_view from, std::string_view to) {
  const std::optional<int> a = existingPoint(model, from), b = existingPoint(model, to);
  for (const auto& [number, name] : {std::pair{a, from}, std::pair{b, to}}) {
    if (!number) throw platform::Error(base::quoted(platform::trim(name)) + " ist kein Punkt der Punktliste.");
  }
  return {*a, *b};
}

bool addEdge(PointModel& model, int from, int to) {
  const std::pair edge{from, to};
  if (std::find(model.edges.begin(), model.edges.end(), edge) != model.edges.end()) return false;
  model.edges.push_back(edge);
  return true;
}

void removePoint(PointModel& model, int index) {
  model.points.erase(model.points.begin() + index);
  std::erase_if(model.edges, [index](const std::pair<int, int>& e) { return e.first == index || e.second == index; });
  for (auto& [a, b] : model.edges) {
    if (a > index) --a;
    if (b > index) --b;
  }
}

base::Vec3 turned(const base::Vec3& p, double phi) {
  return {p.x * std::cos(phi) + p.y * std::sin(phi), -p.x * std::sin(phi) + p.y * std::cos(phi), p.z};
}

base::Vec3 unturned(const base::Vec3& seen, double phi) {
  return {seen.x * std::cos(phi) - seen.y * std::sin(phi), seen.x * std::sin(phi) + seen.y * std::cos(phi), seen.z};
}

ui::Point TwoPlaneProjection::top(const base::Vec3& seen) const {
  const int h2 = H / 2;
  return {platform::roundClamped(scale * seen.x + W / 2), platform::roundClamped(scale * seen.y + h2 + h2 / 2)};
}

ui::Point TwoPlaneProjection::front(const base::Vec3& seen) const {
  const int h2 = H / 2;
  return {platform::roundClamped(scale * seen.x + W / 2), platform::roundClamped((h2 - h2 / 2) - scale * seen.z)};
}

std::pair<double, double> TwoPlaneProjection::fromTop(ui::Point at) const {
  const int h2 = H / 2;
  return {(at.x - W / 2) / scale, (at.y - h2 - h2 / 2) / scale};
}

std::pair<double, double> TwoPlaneProjection::fromFront(ui::Point at) const {
  const int h2 = H / 2;
  return {(at.x - W / 2) / scale, ((h2 - h2 / 2) - at.y) / scale};
}

ui::Point oblique(const Axonometry& method, const base::Vec3& seen, double scale, int W, int H) {
  const double au = method.uAngle * kDegree, av = method.vAngle * kDegree;
  const double x = std::cos(au) * method.uFactor * seen.x + std::cos(av) * method.vFactor * seen.y;
  const double y = std::sin(au) * method.uFactor * seen.x + std::sin(av) * method.vFactor * seen.y + seen.z;
  return {platform::roundClamped(x * scale + W / 2), platform::roundClamped(H / 2 - y * scale)};
}

}  // namespace topics::science
