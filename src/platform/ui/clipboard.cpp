#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/metafile.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/gui_session.h"

namespace ui::clipboard {
namespace {

QClipboard& systemClipboard() {
  requireGui();
  return *QGuiApplication::clipboard();
}

QByteArray toQBytes(std::string_view bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

}  // namespace

void setText(std::string_view text) { systemClipboard().setText(QString::fromUtf8(toQBytes(text))); }

void setRichText(std::string_view rtf, std::string_view plainText) {
  auto data = std::make_unique<QMimeData>();
  data->setData("text/rtf", toQBytes(rtf));
  data->setText(QString::fromUtf8(toQBytes(plainText)));
  systemClipboard().setMimeData(data.release());
}

void setBitmap(const Bitmap& bitmap) { systemClipboard().setImage(toQImage(bitmap).copy()); }

void setMetafile(const Metafile& metafile) {
  auto data = std::make_unique<QMimeData>();
  const QByteArray file = toQBytes(metafile.encode());
  for (const char* type : {"image/emf", "image/x-emf"}) data->setData(type, file);
  data->setImageData(toQImage(metafile.preview()).copy());
  systemClipboard().setMimeData(data.release());
}

std::string text() { return systemClipboard().text().toStdString(); }

std::optional<Bitmap> bitmap() {
  const QImage image = systemClipboard().image();
  if (image.isNull()) return std::nullopt;
  return fromQImage(image);
}

}  // namespace ui::clipboard
