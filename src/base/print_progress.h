#pragma once

#include <memory>
#include <string_view>

/// The progress of a long print.
namespace base {

/// A small window that shows how far a long print has got and offers "Abbruch"; for a short one, nothing shows. It
/// closes when the object goes.
///
///   PrintProgress progress(lines.size());
///   for (int page = 1; page <= pages && progress.advance("Seite", page - 1, pages); ++page) printPage(page);
class PrintProgress {
 public:
  /// `lines` is how many lines are printed; the window appears from kShownFrom on.
  explicit PrintProgress(int lines);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  static constexpr int kShownFrom = 2000;

  /// Shows that `done` of `total` steps are done, "Seite 3 von 12", and lets the windows work. False once "Abbruch"
  /// has been pressed or the window that prints has been closed.
  bool advance(std::string_view what, int done, int total);
  bool stopped() const { return stopped_; }

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  bool stopped_ = false;
};

}  // namespace base
