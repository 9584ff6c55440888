#pragma once

#include "astro/earth/places.h"
#include "astro/windows/distances/turn_control.h"
#include "base/page_window.h"
#include "base/tool_window.h"

namespace astro {

/// The great circle and the rhumb line between two places, which a turning globe shows.
class DistancePage : public base::Page {
 public:
  explicit DistancePage(base::PageWindow& window);

 private:
  /// One end of the journey: a list of the places, and the data of the chosen one.
  class End : public ui::Column {
   public:
    End(ui::Container& parent, std::string_view caption, const PlaceList& places, int index, ui::Handler onChoose);
    /// The observer, if there is no place to choose.
    Place place() const { return list_.index() >= 0 ? places_[list_.index()] : observer(); }
    void showData();

   private:
    const PlaceList& places_;
    ui::ListBox list_;
    ui::Table data_{*this, 3, ui::spacing(2)};
    ui::Label latitudeCaption_{data_, "Breite", ui::textColor(ui::theme::kMutedText) | ui::width(110)};
    ui::Label longitudeCaption_{data_, "Länge", ui::textColor(ui::theme::kMutedText) | ui::width(110)};
    ui::Label zoneCaption_{data_, "Zeitzone", ui::textColor(ui::theme::kMutedText)};
    ui::Label latitude_{data_};
    ui::Label longitude_{data_};
    ui::Label zone_{data_};
  };

  void entfernungenberechnen();
  void PaintBox2Paintx(ui::Canvas& canvas) const;

  PlaceList places_ = PlaceList::load();

  ui::SidePanel side_{*this, ui::dockLeft(320)};
  End start_{side_, "Ausgangsort", places_, 0, [this] { entfernungenberechnen(); }};
  End target_{side_, "Zielort", places_, 1, [this] { entfernungenberechnen(); }};
  ui::Separator aboveResults_{side_};
  ui::Table results_{side_, 2};
  ui::Label orthodromeCaption_{results_, "Orthodrome (Großkreis)", ui::grow()};
  ui::Heading L19{results_, "", ui::name("Orthodrome") | ui::alignRight()};
  ui::Label loxodromeCaption_{results_, "Loxodrome (Kursgleiche)"};
  ui::Heading L20{results_, "", ui::name("Loxodrome") | ui::alignRight()};
  ui::Label courseCaption_{results_, "Kurswinkel der Loxodrome"};
  ui::Heading L21{results_, "", ui::name("Kurswinkel") | ui::alignRight()};

  ui::SidePanel bar_{*this, ui::dockBottom()};
  ui::Row barRow_{bar_, ui::spacing(20)};
  TurnControl Rx1{barRow_, 0.2, 25, [this] { PB2.invalidate(); }};
  ui::CheckBox C3{barRow_, "entgegengesetzte Richtung", false, [this] { Rx1.setReversed(C3.checked()); }};
  ui::PaintBox PB2{*this, [this] { PaintBox2Paintx(PB2.canvas()); }, ui::dockClient() | ui::smooth()};
};

}  // namespace astro
