#include "puzzles/parking/parking_case.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace puzzles {
namespace {

constexpr int kNoNumber = -999;

/// The fields of one line of a case list, read one after the other. An empty field stops the reading: it and every
/// later one read as empty.
class Fields {
 public:
  explicit Fields(std::string_view line) : rest_(line) {
    if (rest_.empty() || rest_.back() != ',') rest_ += ',';
  }

  std::string next() {
    const std::size_t start = rest_.find_first_not_of(" \t");
    rest_.erase(0, start == std::string::npos ? rest_.size() : start);
    if (rest_.empty() || rest_.front() == ',') return {};
    const std::size_t end = rest_.find_first_of(" \t,");
    std::string field = rest_.substr(0, end);
    rest_.erase(0, end == std::string::npos ? rest_.size() : end + 1);
    return field;
  }
  int nextInt() { return platform::parseInt(next()).value_or(kNoNumber); }
  /// Whether anything, an empty field included, is left.
  bool more() const { return !rest_.empty(); }

 private:
  std::string rest_;
};

std::optional<Drive> sideOf(char letter) {
  switch (letter) {
    case 'L': return Drive::Left;
    case 'R': return Drive::Right;
    case 'U': return Drive::Up;
    case 'D': return Drive::Down;
    default: return std::nullopt;
  }
}

char firstLetter(std::string_view field) {
  return field.empty() ? ' ' : static_cast<char>(platform::toUpper(field.substr(0, 1)).front());
}

/// A vehicle line; false if a number cannot be read.
bool readVehicle(ParkingCase& parkingCase, std::string_view line) {
  Fields fields(line);
  Vehicle vehicle;
  vehicle.col = fields.nextInt();
  vehicle.row = fields.nextInt();
  if (const auto side = sideOf(firstLetter(fields.next()))) vehicle.orientation = *side;
  vehicle.length = fields.nextInt();
  vehicle.color = vehicleColor(fields.next());
  const bool isTarget = fields.more();
  const Drive exit = isTarget ? sideOf(firstLetter(fields.next())).value_or(Drive::Right) : Drive::Right;
  if (!parkingCase.addVehicle(vehicle)) return true;  // beyond the sixteenth: ignored
  if (isTarget) {
    parkingCase.target = parkingCase.vehicleCount();
    parkingCase.exitSide = exit;
  }
  return vehicle.col != kNoNumber && vehicle.row != kNoNumber && vehicle.length != kNoNumber;
}

}  // namespace

char sideLetter(Drive side) {
  static constexpr char kLetters[] = {'L', 'R', 'U', 'D'};
  return kLetters[static_cast<int>(side)];
}

Drive opposite(Drive side) {
  static constexpr Drive kOpposite[] = {Drive::Right, Drive::Left, Drive::Down, Drive::Up};
  return kOpposite[static_cast<int>(side)];
}

void Vehicle::shift(Drive direction, int cells) {
  const int sign = direction == Drive::Left || direction == Drive::Up ? -1 : 1;
  (isHorizontal(direction) ? col : row) += sign * cells;
}

BoardGeometry BoardGeometry::forSide(int side) {
  BoardGeometry g;
  g.cellSize = std::max(1, side / kParkingSide);
  g.gap = std::max(0, side / 100);
  g.thickness = std::max(1, g.cellSize - g.gap);
  g.offsetX = g.offsetY = g.gap + 1;
  return g;
}

ui::Rect BoardGeometry::vehicleRect(const Vehicle& vehicle) const {
  const int left = (vehicle.col - 1) * cellSize + offsetX, top = (vehicle.row - 1) * cellSize + offsetY;
  const int along = vehicle.length * cellSize - gap;
  return vehicle.horizontal() ? ui::Rect::fromSize(left, top, along, thickness)
                              : ui::Rect::fromSize(left, top, thickness, along);
}

ui::Rect BoardGeometry::cellRect(int col, int row) const {
  return ui::Rect::fromSize((col - 1) * cellSize + offsetX, (row - 1) * cellSize + offsetY, thickness, thickness);
}

bool ParkingCase::addVehicle(const Vehicle& vehicle) {
  if (vehicleCount() >= kMaxVehicles) return false;
  vehicles_.push_back(vehicle);
  return true;
}

bool ParkingCase::placeVehicle(int index, bool testSolved) {
  if (index < 1 || index > vehicleCount()) return false;
  const Vehicle& v = vehicle(index);
  if (!v.visible || v.length < 1) return false;
  const int dc = v.horizontal() ? 1 : 0, dr = 1 - dc;
  for (int k = 0; k < v.length; ++k) {
    const int col = v.col + k * dc, row = v.row + k * dr;
    if (!ParkingGrid::contains(col, row)) return false;
    const int here = grid.at(col, row);
    if (here != 0 && here != index) return false;
  }
  for (int k = 0; k < v.length; ++k) grid.at(v.col + k * dc, v.row + k * dr) = static_cast<std::uint8_t>(index);
  if (testSolved && index == target && v.col == exitCol && v.row == exitRow) solved = true;
  return true;
}

void ParkingCase::removeVehicle(int index) {
  if (index < 1 || index > vehicleCount() || !vehicle(index).visible) return;
  for (std::uint8_t& cell : grid.cells) {
    if (cell == index) cell = 0;
  }
}

void ParkingCase::clearBoard() {
  grid = {};
  solved = false;
}

bool ParkingCase::placeAll() {
  clearBoard();
  for (int index = 1; index <= vehicleCount(); ++index) {
    if (vehicle(index).visible && !placeVehicle(index, false)) return false;
  }
  return true;
}

void ParkingCase::setExit(Drive side) {
  exitSide = side;
  if (target < 1 || target > vehicleCount()) return;
  const Vehicle& t = vehicle(target);
  exitCol = t.col;
  exitRow = t.row;
  if (side == Drive::Left) exitCol = 1;
  if (side == Drive::Right) exitCol = kParkingSide + 1 - t.length;
  if (side == Drive::Up) exitRow = 1;
  if (side == Drive::Down) exitRow = kParkingSide + 1 - t.length;
}

bool ParkingCase::leavesAt(int index, int col, int row) const {
  if (target == 0 || index == target || index < 1 || index > vehicleCount()) return false;
  const Vehicle& v = vehicle(index);
  if (v.orientation != exitSide) return false;
  switch (exitSide) {
    case Drive::Left: return row == exitRow && col == 1;
    case Drive::Right: return row == exitRow && col + v.length - 1 == kParkingSide;
    case Drive::Up: return col == exitCol && row == 1;
    case Drive::Down: return col == exitCol && row + v.length - 1 == kParkingSide;
  }
  return false;
}

ui::Color vehicleColor(std::string_view name) {
  static const std::pair<std::string_view, ui::Color> kColors[] = {
      {"RED", {255, 0, 0}},          {"LIME", {0, 255, 0}},         {"ORANGE", {251, 158, 67}},
      {"PURPLE", {128, 0, 128}},     {"LTPURPLE", {201, 169, 191}}, {"YELLOW", {255, 255, 0}},
      {"LTYELLOW", {245, 239, 141}}, {"BLUE", {0, 0, 255}},         {"DKBLUE", {0, 0, 160}},
      {"LTBLUE", {0, 238, 225}},     {"AQUA", {0, 255, 255}},       {"FUCHSIA", {255, 0, 255}},
      {"PINK", {255, 0, 255}},       {"GRAY", {192, 192, 192}},     {"DKGRAY", {10, 80, 55}},
      {"GREEN", {0, 128, 0}},        {"LTGREEN", {84, 207, 142}},   {"DKGREEN", {36, 154, 27}},
      {"OLIVE", {128, 128, 0}},      {"WHITE", {255, 255, 255}},    {"TAN", {245, 206, 177}},
      {"LTBROWN", {245, 206, 177}}};
  const std::string upper = platform::toUpper(name);
  for (const auto& [known, color] : kColors) {
    if (upper == known) return color;
  }
  return {128, 0, 0};
}

std::vector<ParkingCase> loadCases(const std::vector<std::string>& lines) {
  std::vector<ParkingCase> cases;
  std::vector<bool> valid;
  for (const std::string& line : lines) {
    if (platform::trim(line).empty() || line.front() == ';') continue;
    Fields fields(line);
    if (platform::toUpper(fields.next()) == "CASE") {
      cases.emplace_back().title = fields.next();
      valid.push_back(true);
    } else if (!cases.empty() && !readVehicle(cases.back(), line)) {
      valid.back() = false;
    }
  }
  std::vector<ParkingCase> result;
  for (std::size_t k = 0; k < cases.size() && result.size() < kMaxCases; ++k) {
    ParkingCase& c = cases[k];
    if (!valid[k] || !c.placeAll()) continue;
    c.setExit(c.exitSide);
    result.push_back(std::move(c));
  }
  return result;
}

}  // namespace puzzles
