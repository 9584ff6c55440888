#include "platform/ui/printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt/gui_session.h"
#include "platform/ui/qt/painter_surface.h"

namespace ui {
namespace {

constexpr double kPdfMargin = 4;  // millimetres, like the edge that a printer cannot reach

struct SharedPrinter {
  SharedPrinter() {
    if (withoutDisplay()) device.setOutputFormat(QPrinter::PdfFormat);
    if (writesPdf()) {
      device.setPageSize(QPageSize(QPageSize::A4));
      device.setPageMargins({kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin}, QPageLayout::Millimeter);
    }
  }

  bool writesPdf() const { return device.outputFormat() == QPrinter::PdfFormat; }

  QPrinter device{QPrinter::HighResolution};
  bool fileConfirmed = false;  // the user has named the PDF file for the next job
};

SharedPrinter& shared() {
  requireGui();
  static auto& printer = *new SharedPrinter;  // must not be destroyed after Qt's print support
  return printer;
}

std::vector<std::string>& headlessFiles() {
  static std::vector<std::string> files;
  return files;
}

std::vector<std::string>& headlessTexts() {
  static std::vector<std::string> texts;
  return texts;
}

bool runDialog(const QString& title, int pageCount) {
  if (withoutDisplay()) return true;
  QPrintDialog dialog(&shared().device, QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
  dialog.setMinMax(1, pageCount);
  shared().fileConfirmed = dialog.exec() == QDialog::Accepted;
  return shared().fileConfirmed;
}

/// Settles where the next job goes. False if the user has cancelled it.
bool chooseDestination() {
  if (withoutDisplay()) {
    static const platform::TemporaryFolder folder;
    headlessFiles().push_back(folder.path("druck" + std::to_string(headlessFiles().size() + 1) + ".pdf"));
    shared().device.setOutputFileName(QString::fromStdString(headlessFiles().back()));
    return true;
  }
  // Without asking, a second job would overwrite the first one's file.
  const bool settled = !shared().writesPdf() || shared().fileConfirmed || runDialog("Drucken", 1);
  shared().fileConfirmed = false;
  return settled;
}

}  // namespace

namespace printer {

std::vector<std::string> installed() {
  std::vector<std::string> names;
  if (withoutDisplay()) return names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

std::string current() {
  return withoutDisplay() || shared().writesPdf() ? "" : shared().device.printerName().toStdString();
}

bool select(const std::string& name) {
  if (std::ranges::count(installed(), name) == 0) return false;
  shared().device.setOutputFileName({});
  shared().device.setPrinterName(QString::fromStdString(name));
  return true;
}

PageOrientation orientation() {
  const bool landscape = shared().device.pageLayout().orientation() == QPageLayout::Landscape;
  return landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
}

void setOrientation(PageOrientation orientation) {
  shared().device.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
}

PageMetrics pageMetrics() {
  const QPageLayout layout = shared().device.pageLayout();
  const QRect paper = layout.fullRectPixels(kPrinterDpi), printable = layout.paintRectPixels(kPrinterDpi);
  return {{paper.width(), paper.height()}, {printable.width(), printable.height()}, {printable.x(), printable.y()}};
}

bool setupDialog() { return runDialog("Druckerauswahl", 1); }

std::optional<PageRange> printDialog(int pageCount) {
  pageCount = std::max(pageCount, 1);
  if (!runDialog("Drucken", pageCount)) return std::nullopt;
  QPrinter& device = shared().device;
  PageRange range{1, pageCount};
  if (device.printRange() == QPrinter::PageRange && device.fromPage() > 0) {
    range = {std::min(device.fromPage(), pageCount), std::min(device.toPage(), pageCount)};
  }
  // The caller leaves out the other pages; the print system must not do so a second time.
  device.setPrintRange(QPrinter::AllPages);
  device.setPageRanges({});
  return range;
}

const std::vector<std::string>& printedFiles() { return headlessFiles(); }

const std::vector<std::string>& printedTexts() { return headlessTexts(); }

}  // namespace printer

struct PrintJob::Impl {
  Impl(const std::string& title, std::optional<PageOrientation> orientation) {
    QPrinter& device = shared().device;
    device.setDocName(QString::fromStdString(title));
    if (orientation) printer::setOrientation(*orientation);
    // A cancelled job is drawn like any other, but reaches no printer.
    if (chooseDestination()) {
      if (!painter.begin(&device)) throw platform::Error("Der Druckauftrag kann nicht gestartet werden.");
      page = makePageSurface(painter, static_cast<double>(device.resolution()) / kPrinterDpi);
    }
    metrics = printer::pageMetrics();
    pixels = Bitmap(metrics.printable);
    canvas.emplace(pixels.raster(), page.get());
    if (withoutDisplay()) headlessTexts().clear();
  }
  ~Impl() {
    if (page) keepTexts();
  }

  /// What the page shows so far, before it is cleared or replaced.
  void keepTexts() const {
    if (!withoutDisplay()) return;
    const std::vector<std::string> texts = pixels.drawnTexts();
    headlessTexts().insert(headlessTexts().end(), texts.begin(), texts.end());
  }

  struct KeptOrientation {
    PageOrientation orientation = printer::orientation();
    ~KeptOrientation() { printer::setOrientation(orientation); }
  } kept;
  QPainter painter;
  std::unique_ptr<Surface> page;
  PageMetrics metrics;
  Bitmap pixels;  // the page once more, for reading pixels back and for flood fills
  std::optional<Canvas> canvas;
  int pageNumber = 1;
};

PrintJob::PrintJob(const std::string& title, std::optional<PageOrientation> orientation)
    : impl_(std::make_unique<Impl>(title, orientation)) {}

PrintJob::~PrintJob() = default;

Canvas& PrintJob::canvas() { return *impl_->canvas; }

Canvas& PrintJob::pictureCanvas(Size size, double zoom) {
  Impl& job = *impl_;
  job.keepTexts();
  job.canvas.reset();
  if (job.page) {
    const double dots = static_cast<double>(shared().device.resolution()) / kPrinterDpi;
    job.page.reset();
    job.page = makePageSurface(job.painter, dots * zoom);
  }
  job.pixels = Bitmap(size);
  return job.canvas.emplace(job.pixels.raster(), job.page.get());
}

const PageMetrics& PrintJob::metrics() const { return impl_->metrics; }

void PrintJob::newPage() {
  if (impl_->page && !shared().device.newPage()) throw platform::Error("Der Druckauftrag wurde abgebrochen.");
  impl_->keepTexts();
  impl_->pixels.canvas().clear();
  ++impl_->pageNumber;
}

void PrintJob::abort() {
  if (!impl_->page) return;
  impl_->page.reset();
  QPrinter& device = shared().device;
  device.abort();
  impl_->painter.end();
  // A file that was being written holds only the pages so far.
  if (shared().writesPdf()) platform::removeFile(device.outputFileName().toStdString());
  if (withoutDisplay() && !headlessFiles().empty()) headlessFiles().pop_back();
  if (withoutDisplay()) headlessTexts().clear();
}

int PrintJob::pageNumber() const { return impl_->pageNumber; }

}  // namespace ui
