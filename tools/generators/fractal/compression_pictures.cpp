// The two illustrations with which the fractal compressor opens, and its icon.

#include "fractal/compressor.h"
#include "fractal/decompressor.h"
#include "generators/fractal/motifs.h"
#include "generators/generator.h"
#include "platform/format.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr ui::Size kIllustration{680, 320};

/// A range block and the larger block that resembles it.
ui::Bitmap encoding() {
  ui::Bitmap picture = motifs::render(motifs::shell, kIllustration).toBitmap();
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::Color(37, 99, 205), 5};
  canvas.rectangle({380, 120, 470, 210});
  canvas.pen.color = ui::Color(230, 110, 20);
  canvas.rectangle({280, 137, 325, 182});
  return picture;
}

/// Strips of one picture after one, two, three and all passes.
ui::Bitmap decoding() {
  const auto small = motifs::render(motifs::ballsOnChessboard, {kIllustration.width / 4, kIllustration.height / 4});
  const fractal::TFractalImageModel model = *fractal::TFractalCompressor(small, 2).Compress();
  fractal::TFractalDecompressor decompressor(model, 8);
  ui::Bitmap picture(kIllustration);
  int left = 0;
  for (const auto& [passes, width] : {std::pair{1, 170}, {1, 110}, {2, 110}, {12, 290}}) {
    for (int pass = 0; pass < passes; ++pass) decompressor.Iterate();
    const ui::Rect strip = ui::Rect::fromSize(left, 0, width - 4, picture.height());
    picture.canvas().copyRect(strip, decompressor.image().toBitmap(), strip);
    left += width;
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  const auto write = [&output](std::string_view name, const ui::Bitmap& picture) {
    output.writeFile(fmt::format("bmp/qindorf/{}.png", name), encodeImage(picture, ui::ImageFormat::Png));
  };
  write("encoding", encoding());
  write("decoding", decoding());
  write("icon", motifs::render(motifs::shell, {128, 128}).toBitmap());
}

}  // namespace tools
