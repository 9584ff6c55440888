#include "topics/recreation/recreations/cipher_discs_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/dialogs.h"
#include "base/glyphs.h"
#include "base/list_loaders.h"
#include "base/output.h"
#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr double kPi = std::numbers::pi;
const ui::Color kOuterDisc{200, 255, 255};
const ui::Color kInnerDisc{255, 255, 200};
const ui::Color kLineColor{128, 0, 0};
constexpr int kAlbertiHelp = 738, kCaesarHelp = 747;

}  // namespace

CipherDiscsPage::CipherDiscsPage(base::PageWindow& window, bool caesar) : Page(window) {
  window.setOutput(base::vectorOutput(PB11, [this](ui::Canvas& canvas) { pb11paintwmf(canvas); }));
  for (auto [button, glyph] : {std::pair{&S4, base::Glyph::Example},
                               {&S5, base::Glyph::Delete},
                               {&S33, base::Glyph::LoadData},
                               {&S32, base::Glyph::SaveData},
                               {&S8, base::Glyph::Delete},
                               {&S9, base::Glyph::LoadData},
                               {&S11, base::Glyph::SaveData}}) {
    button->setGlyph(base::glyphBitmap(glyph));
  }
  PB11.onMouseDown = [this](const ui::MouseEvent& event) { PB11MD(event); };
  PB11.onMouseMove = [this](const ui::MouseEvent& event) { PB11MM(event); };
  PB11.onMouseUp = [this](const ui::MouseEvent& event) { PB11MU(event); };
  Memo3.onChange = [this] { textChanged(); };
  (caesar ? R3 : R4).setChecked(true);
  s4xc();
  R3Click();
  // Caesar's own shift of three letters, to begin with.
  if (caesar) {
    alpha_ = -3 * 2 * kPi / caesarDisc().size();
    textChanged();
  }
  typed_.keepAll();
}

void CipherDiscsPage::s4xc() { base::textlisteinmemo(Memo3, "wendburg"); }

void CipherDiscsPage::R3Click() {
  window().setHelpContext(R4.checked() ? kAlbertiHelp : kCaesarHelp);
  CB13.setVisible(R4.checked());
  alpha_ = beta_ = 0;
  drag_ = Drag::None;
  textChanged();
}

void CipherDiscsPage::textChanged() {
  showShift();
  if (CB6.checked()) D9C();
  PB11.invalidate();
}

int CipherDiscsPage::showShift() {
  const int k = discSteps(disc(), alpha_, beta_);
  L76.setCaption("Verschiebung " + std::to_string(disc().size() - k));
  return k;
}

// Enciphered as it is typed, the cipher text follows the plain text and holds nothing of its own.
void CipherDiscsPage::D9C() {
  Memo4.setText(encipher(disc(), showShift(), polyalphabetic(), Memo3.text()));
  typed_.keep(Memo4);
}

void CipherDiscsPage::D12C() {
  CB6.setChecked(false);
  const std::string plain = decipher(disc(), showShift(), polyalphabetic(), Memo4.text());
  Memo3.setText(plain);
}

void CipherDiscsPage::loadInto(ui::Memo& memo) {
  typed_.replace(memo, [&memo] {
    if (const std::optional<platform::Lines> lines = base::loadText()) memo.setLines(*lines);
  });
}

void CipherDiscsPage::saveFrom(const ui::Memo& memo) {
  if (!base::datenspeicherndialog()) return;
  platform::writeReadableText(base::dateiname, memo.lines());
  typed_.keep(memo);
}

void CipherDiscsPage::pb11paintwmf(ui::Canvas& canvas) const {
  const int h = canvas.height(), w = canvas.width();
  const int outer = (h - 60) / 2, inner = (h - 60) / 3, band = (outer - inner) / 2;
  const double cx = w / 2, cy = h / 2;
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.bold = true;
  canvas.pen = {{0, 0, 255}, 2};
  canvas.brush = ui::Brush(kOuterDisc);
  canvas.ellipse(cx - outer, cy - outer, cx + outer + 1, cy + outer + 1);
  canvas.brush = ui::Brush(kInnerDisc);
  canvas.ellipse(cx - inner, cy - inner, cx + inner + 1, cy + inner + 1);
  const int centre = 2 * inner - outer;
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.ellipse(cx - centre, cy - centre, cx + centre + 1, cy + centre + 1);
  canvas.pen = {kLineColor, 1};
  canvas.brush = ui::Brush({255, 200, 255});
  canvas.ellipse(cx - 20, cy - 20, cx + 21, cy + 21);
  canvas.brush = ui::Brush::clear();
  const bool caesar = R3.checked();
  const double scale = std::clamp(outer / 300.0, 0.3, 1.0);  // the letters shrink with a small disc
  canvas.font.size = (caesar ? 28 : 30) * scale;
  drawRing(canvas, disc().outer, alpha_, inner, outer, inner + band, kPi / (2 * disc().size()));
  canvas.font.size = (caesar ? 26 : 28) * scale;
  drawRing(canvas, disc().inner, beta_, inner, centre, inner - band / 5.0, kPi / (4 * disc().size()));
}

void CipherDiscsPage::drawRing(ui::Canvas& canvas, std::string_view symbols, double angle, double from, double to,
                               double at, double offset) const {
  const double cx = canvas.width() / 2, cy = canvas.height() / 2;
  const auto point = [&](double theta, double rho) {
    return ui::Vec2(std::nearbyint(cx + rho * std::sin(theta)), std::nearbyint(cy - rho * std::cos(theta)));
  };
  const int n = static_cast<int>(symbols.size());
  for (int i = 0; i < n; ++i) {
    const double theta = angle + 2 * kPi * i / n;
    canvas.line(point(theta, from), point(theta, to));
    const double phi = theta + offset;
    canvas.font.angle = 360 - phi * 180 / kPi;
    canvas.textOut(point(phi, at), std::string(1, symbols[i]));
  }
  canvas.font.angle = 0;
}

void CipherDiscsPage::PB11MD(const ui::MouseEvent& event) {
  const ui::Color colour = PB11.canvas().pixel(event.x, event.y);
  drag_ = colour.rgb() == kOuterDisc.rgb() ? Drag::Outer : colour.rgb() == kInnerDisc.rgb() ? Drag::Inner : Drag::None;
  lastAngle_ = std::atan2(event.y - PB11.height() / 2.0, event.x - PB11.width() / 2.0);
}

void CipherDiscsPage::PB11MM(const ui::MouseEvent& event) {
  const std::uint32_t colour = PB11.canvas().pixel(event.x, event.y).rgb();
  PB11.setCursor(colour == kOuterDisc.rgb() || colour == kInnerDisc.rgb() ? ui::Cursor::Hand : ui::Cursor::Default);
  if (drag_ == Drag::None) return;
  turnTo(event);
  PB11.invalidate();
}

void CipherDiscsPage::turnTo(const ui::MouseEvent& event) {
  const double a = std::atan2(event.y - PB11.height() / 2.0, event.x - PB11.width() / 2.0);
  (drag_ == Drag::Outer ? alpha_ : beta_) += a - lastAngle_;
  lastAngle_ = a;
}

void CipherDiscsPage::PB11MU(const ui::MouseEvent& event) {
  if (drag_ == Drag::None) return;
  turnTo(event);
  double& angle = drag_ == Drag::Outer ? alpha_ : beta_;
  angle = snappedAngle(disc(), angle);
  drag_ = Drag::None;
  textChanged();
}

const base::PageRegistration<CipherDiscsPage> alberti(
    {.program = Taform1::kProgram, .page = 11, .title = "Cäsar-Verfahren und Alberti-Kodierung", .helpContext = 738},
    false);
const base::PageRegistration<CipherDiscsPage> caesar(
    {.program = Taform1::kProgram, .page = 13, .title = "Cäsar-Verfahren und Alberti-Kodierung", .helpContext = 747},
    true);

}  // namespace topics::recreation
