#pragma once

#include "editing/undo.h"
#include "model/window_host.h"

#include <vector>

namespace zov {

// The frame window as the document commands see it: it creates hunk windows, knows the open
// ones, and keeps the steps of the changes made to the outline.
class Frame : public WindowHost, public StepSink
{
public:
    virtual std::vector<HunkWindow*> HunkWindows() = 0;
};

} // namespace zov
