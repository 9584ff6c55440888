#pragma once

#include <deque>

#include "astro/windows/workbench/moment_input.h"
#include "astro/windows/workbench/place_choice.h"
#include "base/page_window.h"
#include "platform/ui/grid.h"

namespace astro {

/// Seventeen quantities of the planets Mercury to Neptune for one moment.
class PlanetPage : public base::Page {
 public:
  explicit PlanetPage(base::PageWindow& window);

 private:
  void B7C();  ///< Computes the table.
  void clearTable();
  void P10Resize();
  std::vector<std::string> ephemeridentext() const;

  Moment shown_;
  ObserverChoice observer_;

  ui::Panel sky_{*this, ui::dockTop(84)};
  std::deque<ui::Image> portraits_;

  ui::SidePanel P24{*this, ui::dockBottom()};
  MomentInput moment_{P24, MomentInput::Seconds::WhileFollowing, [this] { B7C(); }};
  ui::Button D4{moment_, "Datum übernehmen", [this] { moment_.apply(); }};
  ui::Row results_{P24};
  ui::Label julianDayCaption_{results_, "Julianisches Datum"};
  ui::Heading L50{results_, "", ui::width(140) | ui::name("JD")};
  ui::Label siderealTimeCaption_{results_, "Sternzeit"};
  ui::Heading L55{results_, "", ui::width(100) | ui::name("Ortssternzeit")};
  ui::Label earthCaption_{results_, "Heliozentrische Länge der Erde"};
  ui::Heading L70{results_, ""};
  ui::Row notes_{P24, ui::textColor(ui::theme::kMutedText)};
  ui::Label L51{notes_, "", ui::grow() | ui::name("Beobachtungsort")};
  ui::Label L42{notes_, "Hinweis: Für Ephemeriden einzelner Planeten auf das Planetensymbol klicken!"};

  ui::Grid SG1{*this,
               {.columns = 8, .rows = 18, .fixedColumns = 1},
               ui::dockClient() | ui::borderless() | ui::alignCenter() | ui::name("Planeten")};
};

}  // namespace astro
