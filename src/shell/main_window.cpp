#include "shell/main_window.h"

#include <algorithm>
#include <functional>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "base/pictures.h"
#include "pages/help_viewer.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "shell/first_start.h"
#include "shell/programs.h"
#include "shell/windows/about_box.h"
#include "shell/windows/program_list.h"
#include "shell/windows/search_window.h"

namespace shell {
namespace {

constexpr ui::Size kStartSize{1024, 768};
constexpr ui::Size kSmallestSize{860, 560};
constexpr int kLowScreen = 800;
constexpr int kWideWindow = 1280;
constexpr int kLogicalDpi = 96;
constexpr int kHelpContext = 1;

WindowSettings startUp() {
  setUpUserFolder();
  base::bildschirmdpi = kLogicalDpi;
  return readSettings();
}

}  // namespace

TForm1::TForm1() : TForm1(allTopicPrograms()) {}

TForm1::TForm1(const base::TopicPrograms& programs)
    : Form(base::kProductTitle, kStartSize), settings_(startUp()), launcher_(*this, programs) {
  ui::setApplicationIcon(base::kProgramPictures("icon"));
  setMinimumSize(kSmallestSize);
  addCommands();
  addShortcuts();

  P3.onClick = [this] { lexikonsichtbar(true); };
  lexicon_.onShow = [this] { lexikonsichtbar(true); };
  lexicon_.onTopicLink = [this](const std::string& caption) { topics_.open(caption); };
  lexicon_.onProgramLink = [this](const CaptionEntry& program) { launcher_.teilprogrammstarten(program); };
  base::onLexiconFontChange = [this] { lexicon_.pageView().redraw(); };
  base::lexikonstichwortzeigen = [this](std::string_view text) { return showKeywordBeginning(text); };
  pages::installHelpViewer([this](const pages::Link& link, ui::Point below) { lexicon_.follow(link, below); });
  onResize = [this] { rememberSize(); };
  onClose = [this] {
    base::berechnungaktiv = false;
    settings_.maximized = maximized();
    launcher_.closeModelessWindows();
    if (fsuche) fsuche->close();
  };

  lexikonsichtbar(false);
  rememberSize();
  if (settings_.maximized || ui::screenSize().height <= kLowScreen) setMaximized(true);
}

TForm1::~TForm1() {
  base::setHelpViewer({});
  base::onLexiconFontChange = {};
  base::lexikonstichwortzeigen = {};
  fsuche.reset();
  aktuellspeichern();
}

void TForm1::addCommands() {
  K4.setVisible(hasDocuments()).setEnabled(hasDocuments());
  S11.onClick = K6.onClick = [this] { showSearchWindow().showKeywords(); };
  M405.onClick = [this] { showSearchWindow().showBookmarks(); };
  S12.setGlyph(base::glyphBitmap(base::Glyph::Cube));
  S1.setGlyph(base::glyphBitmap(base::Glyph::Book));
  S11.setGlyph(base::glyphBitmap(base::Glyph::List));
  S23.setGlyph(base::glyphBitmap(base::Glyph::Search));

  lexiconMenu_.add("Einstellungen", [this] {
    base::einstellungenzeigen();
    lexicon_.pageView().redraw();
  });
  lexiconMenu_.addSeparator();
  lexiconMenu_.add("Beenden", [this] { quit(); });
  if (base::siblingInstalled(base::kPocketCalculator))
    topics_.menuAt({"Arithmetik"}).add("Taschenrechner", base::rechnerstarten, "F9");

  ui::Menu& help = topics_.menuAt({"?"});
  help.add(
      "Hilfe", [] { base::hilfeaufrufen(kHelpContext); }, "F1");
  // The program has no web site of its own, and its handbook is the help viewer's table of contents; a printed
  // handbook is offered only where one has been installed beside the resources.
  const std::string handbook = base::ressourcenordner + "handbuch.pdf";
  if (platform::fileExists(handbook)) help.add("PDF-Handbuch", [handbook] { base::showDocument(handbook); });
  help.addSeparator();
  help.add("Info über ...", [] { TF35().showModal(); });
}

void TForm1::addShortcuts() {
  addShortcut("Ctrl+Left", [this] { lexicon_.browse(-1); });
  addShortcut("Ctrl+Right", [this] { lexicon_.browse(1); });
  addShortcut("Shift+Left", [this] { lexicon_.browse(-10); });
  addShortcut("Shift+Right", [this] { lexicon_.browse(10); });
  addShortcut("Ctrl+Backspace", [this] { lexicon_.goBack(); });
  addShortcut("Ctrl+Alt+S", [this] { timeAllPages(); });
  addShortcut("Enter", [this] { lexicon_.calculation().runOrStop(); });
}

void TForm1::rememberSize() {
  base::fensterbreite = width();
  base::fensterhoehe = height();
  base::breitbild = width() >= kWideWindow;
}

bool TForm1::showKeywordBeginning(std::string_view text) {
  const auto& keywords = lexicon_.store().keywords();
  const auto found =
      std::find_if(keywords.begin(), keywords.end(), [&](const std::string& k) { return k.starts_with(text); });
  if (found == keywords.end()) return false;
  lexicon_.show(static_cast<int>(found - keywords.begin()));
  lexikonsichtbar(true);
  return true;
}

void TForm1::lexikonsichtbar(bool visible) {
  P3.setVisible(!visible);
  lexicon_.setVisible(visible);
  S1.setDown(visible);
  K5.setEnabled(visible);
  M57.setEnabled(visible);
}

void TForm1::switchView() {
  base::berechnungaktiv = false;
  lexikonsichtbar(!lexicon_.visible());
}

Tfsuche& TForm1::showSearchWindow() {
  if (!fsuche) fsuche = std::make_unique<Tfsuche>(lexicon_, launcher_.openingCaptions());
  fsuche->show();
  return *fsuche;
}

void TForm1::showProgramList(bool documents) { Tproliste(documents, launcher_, lexicon_).showModal(); }

void TForm1::timeAllPages() {
  const std::int64_t start = platform::realTicks();
  lexicon_.runThroughPages();
  setCaption(base::significantText((platform::realTicks() - start) / 1000.0, 4) + " s");
}

void TForm1::quit() {
  if (base::berechnungaktiv) {
    base::berechnungaktiv = false;
  } else {
    close();
  }
}

void TForm1::aktuellspeichern() {
  settings_.keywordIndex = lexicon_.index();
  std::vector<std::string> failures;
  for (const auto& save :
       {std::function([this] { writeSettings(settings_); }), std::function([this] { topics_.saveCounters(); })}) {
    try {
      save();
    } catch (const platform::Error& error) {
      failures.push_back(error.what());  // the other file may still be written
    }
  }
  if (!failures.empty()) {
    ui::showError("Beim Beenden konnte nicht alles gespeichert werden:\n" + platform::join(failures, "\n") +
                      "\nPrüfen Sie, ob der Ordner „" + base::nutzerordner + "“ beschreibbar ist.",
                  base::kProductTitle);
  }
}

}  // namespace shell
