#pragma once

#include <optional>

#include "astro/earth/geo_point.h"
#include "astro/positional/sky_coordinates.h"
#include "platform/ui/controls.h"

namespace astro {

/// Gauss's problem of two altitudes: where on the Earth two stars stand as high as they were measured.
class PositionFixPanel : public ui::Panel {
 public:
  /// `greenwichSiderealTime` gives its hours at the moment of the measurement, `julianDay` that moment, for which the
  /// stars' places are taken.
  PositionFixPanel(ui::Container& parent, std::function<double()> greenwichSiderealTime,
                   std::function<double()> julianDay, const ui::Options& options);

  void D10C();  ///< Solves the problem.

 private:
  /// A list of the stars, the place of the chosen one and an edit for its altitude.
  class StarChoice : public ui::Column {
   public:
    StarChoice(ui::Container& parent, int number, std::string_view star, std::string_view altitude,
               const std::function<double()>& julianDay);
    /// Throws `platform::ConversionError` for an altitude that is no number.
    Sighting sighting() const;
    /// Shows the chosen star's place of the date.
    void showPlace();

   private:
    const std::function<double()>& julianDay_;
    SkyPoint star_;
    ui::ListBox list_;
    ui::Label rightAscension_{*this};
    ui::Label declination_{*this};
    ui::Edit altitude_;
  };

  /// The found place, or "-" while there is none, and what is said of the sidereal time.
  void showPosition(const std::string& siderealTime);
  void globusmitort();

  std::function<double()> greenwichSiderealTime_;
  std::function<double()> julianDay_;
  std::optional<GeoPoint> position_;

  ui::PaintBox PB5{*this, [this] { globusmitort(); }, ui::dockRight(310) | ui::smooth() | ui::name("Globus")};
  ui::Heading heading_{*this, "Gaußsches Zwei-Höhen-Problem"};
  ui::Table columns_{*this, 3, ui::grow() | ui::spacing(16)};
  StarChoice first_{columns_, 1, "Beteigeuze", "44", julianDay_};
  StarChoice second_{columns_, 2, "Rigel", "30", julianDay_};
  ui::Column solution_{columns_, ui::grow()};
  ui::Spacer aboveSolution_{solution_, 14};
  ui::CheckBox CB7{solution_, "westliche Halbkugel"};
  ui::Button D10{solution_, "Auswertung", [this] { D10C(); }};
  ui::Column results_{solution_, ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::Label L66{results_, "-", ui::name("Breite")};
  ui::Label L69{results_, "-", ui::name("Länge")};
  ui::Label L68{results_, "-"};  ///< sidereal time
};

}  // namespace astro
