#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/collections/mixed/collection_page.h"

namespace topics::collections {

/// A ring of tetrahedra that turns through itself without end, drawn as shaded faces.
class KaleidocyclePage : public CollectionPage {
 public:
  explicit KaleidocyclePage(base::PageWindow& window);

  void pb16Paintwmf(ui::Canvas& canvas, int width, int height) const;

 private:
  void D29C();
  void Timer6Timer();

  ui::SidePanel P35{*this, ui::dockRight(201)};
  ui::Label L61{P35, "Einstellungen", ui::bold() | ui::textColor(ui::theme::kHeading)};
  ui::SpinEdit rx5{P35, "Tetraederzahl", {8, 20, 12}, [this] { pb16.invalidate(); }, ui::readOnly()};
  ui::SpinEdit rx6{P35, "Höhenwinkel in °", {0, 90, 60}, [this] { pb16.invalidate(); }, ui::readOnly()};
  ui::SpinEdit rx14{P35, "Kantenlänge", {50, 200, 120}, [this] { pb16.invalidate(); }, ui::readOnly()};
  ui::Button D28{P35, "Darstellung", [this] { pb16.invalidate(); }};
  ui::SpinEdit rx7{P35, "Drehwinkel in °", {0, 360, 0}, [this] { pb16.invalidate(); }, ui::readOnly()};
  ui::CheckBox CB11{P35, "rückwärts drehen"};
  ui::Button D29{P35, "Animation", [this] { D29C(); }};
  ui::Label Memo1{P35,
                  "Unter einem Kaleidozyklus versteht man einen Ring aus einer geraden Anzahl von Tetraedern. Die "
                  "Tetraeder sind an je zwei gegenüberliegenden Kanten verbunden. Diese Kanten sind windschief und "
                  "verlaufen senkrecht zueinander.\n\nDas Besondere ist, dass man diesen Ring ohne Ende in sich "
                  "drehen kann und dass sich dabei jede Pyramide von allen Seiten zeigt.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox pb16{*this, [this] { pb16Paintwmf(pb16.canvas(), pb16.width(), pb16.height()); },
                    ui::dockClient() | ui::name("Kaleidozyklus")};
  ui::Timer Timer6;
};

}  // namespace topics::collections
