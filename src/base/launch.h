#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Handing over to other programs. None of these waits.
namespace base {

/// Which help page a window asks for: a demonstration's own page where it has one, else the page of its help number.
struct HelpRequest {
  int context = 0;
  std::optional<int> demo = {};
};

/// Opens the help page of a help number (data/help/README.md). Until the program has set its help viewer, it does
/// nothing.
void hilfeaufrufen(int context);
void hilfeaufrufen(const HelpRequest& request);
/// What opens help pages. Each program sets it at its start; it lives in a folder above this one.
void setHelpViewer(std::function<void(const HelpRequest&)> viewer);

/// Shows in the main window the lexicon page of the first keyword that begins with `text`; false when no keyword
/// does, or while the program has no lexicon. The main program sets it at its start.
inline std::function<bool(std::string_view text)> lexikonstichwortzeigen;

/// Whether a program of that name lies beside this one. Menu entries and keys that start it exist only then.
bool siblingInstalled(std::string_view name);

/// Starts a program that lies beside this one, or says in a message box that it cannot.
void startSibling(std::string_view name, const std::vector<std::string>& arguments = {});

/// Starts the pocket calculator, a program of its own that need not be installed.
void rechnerstarten();
inline constexpr char kPocketCalculator[] = "rechner";

/// Opens a file in the user's program for it, or says in a message box that it cannot.
void showDocument(const std::string& path);

/// Opens a web or mail address in the user's program for it, or says in a message box that it cannot.
void showWebAddress(const std::string& address);

/// Copies a PDF document of the library "kelsun" into the data folder and opens it.
void pdfzeigen(std::string_view name);

}  // namespace base
