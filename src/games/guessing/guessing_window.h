#pragma once

#include "base/tool_window.h"
#include "games/guessing/mathematician_tree.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace games {

/// Guesses the mathematician the user thinks of by yes-or-no questions, and learns a new one when it guesses wrong.
class Tfnform2 : public base::ToolWindow {
 public:
  Tfnform2();

 private:
  void RG1Click();  ///< Reads the tree and starts the first search.
  void D5Click();   ///< Yes to the question.
  void D6Click();   ///< No to the question.
  void D7Click();   ///< The guess is right.
  void D8Click();   ///< The guess is wrong: the user teaches.
  void D9Click();   ///< Stores what the user taught.
  bool closeQuery();
  void anzeige();  ///< Shows the current node.
  std::vector<std::string> supervorbereiten() const;
  void showCount();

  MathematicianTree tree_;
  MathematicianTree::Node* current_ = nullptr;
  bool loaded_ = false;
  bool changed_ = false;

  ui::Panel header_{*this, ui::dockTop() | ui::padding(10)};
  ui::Label L3{header_, "Ermittlung eines Mathematikers durch Beantwortung von Alternativfragen",
               ui::bold() | ui::fontSize(12)};
  ui::SidePanel P2{*this, ui::dockRight(320)};
  ui::Heading P7{P2, "   Fragenabfolge"};
  ui::ListBox LB1{P2, ui::grow() | ui::name("Fragenabfolge")};
  ui::Label P69{P2, {}, ui::name("Anzahl")};
  ui::Panel game_{*this, ui::dockClient() | ui::padding(12) | ui::spacing(8)};
  ui::Memo Memo1{game_, ui::readOnly() | ui::height(90) | ui::fontSize(14) | ui::name("Frage")};
  ui::Row answers_{game_};
  ui::Button D5{answers_, "Ja", [this] { D5Click(); }, ui::width(90) | ui::name("Frage Ja")};
  ui::Button D6{answers_, "Nein", [this] { D6Click(); }, ui::width(90) | ui::name("Frage Nein")};
  ui::Label L15{game_, {}, ui::bold() | ui::fontSize(16) | ui::textColor({255, 0, 0}) | ui::name("Mathematiker")};
  ui::Label L16{game_, "Ist die Bestimmung korrekt?"};
  ui::Row verdict_{game_};
  ui::Button D7{verdict_, "Ja", [this] { D7Click(); }, ui::width(90) | ui::disabled() | ui::name("Korrekt Ja")};
  ui::Button D8{verdict_, "Nein", [this] { D8Click(); }, ui::width(90) | ui::disabled() | ui::name("Korrekt Nein")};
  ui::Panel P70{game_, ui::framed() | ui::padding(8) | ui::spacing(6) | ui::hidden()};
  ui::Heading P70title_{P70, "Erweiterung der Datenbank"};
  ui::Label L30{P70,
                "Geben Sie eine Frage ein, die Ihren Mathematiker vom geratenen unterscheidet, dazu den Namen Ihres "
                "Mathematikers und den, auf den die Antwort „Ja“ passt."};
  ui::Edit Edit2{P70, "Neue Frage", {}, ui::takesText()};
  ui::Edit Edit3{P70, "Ihr gedachter Mathematiker", {}, ui::takesText()};
  ui::Edit Edit4{P70, "Mathematiker bei Antwort [Ja]", {}, ui::takesText()};
  ui::DefaultButton D9{P70, "Speichern", [this] { D9Click(); }};
};

}  // namespace games
