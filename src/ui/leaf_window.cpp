#include "ui/leaf_window.h"

#include "editing/media_files.h"
#include "ui/main_window.h"

namespace zov::ui {

bool LeafWindow::HandleCommand(int command)
{
    switch (command) {
    case kCut:
    case kCopy:
    case kPaste:
    case kDelete:
        return true;
    default:
        return HunkWindowBase::HandleCommand(command);
    }
}

bool LeafWindow::BrowseForNamedFile()
{
    return hunk() &&
           BrowseForFile(*hunk(), frame().document(), frame().platform(), Owner::Of(this), frame());
}

} // namespace zov::ui
