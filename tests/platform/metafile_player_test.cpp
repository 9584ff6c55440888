#include "platform/ui/metafile_player.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/checked.h"
#include "platform/ui/image_file.h"
#include "platform/ui/metafile.h"

namespace ui {
namespace {

enum RecordType : std::uint32_t {
  kHeader = 1,
  kPolygon = 3,
  kRestore = 34,
  kSelect = 37,
  kCreateBrush = 39,
  kBitmap = 81,
  kText = 84,
  kCreatePen = 95
};

void drawLines(Canvas& canvas) {
  int y = 4;
  for (const PenStyle style :
       {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot}) {
    canvas.pen = {kNavy, y < 20 ? 1.0 : 2.0, style};
    canvas.polyline({{3, y}, {50.25, y + 3.5}, {90, y}});
    y += 10;
  }
}

void drawShapes(Canvas& canvas) {
  canvas.pen = {kRed, 3};
  canvas.brush = kYellow;
  canvas.polygon({{10, 5}, {80, 12.5}, {30, 45}});
  canvas.pen = kNoPen;
  for (int i = 0; i < 6; ++i) {
    canvas.brush = {kGreen, static_cast<BrushStyle>(static_cast<int>(BrushStyle::Horizontal) + i)};
    canvas.polygon({{16 * i, 35}, {16 * i + 15, 35}, {16 * i + 8, 60}});
  }
}

void drawTexts(Canvas& canvas) {
  canvas.font = {.color = kMaroon, .bold = true, .underline = true};
  canvas.brush = kAqua;
  canvas.textOut(20, 3, "Größe π");
  canvas.font = {.name = "Symbol", .size = 12, .italic = true, .angle = 90};
  canvas.brush = Brush::clear();
  canvas.textOut(2, 55, "a + b");
}

void drawClipped(Canvas& canvas) {
  {
    const auto saved = canvas.save();
    canvas.clipTo({10, 10, 40, 30});
    canvas.brush = kLime;
    canvas.polygon({{0, 0}, {70, 0}, {0, 50}});
  }
  canvas.fillRect({50, 20, 90, 50}, kBlue);
}

void drawBitmap(Canvas& canvas) {
  Bitmap bitmap(3, 2, kTeal);
  bitmap.setPixel(0, 0, kRed);
  bitmap.setPixel(2, 1, kYellow);
  canvas.draw(5, 7, bitmap);
  canvas.stretchDraw({20, 10, 80, 50}, bitmap);
}

constexpr void (*kScenes[])(Canvas&) = {drawLines, drawShapes, drawTexts, drawClipped, drawBitmap};

std::string sampleFile() {
  Metafile metafile(97, 61);
  for (const auto draw : kScenes) draw(metafile.canvas());
  return metafile.encode();
}

int largestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max(
          {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
    }
  }
  return largest;
}

std::uint32_t wordAt(const std::string& file, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, file.data() + offset, sizeof word);
  return word;
}

std::string withWord(std::string file, std::size_t offset, std::uint32_t word) {
  std::memcpy(file.data() + offset, &word, sizeof word);
  return file;
}

std::size_t firstRecord(const std::string& file, RecordType type) {
  std::size_t offset = 0;
  while (wordAt(file, offset) != type) offset += wordAt(file, offset + 4);
  return offset;
}

TEST(MetafilePlayer, ShowsWhatWasRecorded) {
  for (const auto& draw : kScenes) {
    Metafile metafile(97, 61);
    metafile.canvas().smooth = true;
    draw(metafile.canvas());
    const Bitmap played = decodeImage(metafile.encode());
    ASSERT_EQ(played.size(), (Size{97, 61}));
    EXPECT_LE(largestDifference(played, metafile.preview()), 8) << "scene " << &draw - kScenes;
  }
}

TEST(MetafilePlayer, SkipsUnknownRecords) {
  Metafile metafile(8, 8);
  metafile.canvas().clear(kBlue);
  metafile.canvas().fillRect({0, 0, 4, 8}, kRed);
  std::string file = metafile.encode();
  file.insert(firstRecord(file, kPolygon), withWord(withWord(std::string(12, 'x'), 0, 9999), 4, 12));
  EXPECT_EQ(playMetafile(file), metafile.preview());
}

TEST(MetafilePlayer, RefusesEveryTruncatedFile) {
  const std::string file = sampleFile();
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_THROW(playMetafile(file.substr(0, size)), platform::Error) << size;
  }
}

TEST(MetafilePlayer, RefusesWrongLengthsAndIndices) {
  const struct {
    const char* fault;
    RecordType record;
    std::size_t offset;
    std::uint32_t value;
  } kCases[] = {
      {"huge frame", kHeader, 32, 0x7FFFFFFF},
      {"frame without width", kHeader, 24, 100'000},
      {"device without pixels", kHeader, 72, 0},
      {"record without length", kPolygon, 4, 0},
      {"record longer than the file", kPolygon, 4, 0xFFFFFFFC},
      {"more points than there are", kPolygon, 24, 0x20000001},
      {"more dashes than there are", kCreatePen, 48, 100},
      {"new handle beyond the table", kCreateBrush, 8, 4},
      {"selected handle beyond the table", kSelect, 8, 4},
      {"state that was never saved", kRestore, 8, 0xFFFFFFFE},
      {"text outside its record", kText, 48, 0xFFFFFFFF},
      {"part outside the bitmap", kBitmap, 40, 4},
      {"too few pixels", kBitmap, 60, 20},
  };
  const std::string file = sampleFile();
  for (const auto& [fault, record, offset, value] : kCases) {
    EXPECT_THROW(decodeImage(withWord(file, firstRecord(file, record) + offset, value)), platform::Error) << fault;
  }
}

TEST(MetafilePlayer, SurvivesAnyWordBeingOverwritten) {
  const std::string file = sampleFile();
  int refused = 0;
  for (std::size_t offset = 0; offset < file.size(); offset += 4) {
    for (const std::uint32_t word : {0u, 0x7FFFFFFFu, 0x80000000u}) {
      try {
        EXPECT_FALSE(playMetafile(withWord(file, offset, word)).empty());
      } catch (const platform::Error&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace ui
