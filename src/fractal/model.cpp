#include "fractal/model.h"

#include "base/packed_file.h"
#include "fractal/image.h"
#include "platform/compress.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

namespace fractal {
namespace {

constexpr std::size_t kHeaderLines = 4;
constexpr int kHalfWord = 65536;
constexpr int kMaxBlocksAcross = 16384;

void require(bool sound) {
  if (!sound) throw platform::FileError("Die Datei enthält kein gültiges fraktal komprimiertes Bild.");
}

/// Checks columns, rows, number of codes and block size, before anything is made of that size.
void checkHeader(const auto& numberAt) {
  // What a picture may measure on the screen.
  constexpr long long kLongestSide = 32767, kMostPixels = 256'000'000;
  const int columns = numberAt(0), rows = numberAt(1), blockSize = numberAt(3);
  for (const int blocks : {columns, rows}) require(blocks >= 1 && blocks <= kMaxBlocksAcross);
  require(blockSize >= kMinBlockSize && blockSize <= kMaxBlockSize);
  require(numberAt(2) == columns * rows);
  const long long width = 1LL * columns * blockSize, height = 1LL * rows * blockSize;
  if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    throw platform::FileError(fmt::format(
        "Das Bild wäre {} × {} Punkte groß. Ein Bild darf höchstens {} Punkte breit und hoch sein und höchstens "
        "256 Millionen Punkte haben.",
        width, height, kLongestSide));
  }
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
  checkHeader(numberAt);
  TFractalImageModel model{.columns = numberAt(0), .rows = numberAt(1), .blockSize = numberAt(3)};
  const auto count = static_cast<std::size_t>(model.columns) * model.rows;
  require(lines.size() >= kHeaderLines + 2 * count);
  model.codes.reserve(count);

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

std::vector<std::string> TFractalImageModel::LinesOfFile(const std::string& path) {
  constexpr std::size_t kLongestLine = 13;  // "-2147483648" and the line end
  const std::string packed = platform::readFile(path);
  const std::optional<std::string> start = platform::decompressStart(packed, kHeaderLines * kLongestLine);
  require(start.has_value());
  const std::vector<std::string> header = platform::splitLines(start->substr(0, start->rfind('\n') + 1));
  const auto numberAt = [&header](std::size_t line) {
    const std::optional<int> number = line < header.size() ? platform::parseInt(header[line]) : std::nullopt;
    require(number.has_value());
    return *number;
  };
  checkHeader(numberAt);
  const std::size_t lineCount = kHeaderLines + 2 * static_cast<std::size_t>(numberAt(2));
  return base::stringsverpacktladen(
      path, {.bytes = lineCount * kLongestLine, .lines = lineCount + 1, .lineLength = kLongestLine});
}

}  // namespace fractal
