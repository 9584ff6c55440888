#include "platform/ui/launch.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/ui/qt/event_loop.h"
#include "platform/ui/qt/gui_session.h"
#include "platform/ui/qt/peer.h"

namespace ui {
namespace {

std::vector<std::string>& launches() {
  static std::vector<std::string> list;
  return list;
}

bool record(const std::string& target) {
  launches().push_back(target);
  return true;
}

std::string& standInOpener() {
  static std::string program;
  return program;
}

/// An opener that ran longer than this has handed the target over; how the program it started ends is not its failure.
constexpr qint64 kOpenerAnswersWithinMs = 10'000;

/// Runs the desktop's opener on `target` and calls `onFailure` if it cannot start or exits with an error, as it does
/// when no program is installed for the target. The process object has no parent, so that the opener is not ended
/// with this program.
bool openWithDesktop(const std::string& target, Handler onFailure) {
  if (withoutDisplay() && standInOpener().empty()) return record(target);
  requireGui();
  auto* process = new QProcess;
  QElapsedTimer clock;
  clock.start();
  const auto fail = [onFailure = std::move(onFailure)] {
    if (onFailure) dispatchFor(nullptr, onFailure);
  };
  QObject::connect(process, &QProcess::errorOccurred, [process, fail](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    fail();
  });
  QObject::connect(process, &QProcess::finished, [process, fail, clock](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if ((code != 0 || status != QProcess::NormalExit) && clock.elapsed() < kOpenerAnswersWithinMs) fail();
  });
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(standInOpener().empty() ? QStringLiteral("xdg-open") : qs(standInOpener()), {qs(target)});
  return true;
}

}  // namespace

bool isProgram(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  return file.isFile() && file.isExecutable();
}

bool startProgram(const std::string& path, const std::vector<std::string>& arguments) {
  if (!isProgram(path)) return false;
  const QFileInfo file(QString::fromStdString(path));
  if (withoutDisplay()) return record(path);
  QStringList list;
  for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
  return QProcess::startDetached(file.absoluteFilePath(), list);
}

bool openDocument(const std::string& path, Handler onFailure) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.exists()) return false;
  return openWithDesktop(file.absoluteFilePath().toStdString(), std::move(onFailure));
}

bool openWebAddress(const std::string& address, Handler onFailure) {
  const QString text = QString::fromStdString(address).trimmed();
  const QUrl url(QUrl(text).scheme().isEmpty() ? "https://" + text : text);
  const bool isWeb = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  if (!url.isValid() || !(isWeb || url.scheme() == "mailto")) return false;
  return openWithDesktop(url.toString().toStdString(), std::move(onFailure));
}

const std::vector<std::string>& recordedLaunches() { return launches(); }

void setDesktopOpener(const std::string& program) { standInOpener() = program; }

}  // namespace ui
