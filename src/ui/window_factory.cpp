#include "ui/window_factory.h"

#include "model/subject_hunk.h"
#include "ui/container_window.h"

namespace zov::ui {

HunkWindowBase* MakeHunkWindow(Hunk& hunk, MainWindow& frame)
{
    switch (hunk.kind()) {
    case HunkKind::Subject:
    case HunkKind::Hint:
    case HunkKind::HyperPng:
        return new ContainerWindow(static_cast<SubjectHunk&>(hunk), frame);
    default:
        return nullptr;
    }
}

} // namespace zov::ui
