#include "fractal/model.h"

#include "base/packed_file.h"
#include "fractal/image.h"
#include "platform/error.h"
#include "platform/text.h"

namespace fractal {
namespace {

constexpr std::size_t kHeaderLines = 4;
constexpr int kHalfWord = 65536;
constexpr int kMaxBlocksAcross = 16384;

void require(bool sound) {
  if (!sound) throw platform::FileError("Die Datei enthält kein gültiges fraktal komprimiertes Bild.");
}

}  // namespace

std::vector<std::string> TFractalImageModel::lines() const {
  std::vector<std::string> text;
  const auto add = [&text](int number) { text.push_back(std::to_string(number)); };
  for (const int number : {columns, rows, static_cast<int>(codes.size()), blockSize}) add(number);
  for (const TFractalCode& code : codes) {
    add(code.domain.x * kHalfWord + code.domain.y);
    add(code.offset * kHalfWord + code.transform);
  }
  return text;
}

TFractalImageModel TFractalImageModel::LoadFromList(const std::vector<std::string>& lines) {
  const auto numberAt = [&lines](std::size_t line) {
    const std::optional<int> number = line < lines.size() ? platform::parseInt(lines[line]) : std::nullopt;
    require(number.has_value());
    return *number;
  };
  TFractalImageModel model{.columns = numberAt(0), .rows = numberAt(1), .blockSize = numberAt(3)};
  for (const int blocks : {model.columns, model.rows}) require(blocks >= 1 && blocks <= kMaxBlocksAcross);
  require(numberAt(2) == model.columns * model.rows);
  require(model.blockSize >= kMinBlockSize && model.blockSize <= kMaxBlockSize);

  for (std::size_t line = kHeaderLines; std::ssize(model.codes) < model.columns * model.rows; line += 2) {
    const auto place = static_cast<unsigned>(numberAt(line));
    const int change = numberAt(line + 1);
    const ui::Point domain{static_cast<int>(place / kHalfWord), static_cast<int>(place % kHalfWord)};
    model.codes.push_back({domain, change & 0xFFFF, change >> 16});
    require(model.codes.back().transform < kSymmetryCount);
  }
  return model;
}

void TFractalImageModel::SaveToFile(const std::string& path) const { base::stringsverpacktspeichern(lines(), path); }

}  // namespace fractal
