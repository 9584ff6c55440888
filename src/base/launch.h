#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Handing over to other programs. None of these waits.
namespace base {

/// Opens the help file at a context number. Without help file or viewer it does nothing.
void hilfeaufrufen(int context);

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
