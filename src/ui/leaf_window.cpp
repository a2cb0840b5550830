/*
 * Answers true for the four editing commands without acting, so MainWindow::Offer looks no
 * further.
 */
#include "ui/leaf_window.h"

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

} // namespace zov::ui
