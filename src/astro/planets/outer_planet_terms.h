#pragma once

namespace astro::series {

/// sine · sin kθ + cosine · cos kθ; the row with k = 0 holds the constant.
struct FourierTerm {
  int k;
  double sine, cosine;
};

// Mutual perturbations of the outer planets: radius in 0.001 AU, longitude in arc minutes.

inline constexpr FourierTerm kJupiterRadius[] = {
    {0, 0, 0.2},   {1, 0, -0.6},    {2, -0.3, -0.5}, {3, 0.2, 0.6}, {4, -1.0, -1.1},
    {5, 2.6, 1.6}, {6, -1.1, -0.4}, {7, -0.3, 0.2},  {8, 0.2, 0},   {9, 0, 0.2},
};

inline constexpr FourierTerm kJupiterLongitude[] = {
    {0, 0, 3.0},    {1, 5.3, -0.3}, {2, 1.2, -1.5}, {3, -1.0, 0}, {4, 0, -1.8}, {5, -1.9, 3.0},
    {6, 0.4, -1.3}, {7, 0, -0.4},   {8, 0, 0.2},    {9, -0.2, 0}, {10, 0.2, 0},
};

inline constexpr FourierTerm kSaturnRadius[] = {
    {0, 0, -14.0}, {1, -2.7, 10.6}, {2, -4.0, -14.1}, {3, 3.7, 4.0}, {4, 0.2, 0.5},
    {5, -0.7, 0},  {6, 0.8, 0.4},   {8, -0.4, 0},     {11, -0.2, 0},
};

inline constexpr FourierTerm kSaturnLongitude[] = {
    {0, 0, -8.4}, {1, -14.0, -2.5}, {2, 6.2, -1.2}, {3, 0.8, 0.4},
    {4, -0.2, 0}, {5, 0, -0.3},     {6, -0.2, 0.4}, {7, 0, 0.2},
};

inline constexpr FourierTerm kUranusRadius[] = {
    {0, 0, -13.9}, {1, -11.2, -11.4}, {2, -3.0, 3.0}, {3, 0.2, 3.0}, {4, -1.4, -2.7}, {5, 0.9, 0},
    {6, 0.8, 0},   {7, 0.5, -0.4},    {8, 0.3, -0.5}, {9, 0, -0.3},  {10, 0, -0.2},
};

inline constexpr FourierTerm kUranusLongitude[] = {
    {0, 0, -46.5},  {1, 6.7, -3.1}, {2, 1.9, -0.8}, {3, 0.9, -0.3}, {4, -0.6, 0.4},
    {5, -0.2, 0.3}, {6, -0.2, 0.3}, {7, -0.2, 0.3}, {8, -0.2, 0.3}, {9, 0, 0.2},
};

inline constexpr FourierTerm kNeptuneRadius[] = {
    {0, 0, -55.9},   {1, -0.2, 1.4}, {2, 0.4, 2.9}, {3, 0.3, 1.0},
    {4, -2.2, -3.3}, {5, 0.8, 0.8},  {6, 0.4, 0.3}, {7, 0.2, 0.2},
};

inline constexpr FourierTerm kNeptuneLongitude[] = {
    {0, 0, 32.4},   {1, -2.4, 0.5}, {2, -0.6, 0.3}, {3, -0.2, 0.2},
    {4, -0.4, 0.4}, {5, 0, 0.2},    {6, -0.2, 0.2}, {8, -0.2, 0},
};

}  // namespace astro::series
