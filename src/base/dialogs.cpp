#include "base/dialogs.h"

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/controls.h"

namespace base {
namespace {

/// The choice between pixels and vectors. `auswahlmodus` is the answer.
class Tfadialog : public ui::Form {
 public:
  /// `verb` ends both choices, `command` is the caption of the confirming button.
  Tfadialog(const std::string& verb, std::string_view command)
      : Form("Auswahl"),
        R1(*this, "Pixelgrafik (Bitmap) " + verb, true),
        R2(*this, "Vektorgrafik " + verb),
        B1(buttons_, command, [this] { B1C(); }) {
    addShortcut("Enter", [this] { B1C(); });
    addShortcut("Esc", [this] { close(); });
  }

  PictureKind ask() {
    showModal();
    return auswahlmodus;
  }

 private:
  void B1C() {
    auswahlmodus = R2.checked() ? kAsVectors : kAsBitmap;
    close(ui::ModalResult::Ok);
  }

  PictureKind auswahlmodus = kCancelled;
  ui::RadioButton R1;
  ui::RadioButton R2;
  ui::Spacer gap_{*this, 4};
  ui::Row buttons_{*this, ui::alignRight()};
  ui::DefaultButton B1;
  ui::Button B2{buttons_, "Abbruch", [this] { close(); }};
};

bool askForTextFile(std::optional<ui::FileChoice> (*dialog)(const ui::FileDialog&), const char* title) {
  dateiname.clear();
  const auto choice = dialog({.title = title, .filter = "Textdatei (*.txt)|*.txt", .defaultExtension = "txt"});
  if (choice) dateiname = choice->path;
  return choice.has_value();
}

}  // namespace

std::string errorText(int number) {
  const std::vector<std::string> texts = textlisteladen("fehlerm");
  return number >= 0 && number < std::ssize(texts) ? texts[number] : "Allgemeiner Fehler";
}

void fehlermeldung(int number) { ui::showMessage(errorText(number), kProductTitle); }

PictureKind druckartwaehlen() { return Tfadialog("drucken", "Drucken").ask(); }

PictureKind kopierartwaehlen() { return Tfadialog("kopieren", "Kopieren").ask(); }

bool textladendialog() { return askForTextFile(ui::openFileDialog, "Text laden"); }

bool datenspeicherndialog() { return askForTextFile(ui::saveFileDialog, "Daten speichern"); }

std::optional<platform::Lines> loadText(std::size_t bytes) {
  if (!textladendialog()) return std::nullopt;
  platform::FileLimits limits = platform::kShownTextLimits;
  limits.bytes = bytes;
  return platform::readLines(dateiname, limits);
}

}  // namespace base
