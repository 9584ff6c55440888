#include "puzzles/cube/cube_drawing.h"

#include <algorithm>

#include "platform/checked.h"

namespace puzzles {
namespace {

constexpr ui::Pen kEdgePen{ui::Color{128, 0, 0}, 3};
constexpr int kReferenceHeight = 696;

// The view that shows the front, the top and the right side, with the vertical edges upright on the screen.
constexpr base::ViewAngles kCubeAngles{.turn = -18.74, .tilt = 68.83};

/// A face of a bevelled piece: three or four corners, and the face of the cubie whose colour it shows, or none for
/// the faces inside the puzzle.
struct PrismFace {
  std::array<int, 4> corners;
  int count;
  int colorFrom;  ///< 0 … 5, or −1 for black.
};
using Prism = std::array<PrismFace, 5>;

constexpr int kTop = 1, kBottom = 4, kInside = -1;

// The bevelled pieces are the half of their cubie on the side of the puzzle's axis, cut through the two vertical
// edges next to the outer one. The bevel shows the colour of one neighbouring side.
const Prism& prismOf(CubieShape shape) {
  static const Prism kFrontRight = {{{{1, 6, 5, 0}, 3, kTop},
                                     {{0, 4, 7, 0}, 3, kBottom},
                                     {{1, 0, 7, 6}, 4, 2},
                                     {{4, 7, 6, 5}, 4, kInside},
                                     {{0, 1, 5, 4}, 4, kInside}}};
  static const Prism kBackRight = {{{{0, 3, 4, 0}, 3, kBottom},
                                    {{1, 2, 5, 0}, 3, kTop},
                                    {{2, 3, 4, 5}, 4, 3},
                                    {{0, 3, 2, 1}, 4, kInside},
                                    {{0, 4, 5, 1}, 4, kInside}}};
  static const Prism kFrontLeft = {{{{3, 4, 7, 0}, 3, kBottom},
                                    {{2, 6, 5, 0}, 3, kTop},
                                    {{3, 2, 5, 4}, 4, 0},
                                    {{4, 7, 6, 5}, 4, kInside},
                                    {{2, 3, 7, 6}, 4, kInside}}};
  static const Prism kBackLeft = {{{{0, 3, 7, 0}, 3, kBottom},
                                   {{1, 2, 6, 0}, 3, kTop},
                                   {{0, 7, 6, 1}, 4, 5},
                                   {{0, 3, 2, 1}, 4, kInside},
                                   {{2, 3, 7, 6}, 4, kInside}}};
  switch (shape) {
    case CubieShape::FrontRight: return kFrontRight;
    case CubieShape::BackRight: return kBackRight;
    case CubieShape::FrontLeft: return kFrontLeft;
    case CubieShape::BackLeft:
    case CubieShape::Block: break;
  }
  return kBackLeft;
}

base::Vec3 centreOf(const Cubie& cubie) { return cubeSpace(base::centroidOf(cubie.corners)); }

/// The middle of the piece itself: a bevelled one leaves out the two corners of its outer edge.
base::Vec3 pieceCentre(const Cubie& cubie) {
  if (cubie.shape == CubieShape::Block) return base::centroidOf(cubie.corners);
  std::vector<base::Vec3> corners;
  for (const PrismFace& face : prismOf(cubie.shape)) {
    if (face.count == 3) {
      for (int c = 0; c < 3; ++c) corners.push_back(cubie.corners[static_cast<std::size_t>(face.corners[c])]);
    }
  }
  return base::centroidOf(corners);
}

struct Polygon {
  std::vector<base::Vec3> corners;  // in the view's space
  ui::Color color;
};

/// The faces of a cubie that look towards the viewer, the farthest first. The pieces are convex, so a face looks
/// towards the viewer where its middle lies nearer than the piece's.
std::vector<Polygon> facesOf(const Cubie& cubie, const base::View3D& view) {
  std::vector<Polygon> faces;
  const double middle = view.depth(cubeSpace(pieceCentre(cubie)));
  const auto add = [&](std::span<const int> corners, ui::Color color) {
    Polygon face{{}, color};
    for (const int p : corners) face.corners.push_back(cubeSpace(cubie.corners[static_cast<std::size_t>(p)]));
    if (view.depth(base::centroidOf(face.corners)) > middle + 1e-9) faces.push_back(std::move(face));
  };
  if (cubie.shape == CubieShape::Block) {
    for (std::size_t f = 0; f < 6; ++f) add(kCubieFaces[f], cubie.colors[f]);
  } else {
    for (const PrismFace& face : prismOf(cubie.shape)) {
      add(std::span(face.corners).first(static_cast<std::size_t>(face.count)),
          face.colorFrom < 0 ? ui::kBlack : cubie.colors[static_cast<std::size_t>(face.colorFrom)]);
    }
  }
  std::ranges::stable_sort(faces, {},
                           [&view](const Polygon& face) { return view.depth(base::centroidOf(face.corners)); });
  return faces;
}

}  // namespace

CubeDrawOrder drawOrderOf(CubeAxis axis) {
  switch (axis) {
    case CubeAxis::J: return CubeDrawOrder::ByJLayers;
    case CubeAxis::I: return CubeDrawOrder::ByILayers;
    case CubeAxis::K: break;
  }
  return CubeDrawOrder::Whole;
}

int cubeScale(CubeKind kind, ui::Size box) {
  const int factor = kind == CubeKind::Pocket     ? 80
                     : kind == CubeKind::Master   ? 45
                     : kind == CubeKind::Cylinder ? 60
                                                  : 62;
  const int height = std::min(box.height, box.width * 4 / 3);
  int scale = platform::roundToInt(static_cast<extended>(height) * factor / kReferenceHeight);
  if (kind == CubeKind::Rubik && scale % 2 != 0) ++scale;
  return std::max(scale, 1);
}

base::Vec3 cubeSpace(const base::Vec3& model) { return {model.x, model.z, model.y}; }

base::View3D cubeView(ui::Size box, int scale) {
  return base::View3D({.angles = kCubeAngles,
                       .center = {static_cast<double>(box.width / 2), static_cast<double>(box.height / 2)},
                       .scale = static_cast<double>(scale)});
}

void drawCube(ui::Canvas& canvas, const CubePuzzle& cube, const base::View3D& view, CubeDrawOrder order) {
  const int n = cube.size();
  // The slots in blocks of whole layers across the axis of a turn, the far layer first: the viewer looks from the
  // right and from above, so the left and the bottom layers lie farthest.
  std::vector<std::vector<const Cubie*>> blocks(order == CubeDrawOrder::Whole ? 1 : static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        const int block = order == CubeDrawOrder::ByJLayers ? j - 1 : order == CubeDrawOrder::ByILayers ? i - 1 : 0;
        blocks[static_cast<std::size_t>(block)].push_back(&cube.at(i, j, k));
      }
    }
  }
  canvas.pen = kEdgePen;
  for (std::vector<const Cubie*>& block : blocks) {
    std::ranges::stable_sort(block, {}, [&view](const Cubie* cubie) { return view.depth(centreOf(*cubie)); });
    for (const Cubie* cubie : block) {
      for (const Polygon& face : facesOf(*cubie, view)) {
        canvas.brush = ui::Brush(face.color);
        canvas.polygon(view.project(face.corners));
      }
    }
  }
}

}  // namespace puzzles
