#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The mark-up of packed lexicon pages, and its parsed form, which screen, printer and RTF export share.
///
/// | a line that begins with | is                                                                        |
/// |-------------------------|---------------------------------------------------------------------------|
/// | `]+name`                | the page's picture                                                        |
/// | `]§`                    | the calculation block: number, title and two input captions follow        |
/// | `]=a|b|c`               | the inputs of the worked example                                          |
/// | `]~a; b`                | other names of the page, which only the search reads                      |
/// | `]`, `§`                | hidden                                                                    |
/// | `!0n`, `!n`             | the hanging indent; the next tab stop (n pixels at font size 10)          |
/// | `#`, `&`                | a heading; a remark in red                                                |
/// | `%%`, then `%`          | a picture: its range, then one command a line (see drawing.h)             |
/// | `[`                     | the start of the next page                                                |
///
/// | inline code     | effect                                                                            |
/// |-----------------|-----------------------------------------------------------------------------------|
/// | `$0` to `$9`    | go to a tab stop; text after `$0` hangs there when it wraps                       |
/// | `$+` `$-` `$=`  | raise, lower, step back                                                           |
/// | `$(` `$)`       | bold on and off                                                                   |
/// | `$<` ... `$>`   | cross-reference: `keyword` or `keyword|label`                                     |
/// | `$*` ... `$>`   | `»caption`, `»caption|label`, `»K: data«label` with a kind letter, a web address  |
/// | `${` ... `$}`   | a formula (see formula.h); `$[` opens one that stands on a line of its own        |
/// | `$` + letter    | the Greek letter that the Symbol font has there                                   |
namespace pages {

enum class LinkKind { None, Keyword, Topic, Web, Plot, Picture, Table, Animation, Formula, NextPage, PreviousPage };

/// Whether such a link is marked by a small picture. It only makes sense on the screen.
constexpr bool hasIcon(LinkKind kind) { return kind >= LinkKind::Plot; }

struct Link {
  LinkKind kind = LinkKind::None;
  std::string target;
  bool operator==(const Link&) const = default;
};

/// A stretch of a line with one appearance.
struct Span {
  enum class Kind { Text, Tab, StepBack, Icon, Formula, DisplayFormula };
  Kind kind = Kind::Text;
  std::string text;  ///< the text, or the source of a formula
  int tab = 0;
  int raise = 0;  ///< steps above (positive) or below the line
  bool bold = false;
  Link link;

  bool isFormula() const { return kind == Kind::Formula || kind == Kind::DisplayFormula; }
};

struct Line {
  enum class Kind { Text, Heading, Remark, HangingIndent, TabStop, Drawing };
  Kind kind = Kind::Text;
  std::vector<Span> spans;
  int position = 0;                  ///< of an indent or a tab stop
  std::vector<std::string> drawing;  ///< the commands of a picture, without their marks

  bool isOnlyIconLinks() const;
};

/// What a page says about its calculator.
struct CalculationBlock {
  int number = 0;
  std::string title;
  std::array<std::string, 2> captions;
  std::vector<std::string> example;
};

struct Page {
  std::string title;
  std::string keyword;
  std::string picture;  ///< empty if the page has none
  std::vector<Line> lines;
  std::optional<CalculationBlock> calculation;
};

/// Parses a page from its title line on, up to the start of the next page.
Page parsePage(std::span<const std::string> lines);

/// Splits one line of text at its inline codes.
std::vector<Span> parseSpans(std::string_view text);

}  // namespace pages
