#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "platform/ui/paint_box.h"
#include "support/override.h"
#include "topics/analysis/workbench/phasors.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using support::Override;

constexpr double kDegree = std::numbers::pi / 180;

TEST(Phasors, AddAsVectors) {
  const struct {
    double a1, a2, phi;
    double sum, sumPhase, difference, differencePhase;  // phases in degrees
  } cases[] = {
      {1, 1.5, 0, 2.5, 0, 0.5, -180},                 // in phase: the amplitudes add; 1 - 1.5 = -0.5, a half turn
      {2, 2, 180, 0, 90, 4, 0},                       // opposite: the sum vanishes (its phase is of no account)
      {3, 4, 90, 5, 53.130102354, 5, -53.130102354},  // 3-4-5
  };
  for (const auto& c : cases) {
    const PhasorResults r = addPhasors(c.a1, c.a2, c.phi * kDegree);
    EXPECT_NEAR(r.sum.amplitude, c.sum, 1e-9);
    if (c.sum > 0) {
      EXPECT_NEAR(r.sum.phase / kDegree, c.sumPhase, 1e-6);
    }
    EXPECT_NEAR(r.difference.amplitude, c.difference, 1e-9);
    EXPECT_NEAR(r.difference.phase / kDegree, c.differencePhase, 1e-6);
    // The sum's formula holds at every angle.
    for (const double t : {0.3, 1.7, 4.0}) {
      EXPECT_NEAR(c.a1 * std::sin(t) + c.a2 * std::sin(t + c.phi * kDegree),
                  r.sum.amplitude * std::sin(t + r.sum.phase), 1e-9);
      EXPECT_NEAR(c.a1 * std::sin(t) - c.a2 * std::sin(t + c.phi * kDegree),
                  r.difference.amplitude * std::sin(t + r.difference.phase), 1e-9);
    }
  }
}

class PhasorPage : public testing::Test {
 protected:
  PhasorPage() {
    const Override<int> preselection(base::seitenwahl, 9);
    driver.open<Tfphase>();
  }

  Override<bool> comma{base::dezimalkomma, false};
  ui::Driver driver;
};

TEST_F(PhasorPage, ShowsTheSumAndTheDifference) {
  EXPECT_EQ(driver.text("Amplitude der Summe"), "2.32");
  EXPECT_EQ(driver.text("Phase der Summe"), "27.24°");
  driver.set("Phase in °", "0");
  EXPECT_EQ(driver.text("Amplitude der Summe"), "2.5");
  EXPECT_EQ(driver.text("Phase der Summe"), "0°");
  EXPECT_EQ(driver.text("Amplitude der Differenz"), "0.5");
  driver.set("Phase in °", "180");
  driver.set("Amplitude", "1.5");  // the first, A1, now equal to A2
  EXPECT_EQ(driver.text("Amplitude der Summe"), "0");
}

TEST_F(PhasorPage, ThePictureHoldsEveryPhasorItDraws) {
  std::vector<int> amplitudes;  // the spin edits of A1 and A2, both captioned "Amplitude"
  ui::PaintBox* box = nullptr;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.caption == "Amplitude" && control.editable) amplitudes.push_back(control.number);
    if (control.caption == "Zeigerdiagramm" && control.kind == ui::ControlKind::PaintBox)
      box = static_cast<ui::PaintBox*>(control.control);
  }
  ASSERT_EQ(amplitudes.size(), 2U);
  ASSERT_NE(box, nullptr);
  const ui::Color kGreen{0, 255, 0}, kSilver{192, 192, 192}, kBlue{0, 0, 255}, kRed{255, 0, 0};
  const struct {
    const char *a1, *a2, *phase;
  } cases[] = {{"1.5", "2", "45"}, {"1", "1.5", "0"}, {"3", "3", "0"}, {"3", "0.1", "180"}};
  for (const ui::Size window : {ui::Size{1024, 768}, ui::Size{760, 520}}) {
    driver.resize(window);
    driver.set("Differenzfunktion anzeigen", "1");
    for (const auto& c : cases) {
      driver.set("Phase in °", c.phase);
      driver.set(amplitudes[0], c.a1);
      driver.set(amplitudes[1], c.a2);
      for (int t = 0; t < 360; t += 15) {
        driver.set("Winkel in °", std::to_string(t));
        ui::Canvas& canvas = box->canvas();
        const int w = canvas.width(), h = canvas.height();
        for (int x = 0; x < w; ++x) {
          for (const int y : {0, h - 1}) {
            const ui::Color p = canvas.pixel(x, y);
            EXPECT_TRUE(p != kGreen && p != kSilver && p != kBlue && p != kRed) << c.a1 << " " << t << " at " << x;
          }
        }
        for (int y = 0; y < h; ++y) {
          const ui::Color p = canvas.pixel(0, y);
          EXPECT_TRUE(p != kGreen && p != kSilver && p != kBlue && p != kRed) << c.a1 << " " << t << " at " << y;
        }
      }
    }
  }
}

TEST_F(PhasorPage, TurnsUpTo720AndStartsAgain) {
  driver.set("Winkel in °", "719");
  driver.click("Simulation");
  driver.tick();
  EXPECT_EQ(driver.text("Winkel in °"), "720");
  driver.tick();
  EXPECT_EQ(driver.text("Winkel in °"), "0");
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace topics::analysis
