#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/tool_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"
#include "topics/tasks/catalogue/catalogue.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {

/// The catalogue of numeric tasks: a task is chosen by name, the catalogue "aktivn" sets up its fields, boxes, radio
/// buttons and description, and "Berechnung" lists its results. A second press, another task, "Beenden" or closing the
/// window stop a run.
class TFnumer : public base::ToolWindow {
 public:
  static constexpr int kProgram = 7;
  static constexpr int kHelpContext = 105;

  TFnumer();
  ~TFnumer() override;

  /// The number of the task shown (`aufgabennummer`).
  int task() const { return task_; }
  bool running() const { return run_ != nullptr; }
  /// Chooses a task by its catalogue name, as the combo box does.
  void chooseTask(const std::string& name);

 private:
  void neuwert();  ///< Sets the window up for the task chosen in the combo box.
  /// Checks the choice that the menu caption names, among those the task shows.
  void checkNamedChoice();
  void applySection(const TaskSection& section);
  void B1C();          ///< "Berechnung": starts a run, or asks the running one to stop.
  bool requestStop();  ///< Whether a run was going on.
  void runTask(const TaskEntry& entry);
  TaskInputs inputs() const;
  void takeBack(const TaskRun& run);  ///< Shows what the run wrote back into fields and boxes.
  bool poll(const TaskRun& run);
  void RB1C();  ///< The column header that some tasks give each radio button.
  void showChoices(int height);
  void S7C();  ///< Two columns a sheet.
  void setListFontSize(int points);

  Catalogue catalogue_;
  int task_ = 0;
  TaskRun* run_ = nullptr;
  bool live_ = false;
  int listFontSize_ = 10;

  base::Command S7{*this, base::Glyph::TwoPages, "2 Seiten je Blatt drucken", [this] { S7C(); }};
  ui::Menu control_{*this, "Steuerung"};
  base::ToolButton S4{toolBar, base::Glyph::Location, "Beobachtungsort einstellen"};
  ui::Label P16{toolBar, "", ui::width(90) | ui::name("Rechenzeit")};  // time of the last run
  void onTaskChosen();

  // The choice of the task and the parameter column.
  // It scrolls where a small window cannot show all radio buttons and the description.
  ui::ScrollBox P9{*this, ui::dockRight(236) | ui::background(ui::theme::kPanel)};
  ui::Column P22{P9, ui::dockTop() | ui::spacing(6) | ui::padding(8)};  // everything above the description
  ui::Label L0{P22, "Aufgabe", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::ComboBox Co1{P22, "", {}, -1, [this] { onTaskChosen(); }, ui::sorted() | ui::name("Aufgabe")};
  ui::Heading L1{P22, "Parameter"};
  ui::Column P25{P22, ui::spacing(3)};
  std::array<std::unique_ptr<ui::Edit>, 5> fields_;
  ui::Row P26{P22, ui::spacing(6)};
  ui::Label pb1{P26, "0 %", ui::width(60) | ui::textColor(ui::theme::kHeading) | ui::name("Fortschritt")};
  ui::DefaultButton D1{P26, "Berechnung", [this] { B1C(); }, ui::grow()};
  ui::Column P23{P22};
  std::array<std::unique_ptr<ui::RadioButton>, 21> choices_;
  ui::Column P20{P22};
  std::array<std::unique_ptr<ui::CheckBox>, 6> checks_;
  ui::Column P15{P22, ui::hidden()};
  ui::Row periodRow_{P15, ui::spacing(6)};
  ui::Label L10{periodRow_, "Periodenlänge"};
  ui::Label L11{periodRow_, ""};
  ui::SpinEdit T1{P15, "", {10000, 50000000, 10000}, {}, ui::name("Periodenlänge")};
  ui::Column P17{P9, ui::dockClient() | ui::hidden() | ui::spacing(4) | ui::padding(8)};
  ui::Heading L7{P17, "Beschreibung", ui::dockTop()};
  ui::Memo Me2{P17, ui::dockClient() | ui::readOnly() | ui::borderless() | ui::name("Beschreibung")};

  // The results.
  ui::Panel P10{*this, ui::dockClient() | ui::background(ui::theme::kWindow) | ui::padding(8)};
  ui::Row P11{P10, ui::dockTop() | ui::spacing(4)};
  ui::Label L8{P11, "", ui::grow() | ui::noWrap() | ui::name("Spaltenkopf")};
  base::ToolButton S3{P11, base::Glyph::FontLarger, "Schriftgröße vergrößern",
                      [this] { setListFontSize(listFontSize_ + 1); }};
  base::ToolButton S6{P11, base::Glyph::FontSmaller, "Schriftgröße verkleinern",
                      [this] { setListFontSize(listFontSize_ - 1); }};
  ui::ListBox LB2{P10, ui::dockClient() | ui::borderless() | ui::name("Ergebnisse")};
};

}  // namespace topics::tasks
