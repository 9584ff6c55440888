#pragma once

#include <deque>

#include "astro/windows/workbench/moment_input.h"
#include "astro/windows/workbench/place_choice.h"
#include "astro/windows/workbench/position_fix.h"
#include "base/page_window.h"

namespace astro {

/// A place on the sky in five coordinate systems, and below it the position fix from two altitudes.
class CoordinatePage : public base::Page {
 public:
  explicit CoordinatePage(base::PageWindow& window);

 private:
  /// The radio button and the two edits of one system.
  class SystemFields {
   public:
    SystemFields(ui::Container& parent, SkySystem system);
    /// Throws `platform::ConversionError` for an edit that holds no angle.
    SkyPoint read() const;
    void write(SkyPoint point);
    void clear();

    const SkySystem system;
    ui::RadioButton chosen;

   private:
    ui::Label longitudeCaption_;
    ui::Edit longitude_;
    ui::Label latitudeCaption_;
    ui::Edit latitude_;
  };

  void D8C();   ///< Shows the times and transforms from the chosen system.
  void LB4C();  ///< Enters the chosen object's right ascension and declination.
  void D9C();   ///< Opens the star map there.
  void momentChanged();
  /// In hours, at a longitude.
  double siderealTime(double longitude) const;
  /// Of the moment that the fields give, on the observer's clock.
  double julianDay() const;
  SystemFields& equatorial() { return systems_[static_cast<std::size_t>(SkySystem::Equatorial)]; }

  ObserverChoice observer_;

  ui::SidePanel P26{*this, ui::dockTop()};
  MomentInput moment_{P26, MomentInput::Seconds::Always, [this] { momentChanged(); }};
  ui::Row times_{P26};
  ui::Heading L15{times_, "", ui::width(270)};  ///< Julian date
  ui::Heading L14{times_, "", ui::width(150)};  ///< sidereal time
  ui::Label L16{times_, "", ui::grow() | ui::textColor(ui::theme::kMutedText)};
  ui::DefaultButton D8{times_, "Berechnung", [this] { D8C(); }};
  ui::Button D9{times_, "Sternkarte", [this] { D9C(); }};

  ui::Panel P15{*this, ui::dockTop(240)};
  ui::Panel objects_{P15, ui::dockRight(200)};
  /// Every object's place is one for the equator and the equinox of the date.
  ui::ListBox LB4{objects_, "Objekte (Örter zum Datum)", {}, [this] { LB4C(); }, ui::name("Objekte")};
  ui::Heading L25{P15, "Transformation astronomischer Koordinaten"};
  ui::Table systemTable_{P15, 5, ui::spacing(10)};
  std::deque<SystemFields> systems_;

  ui::Separator aboveFix_{*this, ui::dockTop()};
  PositionFixPanel P16{*this, [this] { return siderealTime(0); }, [this] { return julianDay(); }, ui::dockClient()};
};

}  // namespace astro
