// Fields whose terms follow a language of their own, such as complex terms in Z: what every term field says alike,
// around the window's own check. Terms of the program's own language are read by base/field_reading.h.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "terms/term.h"

namespace ui {
class Canvas;
class Edit;
}  // namespace ui

namespace base {

/// The refusal of a term field by the one reader (base/field_reading.h), or nothing. `variable` is the letter that the
/// window's terms write for X, as K for a curve in K; the refusal quotes the text as it was typed.
std::optional<std::string> termFieldRefusal(const ui::Edit& field, char variable = 'X');

/// The refusal of a term in several variables ("XY"), checked as base/term_tools.h checks the terms of drills, or
/// nothing: "„1/0“ ist für f(x,y) an keiner Stelle definiert.", "„X+Z“ ist für f(x,y) kein lesbarer Term: Die Variable
/// Z ist hier nicht erlaubt, erlaubt: X und Y.". `caption` names the field where its own name would not do.
std::optional<std::string> termRefusalIn(const ui::Edit& field, std::string_view variables,
                                         std::string_view caption = {});

/// The refusal of the first of these fields that holds one, in red on the picture, for a page that draws no graph of a
/// term that its field refuses. False where every field's term is taken.
bool noteRefusedTerms(ui::Canvas& canvas, std::initializer_list<const ui::Edit*> fields, char variable = 'X');

/// Throws the refusal of the first of these fields that holds one: for Enter, so that a refused term has its message.
void refuseTerms(std::initializer_list<const ui::Edit*> fields, char variable = 'X');

/// The same for one refusal, or none: writes it on the picture, or throws it.
bool noteRefusal(ui::Canvas& canvas, const std::optional<std::string>& refusal);
void throwRefusal(const std::optional<std::string>& refusal);

/// Why the text can be a term of no language of the program, or nothing: it is empty, it writes a number with two
/// decimal marks ("0.0.0", "31.2.2023"), or one that may be read two ways ("1.000" where the comma is the decimal
/// mark). `caption` names the field.
std::optional<std::string> termTextRefusal(std::string_view text, std::string_view caption);

/// The refusal of a text that the window's own language cannot read: "„SIN((“ ist für F(Z) kein lesbarer Term.", with
/// the slip where there is one: "… kein lesbarer Term: die Zahl „777777777777…“ an Stelle 1 ist zu groß für die
/// Rechnung.".
std::string unreadableTermText(std::string_view text, std::string_view caption,
                               const std::optional<terms::TermSlip>& slip = std::nullopt);

/// The refusal of a text that the program's term language cannot read, naming where it stops reading and why:
/// "„2x+1“ ist für f1 kein lesbarer Term: vor „x“ an Stelle 2 fehlt das Malzeichen „*“: 2*X, nicht 2X.". `read` is
/// the text as the window hands it to the language where it renames variables, as Y to P; where that changes the
/// length of the text, the places would not be the typed ones, and the refusal names none.
std::string unreadableTerm(std::string_view text, std::string_view caption, std::string_view read = {});

/// The refusal of a term that has a value nowhere: "„1/0“ ist für F(Z) an keiner Stelle definiert.".
std::string undefinedTermText(std::string_view text, std::string_view caption);

}  // namespace base
