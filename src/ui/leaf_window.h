#pragma once

#include "ui/hunk_window.h"

namespace zov::ui {

// The window of a leaf hunk (GIFa, link, overlay, sound): it holds nothing to cut, copy, paste
// or delete, so those commands end here; the others are the base's.
class LeafWindow : public HunkWindowBase
{
    Q_OBJECT

public:
    using HunkWindowBase::HunkWindowBase;

    bool HandleCommand(int command) override;
};

} // namespace zov::ui
