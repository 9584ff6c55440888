// Encodes the six samples of the fractal compressor. Usage: offline_samples data/000/qindorf

#include "fractal/compressor.h"
#include "generators/fractal/motifs.h"
#include "platform/format.h"

int main(int argc, char** argv) {
  namespace motifs = tools::motifs;
  constexpr struct {
    double (*motif)(ui::Vec2);
    ui::Size size;
    int blockSize;
  } kSamples[] = {
      {motifs::ballsOnChessboard, {328, 276}, 4},
      {motifs::mandelbrot, {324, 470}, 2},
      {motifs::julia, {306, 390}, 2},
      {motifs::planet, {320, 412}, 4},
      {motifs::mountains, {356, 280}, 4},
      {motifs::shell, {376, 392}, 4},
  };
  if (argc != 2) return 2;
  int number = 0;
  for (const auto& [motif, size, blockSize] : kSamples) {
    fractal::TFractalCompressor compressor(motifs::render(motif, size), blockSize);
    compressor.Compress()->SaveToFile(fmt::format("{}/F{}", argv[1], ++number));
  }
}
