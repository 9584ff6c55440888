#include "topics/triangle/workbench/triangle_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"

namespace topics::triangle {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;
constexpr double kLimit = 1e10;
// The labels of the lines under a heading; "… " marks them.
constexpr std::string_view kCentre = "… Mittelpunkt", kRadius = "… Radius", kArea = "… Flächeninhalt",
                           kSide = "… Dreiecksseite", kSideLength = "… Dreiecksseitenlänge",
                           kPerimeter = "… Dreiecksumfang", kTriangleArea = "… Dreiecksflächeninhalt",
                           kAngle = "… Innenwinkel in °";

std::string number(double value) { return base::zahlzutext(value, 1, 3); }

/// Appends the pieces to the text in one go.
void append(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t size = text.size();
  for (const std::string_view piece : pieces) size += piece.size();
  text.reserve(size);
  for (const std::string_view piece : pieces) text += piece;
}

}  // namespace

std::string lineEquationText(Vec2 p, Vec2 q) {
  std::string equation;
  double angle = 0;
  if (std::abs(p.x - q.x) < 1e-8) {
    append(equation, {"X = ", number(p.x)});
    angle = 90;
  } else if (p.y == q.y) {
    append(equation, {"Y = ", number(p.y)});
  } else {
    const double m = (q.y - p.y) / (q.x - p.x);
    const double n = p.y - m * p.x;
    append(equation, {"Y = ", number(m), " X ", base::zahlmitvorzeichen(n, 1, 3)});
    angle = std::atan(m) * kDegrees;
  }
  append(equation, {" ; Anstiegswinkel ", base::zahlzutext2(angle), "°"});
  return equation;
}

std::optional<CircleData> circleThrough(Vec2 p1, Vec2 p2, Vec2 p3) {
  const double d = 2 * (p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y));
  if (d == 0 || !std::isfinite(d)) return std::nullopt;
  const double q1 = p1.x * p1.x + p1.y * p1.y, q2 = p2.x * p2.x + p2.y * p2.y, q3 = p3.x * p3.x + p3.y * p3.y;
  const Vec2 centre{(q1 * (p2.y - p3.y) + q2 * (p3.y - p1.y) + q3 * (p1.y - p2.y)) / d,
                    (q1 * (p3.x - p2.x) + q2 * (p1.x - p3.x) + q3 * (p2.x - p1.x)) / d};
  return CircleData{centre, ui::distance(centre, p1)};
}

std::optional<CircleData> incircleOf(Vec2 a, Vec2 b, Vec2 c) {
  const double la = ui::distance(b, c), lb = ui::distance(c, a), lc = ui::distance(a, b), sum = la + lb + lc;
  const double area = std::abs(ui::cross(b - a, c - a)) / 2;
  if (area == 0 || sum == 0) return std::nullopt;
  return CircleData{(a * la + b * lb + c * lc) / sum, 2 * area / sum};
}

std::optional<CircleData> invertCircle(CircleData circle, CircleData mirror) {
  const double d = ui::distance(mirror.centre, circle.centre), r = circle.radius, rho2 = mirror.radius * mirror.radius;
  if (!(mirror.radius * r > 0) || d == 0 || d == r) return std::nullopt;
  // The two points of the circle on the ray from the centre of inversion go to the ends of a diameter of the image.
  const double t1 = rho2 / (d + r), t2 = rho2 / (d - r);
  const Vec2 ray = (circle.centre - mirror.centre) / d;
  return CircleData{mirror.centre + ray * ((t1 + t2) / 2), std::abs(t1 - t2) / 2};
}

std::optional<std::array<double, 3>> signedTrilinears(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const std::array<double, 3> d = {base::abstandgeradeseite(b, c, a, p), base::abstandgeradeseite(c, a, b, p),
                                   base::abstandgeradeseite(a, b, c, p)};
  const double m = std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])});
  if (!(m > 0)) return std::nullopt;
  return std::array<double, 3>{d[0] / m, d[1] / m, d[2] / m};
}

std::optional<std::array<Vec2, 2>> clippedLine(Vec2 p, Vec2 q, double width, double height) {
  if (p == q) return std::nullopt;
  if (p.y == q.y) return std::array<Vec2, 2>{Vec2{0, q.y}, Vec2{width, q.y}};
  if (p.x == q.x) return std::array<Vec2, 2>{Vec2{q.x, 0}, Vec2{q.x, height}};
  const double m = (q.y - p.y) / (q.x - p.x);
  const std::array<Vec2, 4> crossings = {Vec2{0, p.y - p.x * m}, Vec2{width, (width - p.x) * m + p.y},
                                         Vec2{p.x - p.y / m, 0}, Vec2{(height - p.y) / m + p.x, height}};
  std::vector<Vec2> ends;
  for (const Vec2 x : crossings) {
    const bool inside = x.x >= 0 && x.x <= width && x.y >= 0 && x.y <= height;
    // A corner lies on two borders; it counts once.
    if (inside && std::ranges::find(ends, x) == ends.end()) ends.push_back(x);
  }
  if (ends.size() < 2) return std::nullopt;
  return std::array<Vec2, 2>{ends[0], ends[1]};
}

TrianglePaint::TrianglePaint(ui::Canvas& canvas, const ObjectList& objects, std::array<Vec2, 3> vertices, Point origin,
                             const ViewSettings& view, bool listing)
    : canvas(canvas), objects(objects), view(view), origin(origin), listing(listing) {
  // With every object ticked the list runs to some thousand lines.
  if (listing) lines.reserve(4096);
  for (int i = 0; i < 3; ++i) setPoint(i + 1, vertices[i]);
}

double TrianglePaint::reach() const { return std::max(origin.x, origin.y); }

bool TrianglePaint::allDefined(std::initializer_list<int> points) const {
  return std::ranges::all_of(points, [this](int i) { return defined_[i]; });
}

void TrianglePaint::setPoint(int i, Vec2 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    defined_[i] = false;
    return;
  }
  real_[i] = {std::clamp(p.x, -kLimit, kLimit), std::clamp(p.y, -kLimit, kLimit)};
  pixel_[i] = base::rundenbegrenzt(real_[i]);
  defined_[i] = true;
}

void TrianglePaint::setPoint(int i, const std::optional<Vec2>& p) {
  if (p) {
    setPoint(i, *p);
  } else {
    defined_[i] = false;
  }
}

std::optional<double> TrianglePaint::inkreisinversion(int i, Vec2 centre, double radius) {
  const std::optional<CircleData> image =
      defined(slot::I) ? invertCircle({centre, radius}, {real(slot::I), measures.inradius}) : std::nullopt;
  setPoint(i, image ? std::optional(image->centre) : std::nullopt);
  if (!image || !defined(i)) return std::nullopt;
  return image->radius;
}

void TrianglePaint::setPixel(int i, Point p) {
  pixel_[i] = p;
  real_[i] = {double(p.x), double(p.y)};
  defined_[i] = true;
}

std::optional<Vec2> TrianglePaint::trilinear(double t1, double t2, double t3) const {
  // Barycentric weights a·t1 : b·t2 : c·t3 of the vertices.
  const Vec2 a = real(slot::A), b = real(slot::B), c = real(slot::C);
  const double wa = ui::distance(b, c) * t1, wb = ui::distance(c, a) * t2, wc = ui::distance(a, b) * t3;
  const double sum = wa + wb + wc;
  if (sum == 0 || !std::isfinite(sum)) return std::nullopt;
  return (a * wa + b * wb + c * wc) / sum;
}

double TrianglePaint::distance(int i, int j) const { return pixelDistance(i, j) / 100; }

double TrianglePaint::pixelDistance(int i, int j) const { return ui::distance(real_[i], real_[j]); }

// Drawing

void TrianglePaint::dot(Point p) { canvas.ellipse(p.x - 4, p.y - 4, p.x + 5, p.y + 5); }

void TrianglePaint::dot(int i) {
  if (!defined_[i]) return;
  canvas.brush = ui::kYellow;
  dot(pixel_[i]);
}

void TrianglePaint::label(int i, std::string_view text) {
  if (!defined_[i]) return;
  dot(i);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(pixel_[i].x + 4, pixel_[i].y + 4, text);
}

void TrianglePaint::segment(Vec2 p, Vec2 q) {
  canvas.line(Vec2(base::rundenbegrenzt(p)), Vec2(base::rundenbegrenzt(q)));
}

void TrianglePaint::segment(int i, int j) {
  if (defined_[i] && defined_[j]) canvas.line(Vec2(pixel_[i]), Vec2(pixel_[j]));
}

void TrianglePaint::circle(Vec2 centre, double radius) {
  if (!std::isfinite(radius) || !(radius > 0)) return;
  canvas.brush = ui::Brush::clear();
  const Point from = base::rundenbegrenzt(centre - Vec2{radius, radius});
  const Point to = base::rundenbegrenzt(centre + Vec2{radius + 1, radius + 1});
  canvas.ellipse(from.x, from.y, to.x, to.y);
}

void TrianglePaint::wholeLine(Vec2 p, Vec2 q) {
  if (const auto ends = clippedLine(p, q, width(), height())) segment((*ends)[0], (*ends)[1]);
}

void TrianglePaint::axes() {
  const int w = width(), h = height(), ox = origin.x, oy = origin.y;
  const int step = std::max(1, base::rundenbegrenzt(view.stretch * 100));
  canvas.pen = ui::Pen{ui::kGray};
  base::pfeilzeichnen(canvas, 5, oy, w - 5, oy);
  base::pfeilzeichnen(canvas, ox, h - 5, ox, 5);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(w - 15, oy - 22, "x");
  canvas.textOut(ox - 14, 8, "y");
  for (int k = 0; ox + 4 + k * step <= w; ++k) canvas.textOut(ox + 4 + k * step, oy + 2, std::to_string(k));
  for (int k = 1; ox - 15 - k * step >= 0; ++k) canvas.textOut(ox - 15 - k * step, oy + 2, std::to_string(-k));
  for (int k = 1; oy - 6 - k * step >= 0; ++k) canvas.textOut(ox - 14, oy - 6 - k * step, std::to_string(k));
  for (int k = 1; oy - 6 + k * step <= h; ++k) canvas.textOut(ox - 14, oy - 6 + k * step, std::to_string(-k));
  canvas.pen = ui::Pen{ui::kBlack};
}

namespace {

/// Grid lines through the origin every `spacing` pixels; `pen` gives each line's pen by its index.
template <class PenOf>
void gridLines(ui::Canvas& canvas, Point origin, double spacing, PenOf pen) {
  const int w = canvas.width(), h = canvas.height();
  for (int k = static_cast<int>(-origin.x / spacing);; ++k) {
    const double x = std::round(origin.x + k * spacing);
    if (x > w) break;
    canvas.pen = pen(k);
    canvas.line(x, 1, x, h);
  }
  for (int k = static_cast<int>(-origin.y / spacing);; ++k) {
    const double y = std::round(origin.y + k * spacing);
    if (y > h) break;
    canvas.pen = pen(k);
    canvas.line(1, y, w, y);
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

}  // namespace

void TrianglePaint::dottedGrid() {
  gridLines(canvas, origin, view.stretch * 50, [](int) { return ui::Pen{ui::kSilver, 1, ui::PenStyle::Dot}; });
}

void TrianglePaint::fineGrid() {
  gridLines(canvas, origin, view.stretch * 10, [](int k) {
    return ui::Pen{k % 5 == 0 ? ui::Color{128, 255, 255} : ui::Color{192, 255, 255}};
  });
}

// Listing

const std::string& TrianglePaint::takeLabel(std::string_view label) {
  if (!label.empty()) lastLabel_ = label;
  return lastLabel_;
}

void TrianglePaint::addLine(std::string_view label, std::string_view value) {
  std::string& line = lines.emplace_back();
  append(line, {label, "\t", value});
}

std::string TrianglePaint::pointText(Vec2 p) const {
  std::string text;
  append(text, {"( ", number(worldX(p.x)), " | ", number(worldY(p.y)), " )"});
  if (view.trilinear) {
    if (const auto t = signedTrilinears(real(slot::A), real(slot::B), real(slot::C), p)) {
      append(text, {" ; trilinear (", number((*t)[0]), " : ", number((*t)[1]), " : ", number((*t)[2]), ")"});
    }
  }
  return text;
}

void TrianglePaint::listPoint(std::string_view label, Vec2 p) {
  if (!listing) return;
  addLine(takeLabel(label), pointText(p));
}

void TrianglePaint::listPoint(int i, std::string_view label) {
  if (defined_[i]) listPoint(label, real_[i]);
}

void TrianglePaint::listValue(std::string_view label, double value) {
  if (!listing || !std::isfinite(value)) return;
  addLine(takeLabel(label), number(value));
}

void TrianglePaint::listText(std::string_view label, std::string_view text) {
  if (!listing) return;
  if (text.empty()) {
    lines.emplace_back(label);
  } else {
    addLine(label, text);
  }
}

void TrianglePaint::listDistance(std::string_view label, Vec2 p, Vec2 q) {
  listValue(label, ui::distance(world(p), world(q)));
}

void TrianglePaint::listDistance(int i, int j, std::string_view label) {
  if (defined_[i] && defined_[j]) listDistance(label, real_[i], real_[j]);
}

void TrianglePaint::listRadius(std::string_view label, double radius) {
  if (!listing || !std::isfinite(radius)) return;
  listValue(label, radius / 100);
  listValue(kArea, std::numbers::pi * radius * radius / 10000);
}

void TrianglePaint::listCircle(int centre, std::string_view label, double radius) {
  if (!listing || !defined_[centre]) return;
  listText(label);
  listPoint(kCentre, real_[centre]);
  listRadius(kRadius, radius);
}

void TrianglePaint::listLine(std::string_view label, Vec2 p, Vec2 q) {
  if (!listing || p == q) return;
  addLine(takeLabel(label), lineEquationText(world(p), world(q)));
}

void TrianglePaint::listLine(int i, int j, std::string_view label) {
  if (defined_[i] && defined_[j]) listLine(label, real_[i], real_[j]);
}

void TrianglePaint::listTriangle(int i, int j, int k, std::string_view name) {
  if (!listing || !allDefined({i, j, k})) return;
  std::string heading;
  append(heading, {name, "-Dreieck"});
  listText(heading);
  listLine(i, j, kSide);
  listLine(i, k, "");
  listLine(j, k, "");
  const double d1 = distance(k, j), d2 = distance(i, k), d3 = distance(i, j);
  listValue(kSideLength, d3);
  listValue("", d2);
  listValue("", d1);
  const double s = (d1 + d2 + d3) / 2;
  listValue(kPerimeter, 2 * s);
  // Rounding can make the product slightly negative for three points on a line.
  listValue(kTriangleArea, std::sqrt(std::max(0.0, (s - d1) * s * (s - d2) * (s - d3))));
  const auto angle = [&](double opposite, double side1, double side2) {
    if (side1 * side2 == 0) return;
    const double q = (opposite * opposite - side1 * side1 - side2 * side2) / (-2 * side1 * side2);
    if (std::abs(q) <= 1) listValue(kAngle, std::acos(q) * kDegrees);
  };
  angle(d1, d2, d3);
  angle(d2, d1, d3);
  angle(d3, d2, d1);
}

void TrianglePaint::wholeLineListed(std::string_view label, Vec2 p, Vec2 q) {
  wholeLine(p, q);
  listLine(label, p, q);
}

void TrianglePaint::wholeLineListed(int i, int j, std::string_view label) {
  if (!defined_[i] || !defined_[j]) return;
  wholeLineListed(label, real_[i], real_[j]);
}

void TrianglePaint::segmentListed(int i, int j, std::string_view label) {
  if (!defined_[i] || !defined_[j]) return;
  segment(i, j);
  listLine(i, j, label);
}

}  // namespace topics::triangle
