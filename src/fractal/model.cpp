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

/// The same, naming the line of the codes at fault and what is wrong with it.
void requireAt(bool sound, std::size_t line, std::string_view what) {
  if (!sound) {
    throw platform::FileError(
        fmt::format("Die Datei enthält kein gültiges fraktal komprimiertes Bild: Zeile {} {}.", line + 1, what));
  }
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

  const std::size_t end = kHeaderLines + 2 * count;
  for (std::size_t line = end; line < lines.size(); ++line) {
    requireAt(platform::trim(lines[line]).empty(), line, fmt::format("folgt auf die {} Codes", count));
  }
  // A domain is a block of the reference picture, which is half as wide and high as the picture; the encoder takes
  // the difference of two means of greys as the offset.
  const int lastX = model.columns * model.blockSize / 2 - model.blockSize;
  const int lastY = model.rows * model.blockSize / 2 - model.blockSize;
  for (std::size_t line = kHeaderLines; line < end; line += 2) {
    const int place = numberAt(line), change = numberAt(line + 1);
    const ui::Point domain{place / kHalfWord, place % kHalfWord};
    requireAt(place >= 0 && domain.x <= lastX && domain.y <= lastY, line, "nennt keinen Block des Bildes");
    model.codes.push_back({domain, change & 0xFFFF, change >> 16});
    const TFractalCode& code = model.codes.back();
    requireAt(code.transform < kSymmetryCount && code.offset >= -255 && code.offset <= 255, line + 1,
              "nennt keine Symmetrie mit einer Verschiebung der Grauwerte");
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
