#pragma once

#include <string_view>

#include "astro/earth/places.h"
#include "astro/positional/time_scales.h"
#include "platform/text.h"

/// What the data sheets say. `clockTime` is on the place's clock, whose zone includes the hour of summer time; a tab
/// stands between a caption and its value.
namespace astro {

platform::Lines planetentext(std::string_view planet, TDateTime clockTime, const Place& place);
platform::Lines moonSheetText(TDateTime clockTime, const Place& place);
platform::Lines sunSheetText(TDateTime clockTime, const Place& place);

/// The planet's section of the text list "planinfo"; empty if it has none.
platform::Lines planetDescription(std::string_view planet);

}  // namespace astro
