// The sweep's oracle for what the user typed: a press that reads a field never leaves another value in it without a
// word.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/driver.h"

namespace probe {

/// A field that the sweep typed into, with what it held right after the typing.
struct TypedField {
  const ui::Control* control;
  int number;
  std::string caption;
  std::string text;
};

/// The texts typed into the fields of the top window since they were last judged.
///
/// A press that reads such a field while it holds what was typed, and leaves another value in it, has replaced what was
/// typed; one that writes the field first and then reads what it wrote, as a change handler does, has not. That passes
/// where the user is told: by a message box, by a line that the press brought onto the window and that names the field
/// or quotes the text or is the field's new text (a result copied into it), by a note that names the field and the
/// value "verwendet", which may stand from an earlier press, or by the field's own mark of a value used
/// (base::showValueUsed), whose hint says "verwendet wird". A field set back to what it held when it was first seen has
/// been started anew. A text that reads as the same number, or the same term in capitals, is the value typed. A field
/// declared ui::filledWhenEmpty() and left empty is one that the window completes, and one declared
/// ui::rewrittenByPress() one where a press writes its result, as the reduced fraction over the one typed.
class TypedFields {
 public:
  /// Takes note of what each field of the top window held when it was first seen: a command that starts anew, as
  /// "Neu" or "Zurücksetzen" do, sets a field back to it on purpose.
  void look(const ui::Driver& driver);
  /// Takes note of the text that a "set" line typed into a field, once it has run.
  void noteTyped(const ui::Driver& driver, const std::string& line);
  /// Forgets the fields whose text another action than a press has changed, such as a menu command, a key or a drag:
  /// what it wrote is its purpose.
  void forgetChanged(const ui::Driver& driver);
  /// Presses by `press`, which returns the message boxes that it saw, and throws where the press replaced a typed text
  /// without a word.
  void checkPress(ui::Driver& driver, const std::function<std::vector<ui::MessageInfo>()>& press);

 private:
  bool startedAnew(const std::string& title, int number, const std::string& text) const;

  std::vector<TypedField> typed_;
  std::map<std::pair<std::string, int>, std::string> firstSeen_;  ///< by window title and field number
};

/// Whether `shown` stands for the value that `typed` stood for: the same text but for blanks and capitals, or the same
/// number.
bool showsTheValueTyped(const std::string& typed, const std::string& shown);
/// Whether a line tells the user of the field: it names the field or quotes what was typed.
bool tellsOf(const std::string& line, const TypedField& field);

}  // namespace probe
