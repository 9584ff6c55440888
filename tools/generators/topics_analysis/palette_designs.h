#pragma once

// The colour stops of the 43 palettes of the fractals window, and their 768 bytes (red, green, blue for 256 entries).
// Entry 0 colours the inside of the Mandelbrot and Julia sets; the other 255 run through the gradient, which ends
// where it began so that the colour rotation has no seam.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tools::palettes {

struct Stop {
  double at;  ///< 0 … 1 along entries 1 to 255
  unsigned rgb;
};

struct Design {
  std::string_view name;
  unsigned inside;  ///< entry 0
  std::vector<Stop> stops;
  int bands = 1;  ///< how often the gradient repeats
};

inline const std::vector<Design>& designs() {
  static const std::vector<Design> all = {
      {"altern", 0x000000, {{0, 0xFFFFFF}, {0.5, 0x202020}, {1, 0xFFFFFF}}, 8},
      {"apollo", 0x000010, {{0, 0x101040}, {0.3, 0x4060C0}, {0.6, 0xF0F0FF}, {0.8, 0xC08040}, {1, 0x101040}}},
      {"argon", 0x000000, {{0, 0x200040}, {0.4, 0xA040FF}, {0.7, 0xFFC0FF}, {1, 0x200040}}},
      {"beteigeu", 0x100000, {{0, 0x400000}, {0.4, 0xFF4000}, {0.7, 0xFFD080}, {1, 0x400000}}},
      {"black", 0x000000, {{0, 0x000000}, {0.5, 0x606060}, {1, 0x000000}}},
      {"blues", 0x000000, {{0, 0x000040}, {0.3, 0x0040C0}, {0.6, 0x80C0FF}, {0.8, 0xFFFFFF}, {1, 0x000040}}},
      {"chroma",
       0x000000,
       {{0, 0xFF0000},
        {0.17, 0xFFFF00},
        {0.33, 0x00FF00},
        {0.5, 0x00FFFF},
        {0.67, 0x0000FF},
        {0.83, 0xFF00FF},
        {1, 0xFF0000}}},
      {"defaultw",
       0x000000,
       {{0, 0x000764}, {0.16, 0x206BCB}, {0.42, 0xEDFFFF}, {0.64, 0xFFAA00}, {0.86, 0x000200}, {1, 0x000764}},
       5},
      {"feuer", 0x000000, {{0, 0x200000}, {0.3, 0xC00000}, {0.55, 0xFF8000}, {0.8, 0xFFFF80}, {1, 0x200000}}},
      {"firestrm", 0x000000, {{0, 0x400000}, {0.25, 0xFF2000}, {0.5, 0xFFE000}, {0.75, 0xFF2000}, {1, 0x400000}}, 3},
      {"gamma1", 0x000000, {{0, 0x003000}, {0.4, 0x40FF40}, {0.7, 0xE0FFE0}, {1, 0x003000}}},
      {"glasses1", 0x000000, {{0, 0x008080}, {0.33, 0xFF8080}, {0.66, 0x8080FF}, {1, 0x008080}}, 2},
      {"grey", 0x000000, {{0, 0x101010}, {0.5, 0xF0F0F0}, {1, 0x101010}}},
      {"headache", 0x000000, {{0, 0xFF0000}, {0.25, 0x00FF00}, {0.5, 0x0000FF}, {0.75, 0xFFFF00}, {1, 0xFF0000}}, 6},
      {"injector", 0x000000, {{0, 0x000000}, {0.5, 0x00FFC0}, {1, 0x000000}}, 4},
      {"lego", 0x000000, {{0, 0xE00000}, {0.25, 0xFFD000}, {0.5, 0x0050C0}, {0.75, 0x00A040}, {1, 0xE00000}}, 4},
      {"neon", 0x000000, {{0, 0x100020}, {0.3, 0xFF00C0}, {0.6, 0x00E0FF}, {1, 0x100020}}, 2},
      {"paintjet",
       0x000000,
       {{0, 0x000000}, {0.2, 0xFF0000}, {0.4, 0x00FF00}, {0.6, 0x0000FF}, {0.8, 0xFFFF00}, {1, 0x000000}}},
      {"red", 0x000000, {{0, 0x200000}, {0.5, 0xFF2020}, {1, 0x200000}}},
      {"rgb", 0x000000, {{0, 0xFF0000}, {0.33, 0x00FF00}, {0.67, 0x0000FF}, {1, 0xFF0000}}},
      {"room", 0x000000, {{0, 0x402010}, {0.4, 0xC08040}, {0.7, 0xF0E0C0}, {1, 0x402010}}},
      {"royal", 0x000000, {{0, 0x200040}, {0.35, 0x6020C0}, {0.6, 0xFFD040}, {1, 0x200040}}},
      {"saturn", 0x000000, {{0, 0x403010}, {0.3, 0xC0A060}, {0.5, 0xFFF0C0}, {0.75, 0x806040}, {1, 0x403010}}},
      {"storm", 0x000000, {{0, 0x102030}, {0.4, 0x506080}, {0.7, 0xE0E8FF}, {1, 0x102030}}},
      {"sweet", 0x000000, {{0, 0xFF80C0}, {0.33, 0xFFFFC0}, {0.66, 0x80E0FF}, {1, 0xFF80C0}}},
      {"topo",
       0x000000,
       {{0, 0x004080},
        {0.25, 0x40A0FF},
        {0.4, 0x20A020},
        {0.6, 0xC0A060},
        {0.8, 0x806040},
        {0.95, 0xFFFFFF},
        {1, 0x004080}}},
      {"tropic", 0x000000, {{0, 0x00A0A0}, {0.3, 0xFFFF60}, {0.6, 0xFF6000}, {1, 0x00A0A0}}},
      {"twist", 0x000000, {{0, 0x000000}, {0.5, 0xFF8000}, {1, 0x000000}}, 5},
      {"tworain",
       0x000000,
       {{0, 0xFF0000},
        {0.17, 0xFFFF00},
        {0.33, 0x00FF00},
        {0.5, 0x00FFFF},
        {0.67, 0x0000FF},
        {0.83, 0xFF00FF},
        {1, 0xFF0000}},
       2},
      {"vertigo", 0x000000, {{0, 0x000000}, {0.5, 0xFFFFFF}, {1, 0x000000}}, 10},
      {"vertigo2", 0x000000, {{0, 0x000080}, {0.5, 0xFFFF00}, {1, 0x000080}}, 10},
      {"volcano", 0x000000, {{0, 0x100000}, {0.3, 0x802000}, {0.5, 0xFF6000}, {0.7, 0xFFE040}, {1, 0x100000}}},
      {"vorku", 0x000000, {{0, 0x002040}, {0.3, 0x00C0C0}, {0.6, 0xF0F040}, {1, 0x002040}}},
      {"white", 0xFFFFFF, {{0, 0xFFFFFF}, {0.5, 0xC0C0C0}, {1, 0xFFFFFF}}},
      {"wine", 0x000000, {{0, 0x200010}, {0.5, 0xA00040}, {0.8, 0xFFC0D0}, {1, 0x200010}}},
      {"wood", 0x000000, {{0, 0x603010}, {0.5, 0xD09050}, {1, 0x603010}}, 6},
      {"world",
       0x000000,
       {{0, 0x000060}, {0.3, 0x0080FF}, {0.45, 0xF0E080}, {0.6, 0x209020}, {0.8, 0x705020}, {1, 0x000060}}},
      {"ygb", 0x000000, {{0, 0xFFFF00}, {0.5, 0x00C000}, {0.8, 0x0000C0}, {1, 0xFFFF00}}},
      {"yools", 0x000000, {{0, 0xFFE000}, {0.5, 0xFF0080}, {1, 0xFFE000}}, 3},
      {"zebbow", 0x000000, {{0, 0xFF0000}, {0.5, 0xFFFFFF}, {1, 0x0000FF}}, 12},
      {"zebra", 0x000000, {{0, 0x000000}, {0.49, 0x000000}, {0.5, 0xFFFFFF}, {0.99, 0xFFFFFF}, {1, 0x000000}}, 16},
      {"zodiacal", 0x000010, {{0, 0x000030}, {0.4, 0x6040A0}, {0.7, 0xFFE0A0}, {1, 0x000030}}},
      {"zoot", 0x000000, {{0, 0x00FF80}, {0.33, 0xFF00FF}, {0.66, 0xFFFF00}, {1, 0x00FF80}}, 3},
  };
  return all;
}

inline int channel(unsigned rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); }

/// The colour at t in 0 … 1 of a gradient through the stops.
inline std::array<int, 3> along(const std::vector<Stop>& stops, double t) {
  std::size_t i = 1;
  while (i + 1 < stops.size() && stops[i].at < t) ++i;
  const Stop& a = stops[i - 1];
  const Stop& b = stops[i];
  const double f = b.at > a.at ? std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0) : 0;
  std::array<int, 3> rgb{};
  for (int k = 0; k < 3; ++k) {
    const int shift = 16 - 8 * k;
    rgb[k] = static_cast<int>(std::lround(channel(a.rgb, shift) + f * (channel(b.rgb, shift) - channel(a.rgb, shift))));
  }
  return rgb;
}

inline std::string bytesOf(const Design& design) {
  std::string bytes;
  const auto put = [&](std::array<int, 3> rgb) {
    if (design.name == "argon") std::swap(rgb[0], rgb[2]);  // stored with red and blue exchanged
    for (int value : rgb) bytes.push_back(static_cast<char>(design.name == "vorku" ? value / 4 : value));
  };
  put({channel(design.inside, 16), channel(design.inside, 8), channel(design.inside, 0)});
  for (int i = 1; i < 256; ++i) {
    const double t = std::fmod((i - 1) / 255.0 * design.bands, 1.0);
    put(along(design.stops, t));
  }
  return bytes;
}

/// The bytes of the palette of that name, or empty for a name without a design.
inline std::string bytesOf(std::string_view name) {
  const auto design = std::find_if(designs().begin(), designs().end(), [&](const Design& d) { return d.name == name; });
  return design == designs().end() ? std::string() : bytesOf(*design);
}

}  // namespace tools::palettes
