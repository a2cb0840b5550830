#include "ui/window_factory.h"

#include "model/subject_hunk.h"
#include "ui/container_window.h"

namespace zov::ui {

HunkWindowBase* MakeHunkWindow(Hunk& hunk, MainWindow& frame)
{
    switch (hunk.facts().window) {
    case WindowKind::List:
    case WindowKind::Hint:
    case WindowKind::HyperPng:
        return new ContainerWindow(static_cast<SubjectHunk&>(hunk), frame);
    default:
        return nullptr;
    }
}

} // namespace zov::ui
