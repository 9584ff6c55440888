#pragma once

#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace ui {
class Image;
}

/// Pictures and fonts from the resource libraries and from files. Whatever a loader is called, it reads any picture
/// format. A missing or damaged picture throws `platform::Error` and leaves the target as it was.
namespace base {

/// A library below `bildordner`, called like a function: `nivratgifladen("s18", image)` fills an image or a bitmap,
/// `nivratgifladen("s18")` returns the picture.
struct PictureLibrary {
  std::string_view folder;

  bool contains(std::string_view name) const;
  /// The picture's file as it is stored, for an animation.
  std::string read(std::string_view name) const;

  ui::Bitmap operator()(std::string_view name) const;
  void operator()(std::string_view name, ui::Bitmap& target) const;
  void operator()(std::string_view name, ui::Image& target) const;
};

// Topic windows
inline constexpr PictureLibrary nivratgifladen{"nivrat"};
inline constexpr PictureLibrary nivratjpegladen{"nivrat"};
inline constexpr PictureLibrary nivratbmpladen{"nivrat"};
inline constexpr PictureLibrary nivratbmpbild{"nivrat"};
inline constexpr PictureLibrary quenorgifladen{"quenor"};
inline constexpr PictureLibrary bildergifladen{"bilder"};
inline constexpr PictureLibrary bilderbmpladen{"bilder"};
// Art, fractals, puzzles
inline constexpr PictureLibrary faxilogifladen{"faxilo"};
inline constexpr PictureLibrary faxilojpegladen{"faxilo"};
inline constexpr PictureLibrary drumeljpegladen{"drumel"};
inline constexpr PictureLibrary hestorjpegladen{"hestor"};
// Lexicon pages
inline constexpr PictureLibrary osmedajpegladen{"osmeda"};
inline constexpr PictureLibrary osmeda2jpegladen{"osmeda2"};
inline constexpr PictureLibrary ulvanigifladen{"ulvani"};
inline constexpr PictureLibrary ulvani2gifladen{"ulvani2"};

/// The main program's own pictures, which the next three routines read.
inline constexpr PictureLibrary kProgramPictures{"qindor"};

void gifausressource(ui::Image& image, std::string_view name);
void bitmapresourcezeichnen(ui::Canvas& canvas, int x, int y, std::string_view name);
/// Combines the picture with what is there by AND, so its white parts change nothing.
void bitmapresourcemaskieren(ui::Canvas& canvas, int x, int y, std::string_view name);

void gifdateiladen(const std::string& path, ui::Image& image);
void gifspeichern(const ui::Bitmap& bitmap, const std::string& path);
ui::Bitmap jpegladen(const std::string& path);
/// `quality` runs from 1 to 100.
void jpegspeichern(const ui::Bitmap& bitmap, const std::string& path, int quality, bool grey);

/// Makes a font of the library "morvik" available and keeps it in one of the slots 1 to 4. False, without a message,
/// if that fails.
bool schriftladen(std::string_view name, int slot);

}  // namespace base
