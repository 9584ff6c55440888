#pragma once

#include <array>
#include <string>

#include "base/confirmed_entry.h"
#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/calendar.h"
#include "platform/ui/controls.h"

namespace topics::simulations {

/// The four biorhythm curves of two persons over a strip of days around a chosen date.
class BiorhythmPage : public base::Page {
 public:
  explicit BiorhythmPage(base::PageWindow& window);

  /// The birthdays that the picture shows: the ones last taken over from the fields.
  const std::array<ui::Date, 2>& birthdays() const { return birthdays_; }

 private:
  void PB3P();
  /// Takes the two birthdays over from the fields, or says which one is no date, also in place of the curves.
  void D20C();
  std::array<ui::Date, 2> typedBirthdays() const;
  void showLivedDays();

  std::array<ui::Date, 2> birthdays_{{{1962, 5, 17}, {1987, 11, 3}}};
  std::string refusal_;  ///< why the last birthdays typed were refused; the picture says it until new ones are taken

  ui::SidePanel P43{*this, ui::dockBottom()};
  ui::Row first_{P43};
  ui::Label L105{first_, "Geburtstag der 1.Person", ui::width(190)};
  ui::Edit E45{first_, "", "17",
               ui::width(44) | ui::name("Tag 1") | ui::takesWholeNumber(1, 31) | ui::messageName("Tag 1")};
  ui::Edit E46{first_, "", "5",
               ui::width(44) | ui::name("Monat 1") | ui::takesWholeNumber(1, 12) | ui::messageName("Monat 1")};
  ui::Edit E47{first_, "", "1962",
               ui::width(64) | ui::name("Jahr 1") | ui::takesWholeNumber(100, 9999) | ui::messageName("Jahr 1")};
  ui::Label L106{first_, "", ui::width(150) | ui::name("Lebenstage 1")};
  ui::DatePicker de1{first_, "Datum", [this] { PB3.invalidate(); }};
  ui::Row second_{P43};
  ui::Label L27{second_, "Geburtstag der 2.Person", ui::width(190)};
  ui::Edit E28{second_, "", "3",
               ui::width(44) | ui::name("Tag 2") | ui::takesWholeNumber(1, 31) | ui::messageName("Tag 2")};
  ui::Edit E29{second_, "", "11",
               ui::width(44) | ui::name("Monat 2") | ui::takesWholeNumber(1, 12) | ui::messageName("Monat 2")};
  ui::Edit E30{second_, "", "1987",
               ui::width(64) | ui::name("Jahr 2") | ui::takesWholeNumber(100, 9999) | ui::messageName("Jahr 2")};
  ui::Label L28{second_, "", ui::width(150) | ui::name("Lebenstage 2")};
  ui::CheckBox CB4{second_, "Allgemeinbefinden", false, [this] { PB3.invalidate(); }};
  ui::Button D20{second_, "Daten übernehmen", [this] { entry_.apply(); }};
  ui::PaintBox PB3{*this, [this] { PB3P(); }, ui::dockClient() | ui::name("Biorhythmus")};
  base::ConfirmedEntry entry_{{&E45, &E46, &E47, &E28, &E29, &E30}, [this] { D20C(); }};
};

}  // namespace topics::simulations
