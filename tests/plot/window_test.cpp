#include "platform/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "platform/ui/printer.h"
#include "plot/window/plot_window.h"
#include "plot_test.h"

namespace plot {
namespace {

using terms::termspeicher;
using testing::Contains;
using testing::Not;

constexpr char kView[] = "Zeichenfläche";
constexpr ui::MouseOptions kShift{.shift = true};
constexpr ui::MouseOptions kRight{.button = ui::MouseButton::Right};

class Window : public PlotTest {
 protected:
  Window() {
    write("#F| |#F|P*SIN(X)");
    termspeicher.P = 1;
    driver_.open<TFGraph>();
  }

  /// The pixel at these shares of the picture's width and height.
  ui::Point at(double x, double y) const {
    const ui::Size size = driver_.info(kView).size;
    return ui::toPoint({size.width * x, size.height * y});
  }

  static void expectInterval(const Interval& expected) {
    constexpr double kPixel = 0.02;
    EXPECT_NEAR(zeichenbereich.xmin, expected.xmin, kPixel);
    EXPECT_NEAR(zeichenbereich.xmax, expected.xmax, kPixel);
    EXPECT_NEAR(zeichenbereich.ymin, expected.ymin, kPixel);
    EXPECT_NEAR(zeichenbereich.ymax, expected.ymax, kPixel);
  }

  ui::Driver driver_;
};

TEST_F(Window, ButtonsAndFieldsSetTheInterval) {
  driver_.click("Ausschnitt nach rechts");
  driver_.click("Darstellungsintervall verkleinern");
  expectInterval({-2, 6, -3.2, 3.2});
  driver_.key("Space");
  EXPECT_EQ(zeichenbereich.xmax, 6);
  EXPECT_NEAR(zeichenbereich.sx, zeichenbereich.sy, 0.1);

  driver_.set("Darstellungsbereich", 1);
  driver_.set("x von", "-500");
  driver_.set("x bis", "abc");
  driver_.set("y von", "2*PI");
  driver_.set("y bis", "1");
  driver_.set("xE", "0.05");
  driver_.set("automat. Einheiten", 0);
  driver_.click("Zeichnen");
  EXPECT_EQ(driver_.message(), "„abc“ ist für x bis keine Zahl.");
  driver_.click("OK");
  expectInterval({-6, 6, -5.64, 5.64});

  driver_.set("x bis", "0");
  driver_.click("Zeichnen");
  expectInterval({-200, 0, 6.28, 7.28});
  EXPECT_EQ(driver_.text("x von"), "-200") << "the field shows the bound used";
  EXPECT_EQ(driver_.text("y bis"), "7.283185307179586");
  EXPECT_EQ(driver_.text("y von"), "2*PI") << "a bound used as typed stays as typed";
  EXPECT_EQ(driver_.text("xE"), "0.1");

  // A lower bound beyond the limit comes down with the upper one, to the last unit within it.
  driver_.set("x von", "1e308");
  driver_.set("y von", "300");
  driver_.set("y bis", "-1e308");
  driver_.click("Zeichnen");
  expectInterval({199, 200, 199, 200});
  EXPECT_EQ(driver_.text("x von"), "199");
  EXPECT_EQ(driver_.text("x bis"), "200");

  // A unit beyond 1000 leaves no tick but the origin's: it is refused, and none of the doubles' end is kept.
  driver_.set("yE", "1e308");
  driver_.click("Zeichnen");
  EXPECT_EQ(driver_.message(), "Einheit yE: erlaubt sind Werte bis 1000.");
  driver_.click("OK");
  EXPECT_EQ(options.einheity, 1);
}

TEST_F(Window, MousePansAndZoomsAndTheWheelZoomsInAboutThePointUnderIt) {
  driver_.drag(kView, at(0.5, 0.5), at(0.7, 0.75));
  expectInterval({-7, 3, -2, 6});
  driver_.drag(kView, at(0.9, 0.5), at(0.5, 0.75), kShift);
  expectInterval({-2, 2, 0, 2});
  driver_.drag(kView, {300, 300}, {310, 400}, kShift);
  expectInterval({-2, 2, 0, 2});
  driver_.doubleClick(kView, at(0.25, 0.5));
  expectInterval({-1, 3, -1, 1});
  driver_.mouse(kView, at(1, 0.5) - ui::Point{10, 0}, kShift);
  expectInterval({-1.4, 3.4, -1, 1});
  // Forward zooms in. The point a quarter of the way across is x = -0.2, y = 0; it keeps its place while the spans
  // shrink by 1.2.
  driver_.wheel(kView, at(0.25, 0.5), 1);
  expectInterval({-1.2, 2.8, -1 / 1.2, 1 / 1.2});
  driver_.wheel(kView, at(0.25, 0.5), -1);
  expectInterval({-1.4, 3.4, -1, 1});
}

TEST_F(Window, ZoomingEndsWithAMessage) {
  zeichenbereich.interval() = {0, 0.05, 0, 0.05};
  driver_.drag(kView, {300, 300}, {312, 500}, kShift);
  EXPECT_NEAR(zeichenbereich.weltbreite(), 0.01, 1e-12);
  EXPECT_FALSE(driver_.message().empty());
}

TEST_F(Window, MouseMovesCaptionsReadsPointsAndHatches) {
  driver_.drag(kView, {10, 10}, {200, 120});
  EXPECT_EQ(captions.place(2), (ui::Point{200, 120}));
  expectInterval({});
  driver_.mouse(kView, at(0.7, 0.25), kRight);
  EXPECT_THAT(driver_.items(kView), Contains(testing::MatchesRegex(R"((2|1\.99|2\.01) \| (2|1\.99|2\.01))")));

  driver_.mouse(kView, at(0.65, 0.45), {.button = ui::MouseButton::Right, .shift = true});
  const ui::Bitmap& picture = static_cast<ui::PaintBox*>(driver_.info(kView).control)->bitmap();
  EXPECT_THAT(picture.row(at(0, 0.45).y), Contains(ui::kYellow));
  EXPECT_THAT(picture.row(at(0, 0.3).y), Not(Contains(ui::kYellow)));
}

TEST_F(Window, ParameterFollowsAnimationKeysFieldAndMouse) {
  driver_.key("F2");
  driver_.tick(10);
  EXPECT_NEAR(termspeicher.P, 0.9, 1e-9);
  driver_.key("Left");
  driver_.tick(5);
  driver_.key("F2");
  driver_.key("Up");
  EXPECT_NEAR(termspeicher.P, 0.96, 1e-9);
  EXPECT_FALSE(driver_.hasRunningTimer());

  driver_.set("Parametersteuerung", 1);
  // Each keystroke is read: what is no number yet is named below the fields and leaves P as it is.
  for (const auto& [typed, refusal] : {std::pair{"abc", "„abc“ ist für p keine Zahl."},
                                       {"1/0", "„1/0“ ist für p keine Zahl."},
                                       {"1e308", "p: erlaubt sind Werte von -10^6 bis 10^6."}}) {
    driver_.set("p =", typed);
    EXPECT_NEAR(termspeicher.P, 0.96, 1e-9);
    EXPECT_EQ(driver_.text("Parameterfehler"), refusal);
  }
  driver_.set("p =", "1/4");
  EXPECT_FALSE(driver_.has("Parameterfehler"));
  driver_.click("Freie Parameteränderung durch Mausbewegung zu- und abschalten");
  driver_.drag(kView, {300, 300}, {340, 280});
  EXPECT_NEAR(termspeicher.Q, -1, 1e-9);
  EXPECT_EQ(driver_.text("p ="), "2.25");
}

TEST_F(Window, OptionsOutliveTheWindow) {
  driver_.set("weitere Optionen", 1);
  driver_.set("logarithm. y-Achse", 1);
  driver_.set("Nummern", 1);
  driver_.key("Esc");
  driver_.open<TFGraph>();
  EXPECT_THAT(driver_.items(kView), testing::IsSupersetOf({"ln y", "[1] Y = P*SIN(X)"}));
  driver_.set("weitere Optionen", 0);
  EXPECT_EQ(base::achsenmodus, 0);
}

TEST_F(Window, SavesAndPrintsThePicture) {
  const platform::TemporaryFolder folder;
  driver_.answerFileDialog(folder.path("graph.png"));
  driver_.menu("Speichern");
  EXPECT_EQ(ui::loadImage(folder.path("graph.png")).size(), driver_.info(kView).size);

  const std::size_t printed = ui::printer::printedFiles().size();
  driver_.menu("Senkrecht drucken");
  driver_.menu("1 Einheit = 1 Zentimeter Ausdruck");
  EXPECT_EQ(ui::printer::printedFiles().size(), printed + 2);
}

}  // namespace
}  // namespace plot
