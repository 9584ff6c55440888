#pragma once

#include "base/picture_output.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/fields.h"
#include "platform/ui/paint_box.h"

namespace shell {

/// Shows an exported lexicon page, to be copied or saved as RTF.
class Trtfform : public base::ToolWindow {
 public:
  Trtfform(const std::string& rtfPath, const ui::Bitmap& picture);

 private:
  void changeFontSize(int points);
  /// The text in the size in which it is shown.
  std::string rtf() const;
  void copyAll();
  void save();

  const std::string rtf_;
  int fontSize_ = 10;

  base::ToolButton S2{toolBar, base::Glyph::Copy, [this] { copyAll(); }};
  base::Command S1{*this, base::Glyph::Picture, "Abbildung kopieren", [this] { base::bildkopieren(I1); }};
  ui::MenuItem selectAll_{fileMenu, "Alles auswählen", [this] { R1.selectAll(); }};
  base::Command S3{*this, base::Glyph::Save, "RTF-Datei speichern", [this] { save(); }};
  base::ToolButton S4{toolBar, base::Glyph::FontLarger, "Schriftgröße vergrößern", [this] { changeFontSize(2); }};
  base::ToolButton S5{toolBar, base::Glyph::FontSmaller, "Schriftgröße verkleinern", [this] { changeFontSize(-2); }};
  ui::MenuItem copySelection_{*this, "Kopieren", [this] { R1.copySelection(); }};
  ui::Panel P4{*this, ui::dockLeft()};
  ui::Image I1{P4};
  ui::RichTextView R1{*this, ui::dockClient() | ui::borderless() | ui::name("Text")};
};

}  // namespace shell
