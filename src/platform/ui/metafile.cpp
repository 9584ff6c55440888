#include "platform/ui/metafile.h"

#include <uemf.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/files.h"
#include "platform/ui/drawing/raster.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

/// The format has whole coordinates only, so the file is written for a device much finer than the screen.
constexpr int kUnitsPerPixel = 16;
constexpr int kUnitsPerInch = 96 * kUnitsPerPixel;

/// The handles of the three drawing objects.
enum Slot : std::uint32_t { kPenSlot = 1, kBrushSlot, kFontSlot, kSlotCount };

int toUnits(double pixels) { return toPixel(pixels * kUnitsPerPixel); }

U_POINTL toUnits(Vec2 point) { return {toUnits(point.x), toUnits(point.y)}; }

U_RECTL toUnits(const Box& box) {
  return {toUnits(box.left), toUnits(box.top), toUnits(box.right), toUnits(box.bottom)};
}

U_COLORREF toColorRef(Color color) {
  const Color tint = over(premultiplied(color), kWhite);
  return colorref3_set(tint.red(), tint.green(), tint.blue());
}

/// Owns what the library has allocated.
template <typename T>
auto owned(T* allocated) {
  if (!allocated) throw platform::Error("Die Vektorgrafik kann nicht erzeugt werden.");
  return std::unique_ptr<T, decltype(&std::free)>(allocated, std::free);
}

std::string bytesOf(char* record) {
  const auto owner = owned(record);
  return {record, reinterpret_cast<const U_EMR*>(record)->nSize};
}

std::optional<int> toHatch(BrushStyle style) {
  switch (style) {
    case BrushStyle::Horizontal: return U_HS_HORIZONTAL;
    case BrushStyle::Vertical: return U_HS_VERTICAL;
    case BrushStyle::ForwardDiagonal: return U_HS_FDIAGONAL;
    case BrushStyle::BackwardDiagonal: return U_HS_BDIAGONAL;
    case BrushStyle::Cross: return U_HS_CROSS;
    case BrushStyle::DiagonalCross: return U_HS_DIAGCROSS;
    default: return std::nullopt;
  }
}

std::vector<std::uint16_t> zeroEnded(const QString& text) { return {text.utf16(), text.utf16() + text.size() + 1}; }

class EmfSurface final : public Surface {
 public:
  explicit EmfSurface(Size size) : size_(size), clip_{0, 0, size.width, size.height} {
    add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    add(U_EMRSETTEXTALIGN_set(U_TA_LEFT | U_TA_BASELINE));
    add(U_EMRSELECTOBJECT_set(U_NULL_PEN));
    beginClip();
  }

  void setClip(const Rect& clip) override {
    if (clip == clip_) return;
    clip_ = clip;
    for (const Slot slot : {kPenSlot, kBrushSlot, kFontSlot}) release(slot);
    add(U_EMRRESTOREDC_set(-1));
    beginClip();
  }

  void stroke(std::span<const Vec2> points, bool closed, const Pen& pen) override {
    selectPen(pen);
    std::vector<U_POINTL> corners = centersOf(points);
    if (closed) corners.push_back(corners.front());
    add(U_EMRPOLYLINE_set(U_RCL_DEF, corners.size(), corners.data()));
  }

  void fill(std::span<const Vec2> polygon, const Brush& brush) override {
    const Color color = brush.gradient() ? mix(brush.color(), brush.gradient()->endColor, 0.5) : brush.color();
    if (color.alpha() == 0) return;
    const std::optional<int> hatch = toHatch(brush.style());
    release(kPenSlot);
    select(kBrushSlot, U_EMRCREATEBRUSHINDIRECT_set(kBrushSlot, logbrush_set(hatch ? U_BS_HATCHED : U_BS_SOLID,
                                                                             toColorRef(color), hatch.value_or(0))));
    const std::vector<U_POINTL> corners = centersOf(polygon);
    add(U_EMRPOLYGON_set(U_RCL_DEF, corners.size(), corners.data()));
  }

  void fillBox(const Box& box, const Brush& brush) override {
    const double left = box.left - 0.5, top = box.top - 0.5, right = box.right - 0.5, bottom = box.bottom - 0.5;
    const Vec2 corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    fill(corners, brush);
  }

  void text(Vec2 topLeft, std::string_view text, const Font& font, double zoom) override {
    selectFont(font, zoom);
    add(U_EMRSETTEXTCOLOR_set(toColorRef(font.color)));
    const QString characters = displayText(font, text);
    std::vector<std::uint32_t> advances;
    for (const QChar c : characters) {
      advances.push_back(toUnits(textWidth(font, QString(c).toStdString()) * zoom));
    }
    const Vec2 baseLine = topLeft + rotated({0, textAscent(font) * zoom}, -font.angle * U_PI / 180);
    const auto run = owned(emrtext_set(toUnits(baseLine), advances.size(), 2, zeroEnded(characters).data(), U_ETO_NONE,
                                       U_RCL_DEF, advances.data()));
    add(U_EMREXTTEXTOUTW_set(U_RCL_DEF, U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(run.get())));
  }

  void image(const Box& target, const Raster& source, const Box& part) override {
    const Rect area = toRect(part).intersected(source.realBounds());
    if (area.empty()) return;
    std::vector<Color> pixels;  // bottom row first
    for (int y = area.bottom - 1; y >= area.top; --y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(over(source.realRow(y)[x], kWhite));
    }
    const auto info = owned(bitmapinfo_set(
        bitmapinfoheader_set(area.width(), area.height(), 1, 32, U_BI_RGB, 0, 3780, 3780, 0, 0), nullptr));
    add(U_EMRSTRETCHDIBITS_set(U_RCL_DEF, toUnits(target.topLeft()), toUnits(Vec2{target.width(), target.height()}),
                               {0, 0}, {area.width(), area.height()}, U_DIB_RGB_COLORS, U_SRCCOPY, info.get(),
                               pixels.size() * sizeof(Color), reinterpret_cast<char*>(pixels.data())));
  }

  std::string encode() const {
    const auto hundredthsOfMillimeter = [](int pixels) { return toPixel(pixels * 2540.0 / 96) - 1; };
    const U_RECTL bounds{0, 0, toUnits(size_.width) - 1, toUnits(size_.height) - 1};
    const U_RECTL frame{0, 0, hundredthsOfMillimeter(size_.width), hundredthsOfMillimeter(size_.height)};
    std::string file = bytesOf(
        U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, {10 * kUnitsPerInch, 10 * kUnitsPerInch}, {254, 254}, 0));
    file += records_;
    const std::uint32_t endOfFile[] = {U_EMR_EOF, 20, 0, 16, 20};  // type, size, no palette, its offset, size
    file.append(reinterpret_cast<const char*>(endOfFile), sizeof endOfFile);

    auto* const header = reinterpret_cast<U_EMRHEADER*>(file.data());
    header->nBytes = file.size();
    header->nRecords = recordCount_ + 2;
    header->nHandles = kSlotCount;
    return file;
  }

 private:
  static std::vector<U_POINTL> centersOf(std::span<const Vec2> pixels) {
    std::vector<U_POINTL> points;
    for (const Vec2 pixel : pixels) points.push_back(toUnits(pixel + Vec2{0.5, 0.5}));
    return points;
  }

  void add(const std::string& record) {
    records_ += record;
    ++recordCount_;
  }
  void add(char* record) { add(bytesOf(record)); }

  void beginClip() {
    add(U_EMRSAVEDC_set());
    add(U_EMRINTERSECTCLIPRECT_set(toUnits(clip_.empty() ? Rect{} : clip_)));
  }

  /// Puts the object that `creation` makes into the slot, unless an equal one is there.
  void select(Slot slot, char* creation) {
    std::string record = bytesOf(creation);
    if (record == selected_[slot]) return;
    release(slot);
    add(record);
    add(U_EMRSELECTOBJECT_set(slot));
    selected_[slot] = std::move(record);
  }

  void release(Slot slot) {
    constexpr std::uint32_t kStockObjects[kSlotCount] = {0, U_NULL_PEN, U_WHITE_BRUSH, U_DEVICE_DEFAULT_FONT};
    if (selected_[slot].empty()) return;
    add(U_EMRSELECTOBJECT_set(kStockObjects[slot]));
    add(U_EMRDELETEOBJECT_set(slot));
    selected_[slot].clear();
  }

  void selectPen(const Pen& pen) {
    std::vector<U_STYLEENTRY> dashes;
    for (const int dash : dashPattern(pen.style)) dashes.push_back(toUnits(dash * std::sqrt(pen.width)));
    const std::uint32_t style = U_PS_GEOMETRIC | (dashes.empty() ? U_PS_SOLID : U_PS_USERSTYLE | U_PS_ENDCAP_FLAT);
    const auto description = owned(
        extlogpen_set(style, toUnits(pen.width), U_BS_SOLID, toColorRef(pen.color), 0, dashes.size(), dashes.data()));
    select(kPenSlot, U_EMREXTCREATEPEN_set(kPenSlot, nullptr, 0, nullptr, description.get()));
  }

  void selectFont(const Font& font, double zoom) {
    const bool translated = font.name == "Symbol" || font.name == "Wingdings";
    auto family = zeroEnded(QString::fromStdString(translated ? "Verdana" : font.name).left(U_LF_FACESIZE - 1));
    const int angle = toPixel(std::remainder(font.angle, 360) * 10);
    const U_LOGFONT description =
        logfont_set(-toUnits(toPixel(font.pixelSize()) * zoom), 0, angle, angle, font.bold ? U_FW_BOLD : U_FW_NORMAL,
                    font.italic, font.underline, font.strikeOut, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS,
                    U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, family.data());
    select(kFontSlot, U_EMREXTCREATEFONTINDIRECTW_set(kFontSlot, reinterpret_cast<const char*>(&description), nullptr));
  }

  Size size_;
  Rect clip_;
  std::string records_;
  std::uint32_t recordCount_ = 0;
  std::array<std::string, kSlotCount> selected_;
};

}  // namespace

struct Metafile::Impl {
  Impl(int width, int height) : preview(width, height), surface(preview.size()), canvas(preview.raster(), &surface) {
    canvas.clear();
  }

  Bitmap preview;
  EmfSurface surface;
  Canvas canvas;
};

Metafile::Metafile(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}

Metafile::~Metafile() = default;

Canvas& Metafile::canvas() { return impl_->canvas; }

const Bitmap& Metafile::preview() const { return impl_->preview; }

std::string Metafile::encode() const { return impl_->surface.encode(); }

void Metafile::save(const std::string& path) const { platform::writeFile(path, encode()); }

}  // namespace ui
