#pragma once

#include <cstdint>

namespace zov {

// A rectangle inside the parent's picture; all four zero means none.
struct HotSpot
{
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;

    bool IsZero() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
    friend bool operator==(const HotSpot&, const HotSpot&) = default;
};

} // namespace zov
