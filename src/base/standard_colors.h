#pragma once

#include <array>

#include "platform/ui/color.h"

namespace base {

/// The colours by which pictures tell curves, bars and regions apart. Entry 0 is black.
inline constexpr std::array<ui::Color, 29> standardfarben = {{
    {0, 0, 0},       {0, 0, 128},     {255, 0, 0},     {255, 0, 255},   {0, 128, 0},     {128, 0, 128},
    {255, 255, 0},   {64, 64, 64},    {0, 255, 0},     {204, 204, 204}, {128, 128, 128}, {0, 0, 255},
    {128, 0, 0},     {0, 255, 255},   {128, 128, 0},   {192, 192, 192}, {0, 128, 128},   {192, 0, 0},
    {0, 192, 0},     {0, 0, 192},     {192, 192, 0},   {192, 0, 192},   {0, 192, 192},   {204, 255, 255},
    {255, 255, 204}, {204, 255, 204}, {255, 204, 204}, {255, 255, 255}, {153, 204, 204},
}};

}  // namespace base
