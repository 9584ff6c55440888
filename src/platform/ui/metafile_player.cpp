#include "platform/ui/metafile_player.h"

#include <uemf.h>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <variant>

#include "platform/checked.h"

namespace ui {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kFrameUnitsPerInch = 2540;  // hundredths of a millimetre
constexpr double kThinnestPen = 1.0 / 16;
constexpr Vec2 kHalfPixel{0.5, 0.5};

void require(bool sound) {
  if (!sound) throw platform::Error("Die Vektorgrafik ist beschädigt.");
}

/// A stretch of the file. All reading goes through it, and whatever would reach past its end throws.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  Bytes part(std::uint64_t offset, std::uint64_t size) const {
    require(offset <= bytes_.size() && size <= bytes_.size() - offset);
    return Bytes(bytes_.substr(offset, size));
  }

  template <typename T>
  T read(std::uint64_t offset = 0) const {
    T value;
    std::memcpy(&value, part(offset, sizeof value).bytes_.data(), sizeof value);
    return value;
  }

  template <typename T>
  std::vector<T> readArray(std::uint64_t offset, std::uint32_t count) const {
    const std::string_view source = part(offset, std::uint64_t{count} * sizeof(T)).bytes_;
    std::vector<T> values(count);
    std::ranges::copy(source, reinterpret_cast<char*>(values.data()));
    return values;
  }

 private:
  std::string_view bytes_;
};

/// The value that follows a record's type and size.
template <typename T>
T parameterOf(Bytes record) {
  return record.read<T>(sizeof(U_EMR));
}

Color toColor(U_COLORREF color) { return {color.Red, color.Green, color.Blue}; }

std::string fromUtf16(std::span<const std::uint16_t> units) {
  const std::u16string text(units.begin(), std::ranges::find(units, 0));
  return QString::fromStdU16String(text).toStdString();
}

/// Where the file's coordinates lie in the picture.
class Layout {
 public:
  explicit Layout(Bytes header) {
    const auto frame = header.read<U_RECTL>(offsetof(U_EMRHEADER, rclFrame));
    const auto device = header.read<U_SIZEL>(offsetof(U_EMRHEADER, szlDevice));
    const auto millimeters = header.read<U_SIZEL>(offsetof(U_EMRHEADER, szlMillimeters));
    require(device.cx > 0 && device.cy > 0 && millimeters.cx > 0 && millimeters.cy > 0);
    const auto toPixels = [](Vec2 hundredths) { return hundredths * kPixelsPerInch / kFrameUnitsPerInch; };
    const Vec2 corner{frame.left, frame.top};
    const Point extent = toPoint(toPixels(Vec2{frame.right + 1.0, frame.bottom + 1.0} - corner));
    const Vec2 devicePixels = toPixels(Vec2{millimeters.cx, millimeters.cy} * 100);
    size_ = {extent.x, extent.y};
    origin_ = toPixels(corner);
    unit_ = {devicePixels.x / device.cx, devicePixels.y / device.cy};
    require(!size_.empty());
  }

  Size size() const { return size_; }
  double length(double units) const { return std::abs(units) * unit_.y; }
  Vec2 extent(U_POINTL units) const { return {units.x * unit_.x, units.y * unit_.y}; }
  /// Measured from the picture's edges, as boxes and texts are.
  Vec2 place(U_POINTL point) const { return extent(point) - origin_; }

 private:
  Size size_;
  Vec2 origin_;
  Vec2 unit_;  // in pixels
};

/// The pen style that comes nearest to a pattern of dashes and gaps.
PenStyle styleOfDashes(std::span<const U_STYLEENTRY> dashes) {
  if (dashes.size() < 2) return PenStyle::Solid;
  if (dashes.size() < 4) return dashes[0] > dashes[1] ? PenStyle::Dash : PenStyle::Dot;
  return dashes.size() < 6 ? PenStyle::DashDot : PenStyle::DashDotDot;
}

PenStyle toPenStyle(std::uint32_t style, std::span<const U_STYLEENTRY> dashes) {
  switch (style & U_PS_STYLE_MASK) {
    case U_PS_DASH: return PenStyle::Dash;
    case U_PS_DOT: return PenStyle::Dot;
    case U_PS_DASHDOT: return PenStyle::DashDot;
    case U_PS_DASHDOTDOT: return PenStyle::DashDotDot;
    case U_PS_NULL: return PenStyle::Clear;
    case U_PS_USERSTYLE: return styleOfDashes(dashes);
    default: return PenStyle::Solid;
  }
}

Pen readPen(Bytes record, const Layout& layout) {
  const auto field = [](std::size_t offset) { return offsetof(U_EMREXTCREATEPEN, elp) + offset; };
  const auto word = [&](std::size_t offset) { return record.read<std::uint32_t>(field(offset)); };
  const auto dashes = record.readArray<U_STYLEENTRY>(field(offsetof(U_EXTLOGPEN, elpStyleEntry)),
                                                     word(offsetof(U_EXTLOGPEN, elpNumEntries)));
  const std::uint32_t style = word(offsetof(U_EXTLOGPEN, elpPenStyle));
  const double width = layout.length(word(offsetof(U_EXTLOGPEN, elpWidth)));
  return {Color::fromBgr(word(offsetof(U_EXTLOGPEN, elpColor))),
          style & U_PS_GEOMETRIC ? std::max(width, kThinnestPen) : 1, toPenStyle(style, dashes)};
}

Brush readBrush(Bytes record) {
  using enum BrushStyle;
  constexpr BrushStyle kHatches[] = {Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross};
  const U_LOGBRUSH brush = record.read<U_EMRCREATEBRUSHINDIRECT>().lb;
  if (brush.lbStyle == U_BS_NULL) return Brush::clear();
  const bool hatched = brush.lbStyle == U_BS_HATCHED && brush.lbHatch < std::size(kHatches);
  return {toColor(brush.lbColor), hatched ? kHatches[brush.lbHatch] : Solid};
}

Font readFont(Bytes record, const Layout& layout) {
  const auto description = record.read<U_LOGFONT>(offsetof(U_EMREXTCREATEFONTINDIRECTW, elfw));
  Font font{.name = fromUtf16(description.lfFaceName),
            .bold = description.lfWeight >= U_FW_SEMIBOLD,
            .italic = description.lfItalic != 0,
            .underline = description.lfUnderline != 0,
            .strikeOut = description.lfStrikeOut != 0,
            .angle = description.lfEscapement / 10.0};
  if (description.lfHeight != 0) font.setPixelSize(layout.length(description.lfHeight));
  return font;
}

/// The pixels of an uncompressed bitmap of 32 bits a pixel, stored bottom row first.
Bitmap readPixels(Bytes bits, Size size) {
  const std::uint64_t rowBytes = size.width * sizeof(std::uint32_t);
  const Bytes rows = bits.part(0, rowBytes * size.height);
  Bitmap bitmap(size);
  for (int y = 0; y < size.height; ++y) {
    const auto row = rows.readArray<std::uint32_t>((size.height - 1 - y) * rowBytes, size.width);
    std::ranges::transform(row, bitmap.row(y).begin(), Color::fromRgb);
  }
  return bitmap;
}

/// What a handle stands for; nothing if it was made by a record that is skipped.
using Object = std::variant<std::monostate, Pen, Brush, Font>;

Object stockObject(std::uint32_t handle) {
  switch (handle) {
    case U_WHITE_BRUSH: return Brush(kWhite);
    case U_BLACK_BRUSH: return Brush(kBlack);
    case U_NULL_BRUSH: return Brush::clear();
    case U_WHITE_PEN: return Pen{kWhite};
    case U_BLACK_PEN: return Pen{kBlack};
    case U_NULL_PEN: return kNoPen;
    case U_DEVICE_DEFAULT_FONT: return Font{};
    default: return {};
  }
}

/// Carries out records on a canvas.
class Player {
 public:
  Player(Canvas& canvas, const Layout& layout, std::size_t handleCount)
      : canvas_(canvas), layout_(layout), objects_(handleCount) {}

  void play(Bytes record) {
    switch (record.read<U_EMR>().iType) {
      case U_EMR_SAVEDC: saved_.push_back({canvas_, textStyle_}); break;
      case U_EMR_RESTOREDC: restore(parameterOf<std::int32_t>(record)); break;
      case U_EMR_INTERSECTCLIPRECT: clip(parameterOf<U_RECTL>(record)); break;
      case U_EMR_SETBKMODE: textStyle_.opaque = parameterOf<std::uint32_t>(record) == U_OPAQUE; break;
      case U_EMR_SETTEXTALIGN: textStyle_.alignment = parameterOf<std::uint32_t>(record); break;
      case U_EMR_SETTEXTCOLOR: textStyle_.color = toColor(parameterOf<U_COLORREF>(record)); break;
      case U_EMR_EXTCREATEPEN: objectOf(record) = readPen(record, layout_); break;
      case U_EMR_CREATEBRUSHINDIRECT: objectOf(record) = readBrush(record); break;
      case U_EMR_EXTCREATEFONTINDIRECTW: objectOf(record) = readFont(record, layout_); break;
      case U_EMR_DELETEOBJECT: objectOf(record) = {}; break;
      case U_EMR_SELECTOBJECT: select(record); break;
      case U_EMR_POLYLINE: drawPolyline(pointsOf(record)); break;
      case U_EMR_POLYGON: canvas_.polygon(pointsOf(record)); break;
      case U_EMR_EXTTEXTOUTW: drawText(record); break;
      case U_EMR_STRETCHDIBITS: drawBitmap(record); break;
      default: break;
    }
  }

 private:
  struct TextStyle {
    Color color = kBlack;
    std::uint32_t alignment = U_TA_LEFT | U_TA_TOP;
    bool opaque = true;
  };
  struct State {
    CanvasState canvas;
    TextStyle textStyle;
  };

  /// `level` counts backwards: −1 is the state saved last.
  void restore(std::int32_t level) {
    require(level < 0 && std::ssize(saved_) + level >= 0);
    const auto state = saved_.end() + level;
    canvas_.restore(state->canvas);
    textStyle_ = state->textStyle;
    saved_.erase(state, saved_.end());
  }

  void clip(U_RECTL area) {
    canvas_.clipTo({layout_.place({area.left, area.top}), layout_.place({area.right, area.bottom})});
  }

  /// Handle 0 is the file itself.
  Object& objectOf(Bytes record) {
    const auto handle = parameterOf<std::uint32_t>(record);
    require(handle > 0 && handle < objects_.size());
    return objects_[handle];
  }

  void select(Bytes record) {
    const auto handle = parameterOf<std::uint32_t>(record);
    const Object object = handle & U_STOCK_OBJECT ? stockObject(handle) : objectOf(record);
    if (const auto* pen = std::get_if<Pen>(&object)) canvas_.pen = *pen;
    if (const auto* brush = std::get_if<Brush>(&object)) canvas_.brush = *brush;
    if (const auto* font = std::get_if<Font>(&object)) canvas_.font = *font;
  }

  std::vector<Vec2> pointsOf(Bytes record) const {
    const auto count = record.read<std::uint32_t>(offsetof(U_EMRPOLYLINE, cptl));
    std::vector<Vec2> points;
    for (const U_POINTL point : record.readArray<U_POINTL>(offsetof(U_EMRPOLYLINE, aptl), count)) {
      points.push_back(layout_.place(point) - kHalfPixel);
    }
    return points;
  }

  void drawPolyline(std::span<const Vec2> points) {
    if (points.size() < 4 || points.front() != points.back()) return canvas_.polyline(points);
    // An outline gets a corner where its ends meet.
    const auto saved = canvas_.save();
    canvas_.brush = Brush::clear();
    canvas_.polygon(points.first(points.size() - 1));
  }

  /// From the top-left corner of an upright text to the point that places it.
  Vec2 referencePoint(std::string_view text) const {
    const std::uint32_t across = textStyle_.alignment & U_TA_CENTER, down = textStyle_.alignment & U_TA_BASELINE;
    const double share = across == U_TA_CENTER ? 0.5 : across == U_TA_RIGHT ? 1 : 0;
    const int depth = down == U_TA_BASELINE ? textAscent(canvas_.font) : down == U_TA_BOTTOM ? canvas_.textHeight() : 0;
    return {share * canvas_.textWidth(text), depth};
  }

  void drawText(Bytes record) {
    const U_EMRTEXT run = record.read<U_EMREXTTEXTOUTW>().emrtext;
    const std::string text = fromUtf16(record.readArray<std::uint16_t>(run.offString, run.nChars));
    const auto saved = canvas_.save();
    canvas_.font.color = textStyle_.color;
    canvas_.brush = textStyle_.opaque ? Brush(kWhite) : Brush::clear();
    const double turn = -canvas_.font.angle * std::numbers::pi / 180;
    canvas_.textOut(layout_.place(run.ptlReference) - rotated(referencePoint(text), turn), text);
  }

  void drawBitmap(Bytes record) {
    const auto copy = record.read<U_EMRSTRETCHDIBITS>();
    if (copy.dwRop != U_SRCCOPY) return;
    const auto format = record.part(copy.offBmiSrc, copy.cbBmiSrc).read<U_BITMAPINFOHEADER>();
    const Bytes bits = record.part(copy.offBitsSrc, copy.cbBitsSrc);
    if (format.biBitCount != 32 || format.biCompression != U_BI_RGB || format.biHeight < 0) return;

    const Size size{format.biWidth, format.biHeight};
    const auto fits = [](int start, int count, int limit) { return start >= 0 && count > 0 && count <= limit - start; };
    require(!size.empty() && fits(copy.Src.x, copy.cSrc.x, size.width) && fits(copy.Src.y, copy.cSrc.y, size.height));
    const Rect part = Rect::fromSize(copy.Src.x, size.height - copy.Src.y - copy.cSrc.y, copy.cSrc.x, copy.cSrc.y);
    const Vec2 corner = layout_.place(copy.Dest);
    canvas_.copyRect({corner, corner + layout_.extent(copy.cDest)}, readPixels(bits, size), part);
  }

  Canvas& canvas_;
  Layout layout_;
  std::vector<Object> objects_;
  TextStyle textStyle_;
  std::vector<State> saved_;
};

/// The records from the header up to the end mark, which has to be there.
std::vector<Bytes> recordsOf(Bytes file) {
  std::vector<Bytes> records;
  for (std::uint64_t offset = 0;;) {
    const auto [type, size] = file.read<U_EMR>(offset);
    require(size >= sizeof(U_EMR) && size % 4 == 0);
    records.push_back(file.part(offset, size));
    if (type == U_EMR_EOF) return records;
    offset += size;
  }
}

}  // namespace

bool isMetafile(std::string_view fileContents) {
  const Bytes file(fileContents);
  return fileContents.size() >= offsetof(U_EMRHEADER, nVersion) && file.read<U_EMR>().iType == U_EMR_HEADER &&
         file.read<std::uint32_t>(offsetof(U_EMRHEADER, dSignature)) == U_ENHMETA_SIGNATURE;
}

Bitmap playMetafile(std::string_view fileContents) {
  require(isMetafile(fileContents));
  const std::vector<Bytes> records = recordsOf(Bytes(fileContents));
  const Bytes header = records.front();
  const Layout layout(header);
  Bitmap picture(layout.size());
  picture.canvas().smooth = true;
  Player player(picture.canvas(), layout, header.read<std::uint16_t>(offsetof(U_EMRHEADER, nHandles)));
  for (const Bytes record : records) player.play(record);
  return picture;
}

}  // namespace ui
