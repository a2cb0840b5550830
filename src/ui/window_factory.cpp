#include "ui/window_factory.h"

#include "model/subject_hunk.h"
#include "ui/container_window.h"
#include "ui/text_edit_window.h"

namespace zov::ui {

HunkWindowBase* MakeHunkWindow(Hunk& hunk, MainWindow& frame)
{
    switch (hunk.facts().window) {
    case WindowKind::List:
    case WindowKind::Hint:
    case WindowKind::HyperPng:
        return new ContainerWindow(static_cast<SubjectHunk&>(hunk), frame);
    case WindowKind::TextEdit:
        return new TextEditWindow(hunk, frame);
    case WindowKind::Gifa:
    case WindowKind::Link:
    case WindowKind::Overlay:
    case WindowKind::Sound:
    case WindowKind::Text:
        // Until these kinds have windows of their own: the base window with its commands.
        return new HunkWindowBase(hunk, frame);
    case WindowKind::None:
        break;
    }
    return nullptr;
}

} // namespace zov::ui
