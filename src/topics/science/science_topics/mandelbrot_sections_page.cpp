#include "topics/science/science_topics/mandelbrot_sections_page.h"

#include <chrono>
#include <cmath>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

/// The picture is shown twice a second while it is computed.
constexpr auto kDisplayInterval = std::chrono::milliseconds(500);

}  // namespace

MandelbrotSectionsPage::MandelbrotSectionsPage(base::PageWindow& window)
    : Page(window), Timer2(window, [this] { Timer2Timer(); }) {
  farbpalette_ = fractalPalette(1);
  overview_ = overviewPicture({329, 321});
  showTarget(10);
  SG6.setCell(1, 0, "Faktor");
  // Beyond 10^15 the doubles can no longer tell the pixels of a picture apart.
  SG6.setColumnRule(1, {.takes = ui::Takes::Number, .min = 0, .max = 1e15, .aboveMin = true});
  SG6.setColumnWidth(0, 106);
  SG6.setColumnWidth(1, 160);
  SG6.setRowHeight(20);
  for (int i = 1; i <= 6; ++i) {
    SG6.setCell(0, i, "Bild " + std::to_string(i));
    SG6.setCell(1, i, base::zahlzutext(std::pow(10.0, i), 1, 3));
  }
  PB14.onMouseDown = [this](const ui::MouseEvent& mouse) { PB14MD(mouse); };
  PB14.onMouseMove = [this](const ui::MouseEvent& mouse) { PB14MM(mouse); };
  PB14.onMouseUp = [this](const ui::MouseEvent& mouse) { PB14MU(mouse); };
  for (int i = 0; i < 6; ++i) ma[i].onMouseDown = [this, i](const ui::MouseEvent& mouse) { superMousedown(i, mouse); };
  manaus.onResize = [this] { layOut(); };
  onEnter = [this] { D2C(); };
  stopComputation = [this] {
    if (!rechnet_) return false;
    gestoppt_ = true;
    return true;
  };
  window.setOutput(base::bitmapOutput([this] {
    return sixPictures({&ma[0], &ma[1], &ma[2], &ma[3], &ma[4], &ma[5]});
  }));
  layOut();
  // The example is computed as soon as the window is up, so that its pictures fill while it can be used.
  firstWork = [this] { D2C(); };
}

void MandelbrotSectionsPage::layOut() {
  const int w = manaus.width() / 2, h = manaus.height() / 3;
  for (int i = 1; i <= 6; ++i) {
    ma[i - 1].setBounds((i / 4) * w, ((i - 1) % 3) * h + 1, std::max(1, w - 1), std::max(1, h - 1));
  }
  farbphase_ = 0;
}

Section MandelbrotSectionsPage::sectionOf(int i) const {
  return {.target = zielpunkt_, .factor = faktoren_[static_cast<std::size_t>(i)], .wide = base::breitbild};
}

void MandelbrotSectionsPage::readSections() {
  const Complex target{base::readNumber(E51), base::readNumber(E50)};
  std::array<double, 6> factors{};
  for (int i = 0; i < 6; ++i) factors[i] = base::readCellNumber(SG6, 1, i + 1);
  zielpunkt_ = target;
  faktoren_ = factors;
}

void MandelbrotSectionsPage::D2C() {
  if (rechnet_) {
    gestoppt_ = true;
    return;
  }
  try {
    readSections();
  } catch (const platform::ConversionError&) {
    clearSections();  // no zooms of the last target under a refused one
    throw;
  }
  rechnet_ = true;
  gestoppt_ = false;
  D2.setCaption("Abbruch");
  for (int i = 0; i < 6 && computeSection(i); ++i) {
  }
  PB14.repaint();
  D2.setCaption("Vergrößerungen zeichnen");
  rechnet_ = false;
  gestoppt_ = true;
}

bool MandelbrotSectionsPage::computeSection(int i) {
  const ui::Size size = ma[i].bitmap().size();
  const Section section = sectionOf(i);
  base::IndexField field(size.width, size.height);
  ui::Bitmap& picture = bilder_[i];
  if (picture.size() != size) picture = ui::Bitmap(size, ui::kBlack);
  std::vector<bool> painted(size.height);
  const auto paintDone = [&](const base::RowsDone& done) {
    for (int y = 0; y < size.height; ++y) {
      if (!painted[y] && done[y]) {
        base::paintIndexRows(picture, field, farbpalette_, y, y + 1);
        painted[y] = true;
      }
    }
  };
  auto lastDisplay = std::chrono::steady_clock::now();
  const bool complete = base::mandelbrotIndices(
      sectionView(section, size), {.limit = sectionLimit(section.factor)}, field,
      [&](const base::RowsDone& done) {
        if (std::chrono::steady_clock::now() - lastDisplay >= kDisplayInterval) {
          paintDone(done);
          ma[i].canvas().draw(0, 0, picture);
          lastDisplay = std::chrono::steady_clock::now();
        }
        return ui::processMessagesNow() && !gestoppt_;
      },
      kPictureThreads);
  if (complete) {
    base::paintIndices(picture, field, farbpalette_);
  } else {
    paintDone(base::RowsDone(size.height));
  }
  farbindex_[i] = std::move(field);
  ma[i].canvas().draw(0, 0, picture);
  return complete;
}

void MandelbrotSectionsPage::clearSections() {
  for (int i = 0; i < 6; ++i) {
    bilder_[i] = ui::Bitmap(ma[i].bitmap().size(), ui::kWhite);
    farbindex_[i] = {};
    paintSection(i);
  }
}

void MandelbrotSectionsPage::paintSection(int i) { ma[i].canvas().draw(0, 0, bilder_[i]); }

void MandelbrotSectionsPage::PB14P() {
  ui::Canvas& canvas = PB14.canvas();
  canvas.draw(0, 0, overview_);
  const ui::Point p = overviewPixel(zielpunkt_, PB14.bitmap().size());
  canvas.pen = ui::Pen{ui::kBlue};
  canvas.brush = ui::kBlue;
  canvas.ellipse(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
}

void MandelbrotSectionsPage::PB14MD(const ui::MouseEvent& mouse) {
  const ui::Point p = overviewPixel(zielpunkt_, PB14.bitmap().size());
  ziehen_ = std::abs(p.x - mouse.x) < 5 && std::abs(p.y - mouse.y) < 5;
}

void MandelbrotSectionsPage::PB14MM(const ui::MouseEvent& mouse) {
  if (!ziehen_) return;
  zielpunkt_ = overviewPoint(mouse.position(), PB14.bitmap().size());
  showTarget(10);
  PB14.repaint();
}

void MandelbrotSectionsPage::PB14MU(const ui::MouseEvent&) {
  ziehen_ = false;
  PB14.repaint();
}

void MandelbrotSectionsPage::superMousedown(int i, const ui::MouseEvent& mouse) {
  readSections();
  const Section section = sectionOf(i);
  zielpunkt_ = sectionPoint(section, ma[0].bitmap().size(), mouse.position());
  showTarget(12);
  D2C();
}

void MandelbrotSectionsPage::showTarget(int decimals) {
  E51.setText(base::zahlzutext(zielpunkt_.real(), 1, decimals));
  E50.setText(base::zahlzutext(zielpunkt_.imag(), 1, decimals));
}

void MandelbrotSectionsPage::B1C() {
  const bool on = !Timer2.running();
  Timer2.setInterval(on ? 10 : 0);
  B1.setCaption(on ? "Anhalten" : "Farbanimation");
}

void MandelbrotSectionsPage::Timer2Timer() {
  if (++farbphase_ < 0) farbphase_ = 255;
  farbphase_ %= 255;
  for (int i = 0; i < 6; ++i) {
    if (farbindex_[i].width() == 0 || bilder_[i].size() != ma[i].bitmap().size()) continue;
    if (farbindex_[i].width() != bilder_[i].width() || farbindex_[i].height() != bilder_[i].height()) continue;
    base::paintRotated(bilder_[i], farbindex_[i], farbpalette_, farbphase_, true);
    ma[i].canvas().draw(0, 0, bilder_[i]);
  }
}

void MandelbrotSectionsPage::Rx7C() {
  farbpalette_ = fractalPalette(Rx7.value());
  D2C();
}

const base::PageRegistration<MandelbrotSectionsPage> registration(
    {.program = TpForm10::kProgram, .page = 1, .title = "Mandelbrotmengenausschnitte", .helpContext = 243});

}  // namespace topics::science
