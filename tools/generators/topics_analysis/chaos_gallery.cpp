// The pictures of the fractal gallery and its list "xobjf": each line a title, a tab and the name of a JPEG picture
// of the library "drumel". The pictures are drawn by the routines of the fractals window.

#include <functional>
#include <string>
#include <vector>

#include "generators/generator.h"
#include "generators/topics_analysis/palette_designs.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"
#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/ifs.h"
#include "topics/analysis/chaos/iterated_systems.h"
#include "topics/analysis/chaos/number_pictures.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/term_pictures.h"

namespace tools {
namespace {

using namespace topics::analysis;

constexpr ui::Size kSize{640, 480};
const RowProgress kNoStop = [](const RowsDone&) { return true; };

Palette palette(std::string_view name) { return decodePalette(name, palettes::bytesOf(name)); }

/// A picture whose pixels are palette indices.
ui::Bitmap indexPicture(std::string_view paletteName, const std::function<void(IndexField&)>& compute) {
  IndexField field(kSize.width, kSize.height);
  compute(field);
  ui::Bitmap picture(kSize);
  paintIndices(picture, field, palette(paletteName));
  return picture;
}

ui::Bitmap mandelbrot(View view, int limit, std::string_view paletteName, int step = 1) {
  return indexPicture(paletteName, [&](IndexField& field) {
    mandelbrotIndices(view, {.limit = limit, .paletteStep = step}, field, kNoStop);
  });
}

ui::Bitmap julia(std::complex<double> c, int limit, std::string_view paletteName,
                 View view = {-1.8, 1.8, -1.35, 1.35}) {
  return indexPicture(paletteName, [&](IndexField& field) {
    juliaIndices(view, {.limit = limit, .paletteStep = 2, .c = c, .julia = true}, field, kNoStop);
  });
}

ui::Bitmap variant(int number, View view, int limit, std::string_view paletteName) {
  return indexPicture(paletteName, [&](IndexField& field) {
    const EscapeSettings settings{.limit = limit, .paletteStep = 3};
    if (isBiomorphVariant(number)) {
      biomorphIndices(number, view, settings, field, kNoStop);
    } else {
      escapeTimeIndices(number, view, settings, field, kNoStop);
    }
  });
}

ui::Bitmap newton(int degree, std::string_view paletteName) {
  return indexPicture(paletteName, [&](IndexField& field) {
    newtonIndices({-2, 2, -1.5, 1.5}, {.limit = 32, .paletteStep = 1, .newtonDegree = degree}, field, kNoStop);
  });
}

ui::Bitmap ifs(const std::vector<std::vector<std::string>>& rows, View view) {
  ui::Bitmap picture(kSize);
  drawIfs(picture, view, IfsTable::fromRows(rows), {.points = 400000, .colored = false}, {});
  return picture;
}

ui::Bitmap system(IteratedSystem system, View view, std::string_view paletteName) {
  ui::Bitmap picture(kSize);
  drawIteratedSystem(picture, view, system, palette(paletteName), {});
  return picture;
}

struct Entry {
  std::string title;
  std::function<ui::Bitmap()> draw;
};

std::vector<Entry> entries() {
  return {
      {"Apfelmännchen: die Mandelbrotmenge",
       [] {
         return mandelbrot({-2.4, 1.2, -1.35, 1.35}, 200, "defaultw");
       }},
      {"Seepferdchental der Mandelbrotmenge",
       [] {
         return mandelbrot({-0.80, -0.70, 0.05, 0.125}, 600, "defaultw", 2);
       }},
      {"Elefantental der Mandelbrotmenge",
       [] {
         return mandelbrot({0.265, 0.305, 0.0, 0.03}, 600, "apollo", 2);
       }},
      {"Spirale am Rand der Mandelbrotmenge",
       [] {
         return mandelbrot({-0.7469, -0.7439, 0.10765, 0.10990}, 1200, "feuer", 3);
       }},
      {"Kleine Mandelbrotmenge bei −1,77",
       [] {
         return mandelbrot({-1.785, -1.725, -0.0225, 0.0225}, 800, "blues", 2);
       }},
      {"Juliamenge „Douadys Hase“",
       [] {
         return julia({-0.123, 0.745}, 300, "defaultw");
       }},
      {"Juliamenge Dendrit (c = i)",
       [] {
         return julia({0, 1}, 300, "neon");
       }},
      {"Juliamenge „San Marco“ (c = −0,75)",
       [] {
         return julia({-0.75, 0}, 400, "feuer");
       }},
      {"Juliamenge mit Siegel-Scheibe",
       [] {
         return julia({-0.390541, -0.586788}, 500, "chroma");
       }},
      {"Juliamenge c = 0,285 + 0,01i",
       [] {
         return julia({0.285, 0.01}, 500, "firestrm");
       }},
      {"Newton-Fraktal z³ = 1", [] { return newton(3, "defaultw"); }},
      {"Newton-Fraktal z⁵ = 1", [] { return newton(5, "neon"); }},
      {"Mandelbrotmenge z⁴ + c",
       [] {
         return variant(2, {-1.6, 1.6, -1.2, 1.2}, 60, "defaultw");
       }},
      {"Tricorn",
       [] {
         return variant(32, {-2.2, 1.8, -1.5, 1.5}, 80, "feuer");
       }},
      {"Biomorph z² + 0,5",
       [] {
         return variant(20, {-2, 2, -1.5, 1.5}, 20, "lego");
       }},
      {"Barnsley-Fraktal",
       [] {
         return variant(17, {-2, 2, -1.5, 1.5}, 40, "blues");
       }},
      {"Farn aus vier affinen Abbildungen",
       [] {
         return ifs({{"1", "0", "0", "0", "0,16", "0", "0"},
                     {"86", "0,85", "0,04", "-0,04", "0,85", "0", "1,6"},
                     {"93", "0,2", "-0,26", "0,23", "0,22", "0", "1,6"},
                     {"100", "-0,15", "0,28", "0,26", "0,24", "0", "0,44"}},
                    {-7.5, 7.5, -0.3, 10.6});
       }},
      {"Drachenkurve",
       [] {
         return ifs({{"50", "0,5", "-0,5", "0,5", "0,5", "0", "0"}, {"100", "-0,5", "-0,5", "0,5", "-0,5", "1", "0"}},
                    {-0.75, 1.55, -0.45, 1.0});
       }},
      {"Lorenz-Attraktor",
       [] {
         return system({.position = 4, .a = 10, .b = 28, .c = 8.0 / 3, .steps = 30000}, {-32, 32, 0, 50}, "feuer");
       }},
      {"Hopalong-Ornament",
       [] {
         return system({.position = 12, .a = -27.23, .b = -0.64, .c = 5.39, .steps = 300000}, {-46, 20, -37, 8},
                       "defaultw");
       }},
      {"Gumowski-Mira-Abbildung",
       [] {
         return system({.position = 20, .a = -0.35, .b = 1, .steps = 200000}, {-14, 12, -10, 10}, "apollo");
       }},
      {"Plasmawolke", [] { return indexPicture("feuer", [](IndexField& field) { plasmaHeights(field, 0.6); }); }},
      {"Pascal-Dreieck modulo 5",
       [] {
         ui::Bitmap picture(kSize);
         drawBinomialTriangle(picture, {.modulus = 5}, palette("defaultw"), {});
         return picture;
       }},
      {"Kreisfraktal x² + y²",
       [] {
         return indexPicture("defaultw", [](IndexField& field) {
           circleFractalIndices({.term = "X*X+Y*Y", .factor = 10, .radius = 5.3}, field, kNoStop);
         });
       }},
  };
}

}  // namespace

void generate(const Output& output) {
  platform::seedRandom(1975);
  platform::Lines list;
  int number = 0;
  for (const Entry& entry : entries()) {
    const std::string name = fmt::format("x{}", ++number);
    output.writeFile(fmt::format("bmp/drumel/{}.jpg", name), ui::encodeImage(entry.draw(), ui::ImageFormat::Jpeg, 90));
    list.push_back(entry.title + "\t" + name);
  }
  output.writeList("000/zulamp/xobjf", list);
}

}  // namespace tools
