#pragma once

#include "editing/document_commands.h"
#include "editing/frame.h"
#include "editing/platform.h"
#include "ui/command_ids.h"

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QMdiArea;
class QMenu;

namespace zov {
class Document;
}

namespace zov::ui {

class HunkWindowBase;

// The frame: an MDI area with one child window per opened hunk, the menus, the accelerators and
// the document-level commands. Every command is one QAction named "action<number>"; it goes to
// the window of the focused control first, then to the frame.
class MainWindow : public QMainWindow, public Frame, public CommandTarget
{
    Q_OBJECT

public:
    MainWindow(Document& document, Platform& platform, Settings& settings);
    ~MainWindow() override;

    // Frame
    HunkWindow* CreateHunkWindow(Hunk& hunk) override;
    bool AutoCascade() const override { return autoCascade_; }
    void CascadeHunkWindows() override;
    void ShowOops() override;
    std::vector<HunkWindow*> HunkWindows() override;

    // Offers the command to the focused control's window, then to the frame.
    void Dispatch(int command);
    bool HandleCommand(int command) override;

    QMdiArea* mdiArea() const { return mdi_; }
    QAction* action(int command) const;
    const QFont& displayFont() const { return displayFont_; }
    Document& document() const { return document_; }
    Platform& platform() const { return platform_; }
    DocumentCommands& commands() { return commands_; }

    // Asks every hunk window whether it may close; closes them all only when all may.
    bool CloseAllHunkWindows();

    // What makes the window of a hunk; the kind's own window unless replaced (tests replace it).
    using WindowMaker = std::function<HunkWindowBase*(Hunk&, MainWindow&)>;
    void SetWindowMaker(WindowMaker maker) { windowMaker_ = std::move(maker); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The accelerators come first in the frame and its windows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void FillWindowMenu();
    void FillRecentFiles();
    void AddHunkWindow(HunkWindowBase* window);
    void ToggleAutoCascade();
    void SetFont();
    void ArrangeIcons();

    Document& document_;
    Platform& platform_;
    Settings& settings_;
    DocumentCommands commands_;
    QMdiArea* mdi_;
    QMenu* windowMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    std::map<int, QAction*> actions_;
    std::vector<QKeySequence> accelerators_;
    std::vector<QAction*> windowListActions_;
    std::vector<QAction*> recentFileActions_;
    bool autoCascade_ = true;
    FontRecord fontRecord_;
    QFont displayFont_;
    bool closing_ = false;
    WindowMaker windowMaker_;
};

} // namespace zov::ui
