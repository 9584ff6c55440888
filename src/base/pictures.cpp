#include "base/pictures.h"

#include <array>
#include <memory>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/image_file.h"
#include "platform/ui/paint_box.h"

namespace base {
namespace {

std::unique_ptr<ui::PrivateFont>& fontSlot(int slot) {
  // Never destroyed: at exit the toolkit may be gone before it.
  static auto& schrifthandles = *new std::array<std::unique_ptr<ui::PrivateFont>, 4>;
  return schrifthandles.at(slot - 1);
}

}  // namespace

bool PictureLibrary::contains(std::string_view name) const {
  return !findResource(bildordner + std::string(folder), name).empty();
}

std::string PictureLibrary::read(std::string_view name) const {
  return readResource(bildordner + std::string(folder), name);
}

ui::Bitmap PictureLibrary::operator()(std::string_view name) const { return ui::decodeImage(read(name)); }

void PictureLibrary::operator()(std::string_view name, ui::Bitmap& target) const { target = (*this)(name); }

void PictureLibrary::operator()(std::string_view name, ui::Image& target) const { target.setPicture((*this)(name)); }

void gifausressource(ui::Image& image, std::string_view name) { kProgramPictures(name, image); }

void bitmapresourcezeichnen(ui::Canvas& canvas, int x, int y, std::string_view name) {
  canvas.draw(x, y, kProgramPictures(name));
}

void bitmapresourcemaskieren(ui::Canvas& canvas, int x, int y, std::string_view name) {
  const ui::Bitmap mask = kProgramPictures(name);
  canvas.copyMode = ui::CopyMode::And;
  canvas.draw(x, y, mask);
  canvas.copyMode = ui::CopyMode::Copy;
}

void gifdateiladen(const std::string& path, ui::Image& image) { image.setPicture(ui::loadImage(path)); }

void gifspeichern(const ui::Bitmap& bitmap, const std::string& path) {
  ui::saveImage(bitmap, path, ui::ImageFormat::Gif);
}

ui::Bitmap jpegladen(const std::string& path) { return ui::loadImage(path); }

void jpegspeichern(const ui::Bitmap& bitmap, const std::string& path, int quality, bool grey) {
  ui::saveImage(bitmap, path, grey ? ui::ImageFormat::GrayJpeg : ui::ImageFormat::Jpeg, quality);
}

bool schriftladen(std::string_view name, int slot) {
  try {
    fontSlot(slot) = std::make_unique<ui::PrivateFont>(readResource(ressourcenordner + "morvik", name));
  } catch (const platform::Error&) {
    return false;
  }
  return fontSlot(slot)->loaded();
}

}  // namespace base
