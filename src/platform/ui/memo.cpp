// Memo and RichTextView of fields.h.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "platform/ui/fields.h"
#include "platform/ui/qt/value_peer.h"

namespace ui {
namespace {

// An empty first line leaves no trace in the text, so its block is marked.
constexpr int kHasLine = 1;
constexpr int kNoMark = -1;
/// About eight letters, which is what texts with tabs are laid out for.
constexpr int kTabDistance = 56;
/// Qt seeks a word boundary afresh for every line of a wrapped word, which takes minutes for a word of a megabyte (a
/// cipher text without blanks, a long number). A text with a longer word wraps anywhere, which takes a fraction of a
/// second.
constexpr std::size_t kLongestWordWrapped = 1000;

bool hasLongWord(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    run = c == ' ' || c == '\n' || c == '\t' ? 0 : run + 1;
    if (run > kLongestWordWrapped) return true;
  }
  return false;
}

template <class Editor>
class TextPeer : public WidgetPeer<Editor> {
 public:
  using WidgetPeer<Editor>::view;

  explicit TextPeer(ControlKind kind) : WidgetPeer<Editor>(kind, Stretch::Everywhere, CaptionPlace::Above) {
    view->setTabChangesFocus(true);
    view->setTabStopDistance(kTabDistance);
  }

  QWidget* surface() const override { return view->viewport(); }

  void setTrait(Trait trait) override {
    if (trait == Trait::ReadOnly) view->setReadOnly(true);
    if (trait == Trait::NoWrap) view->setLineWrapMode(Editor::NoWrap);
    if (trait == Trait::WrapAnywhere) {
      wrapsAnywhere = true;
      view->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    if (trait == Trait::Borderless) view->setFrameShape(QFrame::NoFrame);
    upperCase |= trait == Trait::UpperCase;
  }

  void setAlign(Align newAlign) override {
    QTextOption option = view->document()->defaultTextOption();
    option.setAlignment(toAlignment(newAlign));
    view->document()->setDefaultTextOption(option);
  }

  bool needsKey(const KeyEvent& event) const override {
    if (view->isReadOnly()) return event.ctrl && event.key == Key::Character && isTypingKey(event);
    return isSteppingKey(event) || (event.key == Key::Enter && !event.ctrl) || event.key == Key::PageUp ||
           event.key == Key::PageDown;
  }

  void describe(ControlInfo& info) override {
    info.content = view->toPlainText().toStdString();
    info.editable = !view->isReadOnly();
  }

  bool userSet(const std::string& value) override {
    view->selectAll();
    beforeReplacing(value);
    view->insertPlainText(qs(value));
    afterReplacing(value);
    return true;
  }

  // A text with a long word is laid out only after the memo wraps anywhere; wrapping at words comes back once a text
  // without one has replaced it.
  void beforeReplacing(std::string_view text) { beforeAdding(text); }
  void afterReplacing(std::string_view text) {
    if (!wrapsAnywhere && !hasLongWord(text)) setWrapsAnywhere(false);
  }
  void beforeAdding(std::string_view text) {
    if (wrapsAnywhere || hasLongWord(text)) setWrapsAnywhere(true);
  }

  bool upperCase = false;
  bool wrapsAnywhere = false;  ///< wanted by the window, whatever the text

 private:
  void setWrapsAnywhere(bool anywhere) {
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (view->wordWrapMode() != mode) view->setWordWrapMode(mode);
  }

 protected:
  QSize naturalSize(int) override { return {180, 3 * view->fontMetrics().lineSpacing() + 12}; }
};

using MemoPeer = TextPeer<QPlainTextEdit>;
using RichTextPeer = TextPeer<QTextEdit>;

QPlainTextEdit& editorOf(const Memo& memo) { return *peerOf<MemoPeer>(memo).view; }
QTextEdit& editorOf(const RichTextView& view) { return *peerOf<RichTextPeer>(view).view; }

QTextCursor cursorAtEnd(QTextDocument* document) {
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  return cursor;
}

void raiseCase(QPlainTextEdit& editor) {
  const QString upper = qs(platform::toUpper(editor.toPlainText().toStdString()));
  if (upper == editor.toPlainText()) return;
  const Muted muted;
  const int caret = editor.textCursor().position();
  QTextCursor cursor(editor.document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(upper);
  cursor.setPosition(caret);
  editor.setTextCursor(cursor);
}

/// Makes a change that is known to alter the text.
void edit(Memo& memo, const Handler& change) {
  {
    const Muted muted;
    change();
  }
  fire(memo.onChange);
}

}  // namespace

Memo::Memo(Container& parent, std::string_view caption, const Options& options) : Memo(parent, caption, {}, options) {}
Memo::Memo(Container& parent, const Options& options) : Memo(parent, {}, {}, options) {}

Memo::Memo(Container& parent, std::string_view caption, std::string_view text, const Options& options)
    : Control(&parent, std::make_unique<MemoPeer>(ControlKind::Memo)) {
  QObject::connect(&editorOf(*this), &QPlainTextEdit::textChanged, [this] {
    if (peerOf<MemoPeer>(*this).upperCase) raiseCase(editorOf(*this));
    noteTextChanged(*this, [this] { return content(); });
    peer().dispatch(onChange);
  });
  setCaption(caption);
  apply(options);
  setText(text);
}

void Memo::setPlaceholder(std::string_view text) { editorOf(*this).setPlaceholderText(qs(text)); }

std::string Memo::text() const {
  std::string text = content();
  countTextRead(*this, [&text] { return text; });
  return text;
}

std::string Memo::content() const { return editorOf(*this).toPlainText().toStdString(); }

void Memo::setText(std::string_view newText) {
  editorOf(*this).document()->firstBlock().setUserState(kNoMark);
  if (newText == content()) return;
  edit(*this, [&] {
    peerOf<MemoPeer>(*this).beforeReplacing(newText);
    editorOf(*this).setPlainText(qs(newText));
    peerOf<MemoPeer>(*this).afterReplacing(newText);
  });
}

void Memo::add(std::string_view line) {
  QTextDocument* document = editorOf(*this).document();
  const bool first = document->isEmpty() && document->firstBlock().userState() != kHasLine;
  peerOf<MemoPeer>(*this).beforeAdding(line);
  edit(*this, [&] {
    QTextCursor caret = editorOf(*this).textCursor();
    const int position = caret.position();
    cursorAtEnd(document).insertText(first ? qs(line) : u'\n' + qs(line));
    if (document->isEmpty()) document->firstBlock().setUserState(kHasLine);
    if (editorOf(*this).textCursor().position() == position) return;
    caret.setPosition(position);
    editorOf(*this).setTextCursor(caret);
  });
}

int Memo::lineCount() const { return editorOf(*this).document()->isEmpty() ? 0 : editorOf(*this).blockCount(); }

std::string Memo::line(int index) const {
  countTextRead(*this, [this] { return content(); });
  return editorOf(*this).document()->findBlockByNumber(index).text().toStdString();
}

std::vector<std::string> Memo::lines() const {
  return lineCount() == 0 ? platform::Lines() : platform::split(text(), '\n');
}

void Memo::setLines(const std::vector<std::string>& lines) { setText(platform::join(lines, "\n")); }
void Memo::setReadOnly(bool readOnly) { editorOf(*this).setReadOnly(readOnly); }

void Memo::setWordWrap(bool wrap) {
  editorOf(*this).setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::selectAll() { editorOf(*this).selectAll(); }

std::string Memo::selectedText() const {
  return editorOf(*this).textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n').toStdString();
}

void Memo::insert(std::string_view piece) {
  peerOf<MemoPeer>(*this).beforeAdding(piece);
  changeFromCode([&] { return text(); }, [&] { editorOf(*this).insertPlainText(qs(piece)); }, onChange);
}

void Memo::scrollToStart() { editorOf(*this).moveCursor(QTextCursor::Start); }
void Memo::scrollToEnd() { editorOf(*this).moveCursor(QTextCursor::End); }

RichTextView::RichTextView(Container& parent, const Options& options)
    : Control(&parent, std::make_unique<RichTextPeer>(ControlKind::RichText)) {
  editorOf(*this).document()->setDocumentMargin(10);
  apply(readOnly() | options);
}

void RichTextView::clear() { editorOf(*this).clear(); }

void RichTextView::append(std::string_view text, const Font& font) {
  QTextCharFormat format;
  format.setFont(toQFont(font));
  format.setForeground(toQColor(font.color));
  const std::string shown = font.name == "Symbol"      ? symbolToUnicode(text)
                            : font.name == "Wingdings" ? wingdingsToUnicode(text)
                                                       : std::string(text);
  cursorAtEnd(editorOf(*this).document()).insertText(qs(shown), format);
  editorOf(*this).moveCursor(QTextCursor::Start);
}

void RichTextView::setHtml(std::string_view html) { editorOf(*this).setHtml(qs(html)); }
std::string RichTextView::text() const { return editorOf(*this).toPlainText().toStdString(); }
void RichTextView::selectAll() { editorOf(*this).selectAll(); }
void RichTextView::copySelection() { editorOf(*this).copy(); }

void RichTextView::copyAll() {
  QTextEdit& editor = editorOf(*this);
  const QTextCursor before = editor.textCursor();
  const int scrolled = editor.verticalScrollBar()->value();
  editor.selectAll();
  editor.copy();
  editor.setTextCursor(before);
  editor.verticalScrollBar()->setValue(scrolled);
}

}  // namespace ui
