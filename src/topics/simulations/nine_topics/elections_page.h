#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "base/typed_work.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/paint_box.h"
#include "topics/simulations/nine_topics/elections.h"

namespace topics::simulations {

/// The result of an election, stored or typed, with the seats by d'Hondt, Hare-Niemeyer, Hagenbach-Bischoff and an
/// automatic method beside the real ones, and a half-circle chart of the shares.
class ElectionsPage : public base::Page {
 public:
  explicit ElectionsPage(base::PageWindow& window);

  const Allocation& allocation() const { return allocation_; }
  const std::vector<ChartSlice>& slices() const { return slices_; }

 private:
  static constexpr int kParties = 13;

  void elektionslistefuellen();
  void CB2C();  ///< Only elections from 1945 on, or all.
  /// A box whose change loads the election anew, in place of the votes the user has typed: it asks first, and "Nein"
  /// turns it back.
  void reloadAfter(ui::CheckBox& box, const ui::Handler& reload);
  void C2C();    ///< Loads the chosen election and computes it.
  void Ds19C();  ///< Computes the shares, the seats and the chart.
  void I1P();
  /// The votes of rows 1 to 13; throws for a party without a whole number of votes.
  std::vector<std::int64_t> readVotes() const;
  void clearResults();
  /// The parties and votes of rows 1 to 13 as they stand.
  std::vector<std::string> tableRows() const;
  /// Drops what belongs to the loaded election and not to a table of the user's: its electorate, its non-voters and
  /// the seats it really gave.
  void forgetLoadedElection();
  void showSeats(int column, const std::vector<std::int64_t>& seats, std::int64_t of);
  void loadFile(const base::Lines& lines);
  base::Lines saveFile() const;
  base::Lines tableText() const;
  std::string partyName(int row) const { return platform::trim(SG1.cell(0, row)); }

  std::vector<std::string> data_;     ///< the list "v002": the catalogue, then one block an election
  std::vector<std::string> colours_;  ///< the list "partei": a name, then its colour code
  std::int64_t wahlberechtigte = 0;
  std::int64_t nichtwaehler = 0;
  std::vector<std::string> loaded_;  ///< tableRows() of the loaded election; empty once the user has changed them
  Allocation allocation_;
  std::vector<ChartSlice> slices_;
  bool computed_ = false;  ///< The chart shows nothing after a refused entry.
  bool settingBack_ = false;

  ui::Panel top_{*this, ui::dockTop()};
  ui::Heading L91{top_, "Ermittlung der Mandatsverteilung nach einer Wahl"};
  ui::Row settings_{top_};
  ui::Edit E39{settings_, "Anzahl der zu vergebenden Mandate", "500", ui::width(80) | ui::takesWholeNumber()};
  ui::SpinEdit tb2{settings_, "% Hürde", {0, 10, 5}, {}, ui::width(70)};
  ui::CheckBox CB2{settings_, "nur Wahlen ab 1945", true, [this] { reloadAfter(CB2, [this] { CB2C(); }); }};
  ui::Row choice_{top_};
  ui::Label L94{choice_, "Wahlergebnis", ui::bold()};
  ui::ComboBox C2{choice_, "", {}, -1, [this] { C2C(); }, ui::sorted() | ui::width(420) | ui::name("Wahl")};
  ui::Button Ds19{choice_, "Berechnung", [this] { Ds19C(); }};
  ui::Panel table_{*this, ui::dockClient()};
  ui::Grid SG1{table_,
               {.columns = 8, .rows = 14, .fixedColumns = 0, .fixedRows = 1},
               ui::editable() | ui::grow() | ui::name("Wahlergebnis")};
  base::TypedWork typed_{window(), {&SG1}};

  ui::Panel bottom_{*this, ui::dockBottom(240)};
  ui::SidePanel results_{bottom_, ui::dockLeft(330) | ui::spacing(2)};
  ui::Label L36{results_, "Gesamtstimmen: -", ui::bold() | ui::name("Gesamtstimmen")};
  ui::Label L30{results_, "Wahlberechtigte: -", ui::name("Wahlberechtigte")};
  ui::Label L32{results_, "Nichtwähler: -", ui::name("Nichtwähler")};
  ui::Label L37{results_, "Stimmen unter Hürde: -", ui::name("Stimmen unter Hürde")};
  ui::CheckBox CB1{results_, "Nichtwähler einrechnen", false, [this] { Ds19C(); }};
  ui::CheckBox CheckBox1{results_, "CDU/CSU verbinden", false, [this] { reloadAfter(CheckBox1, [this] { C2C(); }); }};
  ui::Label note_{results_, "Amtliche Endergebnisse, auf Tausend Stimmen gerundet.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox I1{bottom_, [this] { I1P(); }, ui::dockClient() | ui::name("Diagramm")};
};

}  // namespace topics::simulations
