#include "base/glyphs.h"

#include <algorithm>
#include <numbers>

#include "base/glyph_sketch.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/panels.h"

namespace base {
namespace {

using ui::Color;
using ui::kWhite;
using ui::Vec2;
using ui::theme::kAlert;
using Sketch = GlyphSketch;
using Look = Sketch::Look;

// Outlines are slate, whatever acts or matters is blue, and the other colours are kept for their usual meanings.
constexpr Color kInk{62, 74, 94};
constexpr Color kFaint{150, 161, 178};
constexpr Color kBlue = ui::theme::kAccent;
constexpr Color kPaleBlue{205, 223, 250};
constexpr Color kGreen{34, 146, 78};
constexpr Color kAmber{204, 136, 10};

constexpr Look kPaper{kInk, kWhite};
constexpr Look kMetal{kInk, {221, 227, 236}};
constexpr Look kGlass{kBlue, kPaleBlue};
constexpr Look kGold{kAmber, {255, 219, 120}};

constexpr Look solid(Color color) { return {color, color}; }

constexpr Vec2 kCenter{9.5, 9.5};
constexpr double kThin = Sketch::kThin;
constexpr double kBold = Sketch::kBold;

// Parts that several glyphs share

void frame(Sketch& s) { s.box(kPaper, {2, 3}, {17, 16}, 1); }

void sheet(Sketch& s) {
  s.shape(kPaper, {{4, 2}, {11, 2}, {15, 6}, {15, 17}, {4, 17}});
  s.line(kInk, {{11, 2}, {11, 6}, {15, 6}}, kThin);
}

void textLines(Sketch& s, double left, double right, std::initializer_list<double> rows) {
  for (const double y : rows) s.line(kBlue, {{left, y}, {right, y}}, kThin);
}

void tray(Sketch& s) { s.shape(kGold, {{2, 11}, {6, 11}, {7, 14}, {12, 14}, {13, 11}, {17, 11}, {17, 17}, {2, 17}}); }

void lens(Sketch& s, Color fill) {
  s.line(kInk, {{12.5, 12.5}, {17, 17}}, 2.6);
  s.circle({kInk, fill}, {8, 8}, 5.8);
}

void squares(Sketch& s, Color color, std::initializer_list<double> lines) {
  s.box(kPaper, {2, 2}, {17, 17});
  for (const double at : lines) {
    s.line(color, {{at, 3}, {at, 16}}, kThin);
    s.line(color, {{3, at}, {16, at}}, kThin);
  }
}

void handles(Sketch& s, Sketch::Points points) {
  for (const Vec2 point : points) s.dot(kAlert, point, 2);
}

// Files and output

void leave(Sketch& s) {
  s.line(kInk, {{11, 6}, {11, 2}, {2, 2}, {2, 17}, {11, 17}, {11, 13}});
  s.arrow(kAlert, {7, 9.5}, {18, 9.5}, kBold);
}

void print(Sketch& s) {
  s.box(kPaper, {5, 2}, {14, 7});
  s.box(kMetal, {2, 7}, {17, 14}, 1.5);
  s.box(kPaper, {5, 11}, {14, 18});
  textLines(s, 7.5, 11.5, {14, 16});
  s.dot(kGreen, {14.6, 9}, 0.9);
}

void copy(Sketch& s) {
  s.box(kMetal, {3, 2}, {12, 13}, 1);
  s.box(kPaper, {7, 6}, {17, 18}, 1);
  textLines(s, 9.5, 14.5, {9, 12, 15});
}

void paste(Sketch& s) {
  s.box(kGold, {3, 3}, {14, 16}, 1);
  s.box(kMetal, {6, 1}, {11, 4}, 0.8);
  s.box(kPaper, {9, 8}, {17, 18}, 1);
  textLines(s, 11.5, 14.5, {12, 14});
}

void save(Sketch& s) {
  s.shape(kGlass, {{2, 2}, {14, 2}, {17, 5}, {17, 17}, {2, 17}});
  s.box({kBlue, kWhite}, {5, 11}, {14, 17});
  s.box(solid(kBlue), {6, 2}, {12, 6});
  s.line(kWhite, {{10, 3.5}, {10, 4.8}});
}

void loadData(Sketch& s) {
  tray(s);
  s.arrow(kGreen, {9.5, 10.5}, {9.5, 1.5}, kBold);
}

void saveData(Sketch& s) {
  tray(s);
  s.arrow(kBlue, {9.5, 2}, {9.5, 11}, kBold);
}

void newSheet(Sketch& s) {
  sheet(s);
  s.dot(kGreen, {14.5, 14.5}, 4.6);
  s.line(kWhite, {{12.3, 14.5}, {16.7, 14.5}}, 1.6);
  s.line(kWhite, {{14.5, 12.3}, {14.5, 16.7}}, 1.6);
}

void twoPages(Sketch& s) {
  for (const double left : {1, 11}) {
    s.box(kPaper, {left, 4}, {left + 7, 15});
    textLines(s, left + 2, left + 5, {7, 9, 11});
  }
}

// Views

void grid(Sketch& s) { squares(s, kBlue, {7, 12}); }

void fineGrid(Sketch& s) { squares(s, {232, 132, 70}, {5, 8, 11, 14}); }

void zoomOut(Sketch& s) {
  lens(s, kWhite);
  s.line(kBlue, {{5.3, 8}, {10.7, 8}}, 1.6);
}

void zoomIn(Sketch& s) {
  zoomOut(s);
  s.line(kBlue, {{8, 5.3}, {8, 10.7}}, 1.6);
}

void search(Sketch& s) {
  lens(s, kPaleBlue);
  s.arc(kWhite, {8, 8}, {3.3, 3.3}, 100, 180);
}

void reset(Sketch& s) {
  s.arcArrow(kBlue, kCenter, 6.7, -160, 125);
  s.dot(kInk, kCenter, 1.7);
}

void axes(Sketch& s) {
  s.arrow(kInk, {1, 14}, {18, 14});
  s.arrow(kInk, {5, 18}, {5, 1});
  s.line(kBlue, {{5, 8}, {11, 8}, {11, 14}}, kThin);
  s.dot(kBlue, {11, 8}, 1.9);
}

void graph(Sketch& s) {
  s.line(kInk, {{2, 2}, {2, 17}, {18, 17}});
  s.arc(kBlue, {7.5, 10}, {3, 6}, 200, 0, 1.6);
  s.arc(kBlue, {14, 10}, {3.5, 4}, 180, 370, 1.6);
}

void panelOpen(Sketch& s) {
  frame(s);
  s.box({kInk, kPaleBlue}, {2, 3}, {7, 16}, 0.6);
  s.line(kBlue, {{13.5, 7}, {11, 9.5}, {13.5, 12}}, 1.6);
}

void panelClosed(Sketch& s) {
  frame(s);
  s.line(kFaint, {{5, 4}, {5, 15}}, kThin);
  s.line(kBlue, {{10, 7}, {12.5, 9.5}, {10, 12}}, 1.6);
}

void table(Sketch& s) {
  frame(s);
  s.box({kInk, kPaleBlue}, {2, 3}, {17, 7}, 0.6);
  for (const double x : {7, 12}) s.line(kFaint, {{x, 8}, {x, 15}}, kThin);
  for (const double y : {10, 13}) s.line(kFaint, {{3, y}, {16, y}}, kThin);
}

void list(Sketch& s) {
  for (const double y : {4, 9, 14}) {
    s.dot(kBlue, {3.5, y}, 1.6);
    s.line(kInk, {{7.5, y}, {17, y}});
  }
}

void picture(Sketch& s) {
  s.box({kInk, kPaleBlue}, {2, 3}, {17, 16}, 1);
  s.shape(solid(kGreen), {{4, 14}, {7.5, 9}, {10.5, 13}, {12.5, 11}, {15, 14}});
  s.dot(kAmber, {13, 7}, 1.8);
}

void cube(Sketch& s) {
  s.shape(kPaper, {{9, 2}, {16, 5.5}, {9, 9}, {2, 5.5}});
  s.shape({kInk, kPaleBlue}, {{2, 5.5}, {9, 9}, {9, 17.5}, {2, 14}});
  s.shape({kInk, mix(kBlue, kPaleBlue, 0.6)}, {{16, 5.5}, {9, 9}, {9, 17.5}, {16, 14}});
}

void fit(Sketch& s) {
  s.box(kGlass, {6, 6}, {13, 13}, 0.6);
  for (int side = 0; side < 2; ++side, s.mirrored()) {
    s.line(kInk, {{2, 6}, {2, 2}, {6, 2}});
    s.line(kInk, {{2, 13}, {2, 17}, {6, 17}});
  }
}

// Tools and advice

void help(Sketch& s) {
  s.circle(kGlass, kCenter, 7.8);
  s.arc(kBlue, {9.5, 7.4}, {2.5, 2.3}, 175, -70, 1.6);
  s.line(kBlue, {{10.3, 9.6}, {9.5, 10.3}, {9.5, 11}}, 1.6);
  s.dot(kBlue, {9.5, 14}, 1.1);
}

void info(Sketch& s) {
  s.circle(kGlass, kCenter, 7.8);
  s.line(kBlue, {{9.5, 9}, {9.5, 13.5}}, 2);
  s.dot(kBlue, {9.5, 5.7}, 1.3);
}

void settings(Sketch& s) {
  constexpr int kTeeth = 8;
  std::vector<Vec2> gear;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    for (const auto& [radius, turn] : {std::pair{5.8, -0.3}, {8, -0.17}, {8, 0.17}, {5.8, 0.3}}) {
      gear.push_back(kCenter + ui::polar(radius, (tooth + turn) * 2 * std::numbers::pi / kTeeth));
    }
  }
  s.shape(kMetal, gear);
  s.circle({kBlue, kWhite}, kCenter, 2.5);
}

void calculator(Sketch& s) {
  s.box(kPaper, {3, 1}, {16, 18}, 1.5);
  s.box(kGlass, {6, 4}, {13, 7});
  for (const double x : {6.3, 9.5, 12.7}) {
    for (const double y : {11.2, 14.8}) s.dot(kInk, {x, y}, 1.1);
  }
}

void hint(Sketch& s) {
  std::vector<Vec2> bulb = Sketch::arcPoints({9.5, 7}, {5.2, 5.2}, -45, 225);
  bulb.insert(bulb.end(), {{7, 13}, {12, 13}});
  s.shape(kGold, bulb);
  s.line(kInk, {{7, 15}, {12, 15}});
  s.line(kInk, {{8, 17.3}, {11, 17.3}});
}

// Finding one's way

void home(Sketch& s) {
  s.shape(kPaper, {{4, 8}, {9.5, 3}, {15, 8}, {15, 17}, {4, 17}});
  s.box(kGlass, {8, 12}, {11, 17});
  s.line(kBlue, {{1.7, 9.7}, {9.5, 2.3}, {17.3, 9.7}}, 1.8);
}

void book(Sketch& s) {
  for (int page = 0; page < 2; ++page, s.mirrored()) {
    s.shape(kPaper, {{1, 3}, {6.5, 3}, {9.5, 5}, {9.5, 17}, {6.5, 15}, {1, 15}});
    textLines(s, 3.3, 6.8, {7, 9, 11});
  }
}

void bookmark(Sketch& s) { s.shape(kGlass, {{5, 2}, {14, 2}, {14, 17.5}, {9.5, 13.5}, {5, 17.5}}); }

void star(Sketch& s) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 10; ++i) {
    corners.push_back(Vec2{9.5, 10.3} + ui::polar(i % 2 == 0 ? 8.3 : 3.8, (i - 2.5) * std::numbers::pi / 5));
  }
  s.shape(kGold, corners);
}

void left(Sketch& s) {
  s.line(kBlue, {{16, 9.5}, {3.5, 9.5}}, 2);
  s.line(kBlue, {{9, 4}, {3.5, 9.5}, {9, 15}}, 2);
}

void first(Sketch& s) {
  s.line(kBlue, {{4.5, 4}, {4.5, 15}}, 2);
  s.line(kBlue, {{14.5, 4}, {9, 9.5}, {14.5, 15}}, 2);
}

// Running

void animation(Sketch& s) {
  s.circle({kGreen, mix(kGreen, kWhite, 0.85)}, kCenter, 7.8);
  s.shape(solid(kGreen), {{7.5, 6}, {13.3, 9.5}, {7.5, 13}});
}

void play(Sketch& s) { s.shape(solid(kGreen), {{5.5, 3.5}, {15.5, 9.5}, {5.5, 15.5}}); }

void twoBars(Sketch& s) {
  for (const double x : {5, 12}) s.box(solid(kBlue), {x, 4}, {x + 2, 15}, 0.4);
}

void stop(Sketch& s) { s.box(solid(kAlert), {4, 4}, {15, 15}, 1.2); }

void step(Sketch& s) {
  s.shape(solid(kGreen), {{4, 4}, {11.5, 9.5}, {4, 15}});
  s.line(kGreen, {{15.5, 4}, {15.5, 15}}, 2);
}

void die(Sketch& s) {
  s.box(kPaper, {2, 2}, {17, 17}, 3);
  for (const Vec2 pip : {Vec2{6, 6}, {13, 6}, kCenter, {6, 13}, {13, 13}}) s.dot(kBlue, pip, 1.4);
}

void check(Sketch& s) { s.line(kGreen, {{3, 10.5}, {7.5, 15}, {16.5, 4.5}}, 2.4); }

void trophy(Sketch& s) {
  s.arc(kAmber, {5, 6}, {3, 2.6}, 90, 280);
  s.arc(kAmber, {14, 6}, {3, 2.6}, 90, -100);
  s.line(kAmber, {{9.5, 11}, {9.5, 15}}, 2);
  std::vector<Vec2> cup = Sketch::arcPoints({9.5, 6.5}, {4.5, 5}, 180, 360);
  cup.insert(cup.end(), {{14, 2}, {5, 2}});
  s.shape(kGold, cup);
  s.box(solid(kInk), {6, 16}, {13, 17});
}

void sound(Sketch& s) {
  s.shape(kMetal, {{2, 7}, {5, 7}, {10, 3}, {10, 16}, {5, 12}, {2, 12}});
  for (const double radius : {4.0, 7.3}) s.arc(kBlue, {10, 9.5}, {radius, radius}, -42, 42);
}

// Editing

void example(Sketch& s) {
  s.box(kGlass, {2, 2}, {17, 17}, 3);
  s.letter(kBlue, {10, 10}, 9, "B", true);
}

void cross(Sketch& s) {
  s.line(kBlue, {{4.5, 4.5}, {14.5, 14.5}}, kBold);
  s.line(kBlue, {{14.5, 4.5}, {4.5, 14.5}}, kBold);
}

void pencil(Sketch& s) {
  s.shape({kInk, kGold.fill}, {{3.5, 12.5}, {13.5, 2.5}, {17, 6}, {7, 16}, {2.5, 17}});
  s.line(kInk, {{11.3, 4.7}, {14.8, 8.2}}, kThin);
  s.line(kInk, {{3.5, 12.5}, {7, 16}}, kThin);
}

void plus(Sketch& s) {
  s.line(kGreen, {{3.5, 9.5}, {15.5, 9.5}}, kBold);
  s.line(kGreen, {{9.5, 3.5}, {9.5, 15.5}}, kBold);
}

void minus(Sketch& s) { s.line(kAlert, {{3.5, 9.5}, {15.5, 9.5}}, kBold); }

void undo(Sketch& s) {
  s.line(kBlue, {{7, 16}, {12, 16}}, 1.7);
  s.arc(kBlue, {12, 11}, {5, 5}, -90, 90, 1.7);
  s.arrow(kBlue, {12, 6}, {2.5, 6}, 1.7);
}

void exchange(Sketch& s) {
  s.arrow(kBlue, {3, 6}, {17, 6}, 1.6);
  s.arrow(kInk, {16, 13}, {2, 13}, 1.6);
}

void colors(Sketch& s) {
  constexpr int kOpacity = 215;
  s.dot(kAlert.withAlpha(kOpacity), {9.5, 6}, 4.8);
  s.dot(kGreen.withAlpha(kOpacity), {5.7, 12.7}, 4.8);
  s.dot(kBlue.withAlpha(kOpacity), {13.3, 12.7}, 4.8);
}

void capitalA(Sketch& s, double left, double top) {
  const double right = left + (16 - top) * 0.85;
  const Vec2 apex{(left + right) / 2, top};
  s.line(kInk, {{left, 16}, apex, {right, 16}}, 1.8);
  s.line(kInk, {lerp({left, 16}, apex, 0.3), lerp({right, 16}, apex, 0.3)}, 1.5);
}

void fontLarger(Sketch& s) {
  capitalA(s, 2, 3.5);
  s.arrow(kBlue, {15.5, 10}, {15.5, 2});
}

void fontSmaller(Sketch& s) {
  capitalA(s, 3, 6.5);
  s.arrow(kBlue, {15.5, 2}, {15.5, 10});
}

// Geometry

void pointer(Sketch& s) {
  s.shape(kPaper, {{5, 2}, {15, 11}, {10.5, 11.5}, {13, 16.5}, {10.7, 17.6}, {8.3, 12.6}, {5, 15.5}});
}

void move(Sketch& s) {
  for (const Vec2 tip : {Vec2{9.5, 1}, {18, 9.5}, {9.5, 18}, {1, 9.5}}) s.arrow(kBlue, kCenter, tip);
}

void rotateLeft(Sketch& s) {
  s.box(kMetal, {8, 10}, {15, 17}, 0.6);
  s.arcArrow(kBlue, {10.5, 10}, 7, 35, 165);
}

void point(Sketch& s) {
  s.circle({kFaint, kWhite}, kCenter, 6);
  s.dot(kAlert, kCenter, 3);
}

void segment(Sketch& s) {
  s.line(kBlue, {{1.5, 17.5}, {17.5, 1.5}}, 1.5);
  handles(s, {{5.5, 13.5}, {13.5, 5.5}});
}

void circle(Sketch& s) {
  s.circle(kGlass, kCenter, 7.3);
  handles(s, {kCenter, {14.7, 4.3}});
}

void polygon(Sketch& s) {
  const Sketch::Points corners = {{3, 7}, {12, 2.5}, {17, 11}, {6.5, 16.5}};
  s.shape(kGlass, corners);
  handles(s, corners);
}

void helperLines(Sketch& s) {
  s.shape(kPaper, {{1.5, 15}, {12, 4}, {17.5, 15}});
  for (const double y : {1, 6, 11, 16}) s.line(kBlue, {{12, y}, {12, y + 2.4}});
}

// Time and place

void globe(Sketch& s) {
  s.circle(kGlass, kCenter, 7.8);
  s.arc(kBlue, kCenter, {3.4, 7.8}, 0, 360, kThin);
  for (const double y : {7, 12}) s.line(kBlue, {{2.3, y}, {16.7, y}}, kThin);
}

void location(Sketch& s) {
  std::vector<Vec2> pin = Sketch::arcPoints({9.5, 7.3}, {5.3, 5.3}, -30, 210);
  pin.emplace_back(9.5, 17.7);
  s.shape(solid(kAlert), pin);
  s.dot(kWhite, {9.5, 7.3}, 2.3);
}

void clockFace(Sketch& s) {
  s.circle(kPaper, kCenter, 7.8);
  s.line(kBlue, {{9.5, 5}, kCenter, {13, 11.7}}, 1.6);
}

void calendar(Sketch& s) {
  s.box(kPaper, {2, 3}, {17, 17}, 1);
  s.box({kInk, kPaleBlue}, {2, 3}, {17, 7}, 0.6);
  for (const double x : {6, 13}) s.line(kInk, {{x, 1.3}, {x, 4.5}}, 1.5);
  for (const double x : {6.0, 9.5, 13.0}) {
    for (const double y : {10.5, 14.0}) s.dot(kBlue, {x, y}, 1.05);
  }
}

struct Design {
  Glyph glyph;
  std::string_view hint;
  void (*draw)(Sketch&);
};

constexpr Design kDesigns[] = {
    {Glyph::Close, "Beenden", leave},
    {Glyph::Print, "Drucken", print},
    {Glyph::Copy, "Kopieren", copy},
    {Glyph::Save, "Speichern", save},
    {Glyph::LoadData, "Daten, Text, Abbildung laden", loadData},
    {Glyph::SaveData, "Daten, Text, Abbildung speichern", saveData},
    {Glyph::Grid, "Gitternetz", grid},
    {Glyph::FineGrid, "Millimeternetz", fineGrid},
    {Glyph::ZoomIn, "Vergrößern", zoomIn},
    {Glyph::ZoomOut, "Verkleinern", zoomOut},
    {Glyph::Reset, "Grundeinstellung", reset},
    {Glyph::Axes, "Koordinatenachsen", axes},
    {Glyph::Animation, "Animation", animation},
    {Glyph::Example, "Beispieldaten", example},
    {Glyph::Delete, "Löschen", cross},
    {Glyph::PanelOpen, "Seitenleiste ein/aus", panelOpen},
    {Glyph::PanelClosed, "Seitenleiste ein/aus", panelClosed},
    {Glyph::Help, "Hilfe", help},
    {Glyph::Info, "Information", info},
    {Glyph::Settings, "Einstellungen", settings},
    {Glyph::Calculator, "Taschenrechner", calculator},
    {Glyph::Table, "Tabelle anzeigen", table},
    {Glyph::List, "Liste", list},
    {Glyph::Picture, "Abbildungen anzeigen", picture},
    {Glyph::Graph, "Darstellung", graph},
    {Glyph::Cube, "Räumliche Darstellung", cube},
    {Glyph::Fit, "Einpassen", fit},
    {Glyph::TwoPages, "2 Seiten je Blatt drucken", twoPages},
    {Glyph::Home, "Startseite", home},
    {Glyph::Book, "Lexikon", book},
    {Glyph::Search, "Suchen", search},
    {Glyph::Bookmark, "Lesezeichen", bookmark},
    {Glyph::Star, "Favoriten", star},
    {Glyph::Left, "Nach links", left},
    {Glyph::Right, "Nach rechts", [](Sketch& s) { left(s.mirrored()); }},
    {Glyph::Up, "Nach oben", [](Sketch& s) { left(s.transposed()); }},
    {Glyph::Down, "Nach unten", [](Sketch& s) { left(s.mirrored().transposed()); }},
    {Glyph::First, "Zum Anfang", first},
    {Glyph::Last, "Zum Ende", [](Sketch& s) { first(s.mirrored()); }},
    {Glyph::Play, "Start", play},
    {Glyph::Pause, "Pause", twoBars},
    {Glyph::Stop, "Stopp", stop},
    {Glyph::Step, "Einzelschritt", step},
    {Glyph::Random, "Zufall", die},
    {Glyph::Check, "Prüfen", check},
    {Glyph::Hint, "Tipp", hint},
    {Glyph::Trophy, "Bestenliste", trophy},
    {Glyph::Sound, "Ton", sound},
    {Glyph::New, "Neu", newSheet},
    {Glyph::Paste, "Einfügen", paste},
    {Glyph::Edit, "Bearbeiten", pencil},
    {Glyph::Add, "Hinzufügen", plus},
    {Glyph::Remove, "Entfernen", minus},
    {Glyph::Undo, "Rückgängig", undo},
    {Glyph::Redo, "Wiederholen", [](Sketch& s) { undo(s.mirrored()); }},
    {Glyph::Swap, "Tauschen", exchange},
    {Glyph::Colors, "Farben", colors},
    {Glyph::Font, "Schriftart", [](Sketch& s) { capitalA(s, 4, 3); }},
    {Glyph::FontLarger, "Schriftgröße vergrößern", fontLarger},
    {Glyph::FontSmaller, "Schriftgröße verkleinern", fontSmaller},
    {Glyph::Pointer, "Auswählen", pointer},
    {Glyph::Move, "Verschieben", move},
    {Glyph::RotateLeft, "Nach links drehen", rotateLeft},
    {Glyph::RotateRight, "Nach rechts drehen", [](Sketch& s) { rotateLeft(s.mirrored()); }},
    {Glyph::Point, "Punkt", point},
    {Glyph::Line, "Gerade", segment},
    {Glyph::Circle, "Kreis", circle},
    {Glyph::Polygon, "Vieleck", polygon},
    {Glyph::HelperLines, "Hilfslinien", helperLines},
    {Glyph::Globe, "Erde", globe},
    {Glyph::Location, "Beobachtungsort einstellen", location},
    {Glyph::Clock, "Uhrzeit", clockFace},
    {Glyph::Calendar, "Datum", calendar},
};

const Design& designOf(Glyph glyph) {
  static constexpr Design kBlank{{}, {}, [](Sketch&) {}};
  const auto* const found = std::ranges::find(kDesigns, glyph, &Design::glyph);
  return found != std::end(kDesigns) ? *found : kBlank;
}

}  // namespace

ui::Bitmap glyphBitmap(Glyph glyph, int size) {
  ui::Bitmap bitmap(size, size, ui::kTransparent, ui::displayScale());
  Sketch sketch(bitmap.canvas());
  designOf(glyph).draw(sketch);
  return bitmap;
}

std::string_view glyphHint(Glyph glyph) { return designOf(glyph).hint; }

}  // namespace base
