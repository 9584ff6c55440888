#include "topics/tasks/catalogue/task_window.h"

#include <chrono>
#include <ctime>

#include "astro/windows/workbench/workbench_window.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/menu_choice.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/text_output.h"
#include "platform/ui/application.h"

namespace topics::tasks {
namespace {

constexpr int kFieldRow = 24;  // the catalogue's heights count in these steps
constexpr int kChoiceRow = 16;
constexpr int kCheckRow = 19;

const char* const kFixedChoices[21] = {"",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "Russisch",
                                       "Schwedisch",
                                       "Sorbisch",
                                       "Spanisch",
                                       "Tschechisch",
                                       "Türkisch",
                                       "Ungarisch",
                                       "Latein",
                                       "Plattdeutsch",
                                       "Japanisch (Ausspr.)",
                                       "\"Zwanzig-Eins\"",
                                       "Klingonisch"};

int yearOf(std::chrono::system_clock::time_point when) {
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts.tm_year + 1900;
}

/// "850,3 ms" below ten seconds, "12,4 s" beyond.
std::string runTimeText(double seconds) {
  return seconds > 10 ? base::zahlzutext(seconds, 1, 1) + " s" : base::zahlzutext(seconds * 1000, 1, 1) + " ms";
}

/// The header of the result list that a radio button gives some tasks, or nothing.
std::optional<std::string> headerFor(int task, int choice) {
  switch (task) {
    case 0: {
      const char* const headers[] = {
          "         a                    b                   c               alpha               beta          Höhe "
          "auf c",
          "         a                    b                   c                   d",
          "         a                    b                   c                    d                   e"};
      if (choice < 3) return headers[choice];
      return std::nullopt;
    }
    case 8: {
      const char* const kinds[] = {"astronomischen", "nautischen", "bürgerlichen"};
      if (choice < 3) return "Datum" + std::string(25, ' ') + "Zeitpunkt der " + kinds[choice] + " Dämmerung";
      return std::nullopt;
    }
    case 10: return choice == 0 ? "Sonnenfinsternisse …" : "Mondfinsternisse …";
    case 16: return std::string("Index        ") + (choice == 0 ? "Fibonacci-Zahlen" : "Lucas-Zahlen");
    case 19: return choice == 1 ? "Jahrestage" : "Gedenk- und Feiertage";
    case 28: {
      const char* const headers[] = {"Primzahlen",
                                     "Primzahlzwillinge",
                                     "Primzahlvierlinge",
                                     "Doppel-Primzahlzwillinge",
                                     "Gute Primzahlen",
                                     "Umkehrbare Primzahlen",
                                     "Sophie-Germain-Primzahlen 1.Art",
                                     "Sophie-Germain-Primzahlen 2.Art",
                                     "Primzahlzerlegung 4N+1"};
      if (choice < 9) return headers[choice];
      return std::nullopt;
    }
    case 31:
      return std::string(choice == 1 ? "Opposition" : "Konjunktion") + " ist am …" + std::string(39, ' ') +
             "extremale Entfernung zur Erde";
    default: return std::nullopt;
  }
}

}  // namespace

TFnumer::TFnumer()
    : ToolWindow(base::Frame{.title = "", .helpContext = kHelpContext, .outputSubject = "Ergebnisse"}),
      catalogue_(base::textlisteladen("aktivn")) {
  for (int i = 0; i < 5; ++i)
    fields_[i] = std::make_unique<ui::Edit>(P25, "", "", ui::name("Eingabe " + std::to_string(i + 1)));
  for (int i = 0; i < 21; ++i)
    choices_[i] = std::make_unique<ui::RadioButton>(
        P23, kFixedChoices[i], i == 0, [this] { RB1C(); }, ui::name("Auswahl " + std::to_string(i + 1)));
  for (int i = 0; i < 6; ++i)
    checks_[i] = std::make_unique<ui::CheckBox>(P20, i == 5 ? "Faktor 11" : ".", false, ui::Handler{},
                                                ui::name("Option " + std::to_string(i + 1)));
  LB2.setFontSize(listFontSize_);
  setOutput(base::outputOf(LB2));
  setEnterAction([this] { B1C(); });
  setCloseAction([this] {
    if (!requestStop()) close();
  });
  onCloseQuery = [this] {
    requestStop();
    return true;
  };
  fileMenu.add(
      "Taschenrechner", [] { base::rechnerstarten(); }, "F9");
  control_.add("Berechnung", [this] { B1C(); });
  control_.addSeparator();
  S4.onClick = [] { astro::chooseObserver(); };
  control_.add("Beobachtungsort einstellen", S4.onClick);

  // Only tasks with a routine are offered; the others keep their place in the catalogue.
  std::vector<std::string> names;
  for (std::size_t task = 0; task < catalogue_.names().size(); ++task)
    if (findTask(static_cast<int>(task)) && catalogue_.taskOf(catalogue_.names()[task]) == static_cast<int>(task))
      names.push_back(catalogue_.names()[task]);
  Co1.setItems(names);
  Co1.setIndex(0);
  const int preselected = base::seitenwahl;
  if (preselected >= 0 && preselected < static_cast<int>(catalogue_.names().size())) {
    const int index = Co1.indexOf(catalogue_.names()[preselected]);
    if (index >= 0) Co1.setIndex(index);
  }
  neuwert();
  checkNamedChoice();
  setFirstWork([this] { B1C(); });
}

void TFnumer::checkNamedChoice() {
  std::vector<ui::RadioButton*> shown;
  for (const auto& choice : choices_) {
    if (choice->visible()) shown.push_back(choice.get());
  }
  if (base::checkMenuButton(shown)) return;
  // A caption that names a choice in other words, "Mondfinsternis", has its place among those shown as sub-index.
  if (base::unterwahl >= 1 && base::unterwahl <= std::ssize(shown)) shown[base::unterwahl - 1]->setChecked(true);
}

TFnumer::~TFnumer() = default;

void TFnumer::chooseTask(const std::string& name) {
  const int index = Co1.indexOf(name);
  if (index < 0) return;
  Co1.setIndex(index);
  onTaskChosen();
}

void TFnumer::onTaskChosen() {
  if (requestStop()) return;
  if (Co1.index() < 0) return;
  neuwert();
  B1C();  // every task opens on its example
}

void TFnumer::neuwert() {
  LB2.clear();
  pb1.setCaption("0 %");
  const std::string name = Co1.text();
  setTitle(name);
  Co1.setHint(name);  // the box may be too narrow for the whole name
  task_ = catalogue_.taskOf(name);
  if (task_ < 0) return;
  applySection(catalogue_.section(task_));
  if (task_ == 28) {
    const char* const families[] = {"Umkehrbare Primz.", "Germain-Primz. 1.Art", "Germain-Primz. 2.Art",
                                    "Zerlegung 4N+1"};
    for (int i = 0; i < 4; ++i) choices_[5 + i]->setCaption(families[i]);
  }
  if (task_ == 29) {
    const char* const languages[] = {"Griechisch", "Italienisch", "Niederländisch", "Polnisch"};
    for (int i = 0; i < 4; ++i) choices_[5 + i]->setCaption(languages[i]);
  }
}

void TFnumer::applySection(const TaskSection& section) {
  using Panel = TaskSection::Panel;
  P17.setVisible(section.panels[Panel::Description]);
  P25.setVisible(section.panels[Panel::Parameters]);
  P26.setVisible(section.panels[Panel::Run]);
  P20.setVisible(section.panels[Panel::Checks]);
  P15.setVisible(section.panels[Panel::Period]);
  P23.setVisible(section.panels[Panel::Choices]);
  for (int i = 0; i < 2; ++i) fields_[i]->setWidth(section.wideFields ? 150 : 100);
  for (int i = 2; i < 5; ++i) fields_[i]->setWidth(100);

  if (section.parameterHeight) {
    const int shown = (*section.parameterHeight + 2) / kFieldRow;
    for (int i = 0; i < 5; ++i) {
      fields_[i]->setFieldRule({});  // the task's run says what the field takes now
      fields_[i]->setCaption((*section.parameters)[2 * i]);
      fields_[i]->setText(base::storedNumberShown((*section.parameters)[2 * i + 1]));
      fields_[i]->setVisible(i < shown);
    }
  }
  if (section.checkHeight) {
    const int shown = *section.checkHeight / kCheckRow;
    for (int i = 0; i < 6; ++i) checks_[i]->setVisible(i < shown);
  }
  for (int i = 0; i < 5; ++i)
    if (section.checkCaptions[i]) checks_[i]->setCaption(*section.checkCaptions[i]);
  for (int box : section.checkedBoxes) checks_[box - 1]->setChecked(true);

  const auto now = std::chrono::system_clock::now();
  const std::string year = std::to_string(yearOf(now));
  for (TaskSection::Year kind : section.years) {
    using Year = TaskSection::Year;
    const auto later = [&](double days) {
      return std::to_string(yearOf(now + std::chrono::seconds(static_cast<long long>(days * 86400))));
    };
    if (kind == Year::SecondField) fields_[1]->setText(year);
    if (kind != Year::SecondField) fields_[0]->setText(year);
    if (kind == Year::Century) fields_[1]->setText(later(36525));
    if (kind == Year::Decade) fields_[1]->setText(later(3652.5));
  }
  if (section.header) {
    L8.setCaption(*section.header);
    LB2.setTabWidth(*section.tabWidth);
  }
  if (section.firstChoice) choices_[0]->setChecked(true);
  if (section.choiceCaptions) {
    for (int i = 0; i < 5; ++i) choices_[i]->setCaption((*section.choiceCaptions)[i]);
    showChoices(*section.choiceHeight);
  }
  if (section.helpContext) setHelpContext(*section.helpContext);
  if (section.descriptionHeight) P17.setHeight(*section.descriptionHeight);
  Me2.setLines(section.description);
}

void TFnumer::showChoices(int height) {
  const int shown = std::max(0, (height - 8) / kChoiceRow);
  for (int i = 0; i < 21; ++i) choices_[i]->setVisible(i < shown);
}

TaskInputs TFnumer::inputs() const {
  TaskInputs inputs;
  for (int i = 0; i < 5; ++i) {
    inputs.fields[i] = fields_[i]->text();
    inputs.captions[i] = fields_[i]->caption();
  }
  for (int i = 0; i < 6; ++i) inputs.checks[i] = checks_[i]->checked();
  for (int i = 0; i < 21; ++i)
    if (choices_[i]->checked()) inputs.choice = i;
  inputs.periodLimit = T1.value();
  inputs.listWidth = LB2.width();
  return inputs;
}

void TFnumer::takeBack(const TaskRun& run) {
  for (int i = 0; i < 5; ++i) {
    if (fields_[i]->text() != run.inputs().fields[i]) base::showValueUsed(*fields_[i], run.inputs().fields[i]);
    if (run.rules()[i].takes != ui::Takes::Unknown) fields_[i]->setFieldRule(run.rules()[i]);
  }
  for (int i = 0; i < 6; ++i) checks_[i]->setChecked(run.inputs().checks[i]);
}

bool TFnumer::requestStop() {
  if (!run_) return false;
  run_->requestStop();
  D1.setCaption("Berechnung");
  return true;
}

void TFnumer::B1C() {
  if (requestStop()) return;
  if (const TaskEntry* entry = findTask(task_)) runTask(*entry);
}

bool TFnumer::poll(const TaskRun& run) {
  const bool going = ui::processMessages([&] {
    pb1.setCaption(run.progressText());
    if (!run.status().empty()) (P15.visible() ? L11 : P16).setCaption(run.status());
    if (live_)
      for (int i = LB2.count(); i < static_cast<int>(run.lines().size()); ++i) LB2.add(run.lines()[i]);
  });
  return going && !run.stopped();
}

void TFnumer::runTask(const TaskEntry& entry) {
  const auto start = std::chrono::steady_clock::now();
  D1.setCaption("Abbruch");
  LB2.clear();
  LB2.setSorted(false);
  TaskRun run(inputs(), [this](const TaskRun& r) { return poll(r); });
  run_ = &run;
  live_ = entry.live;
  const auto finish = [&] {
    run_ = nullptr;
    takeBack(run);
    if (run.tabWidth > 0) LB2.setTabWidth(run.tabWidth);
    if (!run.header.empty()) L8.setCaption(run.header);
    LB2.setItems(run.lines());
    pb1.setCaption("");
    L11.setCaption("");
    P16.setCaption(runTimeText(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    D1.setCaption("Berechnung");
  };
  try {
    entry.run(run);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TFnumer::RB1C() {
  int choice = 0;
  for (int i = 0; i < 21; ++i)
    if (choices_[i]->checked()) choice = i;
  if (const auto header = headerFor(task_, choice)) L8.setCaption(*header);
}

void TFnumer::S7C() {
  base::textlistequerdrucken(LB2.items(), base::tabLayoutOf(LB2));
  base::druckschrift = "Verdana";
}

void TFnumer::setListFontSize(int points) {
  listFontSize_ = std::clamp(points, 5, 40);
  LB2.setFontSize(listFontSize_);
}

}  // namespace topics::tasks
