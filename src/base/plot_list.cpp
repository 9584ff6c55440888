#include "base/plot_list.h"

#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "platform/format.h"

namespace base {
namespace {

/// Lines with one position for reading and writing.
class LineTape {
 public:
  void clear() { *this = {}; }
  void rewind() { position_ = 0; }
  bool atEnd() const { return position_ >= lines_.size(); }

  void append(std::string_view line) {
    lines_.emplace_back(line);
    ++position_;
  }
  /// A value beyond what the number texts show is kept as well: the plot window decides what to draw of it. The
  /// texts of the values that are no number read back as 0, as they always have.
  void append(double x) {
    if (showable(x)) return append(zahlzutextp(x, 1, 10));
    append(std::isnan(x) ? "Nan" : std::isinf(x) ? (x > 0 ? "+Inf" : "-Inf") : fmt::format("{}", x));
  }

  std::string_view read() { return atEnd() ? std::string_view() : lines_[position_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t position_ = 0;
};

using TZeichenliste = LineTape;
using TWerteliste = LineTape;

TZeichenliste commands;
TWerteliste values;

}  // namespace

void zeichenlisteleeren() { commands.clear(); }
void zeichenlisteanfang() { commands.rewind(); }
bool zeichenlisteende() { return commands.atEnd(); }

void zeichenlistetext(std::string_view text) { commands.append(text); }
void zeichenlistezahl(double x) { commands.append(x); }
void zeichenlisteganzzahl(int n) { commands.append(std::to_string(n)); }

void zeichenlistefunktion(std::string_view term) {
  commands.append("#F");
  commands.append(term);
}

struct KeptPlotList::Copy {
  TZeichenliste saved;
};

KeptPlotList::KeptPlotList() : copy_(std::make_unique<Copy>(Copy{commands})) {}

KeptPlotList::~KeptPlotList() { commands = std::move(copy_->saved); }

std::string zeichenlistetextlesen() { return std::string(commands.read()); }
double zeichenlistezahllesen() { return textzuzahl(commands.read()); }
int zeichenlisteganzzahllesen() { return textzuganz(commands.read()); }

void wertelisteleeren() { values.clear(); }
void wertelisteanfang() { values.rewind(); }
bool wertelisteende() { return values.atEnd(); }
void wertelistezahl(double x) { values.append(x); }
double wertelistezahllesen() { return textzuzahl(values.read()); }

}  // namespace base
