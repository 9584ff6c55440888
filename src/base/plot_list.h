#pragma once

#include <memory>
#include <string>
#include <string_view>

/// The two lists by which a topic window tells the plot window what to draw: the command list (`TZeichenliste`:
/// tags such as "#F" and their arguments, one a line) and the value list (`TWerteliste`: samples of statistical
/// plots). Each has one position, which writing moves on as well, so a reader rewinds first. Reading behind the
/// end gives an empty text or 0. Reals are kept with ten decimals.
namespace base {

void zeichenlisteleeren();
void zeichenlisteanfang();
bool zeichenlisteende();

void zeichenlistetext(std::string_view text);
void zeichenlistezahl(double x);
void zeichenlisteganzzahl(int n);
/// Appends the tag "#F" and the term.
void zeichenlistefunktion(std::string_view term);

std::string zeichenlistetextlesen();
double zeichenlistezahllesen();
int zeichenlisteganzzahllesen();

/// Puts the command list back as it was when it goes out of scope. A window's own small picture that writes the list
/// to draw keeps one, since the plot window may be open above it and draws from the same list whenever it repaints.
class KeptPlotList {
 public:
  KeptPlotList();
  ~KeptPlotList();
  KeptPlotList(const KeptPlotList&) = delete;
  KeptPlotList& operator=(const KeptPlotList&) = delete;

 private:
  struct Copy;
  std::unique_ptr<Copy> copy_;
};

void wertelisteleeren();
void wertelisteanfang();
bool wertelisteende();
void wertelistezahl(double x);
double wertelistezahllesen();

}  // namespace base
