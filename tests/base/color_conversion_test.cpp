#include "base/color_conversion.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(ColorConversion, PacksAndUnpacks) {
  EXPECT_EQ(PackRGB(0, 0, 255), 16'711'680);
  EXPECT_EQ(TripleToColor(UnpackRGB(0x123456)), 0x123456);
  EXPECT_EQ(UnpackRGB(-2'147'483'633), TColorTriple{.red = 15});
}

TEST(ColorConversion, FindsHueLightnessAndSaturation) {
  EXPECT_EQ(ColorToHLS({.red = 255}), (THLSValues{0, 128, 256}));
  EXPECT_EQ(ColorToHLS({128, 128, 128}), (THLSValues{0, 128, 0}));
  EXPECT_EQ(ColorToHLS({.blue = 128, .red = 255}).hue, -21);
  EXPECT_EQ(HLSToTriple({17, 200, 0}), (TColorTriple{200, 200, 200}));
  EXPECT_EQ(HLSToTriple({85, 100, 255}), TColorTriple{.green = 200});
  EXPECT_EQ(HLSToTriple({-85, 204, 255}), (TColorTriple{255, 153, 153}));
}

TEST(ColorConversion, FollowsTheSpectrum) {
  const std::pair<double, ui::Color> cases[] = {{379, ui::kBlack}, {380, {97, 0, 97}}, {440, ui::kBlue},
                                                {490, ui::kAqua},  {510, ui::kLime},   {580, ui::kYellow},
                                                {645, ui::kRed},   {780, {97, 0, 0}},  {781, ui::kBlack}};
  for (const auto& [nanometres, color] : cases) EXPECT_EQ(WavelengthToRGB(nanometres), color) << nanometres;
}

}  // namespace
}  // namespace base
