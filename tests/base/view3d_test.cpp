#include "base/view3d.h"

#include <gmock/gmock.h>

#include <numbers>
#include <set>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"

namespace base {
namespace {

using testing::ElementsAre;

constexpr double kTolerance = 1e-12;

void expectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

/// The unit cube [0, 1]³ with its faces counter-clockwise from outside: bottom, top, front (y = 0), back, left, right.
Mesh3 cube() {
  const auto corner = [](int i) { return Vec3{double(i & 1), double(i >> 1 & 1), double(i >> 2 & 1)}; };
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  Mesh3 mesh;
  for (const auto& face : faces) {
    mesh.push_back({{corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3])}, ui::kSilver});
  }
  return mesh;
}

TEST(Vec3, HasTheProductsOfSpace) {
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  EXPECT_EQ(cross(x, y), z);
  EXPECT_EQ(cross(y, x), -z);
  EXPECT_EQ(dot(Vec3{1, 2, 3}, Vec3{4, -5, 6}), 12);
  EXPECT_EQ(norm(Vec3{2, 3, 6}), 7);
  EXPECT_EQ(normalized(Vec3{}), Vec3{});
  expectNear(normalized(Vec3{0, 3, 4}), {0, 0.6, 0.8});

  // A quarter turn about z, twice, is a half turn; its transpose turns back.
  const Matrix33 quarter{{Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}}};
  EXPECT_EQ((quarter * quarter) * x, -x);
  EXPECT_EQ(transposed(quarter) * (quarter * Vec3{1, 2, 3}), (Vec3{1, 2, 3}));
}

TEST(View3D, LooksDownAtNoTiltAndAlongTheGroundAtNinety) {
  const View3D down({.angles = {0, 0}, .center = {100, 100}, .scale = 10});
  EXPECT_EQ(down.project({1, 0, 0}), (ui::Vec2{110, 100}));
  EXPECT_EQ(down.project({0, 1, 0}), (ui::Vec2{100, 90}));  // away from the viewer is up on the screen
  EXPECT_GT(down.depth({0, 0, 1}), down.depth({}));

  const View3D side({.angles = {90, 90}, .center = {0, 0}, .scale = 1});
  const ui::Vec2 up = side.project({0, 0, 1});
  EXPECT_NEAR(up.x, 0, kTolerance);
  EXPECT_NEAR(up.y, -1, kTolerance);
  // Turned by 90 degrees, the y axis points to the left.
  EXPECT_NEAR(side.project({0, 1, 0}).x, -1, kTolerance);
}

TEST(View3D, MakesNearerThingsLargerInACentralProjection) {
  const View3D central({.angles = {0, 0}, .center = {0, 0}, .scale = 10, .eyeDistance = 4});
  // A point one unit nearer to an eye at distance 4 appears 4/3 as far from the centre.
  EXPECT_NEAR(central.project({1, 0, 1}).x, 40.0 / 3, kTolerance);
  EXPECT_NEAR(central.project({1, 0, -4}).x, 5, kTolerance);
  EXPECT_NEAR(central.project({1, 0, 0}).x, 10, kTolerance);
  // Seen from the eye, the side of a near cube is visible that a parallel view shows edge on.
  EXPECT_TRUE(central.facesViewer({3, 0, 0}, {-1, 0, 0}));
  EXPECT_FALSE(View3D({.angles = {0, 0}}).facesViewer({3, 0, 0}, {-1, 0, 0}));
}

TEST(View3D, ShowsThreeFacesOfACubeFarthestFirst) {
  const Mesh3 faces = cube();
  EXPECT_EQ(normalOf(faces[0].corners), (Vec3{0, 0, -1}));
  EXPECT_EQ(normalOf(faces[5].corners), (Vec3{1, 0, 0}));
  EXPECT_EQ(normalOf(std::vector<Vec3>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), Vec3{});

  // Turned a little to the left and looked at from above, the viewer sees the top, the front and the right side.
  const View3D view({.angles = {-30, 60}, .center = {200, 200}, .scale = 100});
  const std::vector<std::size_t> shown = paintersOrder(view, faces, true);
  EXPECT_THAT(std::set(shown.begin(), shown.end()), ElementsAre(1, 2, 5));
  EXPECT_EQ(paintersOrder(view, faces, false).size(), 6u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LE(view.depth(centroidOf(faces[shown[i - 1]].corners)), view.depth(centroidOf(faces[shown[i]].corners)));
  }
  // The top faces the light from the upper left more than the right side does.
  const Vec3 light{-0.5, 0.5, 0.7};
  EXPECT_GT(lightOn(view, normalOf(faces[1].corners), light), lightOn(view, normalOf(faces[5].corners), light));
}

TEST(View3D, PaintsTheNearFaceOverTheFarOne) {
  // Two unit squares above each other, seen from above: the upper one covers the lower one.
  const Mesh3 layers{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, ui::kRed},
                     {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, ui::kBlue}};
  ui::Bitmap picture(100, 100);
  const View3D view({.angles = {0, 0}, .center = {20, 80}, .scale = 60});
  for (const Mesh3& order : {layers, Mesh3{layers[1], layers[0]}}) {
    picture.canvas().clear();
    drawMesh(picture.canvas(), view, order, {.closed = false, .shaded = false, .edges = ui::kNoPen});
    EXPECT_EQ(picture.canvas().pixel(50, 50), ui::kBlue);
  }
}

TEST(SurfaceMesh, CoversTheRectangleWithQuadrilaterals) {
  const Mesh3 mesh = surfaceMesh([](double x, double y) { return x * y; }, {-1, -1, 1, 1}, 4,
                                 [](double z) { return z > 0 ? ui::kRed : ui::kBlue; });
  ASSERT_EQ(mesh.size(), 16u);
  EXPECT_THAT(mesh[0].corners,
              ElementsAre(Vec3{-1, -1, 1}, Vec3{-0.5, -1, 0.5}, Vec3{-0.5, -0.5, 0.25}, Vec3{-1, -0.5, 0.5}));
  EXPECT_EQ(mesh[0].color, ui::kRed);
  EXPECT_EQ(mesh[3].color, ui::kBlue);
}

struct SpaceWindow : ui::Form {
  SpaceWindow() : Form("Raum", {500, 400}) {}

  int turns = 0;
  SpaceView space{*this,
                  {.turn = 30, .tilt = 60},
                  [](ui::Canvas& canvas, const View3D& view) { drawMesh(canvas, view, cube()); },
                  ui::dockClient()};
};

TEST(SpaceView, TurnsWithTheKeysAndTheMouseAndGoesBackHome) {
  ui::Driver driver;
  SpaceWindow& window = driver.open<SpaceWindow>();
  window.space.onTurn = [&window] { ++window.turns; };
  driver.focus(window.space.paintBox());
  driver.key("Left");
  driver.key("Down");
  EXPECT_DOUBLE_EQ(window.space.angles().turn, 35);
  EXPECT_DOUBLE_EQ(window.space.angles().tilt, 65);
  driver.key("+");
  EXPECT_DOUBLE_EQ(window.space.zoom(), 1.1);
  driver.drag(window.space.paintBox(), {100, 100}, {140, 80});
  EXPECT_LT(window.space.angles().turn, 35);
  EXPECT_GT(window.space.angles().tilt, 65);
  driver.key("Home");
  EXPECT_DOUBLE_EQ(window.space.angles().turn, 30);
  EXPECT_DOUBLE_EQ(window.space.zoom(), 1);
  EXPECT_GE(window.turns, 5);
}

}  // namespace
}  // namespace base
