#pragma once

namespace zov {
class Hunk;
}

namespace zov::ui {

class HunkWindowBase;
class MainWindow;

// The window of the hunk's kind, not yet shown; null for kinds without a window (they answer
// "Oops").
HunkWindowBase* MakeHunkWindow(Hunk& hunk, MainWindow& frame);

} // namespace zov::ui
