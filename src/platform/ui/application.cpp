#include "platform/ui/application.h"

#include <malloc.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <ctime>

#include "platform/clock.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/style.h"

namespace ui {
namespace {

/// The time that a computation has to itself between two rounds of messages.
constexpr std::int64_t kPumpIntervalMs = 16;
constexpr Size kScreenWithoutDisplay{1920, 1080};

bool hasUser = false;
thread_local bool onMainThread = false;
std::int64_t nextPump = 0;
std::vector<std::string> commandLine;

/// A few milliseconds coarse, but several times cheaper to read than the exact clock.
std::int64_t coarseMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
  return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

void speakGerman() {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  auto* translator = new QTranslator(qApp);
  if (translator->load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The platform without a display complains about every request that only a window manager could meet.
  if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
  if (type == QtWarningMsg && text.startsWith("QStandardPaths:")) return;
  std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

/// Pictures of a few megabytes are made and dropped at every repaint. Left to itself, the allocator gives each back to
/// the system when it is freed and asks for it again at the next, and touching the fresh pages then costs more than
/// the drawing; so it keeps up to this much of what it has.
void keepPictureMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

/// The toolkit lives until the process ends, so that static objects may hold controls, fonts and pictures.
void startToolkit(std::vector<std::string> words) {
  static auto& storage = *new std::vector<std::string>(std::move(words));
  static auto& pointers = *new std::vector<char*>;
  static int count = static_cast<int>(storage.size());
  for (std::string& word : storage) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  keepPictureMemory();
  qInstallMessageHandler(dropMessage);
  QApplication::setDesktopSettingsAware(false);
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  new QApplication(count, pointers.data());
  // The toolkit has adopted the user's locale, in which printf and strtod would use a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  onMainThread = true;
  speakGerman();
  installStyle();
  installInputFilter();
}

}  // namespace

void requireGui() {
  if (!QCoreApplication::instance()) startToolkit({"zorvanix", "-platform", "offscreen"});
}

bool withoutDisplay() { return !hasUser || QGuiApplication::platformName() == "offscreen"; }
bool headless() { return !hasUser; }

int runApplication(int argc, char** argv, std::string_view title,
                   const std::function<std::unique_ptr<Form>()>& makeMainForm) {
  hasUser = true;
  startToolkit({argv, argv + argc});
  QApplication::setApplicationName(qs(title));
  for (const QString& word : QApplication::arguments().mid(1)) commandLine.push_back(word.toStdString());
  const bool sound = dispatchFor(nullptr, [&] {
    const std::unique_ptr<Form> form = makeMainForm();
    form->showModal();
    while (!openForms().empty()) openForms().back()->finishClosing(ModalResult::Cancel);
    destroyClosedForms();
  });
  return sound ? 0 : 1;
}

void keepToolkitSettingsIn(const std::string& folder) {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, qs(folder));
}

const std::vector<std::string>& arguments() { return commandLine; }

void setApplicationIcon(const Bitmap& icon) {
  requireGui();
  QApplication::setWindowIcon(QPixmap::fromImage(toQImage(icon).copy()));
}

void quit() {
  while (!openForms().empty()) {
    Form& form = openForms().back()->owner();
    form.close();
    if (form.isOpen()) return;
  }
}

namespace {

/// Whether processMessages() pumps now: every few milliseconds, or under the driver at every so many calls, unless
/// the driver paces it by time as well.
bool pumpDue() {
  if (automation) {
    // The first call after an action pumps, as the first after a user's does.
    const bool first = automation->callsUntilPump == 0;
    if (automation->pumpsByTime && !first) return coarseMilliseconds() >= nextPump;
    if (--automation->callsUntilPump > 0) return false;
    automation->callsUntilPump = Automation::kCallsPerPump;
    return true;
  }
  return coarseMilliseconds() >= nextPump;
}

}  // namespace

bool processMessages() {
  if (!onMainThread) return true;
  return pumpDue() ? processMessagesNow() : runningFormIsOpen();
}

bool processMessages(const Handler& show) {
  if (!onMainThread) return true;
  if (!pumpDue()) return runningFormIsOpen();
  show();
  return processMessagesNow();
}

bool processMessagesNow() {
  if (!onMainThread) return true;
  if (automation) {
    const bool going = automation->pump();
    nextPump = coarseMilliseconds() + kPumpIntervalMs;
    return going && runningFormIsOpen();
  }
  runPendingWork();
  if (hasUser) {
    QApplication::processEvents();
    // What those events have asked for, a close above all, is done before the computation goes on.
    runPendingWork();
  }
  nextPump = coarseMilliseconds() + kPumpIntervalMs;
  return runningFormIsOpen();
}

bool wait(int milliseconds) {
  if (headless() || !onMainThread) {
    platform::sleep(std::max(milliseconds, 0));
    return processMessagesNow();
  }
  QTimer alarm;
  alarm.setTimerType(Qt::PreciseTimer);
  alarm.setSingleShot(true);
  alarm.start(std::max(milliseconds, 0));
  while (alarm.isActive() && runningFormIsOpen()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return runningFormIsOpen();
}

void post(Form& form, Handler call) { postFor(form.peer(), std::move(call)); }

Size screenSize() {
  if (headless()) return kScreenWithoutDisplay;
  const QSize size = (dialogParent() ? dialogParent()->screen() : QApplication::primaryScreen())->availableSize();
  return {size.width(), size.height()};
}

double displayScale() {
  requireGui();
  return qApp->devicePixelRatio();
}

WaitCursor::WaitCursor() {
  requireGui();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace ui
