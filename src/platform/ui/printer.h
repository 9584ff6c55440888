#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace ui {

/// Pages are measured like the screen, so a picture prints at its screen size and a font at its size in points.
/// Lines and text still come out at the printer's full resolution.
inline constexpr int kPrinterDpi = 96;
constexpr double millimetersToPixels(double millimeters) { return millimeters * kPrinterDpi / 25.4; }

enum class PageOrientation { Portrait, Landscape };

/// The current printer's page, in logical pixels.
struct PageMetrics {
  Size paper;
  Size printable;  ///< The size of a print job's canvas.
  Point offset;    ///< Of the printable area on the paper.
};

/// Counted from 1, both ends included.
struct PageRange {
  int first = 1;
  int last = 1;
};

/// The printer that all windows share. Where none is installed, jobs go into a PDF file that the user names.
/// Without a display no dialog opens: each counts as confirmed, and jobs go into PDF files in a temporary folder.
namespace printer {

std::vector<std::string> installed();
/// Empty if there is none.
std::string current();
/// False, and no change, if no printer has this name.
bool select(const std::string& name);

PageOrientation orientation();
void setOrientation(PageOrientation orientation);
PageMetrics pageMetrics();

/// Lets the user choose printer and paper. False if cancelled.
bool setupDialog();
/// Asks before printing a document of `pageCount` pages; gives the chosen pages, or nothing if cancelled.
std::optional<PageRange> printDialog(int pageCount = 1);

/// The PDF files that jobs have written while there was no display, oldest first.
const std::vector<std::string>& printedFiles();
/// The texts on the pages of the last of them, page by page, where the test driver reads what is drawn.
const std::vector<std::string>& printedTexts();

}  // namespace printer

/// One document. It is sent to the current printer when the object goes out of scope.
class PrintJob {
 public:
  /// Throws `platform::Error` if the printer refuses the job. `orientation` holds for this job only.
  explicit PrintJob(const std::string& title, std::optional<PageOrientation> orientation = {});
  ~PrintJob();

  /// The printable area of the current page. Its state is kept from page to page.
  Canvas& canvas();
  /// Turns the canvas into a fresh one of `size`, which is printed enlarged by `zoom`: for routines
  /// that lay their picture out by the size of the canvas. Holds for the rest of the job.
  Canvas& pictureCanvas(Size size, double zoom);
  const PageMetrics& metrics() const;
  void newPage();
  /// Discards the job, so that nothing of it reaches the printer; nothing may be drawn afterwards.
  void abort();
  /// Counted from 1.
  int pageNumber() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
