#include "topics/functions/parametric/ddd_file.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/text.h"

namespace topics::functions {
namespace {

[[noreturn]] void refuse(std::size_t line, std::string_view what) {
  throw platform::Error("Zeile " + std::to_string(line + 1) + " der Flächendatei: " + std::string(what));
}

double numberIn(const std::vector<std::string>& lines, std::size_t index) {
  std::string text = platform::trim(lines[index]);
  for (char& c : text) c = c == ',' ? '.' : c;
  const std::optional<double> value = base::feldzahlgeprueft(text);
  if (!value) refuse(index, "keine Zahl.");
  return *value;
}

int wholeIn(const std::vector<std::string>& lines, std::size_t index, int low, int high) {
  const double value = std::round(numberIn(lines, index));
  if (value < low || value > high) {
    refuse(index, "die Zahl muss zwischen " + std::to_string(low) + " und " + std::to_string(high) + " liegen.");
  }
  return static_cast<int>(value);
}

}  // namespace

SurfaceSettings settingsOf(const std::vector<std::string>& lines) {
  if (lines.size() < kSettingsLines) {
    throw platform::Error("Die Flächendatei hat " + std::to_string(lines.size()) + " statt 23 Zeilen.");
  }
  SurfaceSettings s;
  s.x = lines[0];
  s.y = lines[1];
  s.z = lines[2];
  s.p = lines[3];
  s.q = lines[4];
  s.r = lines[5];
  s.uFrom = lines[6];
  s.vFrom = lines[7];
  s.tFrom = lines[8];
  s.uTo = lines[9];
  s.vTo = lines[10];
  s.tTo = lines[11];
  s.uCount = wholeIn(lines, 12, 1, 60);
  s.vCount = wholeIn(lines, 13, 1, 60);
  s.tCount = wholeIn(lines, 14, 1, 100);
  s.angleX = wholeIn(lines, 15, 0, 360);
  s.angleY = wholeIn(lines, 16, 0, 360);
  s.angleZ = wholeIn(lines, 17, 0, 360);
  s.projection = wholeIn(lines, 18, 0, 2);
  s.scale = numberIn(lines, 19);
  if (!(s.scale > 0 && s.scale < 1e6)) refuse(19, "der Maßstab muss größer als 0 sein.");
  s.interval = wholeIn(lines, 20, 1, 1000);
  s.coloring = wholeIn(lines, 21, 0, 5);
  s.colorPair = wholeIn(lines, 22, -1, 8);
  return s;
}

std::vector<std::string> linesOf(const SurfaceSettings& s) {
  const auto whole = [](int n) { return std::to_string(n); };
  return {s.x,
          s.y,
          s.z,
          s.p,
          s.q,
          s.r,
          s.uFrom,
          s.vFrom,
          s.tFrom,
          s.uTo,
          s.vTo,
          s.tTo,
          whole(s.uCount),
          whole(s.vCount),
          whole(s.tCount),
          whole(s.angleX),
          whole(s.angleY),
          whole(s.angleZ),
          whole(s.projection),
          base::zahlzutext(s.scale, 1, 12),
          whole(s.interval),
          whole(s.coloring),
          whole(s.colorPair)};
}

SurfaceExamples examplesOf(std::vector<std::string> lines) {
  SurfaceExamples examples;
  std::size_t i = 0;
  while (i < lines.size() && !lines[i].starts_with('[')) examples.names.push_back(lines[i++]);
  examples.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  return examples;
}

SurfaceSettings SurfaceExamples::example(const std::string& name) const {
  const std::size_t open = name.rfind('('), close = name.rfind(')');
  const std::optional<double> number = open != std::string::npos && close > open
                                           ? base::feldzahlgeprueft(name.substr(open + 1, close - open - 1))
                                           : std::nullopt;
  if (!number || *number < 1 || *number != std::floor(*number)) {
    throw platform::Error("Das Beispiel „" + name + "“ trägt keine Nummer.");
  }
  const std::size_t start = 24 * (static_cast<std::size_t>(*number) - 1) + 1;
  if (start + kSettingsLines > lines.size()) throw platform::Error("Das Beispiel „" + name + "“ fehlt.");
  return settingsOf({lines.begin() + static_cast<std::ptrdiff_t>(start),
                     lines.begin() + static_cast<std::ptrdiff_t>(start + kSettingsLines)});
}

}  // namespace topics::functions
