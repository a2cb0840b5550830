#pragma once

#include "model/window_host.h"

#include <vector>

namespace zov {

// The frame window as the document commands see it: it creates hunk windows and knows the
// open ones.
class Frame : public WindowHost
{
public:
    virtual std::vector<HunkWindow*> HunkWindows() = 0;
};

} // namespace zov
