#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/calendar.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/tree_view.h"

/// One of every control. `changes` counts their change events.
struct SampleForm : ui::Form {
  SampleForm() : Form("Musterfenster", {1040, 720}) {
    file.add("Speichern", changed, "Ctrl+S");
    file.add("Gitter", changed).setChecked(true);
    file.addSeparator();
    file.add(
        "Beenden", [this] { close(); }, "Esc");
    tools.setCaption("Alle Steuerelemente");
    pin.setToggle();
    radius.setValueText("40 mm");
    progress.setValue(60);
    results.setHeader("Planet\tBahnradius\tMonde");
    results.setItems({"Merkur\t0,387 AE\t0", "Venus\t0,723 AE\t0", "Erde\t1,000 AE\t1", "Mars\t1,524 AE\t2"});
    objects.setChecked(0, true);
    tree.setOutline({"Analysis", " Folgen", "  Grenzwerte", " Reihen", "Geometrie"});
    tree.expandAll();
    grid.setRow(0, {"Punkt", "x", "y"});
    grid.setRow(1, {"A", "1,5", "2"});
    grid.setRow(2, {"B", "-3", "0,25"});
    grid.setCellStyle(1, 1, {.background = ui::kCream});
    article.append("Satz des Thales\n", {.size = 11, .color = ui::kNavy, .bold = true});
    article.append("Jeder Winkel im Halbkreis ist ein rechter.", {.size = 9});
  }

  void paint() {
    ui::Canvas& canvas = picture.canvas();
    canvas.brush = ui::theme::kSelection;
    canvas.circle(canvas.bounds().center(), radius.value());
    canvas.textOut(canvas.bounds().center(), "Kreis", ui::Anchor::Center);
  }

  int changes = 0;
  ui::Handler changed = [this] { ++changes; };

  ui::Menu file{*this, "Datei"};
  ui::MenuItem help{*this, "?", changed, "F1"};
  ui::ToolBar tools{*this};
  ui::SpeedButton print{tools, "Drucken", changed};
  ui::Separator divider{tools};
  ui::SpeedButton pin{tools, "Gitter", changed};

  ui::SidePanel side{*this, ui::dockLeft(230)};
  ui::Heading heading{side, "Eingaben"};
  ui::Edit term{side, "f(x) =", "sin(x)", changed, ui::upperCase()};
  ui::SpinEdit count{side, "Anzahl", {1, 50, 10}, changed};
  ui::RealSpinEdit step{side, "Schritt", {0, 1, 0.25, 0.05, 2}, changed};
  ui::ComboBox solid{side, "Körper", {"Würfel", "Quader", "Pyramide"}, 0, changed};
  ui::DatePicker date{side, "Datum", changed};
  ui::TrackBar radius{side, "Radius", {10, 100, 40}, changed};
  ui::CheckBox axes{side, "Achsen", true, changed};
  ui::CheckBox locked{side, "Gesperrt", false, changed, ui::disabled()};
  ui::RadioGroup unit{side, "Winkelmaß", {"Grad", "Bogenmaß"}, 0, changed};
  ui::GroupBox group{side, "Darstellung"};
  ui::RadioButton lines{group, "Linien", true, changed};
  ui::RadioButton dots{group, "Punkte", false, changed};
  ui::Row colorRow{group};
  ui::ColorButton color{colorRow, "Farbe", ui::kRed, changed};
  ui::SpinButton nudge{colorRow, [this](int direction) { changes += direction; }};
  ui::Label note{side, "Ein längerer Hinweis bricht am Rand der Spalte um."};
  ui::Spacer rest{side};
  ui::ProgressBar progress{side};
  ui::Row buttons{side};
  ui::DefaultButton run{buttons, "Berechnen", changed, ui::grow()};
  ui::Button cancel{buttons, "Abbruch", changed, ui::grow()};

  ui::Table table{*this, 3, ui::dockClient()};
  ui::ListBox results{table, "Ergebnisse", {}, changed};
  ui::CheckListBox objects{table, "Objekte", {"Höhen", "Umkreis", "Inkreis"}, changed};
  ui::Memo memo{table, "Notiz", "Zwei\nZeilen"};
  ui::Grid grid{table, {.columns = 3, .rows = 4, .fixedColumns = 1}, ui::editable()};
  ui::TreeView tree{table};
  ui::MonthCalendar month{table, changed};
  ui::PaintBox picture{table, [this] { paint(); }, ui::smooth() | ui::framed()};
  ui::RichTextView article{table};
  ui::Tabs tabs{table, {"Welt", "Europa"}, changed};
  ui::ScrollBox scroller{tabs, ui::dockClient()};
  ui::Label tall{scroller, "Hoher Inhalt", ui::height(400)};
};
