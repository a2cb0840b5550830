#pragma once

// The frame's layout between runs, kept in the settings file's section [Layout]: the frame's
// size, whether it was maximized, which docks were shown and the docks' places and sizes as the
// frame wrote them. The section is the layout's alone; every value is checked as it is read, and
// a damaged one is left out, as if it had never been written.

#include "editing/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace zov {

inline constexpr std::string_view kLayoutSection = "Layout";

struct FrameLayout
{
    // The frame's size in pixels; 0 when none is kept.
    int width = 0;
    int height = 0;
    bool maximized = false;
    // The object names of the docks shown, in the order they were made.
    std::vector<std::string> shownDocks;
    // The docks' places and sizes: the frame's own record of them, as base64 text; empty when
    // none is kept.
    std::string state;
};

// The sizes a frame may be given: anything else is taken for a damaged value.
inline constexpr int kLeastFrameSide = 100;
inline constexpr int kMostFrameSide = 32767;

FrameLayout ReadLayout(Settings& settings);
// Replaces the whole section.
void WriteLayout(Settings& settings, const FrameLayout& layout);

} // namespace zov
