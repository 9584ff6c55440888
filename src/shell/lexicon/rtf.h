#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pages/markup.h"

namespace shell {

/// Stands below every page that is printed or exported.
inline constexpr char kSourceNotice[] = "Aus dem Lexikon von Zorvanix";

/// The text of a page as the lines of an RTF file, below its title. Formulas are written in one line, and icon links
/// are left out.
std::vector<std::string> pageAsRtf(const pages::Page& page);

/// Reads RTF as `pageAsRtf` writes it, for showing it. Tabbed lines become tables.
std::string rtfToHtml(std::string_view rtf);
/// The same as plain text, with its tabs.
std::string rtfToText(std::string_view rtf);

}  // namespace shell
