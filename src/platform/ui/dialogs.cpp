#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QRegularExpression>
#include <cstdio>
#include <list>
#include <span>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"

namespace ui {
namespace {

struct Answer {
  std::string_view caption;
  ModalResult result;
};

std::vector<Answer> answersFor(MessageButtons buttons) {
  constexpr Answer kOk{"OK", ModalResult::Ok};
  constexpr Answer kCancel{"Abbrechen", ModalResult::Cancel};
  constexpr Answer kYes{"Ja", ModalResult::Yes};
  constexpr Answer kNo{"Nein", ModalResult::No};
  switch (buttons) {
    case MessageButtons::OkCancel: return {kOk, kCancel};
    case MessageButtons::YesNo: return {kYes, kNo};
    case MessageButtons::YesNoCancel: return {kYes, kNo, kCancel};
    default: return {kOk};
  }
}

struct Emblem {
  std::string_view title;
  std::string_view sign;
  Color color;
};

Emblem emblemFor(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return {"Warnung", "!", Color::fromRgb(0xE08A00)};
    case MessageKind::Error: return {"Fehler", "✕", Color::fromRgb(0xD13438)};
    case MessageKind::Question: return {"Bestätigung", "?", theme::kAccent};
    default: return {"Hinweis", "i", theme::kAccent};
  }
}

Bitmap drawEmblem(const Emblem& emblem) {
  constexpr int kSize = 34;
  Bitmap picture(kSize, kSize, theme::kWindow, displayScale());
  Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = kNoPen;
  canvas.brush = emblem.color;
  canvas.ellipse(1, 1, kSize, kSize);
  canvas.brush = Brush::clear();
  canvas.font = {.size = 14, .color = kWhite, .bold = true};
  canvas.textRect(picture.bounds(), emblem.sign);
  return picture;
}

/// A dialog with a row of answers at the bottom, each with its initial as access letter. The first is the default
/// unless the safe answer is the last, which is also what Esc gives.
class AnswerDialog : public Form {
 public:
  enum class Default { First, Last };

  AnswerDialog(std::string_view title, MessageButtons buttons, Default choice = Default::First)
      : Form(title), answers_(answersFor(buttons)) {
    for (const Answer& answer : answers_) {
      const auto press = [this, answer] { close(answer.result); };
      buttons_.emplace_back(buttonRow_, answer.caption, press).underlineAccessLetter();
      addShortcut("Alt+" + std::string(answer.caption.substr(0, 1)), press);
    }
    Button& chosen = choice == Default::Last ? buttons_.back() : buttons_.front();
    chosen.setDefault();
    if (choice == Default::Last) chosen.setFocus();  // or Space would press the first
    addShortcut("Esc", [this] { close(); });
  }

  ModalResult ask() {
    // Only a driver's own stack can wait for an answer; elsewhere without a user nobody will give one.
    const bool answerable = !headless() || (automation && automation->canWait());
    const ModalResult result = answerable ? showModal() : ModalResult::Cancel;
    return result == ModalResult::Cancel ? answers_.back().result : result;
  }

 private:
  std::vector<Answer> answers_;
  SidePanel footer_{*this, dockBottom()};
  Row buttonRow_{footer_, alignRight()};
  std::list<Button> buttons_;
};

class MessageBox : public AnswerDialog {
 public:
  MessageBox(const MessageInfo& message, MessageButtons buttons, Default choice = Default::First)
      : AnswerDialog(message.title, buttons, choice) {
    peerOf<FormPeer>(*this).message = message;
    emblem_.setVisible(message.kind != MessageKind::Plain);
    emblem_.setPicture(drawEmblem(emblemFor(message.kind)));
    text_.setCaption(legible(message.text));
    const QSize extent = measureText(*text_.peer().widget, qs(text_.caption()), kWidestText);
    text_.setSize(std::clamp(extent.width() + 2, kNarrowestText, kWidestText + 2), std::max(extent.height(), 34));
  }

 private:
  static constexpr int kNarrowestText = 220;
  static constexpr int kWidestText = 460;

  /// A message may quote whatever the user has typed.
  static std::string legible(const std::string& text) {
    constexpr std::size_t kLongest = 2000;
    static const QRegularExpression kEndlessWord("(\\S{56})(?=\\S)");
    const bool tooLong = platform::characterCount(text) > kLongest;
    return qs(tooLong ? platform::characters(text, 0, kLongest) + " …" : text)
        .replace(kEndlessWord, "\\1\n")
        .toStdString();
  }

  Row body_{*this, dockClient() | padding(18) | spacing(14)};
  Image emblem_{body_, ui::size(34, 34)};
  Label text_{body_};
};

class InputBox : public AnswerDialog {
 public:
  InputBox(std::string_view title, std::string_view prompt, std::string_view text)
      : AnswerDialog(title, MessageButtons::OkCancel),
        prompt_(*this, prompt, ui::width(kWidth)),
        edit_(*this, {}, text, ui::width(kWidth) | name(prompt)) {}

  std::string text() const { return edit_.text(); }

 private:
  static constexpr int kWidth = 340;

  Label prompt_;
  Edit edit_;
};

ModalResult present(MessageInfo message, MessageButtons buttons, std::optional<Point> at = std::nullopt,
                    AnswerDialog::Default choice = AnswerDialog::Default::First) {
  requireGui();
  if (message.title.empty()) message.title = emblemFor(message.kind).title;
  if (automation) {
    automation->messageLog.push_back(message);
    ++automation->messagesShown;
  } else if (headless()) {
    std::fprintf(stderr, "%s: %s\n", message.title.c_str(), message.text.c_str());
  }
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto restoreCursor = qScopeGuard(QApplication::restoreOverrideCursor);
  MessageBox box(message, buttons, choice);
  if (at) box.moveTo(*at);
  return box.ask();
}

/// One entry of a file dialog's filter.
struct FileFilter {
  QString label;  ///< As the toolkit wants it: "Bitmap (*.bmp)".
  QStringList extensions;
};

std::vector<FileFilter> parseFilters(const std::string& filter) {
  static const QRegularExpression kPatternsInBrackets("\\s*\\(\\s*\\*[^)]*\\)\\s*$");
  const QStringList fields = qs(filter).split(u'|');
  std::vector<FileFilter> filters;
  for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
    QStringList patterns = fields[i + 1].split(u';', Qt::SkipEmptyParts).replaceInStrings("*.*", "*");
    FileFilter& entry = filters.emplace_back();
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern.startsWith("*.") && !pattern.mid(2).contains(u'*')) entry.extensions.push_back(pattern.mid(2));
    }
    entry.label = QString(fields[i]).remove(kPatternsInBrackets) + " (" + patterns.join(u' ') + ")";
  }
  if (filters.empty()) filters.push_back({"Alle Dateien (*)", {}});
  return filters;
}

QString extensionFor(const FileDialog& dialog, const FileFilter& filter) {
  return filter.extensions.value(0, qs(dialog.defaultExtension));
}

FileChoice makeChoice(const QString& path, std::span<const FileFilter> filters, int chosenFilter) {
  const auto fits = [&](const FileFilter& filter) {
    return filter.extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
  };
  const auto fitting = std::ranges::find_if(filters, fits);
  const bool keep = fits(filters[chosenFilter]) || fitting == filters.end();
  return {path.toStdString(), keep ? chosenFilter : static_cast<int>(fitting - filters.begin())};
}

std::optional<FileChoice> answeredFile(const FileDialog& dialog, std::span<const FileFilter> filters, int filterIndex,
                                       bool opens) {
  const auto answer = automation ? std::exchange(automation->fileAnswer, std::nullopt) : std::nullopt;
  if (!answer) return std::nullopt;
  automation->fileDialogLog.push_back({.opens = opens, .path = *answer, .filter = dialog.filter});
  const QFileInfo file(qs(*answer));
  const QString extension = extensionFor(dialog, filters[filterIndex]);
  const bool complete = !file.suffix().isEmpty() || extension.isEmpty() || file.exists();
  return makeChoice(complete ? qs(*answer) : qs(*answer) + u'.' + extension, filters, filterIndex);
}

std::optional<FileChoice> chooseFile(const FileDialog& dialog, QFileDialog::AcceptMode mode) {
  const std::vector<FileFilter> filters = parseFilters(dialog.filter);
  int filterIndex = std::clamp<int>(dialog.filterIndex, 0, std::ssize(filters) - 1);
  if (headless()) return answeredFile(dialog, filters, filterIndex, mode == QFileDialog::AcceptOpen);

  static QString lastFolder = QDir::homePath();
  QFileDialog chooser(dialogParent(), qs(dialog.title), dialog.folder.empty() ? lastFolder : qs(dialog.folder));
  chooser.setAcceptMode(mode);
  chooser.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QStringList labels;
  for (const FileFilter& filter : filters) labels.push_back(filter.label);
  const auto useFilter = [&](const QString& label) {
    filterIndex = std::max<int>(0, labels.indexOf(label));
    chooser.setDefaultSuffix(extensionFor(dialog, filters[filterIndex]));
  };
  chooser.setNameFilters(labels);
  chooser.selectNameFilter(labels[filterIndex]);
  useFilter(labels[filterIndex]);
  QObject::connect(&chooser, &QFileDialog::filterSelected, useFilter);
  chooser.selectFile(qs(dialog.fileName));
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
  lastFolder = chooser.directory().absolutePath();
  return makeChoice(chooser.selectedFiles().first(), filters, filterIndex);
}

MessageInfo describeException(const std::exception_ptr& exception) {
  MessageInfo message{
      .text = "Ein unbekannter Fehler ist aufgetreten.", .kind = MessageKind::Error, .fromException = true};
  try {
    std::rethrow_exception(exception);
  } catch (const std::bad_alloc&) {
    message.text = "Der Arbeitsspeicher reicht nicht aus.";
  } catch (const std::exception& error) {
    message.text = error.what();
    message.fromPlatformError = dynamic_cast<const platform::Error*>(&error) != nullptr;
  } catch (...) {
  }
  return message;
}

}  // namespace

void reportException(const std::exception_ptr& exception) { present(describeException(exception), MessageButtons::Ok); }

ModalResult messageBox(std::string_view text, MessageKind kind, MessageButtons buttons, std::string_view title) {
  return present({.title = std::string(title), .text = std::string(text), .kind = kind}, buttons);
}

void showMessage(std::string_view text, std::string_view title) {
  messageBox(text, MessageKind::Information, MessageButtons::Ok, title);
}
void showMessageAt(std::string_view text, Point screenPosition, std::string_view title) {
  present({.title = std::string(title), .text = std::string(text), .kind = MessageKind::Information},
          MessageButtons::Ok, screenPosition);
}
void showWarning(std::string_view text, std::string_view title) {
  messageBox(text, MessageKind::Warning, MessageButtons::Ok, title);
}
void showError(std::string_view text, std::string_view title) {
  messageBox(text, MessageKind::Error, MessageButtons::Ok, title);
}

bool confirm(std::string_view question, std::string_view title) {
  return messageBox(question, MessageKind::Question, MessageButtons::YesNo, title) == ModalResult::Yes;
}

bool confirmLoss(std::string_view question, std::string_view title) {
  const MessageInfo message{.title = std::string(title), .text = std::string(question), .kind = MessageKind::Question};
  return present(message, MessageButtons::YesNo, std::nullopt, AnswerDialog::Default::Last) == ModalResult::Yes;
}

std::optional<std::string> inputBox(std::string_view title, std::string_view prompt, std::string_view text) {
  InputBox box(title, prompt, text);
  return box.ask() == ModalResult::Ok ? std::optional(box.text()) : std::nullopt;
}

std::optional<FileChoice> openFileDialog(const FileDialog& dialog) {
  return chooseFile(dialog, QFileDialog::AcceptOpen);
}
std::optional<FileChoice> saveFileDialog(const FileDialog& dialog) {
  return chooseFile(dialog, QFileDialog::AcceptSave);
}

std::optional<Color> colorDialog(Color initial) {
  if (headless()) return automation ? std::exchange(automation->colorAnswer, std::nullopt) : std::nullopt;
  const QColor chosen = QColorDialog::getColor(toQColor(initial), dialogParent());
  return chosen.isValid() ? std::optional(fromQColor(chosen)) : std::nullopt;
}

std::optional<Font> fontDialog(const Font& initial) {
  if (headless()) return automation ? std::exchange(automation->fontAnswer, std::nullopt) : std::nullopt;
  QFont start = toQFont(initial);
  start.setFamilies({QFontInfo(start).family()});
  start.setStyleName(QFontInfo(start).styleName());  // or a regular style called "Book" is not preselected
  start.setPointSizeF(initial.size);
  bool accepted = false;
  Font chosen = fromQFont(QFontDialog::getFont(&accepted, start, dialogParent()));
  chosen.color = initial.color;
  return accepted ? std::optional(chosen) : std::nullopt;
}

}  // namespace ui
