#pragma once

#include "editing/document_commands.h"
#include "editing/frame.h"
#include "editing/platform.h"
#include "editing/undo_stack.h"
#include "ui/command_ids.h"
#include "ui/command_table.h"

#include <QFont>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace zov {
class Document;
}

namespace zov::ui {

class FindDialog;
class FrameStatusBar;
class GuideWindow;
class HunkWindowBase;
class OutlineDock;
class ProblemsDock;
class UndoActions;
class ReaderDock;
class Spelling;
class StatisticsDock;

// The frame: an MDI area with one child window per opened hunk, the menus, the accelerators, the
// document-level commands and the tools. Every command is one row of the command table and one
// QAction named "action<number>"; it goes to the window of the focused control first, then to
// the frame.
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
    // StepSink: the steps go on the undo stack, which `modified` follows.
    void Record(std::unique_ptr<Step> step) override;
    void ModifiedWithoutStep() override;
    void Saved() override;

    // Offers the command to the focused control's window, then to the frame; then tells that the
    // outline may have changed.
    void Dispatch(int command);
    // A command's work, then the tools are told; an exception is fatal.
    void RunCommand(const std::function<void()>& run);
    bool HandleCommand(int command) override;

    QMdiArea* mdiArea() const { return mdi_.get(); }
    QAction* action(int command) const;
    // The popups of the menu bar and their commands, as the actions were made from them.
    const std::vector<CommandPopup>& commandTable() const { return menus_; }
    // The keys in effect (Tools, Standard Keys), and a command's key among them; empty: none.
    KeySet keySet() const { return keys_; }
    std::string_view KeyOf(int command) const;
    const QFont& displayFont() const { return displayFont_; }
    Document& document() const { return document_; }
    Platform& platform() const { return platform_; }
    DocumentCommands& commands() { return commands_; }

    // Asks every hunk window whether it may close; closes them all only when all may.
    bool CloseAllHunkWindows();
    // The window is closing: when it is the current one, the window the user came from to open
    // it becomes current again, if it is still open.
    void HunkWindowClosing(HunkWindowBase& window);

    // What makes the window of a hunk; the kind's own window unless replaced (tests replace it).
    using WindowMaker = std::function<HunkWindowBase*(Hunk&, MainWindow&)>;
    void SetWindowMaker(WindowMaker maker) { windowMaker_ = std::move(maker); }

    // The outline may have changed outside a command (a window stored its edits, one of its
    // buttons changed its hunk): OutlineChanged follows once the events waiting now are handled,
    // once for any number of calls.
    void NoteOutlineChanged();

    // The steps of the changes made to the outline now open.
    UndoStack& undoStack() { return undo_; }

    // "No recovery copy: REASON" at the foot of the frame while `reason` is not empty.
    void ShowRecoveryProblem(const std::string& reason);
    QLabel* recoveryProblem() const { return recoveryProblem_; }

    // The tools; null until first shown.
    OutlineDock* outlineDock() const { return outlineDock_.get(); }
    ProblemsDock* problemsDock() const { return problemsDock_.get(); }
    FindDialog* findDialog() const { return findDialog_.get(); }
    StatisticsDock* statisticsDock() const { return statisticsDock_.get(); }
    GuideWindow* guide() const { return guide_.get(); }
    ReaderDock* readerDock() const { return readerDock_.get(); }
    FrameStatusBar* status() const { return status_; }
    // The spelling of every text edit and of the problems list.
    Spelling& spelling() const { return *spelling_; }

    // The Author's Guide in front, at the page of the kind, or at its contents for none.
    void ShowGuide(std::optional<HunkKind> kind);
    // The tip in the status bar while the window is the active one, if the user has never been
    // given the tip under `key`.
    void GiveTipOnce(std::string_view key, std::string_view tip, QMdiSubWindow& window);

signals:
    // After every command, every store of a window's edits and every change a window's button
    // makes; whoever shows the outline brings itself up to date.
    void OutlineChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The accelerators come first in the frame and its windows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CommandPopup> MakeCommandTable();
    void BuildMenus();
    void AddMenuRows(QMenu* menu, const std::vector<CommandRow>& rows);
    // Gives every action its key in effect from the table: its shortcut, and the key after its
    // text.
    void ApplyKeys();
    // To the focused control's window and its parents first, then to the frame; true when handled.
    bool Offer(int command);
    void FillWindowMenu();
    void FillRecentFiles();
    void AddHunkWindow(HunkWindowBase* window);
    void ToggleAutoCascade();
    void ToggleMisspeltWords();
    // The other set of keys, at once in the menus and on the actions, and kept.
    void ToggleStandardKeys();
    void SetFont();
    void ArrangeIcons();
    // Shows one of the tools beside the hunk windows: a dock in `area`, or a window of its own
    // (Qt::NoDockWidgetArea). Made on first use and owned by `tool` from then on, it follows
    // every change of the outline; `made` wires whatever else it needs, once, before the tool
    // is first shown. A tool is made from the frame, and has OutlineChanged and Raise.
    template <class Tool, class Made>
    void ShowTool(std::unique_ptr<Tool>& tool, Qt::DockWidgetArea area, Made made);
    template <class Tool> void ShowTool(std::unique_ptr<Tool>& tool, Qt::DockWidgetArea area)
    {
        ShowTool(tool, area, [](Tool&) {});
    }
    void Undo();
    void Redo();
    // A new outline has none of the old one's steps; true when the stack started over.
    bool FollowOutline();

    Document& document_;
    Platform& platform_;
    Settings& settings_;
    DocumentCommands commands_;
    std::vector<CommandPopup> menus_;
    KeySet keys_ = KeySet::Classic;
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
    // Qt's children, deleted after every member: these four, the menus and their actions.
    QTimer* changed_;
    FrameStatusBar* status_;
    Spelling* spelling_;
    QLabel* recoveryProblem_ = nullptr; // in the status bar; null until there is a problem
    // What the frame owns itself goes in the reverse order of these lines, before Qt's children
    // and while every member above is whole: first the tools, which follow the hunk windows;
    // then the MDI area with the hunk windows, whose destruction the frame hears of; last the
    // undo stack, whose steps keep hunks that have no windows by then. The handlers that the
    // frame's closing would disturb look at `closing_` first.
    UndoStack undo_;
    std::unique_ptr<UndoActions> undoActions_; // goes before the stack
    std::unique_ptr<QMdiArea> mdi_;
    std::unique_ptr<OutlineDock> outlineDock_;
    std::unique_ptr<ProblemsDock> problemsDock_;
    std::unique_ptr<FindDialog> findDialog_;
    std::unique_ptr<StatisticsDock> statisticsDock_;
    std::unique_ptr<GuideWindow> guide_;
    std::unique_ptr<ReaderDock> readerDock_;
};

} // namespace zov::ui
