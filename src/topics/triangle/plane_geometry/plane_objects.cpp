#include "topics/triangle/plane_geometry/plane_objects.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/field_value.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::triangle {
namespace {

constexpr double kLargestDrawnRadius = 1000;

bool isCode(const std::string& line) { return line.size() == 2 && line[0] == '#' && line[1] >= '0' && line[1] <= '9'; }

[[noreturn]] void badLine(std::size_t index, std::string_view what) {
  throw platform::Error(fmt::format("Die Datei ist keine Liste geometrischer Objekte: Zeile {} {}.", index + 1, what));
}

double valueOf(const std::string& line, std::size_t index, const ui::FieldRule& rule) {
  const base::FieldReading reading = base::readStoredNumber(line, rule, "");
  if (!reading.taken()) badLine(index, fmt::format("ist kein Wert: {}", reading.refusal));
  return reading.value;
}

}  // namespace

std::string_view classWord(ObjectClass objectClass) {
  switch (objectClass) {
    case ObjectClass::Point: return "Punkt";
    case ObjectClass::Line: return "Gerade";
    case ObjectClass::Triangle: return "Dreieck";
    case ObjectClass::Circle: return "Kreis";
  }
  return "";
}

std::string PlaneObject::name() const { return fmt::format("{} {}", classWord(objectClass()), number); }

std::string geradenbuchstabe(int number, bool second) {
  const int code = 63 + 2 * number + (second ? 1 : 0);
  if (code < 256) return platform::fromCp1252(std::string(1, static_cast<char>(code)));
  return platform::toUtf8(static_cast<char32_t>(code));
}

LinePoints geradenpunkte(const PlaneObject& line) {
  const std::vector<double>& v = line.values;
  switch (line.kind) {
    case 1: return {{v[0], v[1]}, {v[2], v[3]}};
    case 2: return {{v[0], v[1]}, {v[0] + v[2], v[1] + v[3]}};
    case 3: return {{v[0], v[1]}, {v[0] + 1, v[1] + v[2]}};
    case 4: return {{0, v[1]}, {1, v[1] + v[0]}};
    case 5: return {{v[0], v[1]}, v[2] != 0 ? Vec2{v[0] + v[3], v[1] - v[2]} : Vec2{v[0] - v[3], v[1] + v[2]}};
    default: return {};
  }
}

std::optional<Circle> kreisdurchdreipunkte(Vec2 p1, Vec2 p2, Vec2 p3) {
  const double s1 = p1.x * p1.x + p1.y * p1.y, s2 = p2.x * p2.x + p2.y * p2.y, s3 = p3.x * p3.x + p3.y * p3.y;
  const double d = p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y);
  if (d == 0) return std::nullopt;
  const double dx = p1.y * (s2 - s3) + p2.y * (s3 - s1) + p3.y * (s1 - s2);
  const double dy = s1 * (p2.x - p3.x) + s2 * (p3.x - p1.x) + s3 * (p1.x - p2.x);
  const double dc =
      s1 * (p2.y * p3.x - p2.x * p3.y) + s2 * (p1.x * p3.y - p1.y * p3.x) + s3 * (p1.y * p2.x - p1.x * p2.y);
  const double a = dx / d, b = dy / d, c = dc / d;
  return Circle{{-a / 2, -b / 2}, std::sqrt(std::abs(a * a / 4 + b * b / 4 - c))};
}

std::optional<Circle> kreisvon(const PlaneObject& circle) {
  const std::vector<double>& v = circle.values;
  std::optional<Circle> result;
  switch (circle.kind) {
    case 7: result = Circle{{v[0], v[1]}, v[2]}; break;
    case 8:
      result = kreisdurchdreipunkte(circle.point(0), circle.point(1), circle.point(2));
      if (result && result->radius > kLargestDrawnRadius) result.reset();
      break;
    case 9:
      if (const double r2 = v[0] * v[0] / 4 + v[1] * v[1] / 4 - v[2]; r2 > 0) {
        result = Circle{{-v[0] / 2, -v[1] / 2}, std::sqrt(r2)};
      }
      break;
    default: break;
  }
  if (result && !(result->radius > 0 && std::isfinite(result->radius))) result.reset();
  return result;
}

void renumber(PlaneObjects& objects) {
  std::array<int, 4> counters{};
  for (PlaneObject& object : objects) object.number = ++counters.at(static_cast<int>(object.objectClass()));
}

int nextNumber(const PlaneObjects& objects, ObjectClass objectClass) {
  return 1 + static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const PlaneObject& object) {
           return object.objectClass() == objectClass;
         }));
}

platform::Lines objectLines(const PlaneObjects& objects) {
  platform::Lines lines;
  for (const PlaneObject& object : objects) {
    lines.push_back(fmt::format("#{}", object.kind));
    lines.push_back(std::to_string(object.number));
    for (const double value : object.values) lines.push_back(base::zahlzutextp(value, 1, 10));
  }
  return lines;
}

PlaneObjects parseObjectLines(const platform::Lines& lines, const ui::FieldRule& valueRule) {
  PlaneObjects objects;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (lines[i].empty()) {
      ++i;
      continue;
    }
    if (!isCode(lines[i])) badLine(i, "beginnt kein Objekt");
    PlaneObject object{.kind = lines[i][1] - '0'};
    const int count = kObjectKinds.at(object.kind).valueCount;
    if (i + 2 + count > lines.size()) badLine(i, "beginnt ein unvollständiges Objekt");
    const std::optional<int> number = platform::parseInt(platform::trim(lines[i + 1]));
    if (!number) badLine(i + 1, "ist keine Nummer");
    for (int k = 0; k < count; ++k) object.values.push_back(valueOf(lines[i + 2 + k], i + 2 + k, valueRule));
    // The objects of each class are counted from 1, which is how the writer numbers them.
    object.number = nextNumber(objects, object.objectClass());
    if (*number != object.number) {
      badLine(i + 1, fmt::format("nennt die Nummer {}, aber das Objekt ist {}", *number, object.name()));
    }
    objects.push_back(std::move(object));
    if (objects.size() > kMostObjects) {
      throw platform::Error(fmt::format("Die Datei enthält mehr als {} Objekte.", kMostObjects));
    }
    i += 2 + count;
  }
  renumber(objects);
  return objects;
}

platform::Lines exampleSection(const platform::Lines& examples, int number) {
  const std::string key = fmt::format("[a{}]", number);
  const auto start = std::find(examples.begin(), examples.end(), key);
  if (start == examples.end())
    throw platform::Error(fmt::format("Das Beispiel {} fehlt in der Beispielliste.", number));
  const auto end =
      std::find_if(start + 1, examples.end(), [](const std::string& line) { return line.starts_with('['); });
  return {start + 1, end};
}

}  // namespace topics::triangle
