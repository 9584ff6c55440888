#include "platform/ui/image_file.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/metafile_player.h"
#include "platform/ui/qt/bitmap_access.h"

namespace ui {
namespace {

constexpr int kGifColors = 256;
constexpr int kShortestFrame = 20;  // milliseconds; by convention anything shorter means the default
constexpr qsizetype kMaxAnimationBytes = qsizetype{1} << 30;
/// The most pixels a picture read may have, some 128 MB at four bytes a pixel. The reader itself may use several times
/// that while it decodes a deep format.
constexpr qint64 kMostPixels = 32'000'000;
constexpr int kReaderMegabytes = 1024;

[[noreturn]] void throwUnreadable() {
  throw platform::Error("Die Abbildung ist beschädigt oder hat ein unbekanntes Format.");
}

/// A picture of more pixels than a picture may have is refused by its size, which the file's header gives.
void refuseTooLarge(QSize size) {
  if (size.isValid() && qint64{size.width()} * size.height() > kMostPixels) {
    throw platform::Error(
        fmt::format("Die Abbildung ist mit {} × {} Bildpunkten zu groß: Sie darf höchstens {} "
                    "Millionen Bildpunkte haben, etwa 5600 × 5600.",
                    size.width(), size.height(), kMostPixels / 1'000'000));
  }
}

[[noreturn]] void throwUnwritable() { throw platform::Error("Die Abbildung kann nicht gespeichert werden."); }

/// Reads the frames of a picture file in memory.
class Reader {
 public:
  explicit Reader(std::string_view contents) : reader_(&buffer_) {
    QImageReader::setAllocationLimit(kReaderMegabytes);  // the pixels are limited by refuseTooLarge()
    buffer_.setData(QByteArray::fromRawData(contents.data(), static_cast<qsizetype>(contents.size())));
    reader_.setAutoTransform(true);
    refuseTooLarge(reader_.size());
  }
  QImageReader* operator->() { return &reader_; }

 private:
  QBuffer buffer_;
  QImageReader reader_;
};

/// The real pixels on white, for formats without transparency.
QImage flattened(const Bitmap& bitmap) {
  QImage pixels = toQImage(bitmap);
  pixels.setDevicePixelRatio(1);
  QImage image(pixels.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).drawImage(0, 0, pixels);
  return image;
}

std::span<const Color> pixelsOf(const QImage& image) {
  return {reinterpret_cast<const Color*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes() / 4)};
}

std::string encodeWithQt(const QImage& image, const char* format, int quality = -1) {
  QBuffer buffer;
  if (!image.save(&buffer, format, quality)) throwUnwritable();
  return buffer.data().toStdString();
}

int colorDistance(Color a, Color b) {
  const int red = a.red() - b.red(), green = a.green() - b.green(), blue = a.blue() - b.blue();
  return red * red + green * green + blue * blue;
}

/// For each pixel the index of the nearest colour of the palette.
std::vector<GifByteType> indexed(std::span<const Color> pixels, std::span<const Color> palette) {
  std::unordered_map<std::uint32_t, GifByteType> known;
  std::vector<GifByteType> indices;
  indices.reserve(pixels.size());
  for (const Color pixel : pixels) {
    const auto [entry, isNew] = known.try_emplace(pixel.rgb());
    if (isNew) {
      const auto nearest = std::ranges::min_element(palette, {}, [pixel](Color c) { return colorDistance(c, pixel); });
      entry->second = static_cast<GifByteType>(nearest - palette.begin());
    }
    indices.push_back(entry->second);
  }
  return indices;
}

/// Qt writes a picture of up to sixteen indexed colours with four bits a pixel.
std::string encodeSixteenColorBmp(const QImage& image) {
  const std::vector<GifByteType> indices = indexed(pixelsOf(image), kStandardColors);
  QImage reduced = QImage(indices.data(), image.width(), image.height(), image.width(), QImage::Format_Indexed8).copy();
  QList<QRgb> table;
  for (const Color color : kStandardColors) table.append(color.argb());
  reduced.setColorTable(table);
  return encodeWithQt(reduced, "BMP");
}

/// Up to 256 colours for a picture. The first is the most frequent one; each further one is the colour that the
/// palette so far renders worst. Backgrounds and pen colours thus stay exact, as does a picture with few colours.
std::vector<Color> paletteFor(std::span<const Color> pixels) {
  struct Candidate {
    Color color;
    double weight;
    int distance;
  };
  std::vector<std::uint32_t> sorted;
  for (const Color pixel : pixels) sorted.push_back(pixel.rgb());
  std::ranges::sort(sorted);
  std::vector<Candidate> candidates;
  for (auto run = sorted.begin(); run != sorted.end();) {
    const auto end = std::upper_bound(run, sorted.end(), *run);
    candidates.push_back({Color::fromRgb(*run), static_cast<double>(end - run), colorDistance(kBlack, kWhite)});
    run = end;
  }

  std::vector<Color> palette;
  while (palette.size() < std::min<std::size_t>(kGifColors, candidates.size())) {
    const Color worst =
        std::ranges::max(candidates, {}, [](const Candidate& c) { return c.weight * c.distance; }).color;
    palette.push_back(worst);
    for (Candidate& c : candidates) c.distance = std::min(c.distance, colorDistance(c.color, worst));
  }
  return palette;
}

class GifWriter {
 public:
  GifWriter(QSize size, bool animated) : size_(size), file_(EGifOpen(&bytes_, append, nullptr)) {
    if (!file_) throwUnwritable();
    EGifSetGifVersion(file_.get(), animated);
    check(EGifPutScreenDesc(file_.get(), size.width(), size.height(), 8, 0, nullptr));
    if (animated) repeatForever();
  }

  void setDelay(int milliseconds) {
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, milliseconds / 10, NO_TRANSPARENT_COLOR};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    check(EGifPutExtension(file_.get(), GRAPHICS_EXT_FUNC_CODE, sizeof block, block));
  }

  void addFrame(const QImage& image) {
    if (image.size() != size_) throwUnwritable();
    const std::vector<Color> palette = paletteFor(pixelsOf(image));
    GifColorType colors[kGifColors] = {};
    std::ranges::transform(palette, colors, [](Color c) {
      return GifColorType{GifByteType(c.red()), GifByteType(c.green()), GifByteType(c.blue())};
    });
    const ColorMapObject map{kGifColors, 8, false, colors};
    check(EGifPutImageDesc(file_.get(), 0, 0, size_.width(), size_.height(), false, &map));
    std::vector<GifByteType> indices = indexed(pixelsOf(image), palette);
    check(EGifPutLine(file_.get(), indices.data(), static_cast<int>(indices.size())));
  }

  std::string finish() {
    file_.reset();
    return std::move(bytes_);
  }

 private:
  struct Close {
    void operator()(GifFileType* file) const { EGifCloseFile(file, nullptr); }
  };

  static int append(GifFileType* file, const GifByteType* data, int size) {
    static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
  }

  static void check(int status) {
    if (status != GIF_OK) throwUnwritable();
  }

  void repeatForever() {
    constexpr GifByteType kEndless[] = {1, 0, 0};
    check(EGifPutExtensionLeader(file_.get(), APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(file_.get(), 11, "NETSCAPE2.0"));
    check(EGifPutExtensionBlock(file_.get(), sizeof kEndless, kEndless));
    check(EGifPutExtensionTrailer(file_.get()));
  }

  QSize size_;
  std::string bytes_;
  std::unique_ptr<GifFileType, Close> file_;
};

std::string encodeGif(const QImage& image) {
  GifWriter writer(image.size(), false);
  writer.addFrame(image);
  return writer.finish();
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Whether a BMP is shorter than its header says. Compressed ones count by their stated size.
bool isCutShortBmp(std::string_view bytes) {
  constexpr std::size_t kFileHeader = 14, kCoreHeader = 12, kInfoHeader = 40;
  if (!bytes.starts_with("BM") || bytes.size() < kFileHeader + 4) return false;
  const std::uint64_t pixelsAt = littleEndian(bytes, 10, 4), headerSize = littleEndian(bytes, 14, 4);
  std::uint64_t width = 0, height = 0, depth = 0, compression = 0, stated = 0;
  if (headerSize == kCoreHeader && bytes.size() >= kFileHeader + kCoreHeader) {
    width = littleEndian(bytes, 18, 2), height = littleEndian(bytes, 20, 2), depth = littleEndian(bytes, 24, 2);
  } else if (headerSize >= kInfoHeader && bytes.size() >= kFileHeader + kInfoHeader) {
    const auto magnitude = [&](std::size_t at) {
      return static_cast<std::uint64_t>(std::abs(std::int64_t{static_cast<std::int32_t>(littleEndian(bytes, at, 4))}));
    };
    width = magnitude(18), height = magnitude(22);  // a negative height stands for rows from the top
    depth = littleEndian(bytes, 28, 2), compression = littleEndian(bytes, 30, 4), stated = littleEndian(bytes, 34, 4);
  } else {
    return false;  // a header that Qt may know and we do not
  }
  constexpr std::uint32_t kPlain = 0, kBitFields = 3, kAlphaBitFields = 6;
  const bool plain = compression == kPlain || compression == kBitFields || compression == kAlphaBitFields;
  const std::uint64_t pixelBytes = plain ? (width * depth + 31) / 32 * 4 * height : stated;
  return bytes.size() < pixelsAt + pixelBytes;
}

/// Whether a JPEG ends before the end marker of its last scan. Neither marker can occur inside the coded data,
/// which stuffs every 0xFF, and a thumbnail in the header comes before the picture's first scan.
bool isCutShortJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return false;
  const std::size_t lastScan = bytes.rfind("\xFF\xDA"), end = bytes.rfind("\xFF\xD9");
  return lastScan == bytes.npos || end == bytes.npos || end < lastScan;
}

/// Whether a GIF ends before its trailer.
bool isCutShortGif(std::string_view bytes) {
  if (!bytes.starts_with("GIF8")) return false;
  struct Source {
    std::string_view bytes;
    std::size_t at = 0;
  } source{bytes};
  const InputFunc read = [](GifFileType* file, GifByteType* into, int count) {
    auto& from = *static_cast<Source*>(file->UserData);
    const std::size_t taken = std::min<std::size_t>(count, from.bytes.size() - from.at);
    std::copy_n(from.bytes.data() + from.at, taken, into);
    from.at += taken;
    return static_cast<int>(taken);
  };
  int error = 0;
  GifFileType* file = DGifOpen(&source, read, &error);
  if (!file) return true;
  const bool complete = DGifSlurp(file) == GIF_OK;
  DGifCloseFile(file, &error);
  return !complete;
}

bool isCutShort(std::string_view bytes) {
  return isCutShortBmp(bytes) || isCutShortJpeg(bytes) || isCutShortGif(bytes);
}

}  // namespace

Bitmap decodeImage(std::string_view fileContents) {
  if (isMetafile(fileContents)) return playMetafile(fileContents);
  const QImage image = Reader(fileContents)->read();
  if (image.isNull()) throwUnreadable();
  if (isCutShort(fileContents)) {
    throw platform::Error("Die Abbildung ist unvollständig: Die Datei endet vor dem Ende des Bildes.");
  }
  return fromQImage(image);
}

Bitmap loadImage(const std::string& path) { return decodeImage(platform::readFile(path)); }

std::string encodeImage(const Bitmap& bitmap, ImageFormat format, int quality) {
  if (bitmap.empty()) throwUnwritable();
  switch (format) {
    case ImageFormat::Bmp: return encodeWithQt(flattened(bitmap), "BMP");
    case ImageFormat::Bmp16: return encodeSixteenColorBmp(flattened(bitmap));
    case ImageFormat::Jpeg: return encodeWithQt(flattened(bitmap), "JPEG", quality);
    case ImageFormat::GrayJpeg:
      return encodeWithQt(flattened(bitmap).convertToFormat(QImage::Format_Grayscale8), "JPEG", quality);
    case ImageFormat::Gif: return encodeGif(flattened(bitmap));
    case ImageFormat::Png: break;
  }
  const QImage image = toQImage(bitmap);
  return encodeWithQt(std::ranges::all_of(pixelsOf(image), &Color::opaque) ? flattened(bitmap) : image, "PNG");
}

void saveImage(const Bitmap& bitmap, const std::string& path, ImageFormat format, int quality) {
  platform::writeFile(path, encodeImage(bitmap, format, quality));
}

std::vector<AnimationFrame> decodeAnimation(std::string_view fileContents) {
  Reader reader(fileContents);
  std::vector<AnimationFrame> frames;
  qsizetype bytes = 0;
  for (QImage image = reader->read(); !image.isNull(); image = reader->read()) {
    bytes += image.sizeInBytes();
    if (bytes > kMaxAnimationBytes) throwUnreadable();
    frames.push_back({fromQImage(image)});
    if (reader->nextImageDelay() >= kShortestFrame) frames.back().milliseconds = reader->nextImageDelay();
    if (!reader->supportsAnimation()) break;
  }
  if (frames.empty()) throwUnreadable();
  return frames;
}

std::string encodeAnimation(const std::vector<AnimationFrame>& frames) {
  if (frames.empty() || frames.front().picture.empty()) throwUnwritable();
  GifWriter writer(toQImage(frames.front().picture).size(), true);
  for (const AnimationFrame& frame : frames) {
    writer.setDelay(frame.milliseconds);
    writer.addFrame(flattened(frame.picture));
  }
  return writer.finish();
}

}  // namespace ui
