#include "topics/simulations/playful/golden_art_page.h"

#include <string>

#include "base/list_loaders.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/playful/golden_section.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

constexpr std::string_view kPictureFilter =
    "Abbildungen (*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
    "Bitmaps (*.bmp)|*.bmp";

/// Whether the file's extension, in any case, is one that the dialog offers.
bool isPictureFile(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos) return false;
  const std::string extension = platform::toLower(path.substr(dot + 1));
  return extension == "gif" || extension == "jpg" || extension == "jpeg" || extension == "bmp";
}

void drawPolylines(ui::Canvas& canvas, const std::vector<std::vector<ui::Point>>& lines, ui::Color colour) {
  canvas.pen = ui::Pen{colour};
  for (const auto& line : lines) {
    for (std::size_t i = 1; i < line.size(); ++i) canvas.line(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
  }
}

}  // namespace

GoldenArtPage::GoldenArtPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB3));
  onRepaint = [this] { PB3.invalidate(); };
  CL2.setColumns(2);
  base::textlisteinlistbox(LB4, "kunst");
  LB4.setVisibleFields(1);
  // The page opens on the first example with the section lines from below and from the left.
  CL2.setChecked(1, true);
  CL2.setChecked(2, true);
  LB4.setIndex(0);
  LB4C();
}

void GoldenArtPage::LB4C() {
  if (LB4.index() < 0) return;
  const std::string line = LB4.currentItem();
  const std::string title = base::textvortab(line);
  std::string rest = line.substr(std::min(line.size(), title.size() + 1));
  const std::string name = rest.substr(0, 4);
  rest.erase(0, std::min<std::size_t>(4, rest.size()));
  try {
    picture_ = base::faxilojpegladen(name);
  } catch (const platform::Error& error) {
    ui::showError(error.what());
    return;
  }
  window().setTitle(rest + "  " + title);
  PB3.invalidate();
}

void GoldenArtPage::D12C() {
  const auto choice = ui::openFileDialog({.title = "Bild laden", .filter = std::string(kPictureFilter)});
  if (!choice) return;
  if (!isPictureFile(choice->path)) {
    ui::showMessage("Bitte wählen Sie ein Bild im Format GIF, JPEG oder BMP.");
    return;
  }
  try {
    picture_ = ui::loadImage(choice->path);
  } catch (const platform::Error& error) {
    ui::showError(error.what());
    return;
  }
  window().setTitle("Kunst und Goldener Schnitt");
  PB3.invalidate();
}

void GoldenArtPage::PB3P(ui::Canvas& canvas) const {
  canvas.clear(ui::kWhite);
  const int px0 = (canvas.width() - picture_.width()) / 2, py0 = (canvas.height() - picture_.height()) / 2;
  const ui::Rect frame{px0, py0, px0 + picture_.width(), py0 + picture_.height()};
  if (!picture_.empty()) canvas.draw(px0, py0, picture_);
  const OverlayFigure figure = goldenOverlays(frame, {.top = CL2.checked(0),
                                                      .bottom = CL2.checked(1),
                                                      .left = CL2.checked(2),
                                                      .right = CL2.checked(3),
                                                      .triangles = CB5.checked(),
                                                      .trapezoids = CB7.checked()});
  drawPolylines(canvas, figure.sections, ui::kBlack);
  drawPolylines(canvas, figure.triangles, ui::kBlue);
  drawPolylines(canvas, figure.trapezoids, ui::kRed);
}

const base::PageRegistration<GoldenArtPage> registration(
    {.program = TForm10::kProgram, .page = 7, .title = "Kunst und goldener Schnitt", .helpContext = 221});

}  // namespace topics::simulations
