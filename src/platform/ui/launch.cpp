#include "platform/ui/launch.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/ui/qt/gui_session.h"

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

}  // namespace

bool startProgram(const std::string& path, const std::vector<std::string>& arguments) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.isFile() || !file.isExecutable()) return false;
  if (withoutDisplay()) return record(path);
  QStringList list;
  for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
  return QProcess::startDetached(file.absoluteFilePath(), list);
}

bool openDocument(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.exists()) return false;
  return withoutDisplay() ? record(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool openWebAddress(const std::string& address) {
  const QString text = QString::fromStdString(address).trimmed();
  const QUrl url(QUrl(text).scheme().isEmpty() ? "https://" + text : text);
  const bool isWeb = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  if (!url.isValid() || !(isWeb || url.scheme() == "mailto")) return false;
  return withoutDisplay() ? record(url.toString().toStdString()) : QDesktopServices::openUrl(url);
}

const std::vector<std::string>& recordedLaunches() { return launches(); }

}  // namespace ui
