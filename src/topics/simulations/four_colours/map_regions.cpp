#include "topics/simulations/four_colours/map_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

#include "platform/ui/bitmap.h"

namespace topics::simulations {
namespace {

constexpr int kHeaderBytes = 14 + 40 + 8;

void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char(value >> 8 & 0xFF);
}
void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}
std::uint32_t get32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}
std::uint32_t get16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | std::uint32_t(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}

/// Bytes of a row, a multiple of four.
std::size_t rowStride(std::int64_t width) { return std::size_t(((width - 1) / 8 + 1 + 3) / 4 * 4); }

/// A piece of boundary from `start` to `end`, in half-pixel offsets from the centre of a cell's top-left pixel.
struct Step {
  int x1, y1, x2, y2;
};

/// The boundary steps of a cell by its code 8·TL + 4·TR + 2·BL + BR, where a set corner is black or outside. The two
/// saddles keep white corners apart, so black connects diagonally and white only through edges; white lies on the
/// same side of every step.
const std::vector<Step>& stepsOf(int code) {
  static const std::vector<Step> kTable[16] = {
      {},
      {{2, 1, 1, 2}},
      {{1, 2, 0, 1}},
      {{2, 1, 0, 1}},
      {{1, 0, 2, 1}},
      {{1, 0, 1, 2}},
      {{1, 0, 0, 1}, {1, 2, 2, 1}},
      {{1, 0, 0, 1}},
      {{0, 1, 1, 0}},
      {{2, 1, 1, 0}, {0, 1, 1, 2}},
      {{1, 2, 1, 0}},
      {{2, 1, 1, 0}},
      {{0, 1, 2, 1}},
      {{0, 1, 1, 2}},
      {{1, 2, 2, 1}},
      {},
  };
  return kTable[code];
}

struct Segment {
  ui::Point start, end;
};

std::int64_t keyOf(ui::Point p) { return (std::int64_t(p.x) + 8) << 32 | std::uint32_t(p.y + 8); }

using ui::cross;
using ui::length;

class Tracer {
 public:
  explicit Tracer(const MapPicture& picture) : picture_(picture) {}

  std::optional<MapRegions> run() {
    collectSegments();
    if (segments_.empty()) return std::nullopt;
    map_.width = picture_.width;
    map_.height = picture_.height;
    const double s = double(segments_.size());
    map_.lineWidth = 2 * (double(blackCells_) - (picture_.width + picture_.height - 1)) / s;
    map_.margin = 3 * map_.lineWidth;
    chain();
    buildContours();
    buildRegions();
    computeBoxes();
    return std::move(map_);
  }

 private:
  bool set(int x, int y) const {
    return x < 0 || y < 0 || x >= picture_.width || y >= picture_.height || picture_.isBlack(x, y);
  }

  void collectSegments() {
    for (int y = 0; y <= picture_.height; ++y) {
      for (int x = 0; x <= picture_.width; ++x) {
        const int code = 8 * set(x - 1, y - 1) + 4 * set(x, y - 1) + 2 * set(x - 1, y) + set(x, y);
        if (code & 1) ++blackCells_;
        const ui::Point base{2 * x - 2, 2 * y - 2};
        for (const Step& step : stepsOf(code))
          segments_.push_back({base + ui::Point{step.x1, step.y1}, base + ui::Point{step.x2, step.y2}});
      }
    }
  }

  /// Puts each closed boundary into a run of consecutive segments: segment i is followed by the first later segment
  /// that starts where it ends.
  void chain() {
    const int count = int(segments_.size());
    std::unordered_map<std::int64_t, int> startingAt;
    startingAt.reserve(segments_.size());
    for (int i = count - 1; i >= 0; --i) startingAt[keyOf(segments_[i].start)] = i;
    order_.resize(count);
    std::vector<int> position(count);
    for (int i = 0; i < count; ++i) order_[i] = position[i] = i;
    for (int i = 0; i + 1 < count; ++i) {
      const auto next = startingAt.find(keyOf(segments_[order_[i]].end));
      if (next == startingAt.end() || position[next->second] <= i) continue;
      const int j = next->second, there = position[j], displaced = order_[i + 1];
      std::swap(order_[i + 1], order_[there]);
      position[j] = i + 1;
      position[displaced] = there;
    }
  }

  void buildContours() {
    const int count = int(order_.size());
    map_.vertices.assign(count + 1, {});
    map_.contourEnd = {0};
    for (int k = 0; k < count; ++k) {
      map_.vertices[k + 1] = segments_[order_[k]].end;
      if (k + 1 == count || segments_[order_[k]].end != segments_[order_[k + 1]].start)
        map_.contourEnd.push_back(k + 1);
    }
  }

  double area(int c) const {
    double sum = 0;
    const int first = map_.contourEnd[c - 1] + 1, last = map_.contourEnd[c];
    for (int k = first; k <= last; ++k) {
      const ui::Point prev = map_.vertices[k == first ? last : k - 1], cur = map_.vertices[k];
      sum += double(prev.x) * cur.y - double(cur.x) * prev.y;
    }
    return sum / 8;
  }

  /// The smallest region around the first vertex of hole h; the later one of two equal ones; 0 for none.
  int parentOf(int h) const {
    const ui::Vec2 p = map_.vertex(map_.contourEnd[h - 1] + 1);
    int best = 0;
    for (int c = 1; c <= map_.contourCount(); ++c) {
      if (c == h || areas_[c] < 0 || areas_[c] < std::abs(areas_[h])) continue;
      if (best != 0 && areas_[c] > areas_[best]) continue;
      const ui::Box& box = outline_[c];
      if (p.x < box.left || p.x > box.right || p.y < box.top || p.y > box.bottom) continue;
      if (punktinkontur(map_, p, c)) best = c;
    }
    return best;
  }

  /// The closest pair of a vertex u of c1 and v of c2, the first of equal ones.
  std::pair<int, int> closestPair(int c1, int c2) const {
    std::pair<int, int> best{0, 0};
    double bound = double(map_.width) * map_.width + double(map_.height) * map_.height;
    for (int u = map_.contourEnd[c1 - 1] + 1; u <= map_.contourEnd[c1]; ++u) {
      const ui::Vec2 a = map_.vertex(u);
      for (int v = map_.contourEnd[c2 - 1] + 1; v <= map_.contourEnd[c2]; ++v) {
        const ui::Vec2 b = map_.vertex(v);
        const double d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        if (d < bound) {
          bound = d;
          best = {u, v};
        }
      }
    }
    return best;
  }

  void buildRegions() {
    const int contours = map_.contourCount();
    areas_.assign(contours + 1, 0);
    outline_.assign(contours + 1, {});
    for (int c = 1; c <= contours; ++c) {
      areas_[c] = area(c);
      outline_[c] = boxOf(c, 0);
    }
    const double noise = map_.lineWidth * map_.lineWidth;
    for (int c = 1; c <= contours; ++c)
      if (std::abs(areas_[c]) >= noise) map_.pieces.push_back({c, map_.contourEnd[c - 1] + 1, map_.contourEnd[c]});
    for (int h = 1; h <= contours; ++h)
      if (areas_[h] <= 0) cutIntoParent(h);
    map_.notRegion.assign(contours + 1, true);
    map_.notRegion[0] = false;
    for (const MapRegions::Piece& piece : map_.pieces) map_.notRegion[piece.region] = false;
  }

  /// Joins hole h to the region around it: the boundary runs to the closest vertex u, jumps to v on the hole, goes
  /// once around it and returns to u. A hole with no region around it is dropped.
  void cutIntoParent(int h) {
    auto& pieces = map_.pieces;
    const auto ownPiece = [&] {
      return std::find_if(pieces.begin(), pieces.end(), [h](const MapRegions::Piece& p) { return p.region == h; });
    };
    const int parent = parentOf(h);
    if (parent != 0) {
      const auto [u, v] = closestPair(parent, h);
      auto q = pieces.begin();
      for (; q != pieces.end() && q->region <= parent; ++q)
        if (q->region == parent && q->first <= u && u <= q->last) break;
      if (u != 0 && q != pieces.end() && q->region == parent) {
        const int oldLast = q->last;
        q->last = u;
        const MapRegions::Piece cut[3] = {
            {parent, v, map_.contourEnd[h]}, {parent, map_.contourEnd[h - 1] + 1, v}, {parent, u, oldLast}};
        pieces.insert(q + 1, std::begin(cut), std::end(cut));
      }
    }
    if (const auto own = ownPiece(); own != pieces.end()) pieces.erase(own);
  }

  ui::Box boxOf(int c, double margin) const {
    ui::Box box{1e18, 1e18, -1e18, -1e18};
    for (int k = map_.contourEnd[c - 1] + 1; k <= map_.contourEnd[c]; ++k) {
      const ui::Vec2 p = map_.vertex(k);
      box.left = std::min(box.left, p.x);
      box.top = std::min(box.top, p.y);
      box.right = std::max(box.right, p.x);
      box.bottom = std::max(box.bottom, p.y);
    }
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
  }

  void computeBoxes() {
    map_.boxes.assign(map_.contourCount() + 1, {});
    for (int c = 1; c <= map_.contourCount(); ++c) map_.boxes[c] = boxOf(c, map_.margin);
  }

  const MapPicture& picture_;
  std::vector<Segment> segments_;
  long blackCells_ = 0;
  std::vector<int> order_;
  std::vector<double> areas_;
  std::vector<ui::Box> outline_;
  MapRegions map_;
};

double windingOf(const MapRegions& map, ui::Vec2 p, ui::Vec2 prev, int first, int last) {
  double sum = 0;
  for (int k = first; k <= last; ++k) {
    const ui::Vec2 cur = map.vertex(k);
    sum += winkel(prev - p, cur - p);
    prev = cur;
  }
  return sum;
}

}  // namespace

int MapRegions::regionCount() const {
  int count = 0;
  for (int c = 1; c <= contourCount(); ++c) count += !notRegion[c];
  return count;
}

std::string encodeMonochromeBmp(const ui::Bitmap& picture) {
  const int width = picture.width(), height = picture.height();
  const std::size_t stride = rowStride(width);
  std::string bytes(kHeaderBytes + stride * height, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(bytes, 2, std::uint32_t(bytes.size()));
  put32(bytes, 10, kHeaderBytes);
  put32(bytes, 14, 40);
  put32(bytes, 18, std::uint32_t(width));
  put32(bytes, 22, std::uint32_t(height));
  put16(bytes, 26, 1);
  put16(bytes, 28, 1);
  put32(bytes, 34, std::uint32_t(stride * height));
  put32(bytes, 54, 0x000000);
  put32(bytes, 58, 0xFFFFFF);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = kHeaderBytes + std::size_t(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const ui::Color c = picture.pixel(x, y);
      const bool white = c.luminance() >= 128;
      if (white) bytes[row + x / 8] = char(static_cast<std::uint8_t>(bytes[row + x / 8]) | 0x80 >> (x % 8));
    }
  }
  return bytes;
}

std::optional<MapPicture> decodeMonochromeBmp(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M' || get32(bytes, 2) != bytes.size())
    return std::nullopt;
  const std::uint32_t offset = get32(bytes, 10);
  const auto width = std::int32_t(get32(bytes, 18)), height = std::int32_t(get32(bytes, 22));
  if (get32(bytes, 14) != 40 || get16(bytes, 26) != 1 || get16(bytes, 28) != 1 || get32(bytes, 30) != 0)
    return std::nullopt;
  const std::uint32_t first = get32(bytes, 54), second = get32(bytes, 58);
  const bool blackFirst = first == 0 && second == 0xFFFFFF;
  if (!blackFirst && !(first == 0xFFFFFF && second == 0)) return std::nullopt;
  // A size that the pixel data cannot hold would read beyond the file.
  if (width <= 0 || height <= 0 || offset > bytes.size() ||
      (bytes.size() - offset) / rowStride(width) < std::size_t(height))
    return std::nullopt;
  MapPicture picture{width, height, std::vector<bool>(std::size_t(width) * height)};
  const std::size_t stride = rowStride(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto byte = static_cast<std::uint8_t>(bytes[offset + std::size_t(height - 1 - y) * stride + x / 8]);
      const bool zero = (byte & 0x80 >> (x % 8)) == 0;
      picture.black[std::size_t(y) * width + x] = zero == blackFirst;
    }
  }
  return picture;
}

std::optional<MapRegions> traceRegions(const MapPicture& picture) { return Tracer(picture).run(); }

double winkel(ui::Vec2 a, ui::Vec2 b) {
  const double la = length(a), lb = length(b);
  if (la == 0 || lb == 0 || std::abs(cross(a, b)) < length(b - a)) return 0;
  const ui::Vec2 ua{a.x / la, a.y / la}, ub{b.x / lb, b.y / lb};
  const ui::Vec2 s{ua.x + ub.x, ua.y + ub.y};
  return 2 * std::atan(cross(ua, s) / (ua.x * s.x + ua.y * s.y));
}

bool punktinkontur(const MapRegions& map, ui::Vec2 p, int c) {
  const int first = map.contourEnd[c - 1] + 1, last = map.contourEnd[c];
  return windingOf(map, p, map.vertex(last), first, last) / std::numbers::pi > 1;
}

// Counted by the crossings of a ray to the right, not by summed angles: `winkel` leaves out every edge whose line
// passes within a pixel, and so misjudges the pixels beside the boundary and every pixel of a region a few pixels
// wide, whose colour fill then never starts. The cuts into holes are crossed once each way and cancel.
bool punktimgebiet(const MapRegions& map, ui::Vec2 p, int region) {
  ui::Vec2 prev = map.vertex(map.contourEnd[region]);
  bool inside = false;
  for (const MapRegions::Piece& piece : map.pieces) {
    if (piece.region != region) continue;
    for (int k = piece.first; k <= piece.last; ++k) {
      const ui::Vec2 v = map.vertex(k);
      if ((v.y > p.y) != (prev.y > p.y) && p.x < prev.x + (p.y - prev.y) * (v.x - prev.x) / (v.y - prev.y))
        inside = !inside;
      prev = v;
    }
  }
  return inside;
}

}  // namespace topics::simulations
