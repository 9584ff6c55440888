#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/driver.h"

namespace probe {

/// Which message boxes pass.
enum class Tolerate {
  Notices,   ///< No warning and no error: for a window as it opens, and for a worked example.
  Refusals,  ///< Also those by which the program turns down an input or a file.
};

/// Whether the text shows a number that a calculation in doubles wrote beyond 10^300, such as "1,1E+0301" or "1E305":
/// what is left of an overflow. The long numbers of big-integer and big-float windows are written with all their
/// digits, and an exponent beyond 308 is none of the doubles, so neither counts.
bool showsTheEndOfTheDoubles(std::string_view text);
/// Whether the text shows "nan" or "inf" as a word of its own, which is what a calculation in doubles writes for a
/// value it lost; inside a longer run of letters and digits, as in a cipher text, neither is one.
bool showsNotANumber(std::string_view text);

/// Throws if the top window shows "nan", "inf" or, in a control that the user cannot edit, a number at the end of the
/// doubles, or if a message box since the last call betrays a fault.
void inspect(ui::Driver& driver, Tolerate tolerance);
/// A text of the top window that writes a number with a decimal point while the window's decimal mark is the comma,
/// as "0.585786" beside "1,41421", or a term that the program wrote with one: empty if there is none. Dates
/// ("21.6.2024", "12. 8.2026"), times ("12.30 Uhr") and what the user can edit are no such numbers, nor is a result or
/// a picture that repeats what the user typed, now or earlier (`typedBefore`), nor a text that the window still shows
/// as it wrote it while the mark was the point (`writtenWithThePoint`, from shownTexts()).
std::string numberWithAPoint(const ui::Driver& driver, const std::vector<std::string>& typedBefore = {},
                             const std::set<std::string>& writtenWithThePoint = {});
/// Every caption, content and item of the top window's controls.
std::set<std::string> shownTexts(const ui::Driver& driver);
/// The same for the texts of the document printed last, which the window may have printed from its fields.
std::string printedNumberWithAPoint(const ui::Driver& driver, const std::vector<std::string>& typedBefore = {});
/// The same for other texts that the user reads outside the window, such as the lines copied to the clipboard;
/// `where` names them in the answer.
std::string numberWithAPointIn(const std::vector<std::string>& texts, std::string_view where, const ui::Driver& driver,
                               const std::vector<std::string>& typedBefore = {});
/// The first such number in one text; one inside „quotes“, or in one of the texts `typed`, is taken as typed.
std::optional<std::string> pointedNumber(std::string_view text, const std::vector<std::string>& typed = {});

/// Throws if one of these message boxes betrays a fault.
void inspectMessages(const std::vector<ui::MessageInfo>& messages, Tolerate tolerance);

}  // namespace probe
