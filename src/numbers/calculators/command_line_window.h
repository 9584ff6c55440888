#pragma once

#include "base/tool_window.h"
#include "numbers/calculators/math_parser.h"
#include "platform/ui/controls.h"

namespace numbers {

/// The command-line calculator: a log of typed lines and their numbered results, which can be saved and replayed.
class Trkform : public base::ToolWindow {
 public:
  Trkform();

 private:
  void evaluateInput();
  /// Logs the line with its result or error; true for a result.
  bool evaluate(const std::string& line);
  void load();
  void save();
  void toggleCommandList();

  TMathParser parser_;
  int nextResult_ = 1;

  base::Command S1{*this, base::Glyph::LoadData, "Rechnung laden", [this] { load(); }};
  base::ToolButton S11{toolBar, base::Glyph::PanelOpen, "Befehlsliste", [this] { toggleCommandList(); }};

  ui::SidePanel P4{*this, ui::dockRight(260)};  // the command list
  ui::Heading P9{P4, "Grundbefehle"};
  ui::ListBox lh1{P4, ui::name("Befehle")};

  ui::Row P6{*this, ui::dockBottom()};  // the input line
  ui::Edit E1{
      P6, {}, {}, ui::grow() | ui::name("Eingabe") | ui::takesText()};  ///< an expression, checked by the parser
  ui::DefaultButton D1{P6, "Auswerten", [this] { evaluateInput(); }};
  ui::Panel logArea_{*this, ui::dockClient()};
  ui::Memo Memo1{logArea_, ui::readOnly() | ui::monospace() | ui::fontSize(11) | ui::name("Protokoll")};
};

}  // namespace numbers
