#pragma once

// The frame's size and its docks' visibility, places and sizes, kept in the settings file
// (editing/layout_settings.h) when the frame closes and put back at the next start.

namespace zov {
class Settings;
}

namespace zov::ui {

class MainWindow;

void SaveFrameLayout(MainWindow& frame, Settings& settings);
// The docks shown last time are made and shown again; a dock made later takes its kept place
// when it is first shown (QMainWindow::restoreDockWidget). Damaged values change nothing.
void RestoreFrameLayout(MainWindow& frame, Settings& settings);

} // namespace zov::ui
