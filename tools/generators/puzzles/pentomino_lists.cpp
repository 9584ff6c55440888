// The pentomino puzzle's lists: "pento" (the twelve pieces at their start places), "pentx" (the regions to cover),
// "pentl" (how many distinct coverings each region has, counted by the exact-cover search) and a picture of the
// first covering of each region ("pento1", ...).

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"
#include "puzzles/pentomino/pentomino.h"

namespace tools {
namespace {

using puzzles::PentominoTask;

constexpr int kCell = 24;
constexpr int kMargin = 12;

std::vector<std::string> block(int width, int height) {
  return std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '#'));
}

std::vector<PentominoTask> tasks() {
  return {
      {.name = "Rechteck 6 x 10", .rows = block(10, 6)},
      {.name = "Rechteck 5 x 12", .rows = block(12, 5)},
      {.name = "Rechteck 4 x 15", .rows = block(15, 4)},
      {.name = "Rechteck 3 x 20", .rows = block(20, 3)},
      {.name = "Quadrat mit Loch in der Mitte",
       .rows = {"########", "########", "########", "###..###", "###..###", "########", "########", "########"}},
      {.name = "Quadrat mit Loch in der Ecke",
       .rows = {"..######", "..######", "########", "########", "########", "########", "########", "########"}},
      {.name = "Quadrat ohne Ecken",
       .rows = {".######.", "########", "########", "########", "########", "########", "########", ".######."}},
      {.name = "Quadrat mit vier Löchern",
       .rows = {"########", "########", "##.##.##", "########", "########", "##.##.##", "########", "########"}},
      {.name = "Quadrat mit Loch am Rand",
       .rows = {"###..###", "###..###", "########", "########", "########", "########", "########", "########"}},
      {.name = "Quadrat mit Loch auf der Diagonale",
       .rows = {"########", "#..#####", "#..#####", "########", "########", "########", "########", "########"}},
      {.name = "Quadrat mit Loch neben der Mitte",
       .rows = {"########", "########", "##..####", "##..####", "########", "########", "########", "########"}},
      {.name = "Zwei Rechtecke 5 x 6",
       .rows = {"######.######", "######.######", "######.######", "######.######", "######.######"}},
  };
}

ui::Bitmap tilingPicture(const PentominoTask& task, const puzzles::PentominoTiling& tiling) {
  const int rows = static_cast<int>(task.rows.size());
  ui::Bitmap picture(2 * kMargin + kCell * task.width(), 2 * kMargin + kCell * rows);
  ui::Canvas& canvas = picture.canvas();
  std::vector<std::vector<int>> shapeAt(task.rows.size(), std::vector<int>(static_cast<std::size_t>(task.width()), -1));
  std::size_t square = 0;
  for (std::size_t r = 0; r < task.rows.size(); ++r)
    for (std::size_t c = 0; c < task.rows[r].size(); ++c)
      if (task.rows[r][c] == '#') shapeAt[r][c] = tiling[square++];
  const auto at = [&](int c, int r) {
    return r < 0 || r >= rows || c < 0 || c >= task.width()
               ? -1
               : shapeAt[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  canvas.pen = {ui::kBlack, 2};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < task.width(); ++c) {
      const int shape = at(c, r);
      if (shape < 0) continue;
      const double x = kMargin + kCell * c, y = kMargin + kCell * r;
      canvas.fillRect({x, y, x + kCell, y + kCell},
                      ui::Brush(puzzles::pentominoShapes()[static_cast<std::size_t>(shape)].color));
      // A line where the piece ends.
      if (at(c - 1, r) != shape) canvas.line(x, y, x, y + kCell);
      if (at(c + 1, r) != shape) canvas.line(x + kCell, y, x + kCell, y + kCell);
      if (at(c, r - 1) != shape) canvas.line(x, y, x + kCell, y);
      if (at(c, r + 1) != shape) canvas.line(x, y + kCell, x + kCell, y + kCell);
    }
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeList("000/zulamp/pento", puzzles::pieceLines(puzzles::startPieces()));
  std::vector<PentominoTask> shipped;
  platform::Lines counts;
  for (PentominoTask task : tasks()) {
    const puzzles::PentominoCount count = puzzles::countCoverings(task);
    if (!count.first) throw platform::Error("Der Bereich „" + task.name + "“ lässt sich nicht überdecken.");
    task.picture = "pento" + std::to_string(shipped.size() + 1);
    output.writeFile("bmp/faxilo/" + task.picture + ".png",
                     ui::encodeImage(tilingPicture(task, *count.first), ui::ImageFormat::Png));
    counts.push_back(std::to_string(count.distinct()));
    shipped.push_back(std::move(task));
  }
  output.writeList("000/zulamp/pentx", puzzles::taskLines(shipped));
  output.writeList("000/zulamp/pentl", counts);
}

}  // namespace tools
