#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

/// The progress of a long print.
namespace base {

/// A small window that shows how far a long print has got and offers "Abbruch"; for a short one, nothing shows. It
/// closes when the object goes.
///
///   PrintProgress progress;
///   for (int page = 1; page <= pages && progress.advance("Seite", page - 1, pages); ++page) printPage(page);
class PrintProgress {
 public:
  /// The window appears once the print has taken kShownAfterMs.
  PrintProgress();
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  static constexpr int kShownAfterMs = 200;

  /// Shows that `done` of `total` steps are done, "Seite 3 von 12", and lets the windows work. Cheap: call it at every
  /// step. False once "Abbruch" has been pressed or the window that prints has been closed.
  bool advance(std::string_view what, int done, int total);
  bool stopped() const { return stopped_; }

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  std::int64_t showAt_;
  bool stopped_ = false;
};

}  // namespace base
