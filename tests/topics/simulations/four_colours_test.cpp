#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "base/pictures.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/four_colours/four_colour_window.h"
#include "topics/simulations/four_colours/map_borders.h"
#include "topics/simulations/four_colours/map_colouring.h"
#include "topics/simulations/four_colours/map_regions.h"
#include "topics/simulations/four_colours/political_maps.h"

namespace topics::simulations {
namespace {

/// A white picture with black rectangles: each box is {x1, y1, x2, y2}, right and bottom left out.
MapPicture pictureOf(int width, int height, std::initializer_list<ui::Rect> black) {
  MapPicture picture{width, height, std::vector<bool>(std::size_t(width) * height)};
  for (const ui::Rect& r : black)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) picture.black[std::size_t(y) * width + x] = true;
  return picture;
}

MapRegions traced(const MapPicture& picture) {
  auto regions = traceRegions(picture);
  EXPECT_TRUE(regions.has_value());
  return regions.value_or(MapRegions{});
}

TEST(MapBitmaps, OneBitFilesRoundTripInEitherPaletteOrder) {
  ui::Bitmap picture(13, 5, ui::kWhite);
  picture.setPixel(0, 0, ui::kBlack);
  picture.setPixel(12, 4, {100, 100, 100});  // darker than middle grey
  picture.setPixel(8, 2, {200, 200, 200});
  const std::string bytes = encodeMonochromeBmp(picture);
  ASSERT_EQ(bytes.size(), 62u + 4u * 5u);  // 13 pixels take 2 bytes, padded to 4
  const auto decoded = decodeMonochromeBmp(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 13);
  EXPECT_TRUE(decoded->isBlack(0, 0));
  EXPECT_TRUE(decoded->isBlack(12, 4));
  EXPECT_FALSE(decoded->isBlack(8, 2));
  EXPECT_FALSE(decoded->isBlack(1, 0));
  // White first in the palette: every pixel byte inverted means the same picture.
  std::string inverted = bytes;
  for (int i = 54; i < 62; ++i) inverted[i] = char(i < 58 ? (i == 57 ? 0 : 0xFF) : 0);
  for (std::size_t i = 62; i < inverted.size(); ++i) inverted[i] = char(255 - static_cast<unsigned char>(bytes[i]));
  const auto again = decodeMonochromeBmp(inverted);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->black, decoded->black);

  const auto changed = [&](std::size_t at, char value) {
    std::string copy = bytes;
    copy[at] = value;
    return copy;
  };
  for (const std::string& bad : {std::string("BM"), changed(0, 'X'), changed(2, 1), changed(14, 12), changed(28, 4),
                                 changed(30, 1), changed(55, 9), bytes.substr(0, bytes.size() - 4), changed(22, 99)})
    EXPECT_FALSE(decodeMonochromeBmp(bad)) << bad.size();
}

TEST(MapRegions, AFrameAloneGivesOneRegion) {
  const MapRegions map = traced(pictureOf(20, 16, {{0, 0, 20, 2}, {0, 14, 20, 16}, {0, 0, 2, 16}, {18, 0, 20, 16}}));
  EXPECT_EQ(map.regionCount(), 1);
  EXPECT_EQ(map.pieces.size(), 1u);
}

TEST(MapRegions, AClosedOutlineCutsItsHoleIntoTheOutside) {
  // A ring on white: outside it and inside it, with the ring's outer edge a hole of the outside.
  const MapRegions map = traced(pictureOf(30, 30, {{8, 8, 22, 10}, {8, 20, 22, 22}, {8, 8, 10, 22}, {20, 8, 22, 22}}));
  EXPECT_EQ(map.contourCount(), 3);
  EXPECT_EQ(map.regionCount(), 2);
  std::map<int, int> piecesOf;
  for (const auto& piece : map.pieces) ++piecesOf[piece.region];
  ASSERT_EQ(piecesOf.size(), 2u);
  EXPECT_EQ(std::max(piecesOf.begin()->second, piecesOf.rbegin()->second), 4);  // its own and three of the cut
  // The cut leaves the hole out of the outer region, and the inner region is its own.
  int outer = 0, inner = 0;
  for (const auto& [region, count] : piecesOf) (count == 4 ? outer : inner) = region;
  EXPECT_TRUE(punktimgebiet(map, {3, 3}, outer));
  EXPECT_FALSE(punktimgebiet(map, {15, 15}, outer));
  EXPECT_TRUE(punktimgebiet(map, {15, 15}, inner));
  EXPECT_TRUE(punktinkontur(map, {15, 15}, outer));  // the outer contour alone encloses the middle
}

TEST(MapRegions, BlackConnectsDiagonallyAndWhiteDoesNot) {
  // A diagonal of single black pixels splits the square; white pixels that touch only at a corner stay apart.
  MapPicture diagonal = pictureOf(12, 12, {});
  for (int i = 0; i < 12; ++i) diagonal.black[std::size_t(i) * 12 + i] = true;
  EXPECT_EQ(traced(diagonal).regionCount(), 2);
  // Two white squares that meet only at the middle corner, and two black ones.
  const MapPicture corners = pictureOf(20, 20, {{10, 0, 20, 10}, {0, 10, 10, 20}});
  EXPECT_EQ(traced(corners).regionCount(), 2);
  EXPECT_FALSE(traceRegions(pictureOf(5, 5, {{0, 0, 5, 5}})));  // no white at all
}

TEST(MapRegions, ASpeckIsCutButIsNoRegionOfItsOwn) {
  const MapRegions map = traced(pictureOf(40, 20, {{19, 0, 22, 20}, {8, 8, 9, 9}}));
  EXPECT_EQ(map.regionCount(), 2);
  EXPECT_GT(map.lineWidth, 0);
}

TEST(MapBorders, LinePatternsAndLineOfSight) {
  const std::pair<std::pair<int, int>, std::string> patterns[] = {
      {{3, 1}, "_/_"}, {{5, 2}, "_/_/_"}, {{4, 0}, "_"}, {{3, 3}, "/"}, {{-1, 3}, "_/_"}};
  for (const auto& [d, pattern] : patterns) EXPECT_EQ(geradenmuster(d.first, d.second), pattern) << d.first;
  const MapPicture picture = pictureOf(10, 10, {{2, 0, 5, 10}});
  EXPECT_TRUE(sichtliniefrei(picture, {1, 4}, {5, 4}));
  EXPECT_FALSE(sichtliniefrei(picture, {1, 4}, {7, 4}));
  EXPECT_TRUE(sichtliniefrei(picture, {1, 1}, {2, 1}));  // neighbours have nothing between them
}

TEST(MapBorders, NeighboursAcrossALineAndNotAcrossARegion) {
  // Three strips side by side: the outer two are no neighbours.
  const MapPicture picture = pictureOf(62, 30, {{20, 0, 22, 30}, {40, 0, 42, 30}});
  const MapRegions map = traced(picture);
  ASSERT_EQ(map.regionCount(), 3);
  const auto borders = grenzenermitteln(map, picture);
  ASSERT_TRUE(borders);
  ASSERT_EQ(borders->size(), 2u);
  for (const MapBorder& border : *borders) EXPECT_GT(border.measure, 1);
  EXPECT_EQ(grenzenermitteln(map, picture), borders);  // a second run gives the same
  const auto stopped = grenzenermitteln(map, picture, [](int) { return false; });
  EXPECT_FALSE(stopped.has_value());
}

std::vector<MapBorder> bordersOf(std::initializer_list<std::pair<int, int>> pairs, double measure = 5) {
  std::vector<MapBorder> borders;
  for (auto [a, b] : pairs) borders.push_back({a, b, measure});
  return borders;
}

int coloursUsed(const MinimalColouring& result) { return colourCount(result.colours); }

TEST(MinimalColouring, UsesAsFewColoursAsTheCliquesAllow) {
  const auto k4 = bordersOf({{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}});
  EXPECT_EQ(coloursUsed(minimalfaerbung(k4, 4, 1)), 4);
  const auto path = bordersOf({{1, 2}, {2, 3}, {3, 4}});
  EXPECT_EQ(coloursUsed(minimalfaerbung(path, 4, 1)), 2);
  const auto fiveRing = bordersOf({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}});
  const MinimalColouring ring = minimalfaerbung(fiveRing, 5, 1);
  ASSERT_EQ(ring.outcome, SearchOutcome::Found);
  EXPECT_EQ(coloursUsed(ring), 3);  // an odd ring needs a third colour
  for (const MapBorder& b : fiveRing) EXPECT_NE(ring.colours[b.a], ring.colours[b.b]);
  // A wheel of five around a hub needs four.
  const auto wheel = bordersOf({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}});
  EXPECT_EQ(coloursUsed(minimalfaerbung(wheel, 6, 1)), 4);
  // Without borders there is nothing to colour; a stop ends the search.
  EXPECT_EQ(minimalfaerbung({}, 3, 1).outcome, SearchOutcome::Found);
  EXPECT_EQ(minimalfaerbung(k4, 4, 1, [] { return false; }).outcome, SearchOutcome::Stopped);
  // A region with only short borders belongs to no clique and still gets a colour.
  auto withShort = path;
  withShort.push_back({4, 5, 0.5});
  const MinimalColouring shortOne = minimalfaerbung(withShort, 5, 1);
  ASSERT_EQ(shortOne.outcome, SearchOutcome::Found);
  EXPECT_NE(shortOne.colours[5], 0);
}

TEST(GreedyColouring, ShortBordersDoNotSeparate) {
  MapRegions map;
  map.contourEnd = {0, 1, 2, 3};
  map.notRegion = {false, false, false, false};
  EXPECT_EQ(colourCount(faerbungsuchen(gradeordnen(bordersOf({{1, 2}, {2, 3}}, 1), 3), map)), 1);
  const MapColours colours = faerbungsuchen(gradeordnen(bordersOf({{1, 2}, {2, 3}, {1, 3}}), 3), map);
  EXPECT_EQ(colourCount(colours), 3);
  EXPECT_NE(fillColour(1, 0), fillColour(1, 1));  // a second drawing moves the palette on
}

TEST(FourColourWindow, ColoursTheFirstMapAndRefusesBadPictures) {
  ui::Driver driver;
  driver.open<Tfvierfarbe>();
  driver.tick();
  EXPECT_EQ(driver.text("Gebiete"), "25 Gebiete gefunden");
  EXPECT_NE(driver.text("Farben").find(" Farben verwendet"), std::string::npos);
  driver.click("Minimalfärbung");
  EXPECT_EQ(driver.text("Farben"), "4 Farben verwendet");

  // A grid of 11 × 12 boxes has more regions than the border search takes.
  const std::string path = testing::TempDir() + "/gitter.gif";
  ui::Bitmap grid(221, 241, ui::kWhite);
  for (int i = 0; i <= 11; ++i) grid.canvas().fillRect({i * 20.0, 0, i * 20.0 + 1, 241}, ui::kBlack);
  for (int i = 0; i <= 12; ++i) grid.canvas().fillRect({0, i * 20.0, 221, i * 20.0 + 1}, ui::kBlack);
  ui::saveImage(grid, path, ui::ImageFormat::Gif);
  driver.answerFileDialog(path);
  driver.click("Bild laden");
  EXPECT_FALSE(driver.info("Grenzen ermitteln").enabled);
  driver.click("Gebiete ermitteln");
  EXPECT_NE(driver.message().find("120"), std::string::npos);
  driver.click("OK");
  EXPECT_EQ(driver.text("Gebiete"), "132 Gebiete gefunden");
  EXPECT_FALSE(driver.info("Grenzen ermitteln").enabled);

  platform::writeFile(path, "GIF89a kaputt");
  driver.answerFileDialog(path);
  driver.click("Bild laden");
  EXPECT_FALSE(driver.message().empty());
  driver.click("OK");
}

/// An example map as the window traces it: its regions, their borders and a colouring with at most four colours.
struct TracedMap {
  MapRegions regions;
  std::vector<MapBorder> borders;
  std::vector<ui::Vec2> labels;
  MinimalColouring colouring;
};

/// Traced and coloured; every region's fill starts on a white pixel of its own, so that no region stays white.
TracedMap traceExample(const std::string& name) {
  const auto picture = decodeMonochromeBmp(encodeMonochromeBmp(base::bildergifladen(name)));
  EXPECT_TRUE(picture) << name;
  TracedMap map{traced(*picture)};
  map.borders = grenzenermitteln(map.regions, *picture).value_or(std::vector<MapBorder>{});
  platform::Random random(7);
  map.labels = gebietspunkteermitteln(map.regions, random);
  for (int r = 1; r <= map.regions.contourCount(); ++r) {
    if (map.regions.notRegion[r]) continue;
    const ui::Vec2 label = map.labels[r];
    EXPECT_TRUE(punktimgebiet(map.regions, label, r)) << name << ": region " << r;
    EXPECT_FALSE(picture->isBlack(int(std::lround(label.x)), int(std::lround(label.y)))) << name << ": region " << r;
  }
  map.colouring = minimalfaerbung(map.borders, map.regions.contourCount(), 1);
  return map;
}

void expectProperColouring(const std::string& name, const TracedMap& map) {
  ASSERT_EQ(map.colouring.outcome, SearchOutcome::Found) << name;
  EXPECT_LE(colourCount(map.colouring.colours), 4) << name;
  for (const MapBorder& border : map.borders) {
    if (border.measure < 1) continue;
    EXPECT_NE(map.colouring.colours[border.a], map.colouring.colours[border.b])
        << name << ": regions " << border.a << " and " << border.b;
  }
}

TEST(ExampleMaps, EveryMapIsColouredWithFourColours) {
  for (const char* name :
       {"Boxville", "Boxville2", "Dodekaeder", "Karte1", "Karte2", "Karte3", "Quervast_Karte", "Quervast_Karte2"})
    expectProperColouring(name, traceExample(name));
}

TEST(ExampleMaps, TheDodecahedronHasTwelveFacesOfFiveNeighboursEach) {
  const TracedMap map = traceExample("Dodekaeder");
  ASSERT_EQ(map.regions.regionCount(), 12);
  std::map<int, int> neighbours;
  for (const MapBorder& border : map.borders) {
    if (border.measure < 1) continue;
    ++neighbours[border.a];
    ++neighbours[border.b];
  }
  ASSERT_EQ(neighbours.size(), 12u);
  for (const auto& [region, count] : neighbours) EXPECT_EQ(count, 5) << region;
  EXPECT_EQ(colourCount(map.colouring.colours), 4);  // an odd ring of five about each face needs a fourth colour
}

/// The areas of a political map (states, départements) that have a region, and which border which.
struct Areas {
  std::map<int, int> regions;  ///< how many regions each area has
  std::set<std::pair<int, int>> borders;

  std::set<int> neighboursOf(int area) const {
    std::set<int> found;
    for (const auto& [a, b] : borders)
      if (a == area) found.insert(b);
    return found;
  }
};

Areas areasOf(const PoliticalMap& political, const TracedMap& map) {
  const MapLabels labels = politicalLabels(astro::parseCoastlines(base::textlisteladen(political.list)), political);
  std::vector<int> area(map.labels.size(), MapLabels::kOutside);
  Areas areas;
  for (int r = 1; r < int(map.labels.size()); ++r) {
    if (map.regions.notRegion[r]) continue;
    area[r] = labels.at(int(std::lround(map.labels[r].x)), int(std::lround(map.labels[r].y)));
    if (area[r] != MapLabels::kOutside) ++areas.regions[area[r]];
  }
  for (const MapBorder& border : map.borders) {
    const int a = area[border.a], b = area[border.b];
    if (border.measure < 1 || a == b || a == MapLabels::kOutside || b == MapLabels::kOutside) continue;
    areas.borders.insert({a, b});
    areas.borders.insert({b, a});
  }
  return areas;
}

const PoliticalMap& politicalMap(std::string_view name) {
  return *std::ranges::find(kPoliticalMaps, name, &PoliticalMap::name);
}

TEST(ExampleMaps, FranceHasItsDepartementsAndTheirNeighbours) {
  const TracedMap map = traceExample("Frankreich");
  expectProperColouring("Frankreich", map);
  const Areas areas = areasOf(politicalMap("Frankreich"), map);
  int departements = 0;
  for (const auto& [area, regions] : areas.regions) departements += area > 1000;
  EXPECT_EQ(departements, 96);
  // Départements are 1000 plus their number, Corsica's two 1201 and 1202; states have their numbers in ISO 3166.
  constexpr int kAndorra = 20, kItaly = 380, kSpain = 724, kSwitzerland = 756;
  const std::map<int, std::set<int>> neighbours = {
      {1075, {1092, 1093, 1094}},                  // Paris
      {1029, {1022, 1056}},                        // Finistère
      {1201, {1202}},                              // Corse-du-Sud
      {1090, {1025, 1068, 1070, kSwitzerland}},    // Territoire de Belfort
      {1074, {1001, 1073, kItaly, kSwitzerland}},  // Haute-Savoie
      {1066, {1009, 1011, kAndorra, kSpain}},      // Pyrénées-Orientales
  };
  for (const auto& [area, expected] : neighbours) EXPECT_EQ(areas.neighboursOf(area), expected) << area;
}

TEST(ExampleMaps, GermanyHasItsLaenderAndTheirNeighbours) {
  const TracedMap map = traceExample("Deutschland");
  expectProperColouring("Deutschland", map);
  const Areas areas = areasOf(politicalMap("Deutschland"), map);
  int laender = 0;
  for (const auto& [area, regions] : areas.regions) laender += area > 2000;
  EXPECT_EQ(laender, 16);
  EXPECT_EQ(areas.regions.at(2005), 2);  // Bremen and Bremerhaven
  // The Länder are 2000 plus their place in the order of their codes: 2001 Brandenburg, 2002 Berlin, …
  constexpr int kBrandenburg = 2001, kBerlin = 2002, kBavaria = 2004, kBremen = 2005, kHesse = 2006, kHamburg = 2007,
                kMecklenburg = 2008, kLowerSaxony = 2009, kSchleswig = 2012, kSaxony = 2014, kSaxonyAnhalt = 2015,
                kThuringia = 2016, kCzechia = 203, kDenmark = 208, kPoland = 616;
  const std::map<int, std::set<int>> neighbours = {
      {kBerlin, {kBrandenburg}},
      {kBremen, {kLowerSaxony}},
      {kHamburg, {kLowerSaxony, kSchleswig}},
      {kSchleswig, {kDenmark, kHamburg, kLowerSaxony, kMecklenburg}},
      {kSaxony, {kBavaria, kBrandenburg, kCzechia, kPoland, kSaxonyAnhalt, kThuringia}},
      {kThuringia, {kBavaria, kHesse, kLowerSaxony, kSaxony, kSaxonyAnhalt}},
  };
  for (const auto& [area, expected] : neighbours) EXPECT_EQ(areas.neighboursOf(area), expected) << area;
}

TEST(ExampleMaps, AfricaHasItsStatesAndTheirNeighbours) {
  const TracedMap map = traceExample("Afrika");
  expectProperColouring("Afrika", map);
  const Areas areas = areasOf(politicalMap("Afrika"), map);
  // The 48 states of the mainland, Madagascar and Western Sahara; the smaller island states are too small to draw.
  EXPECT_EQ(areas.regions.size(), 50u);
  for (const int island : {132, 174, 480, 678, 690}) EXPECT_FALSE(areas.regions.contains(island)) << island;
  const std::map<int, std::set<int>> neighbours = {
      {426, {710}},                                         // Lesotho: South Africa
      {270, {686}},                                         // Gambia: Senegal
      {748, {508, 710}},                                    // Eswatini: Mozambique, South Africa
      {788, {12, 434}},                                     // Tunisia: Algeria, Libya
      {646, {108, 180, 800, 834}},                          // Rwanda
      {180, {24, 108, 140, 178, 646, 728, 800, 834, 894}},  // DR Congo
      {450, {}},                                            // Madagascar
  };
  for (const auto& [area, expected] : neighbours) EXPECT_EQ(areas.neighboursOf(area), expected) << area;
}

}  // namespace
}  // namespace topics::simulations
