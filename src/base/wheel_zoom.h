#pragma once

#include <cmath>

#include "platform/ui/events.h"

namespace base {

/// What one notch of the wheel does to the scale of a picture: a step that can be seen, and five notches make about
/// two and a half times.
inline constexpr double kWheelZoomStep = 1.2;

/// The factor by which the wheel magnifies a picture: above 1 when it is turned forward, away from the user, as in
/// every program that zooms with the wheel.
inline double wheelMagnification(const ui::MouseEvent& event) { return std::pow(kWheelZoomStep, event.wheel); }

}  // namespace base
