#pragma once

#include "editing/platform.h"

namespace zov::ui {

// The hourglass while it lives.
class BusyPointer
{
public:
    explicit BusyPointer(Platform& platform) : platform_(platform)
    {
        platform_.SetPointer(Pointer::Hourglass);
    }
    ~BusyPointer() { platform_.SetPointer(Pointer::Arrow); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Platform& platform_;
};

} // namespace zov::ui
