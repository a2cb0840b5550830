/*
 * Copies the frame's size, maximised flag, visible dock names and Qt dock state into a layout
 * record for the settings, and applies such a record to a frame. Restoring goes in a fixed order:
 * size, dock state, shown docks, then maximising. Both directions pass the same state version,
 * since restoreState refuses a record saved under another.
 */
#include "ui/frame_layout.h"

#include "editing/layout_settings.h"
#include "ui/main_window.h"

#include <QByteArray>
#include <QDockWidget>

#include <array>
#include <string_view>
#include <utility>

namespace zov::ui {
namespace {

// Bumped when the docks change in a way that an older record would misplace.
constexpr int kStateVersion = 1;

// The command that shows each dock.
constexpr std::array<std::pair<std::string_view, int>, 4> kDockCommands{{
    {"outlineDock", kOutline},
    {"problemsDock", kProblems},
    {"readerDock", kReadAsReader},
    {"statisticsDock", kStatistics},
}};

} // namespace

void SaveFrameLayout(MainWindow& frame, Settings& settings)
{
    FrameLayout layout;
    // A maximised or full-screen frame has the size of the screen, so the size it would return to
    // is kept instead.
    const QSize size =
        frame.isMaximized() || frame.isFullScreen() ? frame.normalGeometry().size() : frame.size();
    layout.width = size.width();
    layout.height = size.height();
    layout.maximized = frame.isMaximized();
    for (const QDockWidget* dock : frame.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (dock->isVisible() && !dock->objectName().isEmpty())
            layout.shownDocks.push_back(dock->objectName().toStdString());
    layout.state = frame.saveState(kStateVersion).toBase64().toStdString();
    WriteLayout(settings, layout);
}

void RestoreFrameLayout(MainWindow& frame, Settings& settings)
{
    const FrameLayout layout = ReadLayout(settings);
    if (layout.width > 0)
        frame.resize(layout.width, layout.height);
    if (!layout.state.empty()) {
        // With this option a bad character gives an empty array, so a damaged text skips the
        // restore below.
        const QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(layout.state),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        // Qt checks the record itself and refuses one it cannot read.
        if (!state.isEmpty())
            frame.restoreState(state, kStateVersion);
    }
    // A kept name that is not in kDockCommands dispatches nothing.
    for (const std::string& name : layout.shownDocks)
        for (const auto& [dock, command] : kDockCommands)
            if (dock == name)
                frame.Dispatch(command);
    if (layout.maximized)
        frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
}

} // namespace zov::ui
