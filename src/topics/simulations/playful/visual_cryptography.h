#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"

namespace topics::simulations {

/// Two shares of a secret picture: each pixel of the secret becomes a block of 2 x 2 pixels, two of them black on
/// the diagonal or on the other diagonal. Where the secret is black, the second share has the other block than the
/// first, so that the two laid on top of each other are black; elsewhere it has the same, which shows half black.
inline constexpr int kShareWidth = 400;
inline constexpr int kShareHeight = 200;
inline constexpr int kSecretWidth = kShareWidth / 2;
inline constexpr int kSecretHeight = kShareHeight / 2;

/// A first share: blocks of either kind at random.
ui::Bitmap randomShare(platform::Random& random);
/// The secret picture of a text: its lines one below the other from (5, 5), each `font.size` + 6 pixels lower, every
/// pixel black or white.
ui::Bitmap secretPicture(const std::vector<std::string>& lines, const ui::Font& font);
/// The lines as a memo as wide as the secret picture breaks the text.
std::vector<std::string> secretLines(const std::string& text, const ui::Font& font);
/// The second share for the secret: the first share with the blocks under the secret's black pixels turned over, away
/// from its edges of three pixels at the left and the top.
ui::Bitmap secondShare(const ui::Bitmap& first, const ui::Bitmap& secret);
/// The two shares laid on top of each other: a pixel is black where either is.
ui::Bitmap overlay(const ui::Bitmap& first, const ui::Bitmap& second);

}  // namespace topics::simulations
