#pragma once

#include <string>
#include <vector>

#include "base/typed_work.h"
#include "platform/ui/grid.h"
#include "topics/algebra/workbench/algebra_page.h"

namespace topics::algebra {

/// The interest of one year on an account whose balance changes on given dates.
class InterestPage : public AlgebraPage {
 public:
  explicit InterestPage(base::PageWindow& window);

 private:
  std::vector<std::string> cells() const;
  void setCells(const std::vector<std::string>& cells);
  /// The dates and balances down to the end of the ledger, as yearInterest reads them. An empty balance counts 0 from
  /// its date on, and its cell says so.
  std::vector<std::string> ledger();
  void D30C();  ///< Computes the interest.
  void D5xC();  ///< Empties the table.
  void load(const platform::Lines& lines);
  platform::Lines protocol() const;

  ui::Panel jzins{*this, ui::dockClient()};
  ui::SidePanel top_{jzins, ui::dockTop()};
  ui::Heading L22x{top_, "Bestimmung des Jahreszins bei veränderlichem Kontostand"};
  ui::Row inputs_{top_};
  ui::Edit E12x{inputs_, "Zinssatz", "", ui::width(80) | ui::name("Zinssatz")};
  ui::Edit E13x{inputs_, "Kapital am 31.12. in €", "", ui::width(100) | ui::name("Kapital")};
  ui::Button D30{inputs_, "Berechnung", [this] { D30C(); }};
  ui::Button S23{inputs_, "Tabelle leeren", [this] { typed_.replace(aG1, [this] { D5xC(); }); }};
  ui::Row result_{top_};
  ui::Label L25x{result_, "Jahreszinsen in €", ui::bold()};
  ui::Label L73{result_, "0", ui::bold() | ui::name("Zinsen")};
  ui::Label L74{top_, "Das Datum muss im Format ##.##. eingegeben werden!"};
  ui::Grid aG1{jzins,
               {.columns = 10, .rows = 15, .fixedColumns = 0, .fixedRows = 1},
               ui::dockClient() | ui::editable() | ui::name("Kontostände")};
  base::TypedWork typed_{window(), {&aG1}};
};

}  // namespace topics::algebra
